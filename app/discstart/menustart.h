#pragma once

#include <QString>
#include <QStringList>

struct TMenuEntry;

// What a click on a menu entry does.
enum class TMenuAction { OpenSubPage, StartElevated, StartAndWait, Open };

struct TMenuStart {
    TMenuAction action = TMenuAction::Open;
    QString file;
    QStringList arguments;
};

// The entry's file: below InstallDir when RunFrom is exactly "HD", else below CDRoot.
QString MenuEntryFile(const TMenuEntry& entry, const QString& installDir, const QString& cdRoot);

// `vistaOrLater`: whether this system starts programs elevated on request.
TMenuStart PlanMenuStart(const TMenuEntry& entry, const QString& installDir, const QString& cdRoot,
                         bool vistaOrLater);
