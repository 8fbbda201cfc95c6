#pragma once

#include "app/discstart/discstartstartup.h"
#include "app/discstart/unitdiscstartmain.h"
#include "platform/processshell.h"
#include "tests/support/recordingshell.h"
#include "tests/support/scriptedpresenter.h"

#include <memory>

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

class PictureButton;
class QPushButton;

// A disc and an install folder in a temporary folder, with a setup.ini written for one test,
// and the launcher window over them with a recording shell and a scripted presenter.
class MenuFixture {
public:
    MenuFixture();

    // setup.ini from these lines; a MENU section header is added in front unless `plain`.
    void writeMenu(const QStringList& lines, bool plain = false);
    // A 32 x 32 picture of one colour under the install folder's images/.
    void addPicture(const QString& name, const QColor& colour);
    QString installPath(const QString& relative) const;

    TDiscstartGlobals& globals() { return m_globals; }

    // The window, shown and activated, its main page built; through `shell` when given.
    TfrmDiscstartMain& open(bool vistaOrLater = false, Shell* shell = nullptr);
    QPushButton* button(const char* name) const;

    RecordingShell shell;
    ProcessShell realShell;
    ScriptedPresenter presenter;

private:
    QTemporaryDir m_dir;
    TDiscstartGlobals m_globals;
    std::unique_ptr<TfrmDiscstartMain> m_window;
};

// The entry labels on the window's page, top to bottom.
QList<PictureButton*> shownEntries(const TfrmDiscstartMain& window);
QList<int> shownNumbers(const TfrmDiscstartMain& window);
PictureButton* entry(const TfrmDiscstartMain& window, int number);
