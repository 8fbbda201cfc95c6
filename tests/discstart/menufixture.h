#pragma once

#include "app/discstart/discstartstartup.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

class MenuItemLabel;
class TfrmDiscstartMain;

// A disc and an install folder in a temporary folder, with a setup.ini written for one test.
class MenuFixture {
public:
    MenuFixture();

    // setup.ini from these lines; a MENU section header is added in front unless `plain`.
    void writeMenu(const QStringList& lines, bool plain = false);
    // A 32 x 32 picture of one colour under the install folder's images/.
    void addPicture(const QString& name, const QColor& colour);
    QString installPath(const QString& relative) const;

    TDiscstartGlobals& globals() { return m_globals; }

private:
    QTemporaryDir m_dir;
    TDiscstartGlobals m_globals;
};

// The entry labels on the window's page, top to bottom.
QList<MenuItemLabel*> shownEntries(const TfrmDiscstartMain& window);
QList<int> shownNumbers(const TfrmDiscstartMain& window);
MenuItemLabel* entry(const TfrmDiscstartMain& window, int number);
