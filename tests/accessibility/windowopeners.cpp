/*
 * Builds ready-to-inspect windows for the accessibility tests, with a named table of openers as
 * the entry point. An opener creates the objects its window depends on, drives the window to the
 * wanted page and returns an OpenWindow whose shared pointer owns them all. The window and
 * presenter in it are raw pointers into that owned bundle, so they stay good only while the shared
 * pointer is held. Openers that have to start a router, find a control or read a catalogue can
 * fail, and then return an OpenWindow whose window is null; callers have to check for that.
 */
#include "tests/accessibility/windowopeners.h"

#include "app/discstart/unitdiscstartmain.h"
#include "app/routewise/tfrmconnectingtorouter.h"
#include "app/routewise/tfrmrouterlogin.h"
#include "config/appcontext.h"
#include "feedback/mainusercommunication.h"
#include "feedback/usercontactinfo.h"
#include "linkwell/linkwellstate.h"
#include "linkwell/saveprogress.h"
#include "linkwell/tfrmadvancesettings.h"
#include "linkwell/tfrmlinkwelllogon.h"
#include "linkwell/tfrmlinkwellmain.h"
#include "messages/appmessagereader.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "messages/tfrmmessage.h"
#include "messages/tfrmprogress.h"
#include "pc/tfrmpcqualification.h"
#include "platform/appmessages.h"
#include "router/commands/tfrmcustomvoipsettings.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "tests/discstart/menufixture.h"
#include "tests/feedback/formfixture.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/linkwell/recordingmessages.h"
#include "tests/wizard/wizardfixture.h"
#include "utility/tfrmmain.h"
#include "widgets/diagnostictestlist.h"
#include "widgets/picturebutton.h"
#include "widgets/wifiqrcode.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <functional>
#include <memory>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

OpenWindow logonDialog() {
    // Members are destroyed in reverse order and the base last, so the dialog goes before the
    // session, result and context it was built with. Keep the dialog as the last member.
    struct Parts : KitContext {
        std::unique_ptr<RouterSession> session;
        TTestResults result;
        std::unique_ptr<TfrmRouterLogin> dialog;
    };
    // The shared pointer turns into shared_ptr<void> on return but remembers how to delete Parts,
    // so the whole bundle is released with the last copy.
    auto parts = std::make_shared<Parts>();
    AppContext& context = parts->app.context;
    context.UtilityMode = true;
    parts->session = std::make_unique<RouterSession>(parts->app.pacer);
    parts->dialog = std::make_unique<TfrmRouterLogin>(context, *parts->session, parts->result);
    return {parts, parts->dialog.get(), &parts->app.presenter};
}

// Reaches a page as a user would, by emitting the menu entry's click, so the form's own handler
// does the switching. An empty item skips that and leaves the form as startPanel returned it. A
// router or panel that does not start, or an item name with no matching entry, gives a null
// window.
OpenWindow utilityPage(const char* item) {
    auto panel = std::make_shared<PanelFixture>();
    if (!panel->startRouter())
        return {};
    TfrmMain* form = panel->startPanel();
    if (!form)
        return {};
    if (*item) {
        auto* entry = form->findChild<PictureButton*>(QLatin1String(item));
        if (!entry)
            return {};
        emit entry->clicked();
    }
    // The form counts as home when its notebook is on index 0. The lambda holds a bare pointer to
    // the form, so it may be called only while the panel is kept.
    return {panel, form, &panel->run.presenter,
            [form] { return form->noteBookUtil->currentIndex() == 0; }};
}

// Builds on the wireless page, so its failures pass through here as a null window.
OpenWindow wifiCode() {
    OpenWindow page = utilityPage("labWireless");
    if (!page.window)
        return {};
    auto* button = page.window->findChild<QPushButton*>(QStringLiteral("btnShowQrCode"));
    auto* code = page.window->findChild<WifiQrCode*>();
    if (!button || !code)
        return {};
    QTest::mouseClick(button, Qt::LeftButton);
    // Hands on the page's keep pointer, because the code widget was found inside that page's form
    // and would die with the panel. The atHome check is not carried over.
    return {page.keep, code, page.presenter};
}

// The page restriction has to be in place before the wizard starts, and the logon has to succeed
// before any click on Next. An empty page list leaves the fixture's own set of pages alone.
OpenWindow wizardPage(int nexts, const QStringList& pages) {
    auto fixture = std::make_shared<WizardFixture>();
    if (!pages.isEmpty())
        fixture->enableOnly(pages);
    if (!fixture->startRouter())
        return {};
    TfrmWizzard* wizard = fixture->startWizard();
    if (!wizard || !fixture->logOn())
        return {};
    // Nothing here runs the diagnostics or the account test, so their results are set by hand
    // before the first click.
    wizard->state.DiagnosticsPassed = true;
    wizard->state.IspAccountSubmitted = true;
    wizard->state.IspTestPassed = true;
    for (int click = 0; click < nexts; ++click)
        QTest::mouseClick(wizard->btnNext, Qt::LeftButton);
    return {fixture, wizard, &fixture->presenter()};
}

// Reads the message from the kit's own copy of the catalogue. Any outcome but Read gives a null
// window instead of a dialog with nothing in it. No presenter is returned.
OpenWindow catalogueMessage(int number) {
    struct Parts : KitContext {
        TfrmMessage form;
    };
    auto parts = std::make_shared<Parts>();
    TUserMessages record;
    const QString catalogue = parts->kit.path(QStringLiteral("temop.xml"));
    if (ReadAppMessage(number, catalogue, parts->app.context, record) != AppMessageRead::Read)
        return {};
    parts->form.setMessage(record);
    return {parts, &parts->form};
}

OpenWindow savingProgress() {
    auto form = std::make_shared<TfrmProgress>();
    form->show(QStringLiteral("Saving information to ADSL Router...."), 180);
    form->setPosition(60);
    return {form, form.get()};
}

// Fills the record by hand, so this dialog needs neither the kit nor its catalogue. It has
// heading, title, body, explanation and three buttons, which puts all the dialog's text areas to
// use.
OpenWindow messageDialog() {
    auto form = std::make_shared<TfrmMessage>();
    TUserMessages record;
    record.messageType = TUserMessageType::tmConferm;
    record.buttons = MessageButtonSet::YesNoWhatsThis;
    record.heading = QStringLiteral("Caption");
    record.description = QStringLiteral("Title");
    record.body = QStringLiteral("Body\r\n");
    record.whatsThis = QStringLiteral("Because it helps.\r\n");
    form->setMessage(record);
    return {form, form.get()};
}

OpenWindow launcher(bool subPage) {
    auto fixture = std::make_shared<MenuFixture>();
    // The menu has to be written before open() reads it. Entries 1 to 3 belong to the main page;
    // entries 4 and 5 are marked as sub-menu items with main menu ID 1, so they appear under entry
    // 1. That is why MenuItemClick(1) below leads to a sub-page with two entries.
    fixture->writeMenu({"MenuCount=5", "Menu1=Tools", "SubMenu1=False", "MainMenu1=True",
                        "Menu2=Install the router", "SubMenu2=False", "Menu3=Read the guide",
                        "SubMenu3=False", "Menu4=Network tester", "SubMenu4=True", "MainMenuID4=1",
                        "Menu5=Driver disc", "SubMenu5=True", "MainMenuID5=1"});
    TfrmDiscstartMain& window = fixture->open();
    if (subPage)
        window.MenuItemClick(1);
    QPushButton* back = fixture->button("btnBack");
    // The Back button is hidden on the main page, so its state tells whether the launcher is at
    // home. isHidden() looks at the button's own flag and does not depend on the launcher being on
    // screen.
    return {fixture, &window, &fixture->presenter, [back] { return back->isHidden(); }};
}

OpenWindow linkwellLogon() {
    // The dialog is built from the members above it, so it has to stay last: members are
    // constructed in the order they are declared.
    struct Parts {
        RecordingPacer pacer;
        RouterSession session{pacer};
        RecordingMessages messages;
        LinkwellState state;
        TfrmLinkwellLogon dialog{session, messages, state};
    };
    auto parts = std::make_shared<Parts>();
    return {parts, &parts->dialog};
}

OpenWindow linkwellAdvanceSettings() {
    struct Parts {
        RecordingMessages messages;
        TfrmAdvanceSettings form{messages};
    };
    auto parts = std::make_shared<Parts>();
    return {parts, &parts->form};
}

OpenWindow linkwellMain() {
    // Order matters throughout: progress needs progressWindow, and window needs everything before
    // it. Destruction runs the other way, so the window goes first and the router last.
    struct Parts {
        LinkwellRouter router;
        RecordingMessages messages;
        TfrmProgress progressWindow;
        SaveProgress progress{progressWindow};
        TfrmAdvanceSettings advanceSettings{messages};
        LinkwellState state;
        TfrmLinkwellMain window{router.session, progress,        messages,
                                router.pc,      advanceSettings, state};
    };
    auto parts = std::make_shared<Parts>();
    if (!parts->router.start() || !parts->router.logOn())
        return {};
    // The logon details go into the state before show(), so they are there when the window first
    // appears.
    parts->state.LogonAddress = parts->router.address();
    parts->state.LogonPassword = QStringLiteral("kelpy");
    parts->window.show();
    // The window fills its fields while events are processed, so a field with text in it is the
    // sign that router values have arrived. After 20 seconds without any, the opener gives up with
    // a null window.
    const bool read = QTest::qWaitFor(
        [&window = parts->window] { return !window.editVPNLanIP->text().isEmpty(); }, 20000);
    if (!read)
        return {};
    return {parts, &parts->window};
}

OpenWindow feedbackForm(const QString& mode) {
    struct Parts {
        FormFixture fixture{refusingRelayHost()};
        std::unique_ptr<TfrmMainUserCommunication> form;
    };
    auto parts = std::make_shared<Parts>();
    parts->form = std::make_unique<TfrmMainUserCommunication>(parts->fixture.context, mode);
    return {parts, parts->form.get()};
}

OpenWindow pcReport() {
    return kitWindow<TfrmPCQualification>();
}

OpenWindow contactInfo() {
    struct Parts {
        ScriptedPresenter presenter;
        TfrmContactInfo form{presenter};
    };
    auto parts = std::make_shared<Parts>();
    return {parts, &parts->form, &parts->presenter};
}

OpenWindow wizardVideo() {
    OpenWindow opened = wizardPage(1);
    // The cast holds because wizardPage returns either a TfrmWizzard or null, and a null pointer
    // stays null through it.
    auto* wizard = static_cast<TfrmWizzard*>(opened.window);
    if (!wizard)
        return {};
    wizard->openPage(WizardPages::VideoWatch);
    return opened;
}

// Only collects openers; no window is created until one is called, and each call builds a fresh
// set of objects. The names are string literals, so the stored pointers stay valid after this
// returns.
std::vector<std::pair<const char*, Opener>> everyWindow() {
    std::vector<std::pair<const char*, Opener>> windows;
    auto add = [&windows](const char* name, const Opener& open) {
        windows.emplace_back(name, open);
    };
    // The inner lambda copies the pointer and not the characters, so item has to be a literal or
    // something else that outlives the table.
    auto utility = [](const char* item) { return [item] { return utilityPage(item); }; };
    auto wizard = [](int nexts) { return [nexts] { return wizardPage(nexts); }; };
    // After the package content page, which brings the window's step list and title bar.
    auto only = [](const QString& page) {
        // Two clicks suffice whatever the page's usual place: the first goes from welcome to
        // package content, the second to the only other enabled page.
        return [page] { return wizardPage(2, {WizardPages::PackageContent, page}); };
    };
    auto message = [](int number) { return [number] { return catalogueMessage(number); }; };
    auto feedback = [](const char* mode) {
        return [mode] { return feedbackForm(QString::fromLatin1(mode)); };
    };
    add("logon dialog", logonDialog);
    add("utility main menu", utility(""));
    add("utility ISP page", utility("labISP"));
    add("utility phone lines page", utility("labVOIP"));
    add("utility administrator page", utility("labAdmin"));
    add("utility wireless page", utility("labWireless"));
    add("utility network key code", wifiCode);
    add("utility diagnostics page", utility("labDiagnostics"));
    add("utility ping page", utility("labInternetPingTest"));
    add("wizard welcome page", wizard(0));
    add("wizard package content", wizard(1));
    add("wizard hardware installation", wizard(2));
    add("wizard installation diagram", wizard(3));
    add("wizard diagnostics test", wizard(4));
    add("wizard line verification", wizard(5));
    add("wizard router configuration", wizard(6));
    add("wizard account test", wizard(7));
    add("wizard phone lines", wizard(8));
    add("wizard security", wizard(9));
    add("wizard network card", only(WizardPages::NetworkConnectionSetup));
    add("wizard mail account", only(WizardPages::EmailSetup));
    add("wizard video page", wizardVideo);
    add("wizard custom phone line settings", plainWindow<TfrmCustomVoIPSettings>);
    add("wizard quit question", message(AppMessage::ConfirmQuit));
    add("wizard finished note", message(AppMessage::WizardFinished));
    add("message dialog", messageDialog);
    add("wizard saving progress", savingProgress);
    add("launcher", [] { return launcher(false); });
    add("launcher sub-page", [] { return launcher(true); });
    add("linkwell logon", linkwellLogon);
    add("linkwell advanced settings", linkwellAdvanceSettings);
    add("linkwell main window", linkwellMain);
    add("feedback questionnaire", feedback("/FEEDBACK_WIZ"));
    add("feedback help-desk form", feedback("/HELPDESK"));
    add("feedback notice", feedback(""));
    add("feedback contact details", contactInfo);
    add("PC requirements report", pcReport);
    add("hint window", kitWindow<TfrmApplicationHints>);
    add("help-desk window", kitWindow<TfrmHelpDeskInfo>);
    add("connecting splash", plainWindow<TfrmConnectingToRouter>);
    return windows;
}
