#pragma once

#include "pc/tnetworkcardinfo.h"
#include "router/commands/routersettingsstate.h"
#include "wizard/wizardnavigation.h"
#include "wizard/wizardstate.h"

#include <functional>

#include <QString>

struct AppContext;
struct TTestResults;
class QPixmap;
class QWidget;
class RouterSession;
class WizardPage;

// What a page may ask of the wizard that holds it. The host owns the window, its Next,
// Previous and Cancel buttons and the page order: a page states what it wants of the buttons
// (WizardPage's wishes and isComplete()) and asks here for everything else.
class PageHost {
public:
    virtual ~PageHost() = default;

    // Step flags, built-content flags, the video's end note, what the router steps set.
    WizardState state;
    // ReturnPageIndex and the marks of the step list.
    WizardNavigation navigation;
    // The router records the pages show and store (ISP account, wireless, SIP lines).
    RouterSettingsState records;
    // The adapter the network page works on.
    TNetworkCardInfo SelectedNetworkCard;

    virtual AppContext& context() const = 0;
    virtual RouterSession& session() const = 0;
    virtual TTestResults& RouterLogonResult() const = 0;
    virtual NetworkCardTable& networkCardTable() const = 0;

    // As a click on Next.
    virtual void goNext() = 0;
    virtual void QuitConfirmation() = 0;
    virtual void FinishWizard() = 0;
    // Ends the program with `code`.
    virtual void endProgram(int code) = 0;
    // Makes the page current; its entry actions run.
    virtual void openPage(const QString& name) = 0;
    virtual int pageIndex(const QString& name) = 0;
    virtual int currentIndex() const = 0;
    virtual QString currentPageName() const = 0;
    virtual WizardPage* page(const QString& name) = 0;
    // Runs `work` once every page is built (now when they are).
    virtual void onLaterPages(std::function<void()> work) = 0;
    // Ticks step `step` as Next does when it leaves it.
    virtual void tickStep(int step) = 0;

    // The title bar's text.
    virtual QString title() const = 0;
    virtual void setTitle(const QString& text) = 0;
    // The look of the pages after the welcome page: background, title bar, step list.
    virtual void showStepLayout() = 0;
    // The welcome look: no title bar, no step list, `background` (when not null) over all.
    virtual void showWelcomeLayout(const QPixmap& background) = 0;
    virtual void activateWizard() = 0;

    // Help-desk help: a topic in the information window; a control's help number (hover help).
    virtual void showHelpTopic(int topic) = 0;
    virtual void watchHelp(QWidget* control, int helpNumber) = 0;
    // Shift+F12 on `control` lets Next go on.
    virtual void watchNextKeys(QWidget* control) = 0;

    // An operation under way (WizardBusy); a close waits for it.
    virtual void beginOperation() = 0;
    virtual void endOperation() = 0;
    // The user chose to leave while an operation ran: nothing more is to be sent or shown.
    virtual bool leaving() const = 0;
};
