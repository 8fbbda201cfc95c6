#pragma once

#include "router/commands/routersettingsstate.h"
#include "router/ttestresults.h"
#include "utility/utilityrunflags.h"

#include <functional>

#include <QPixmap>

struct AppContext;
class QObject;
class QPushButton;
class QWidget;
class RouterLogonFields;
class RouterSession;

// What the utility window shares with its pages: the run's context and session, the router
// records the pages show and edit, the run's flags, and the window's own pieces that a page
// operation touches. The window owns it; pages keep a reference.
struct UtilityPanel {
    UtilityPanel(AppContext& appContext, RouterSession& routerSession)
        : context(appContext)
        , session(routerSession) {}

    AppContext& context;
    RouterSession& session;
    RouterSettingsState records;
    UtilityRunFlags flags;
    // The run's shared logon record; the window's own until the run hands it one.
    TTestResults ownLogonResult;
    TTestResults* RouterLogonResult = &ownLogonResult;
    // The logon dialog's address and password.
    RouterLogonFields* logonFields = nullptr;

    QPushButton* btnClose = nullptr;
    // Watches the controls for the hover help of help-desk mode; unset outside it.
    QObject* hover = nullptr;
    // Shows a topic of the utility help file in the help-desk information window.
    std::function<void(int topic)> showHelpDeskTopic;

    // Operations under way; the window's close waits while this is above 0.
    int busy = 0;
    // Called when the last operation under way has ended.
    std::function<void()> whenIdle;

    // Gives `control` its help number and, in help-desk mode, the hover help.
    void watchHelp(QWidget* control, int helpNumber) const;
};
