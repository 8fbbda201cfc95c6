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
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "messages/tfrmmessage.h"
#include "messages/tfrmprogress.h"
#include "pc/tfrmpcqualification.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "tests/accessibility/accessiblewalk.h"
#include "tests/discstart/menufixture.h"
#include "tests/feedback/formfixture.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/linkwell/recordingmessages.h"
#include "tests/startup/kitfixture.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/scriptedpresenter.h"
#include "tests/wizard/wizardfixture.h"
#include "utility/diagnostictestlist.h"
#include "utility/menupicturelabel.h"
#include "utility/tfrmmain.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <functional>
#include <memory>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

// Each window of the suite walked through its accessibility interfaces: every control that
// takes the focus has a name a reader can say, every control that can be clicked can be pressed.
class TestAccessibility final : public QObject {
    Q_OBJECT

private slots:
    void windowsAreReadableAndPressable_data();
    void windowsAreReadableAndPressable();
    void wizardStepListMarksTheCurrentStep();
    void diagnosticsRowsReadTheirState_data();
    void diagnosticsRowsReadTheirState();
    void messageDialogReadsHeadingDescriptionBody();
    void pressingAMenuPictureOpensItsPage();
    void pressingTheHelpDeskTitleOpensTheWindow();
};

namespace {

// Keeps what a window needs alive while it is walked.
struct OpenWindow {
    std::shared_ptr<void> keep;
    QWidget* window = nullptr;
};

OpenWindow logonDialog() {
    struct Parts {
        KitFixture kit;
        AppContext context;
        RecordingPacer pacer{100};
        ScriptedPresenter presenter;
        MemorySecretStore secrets;
        std::unique_ptr<RouterSession> session;
        TTestResults result;
        std::unique_ptr<TfrmRouterLogin> dialog;
    };
    auto parts = std::make_shared<Parts>();
    parts->context.RegKeyName = QStringLiteral("Routewise");
    parts->context.setupIni = SetupIni(parts->kit.path(QStringLiteral("setup.ini")));
    parts->context.UtilityMode = true;
    parts->context.pacer = &parts->pacer;
    parts->context.presenter = &parts->presenter;
    parts->context.secretStore = &parts->secrets;
    parts->session = std::make_unique<RouterSession>(parts->pacer);
    parts->dialog =
        std::make_unique<TfrmRouterLogin>(parts->context, *parts->session, parts->result);
    return {parts, parts->dialog.get()};
}

// The utility window with the page of menu item `item` open (the main menu when empty).
OpenWindow utilityPage(const char* item) {
    auto panel = std::make_shared<PanelFixture>();
    if (!panel->startRouter())
        return {};
    TfrmMain* form = panel->startPanel();
    if (!form)
        return {};
    if (*item) {
        auto* entry = form->findChild<MenuPictureLabel*>(QLatin1String(item));
        if (!entry)
            return {};
        emit entry->clicked();
    }
    return {panel, form};
}

// The wizard after `nexts` clicks on Next from its welcome page, with only `pages` enabled
// when given.
OpenWindow wizardPage(int nexts, const QStringList& pages = {}) {
    auto fixture = std::make_shared<WizardFixture>();
    if (!pages.isEmpty())
        fixture->enableOnly(pages);
    if (!fixture->startRouter())
        return {};
    TfrmWizzard* wizard = fixture->startWizard();
    if (!wizard || !fixture->logOn())
        return {};
    wizard->state.DiagnosticsPassed = true;
    wizard->state.IspAccountSubmitted = true;
    wizard->state.IspTestPassed = true;
    for (int click = 0; click < nexts; ++click)
        QTest::mouseClick(wizard->btnNext, Qt::LeftButton);
    return {fixture, wizard};
}

OpenWindow messageDialog() {
    auto form = std::make_shared<TfrmMessage>();
    TUserMessages record;
    record.messageType = TUserMessageType::tmConferm;
    record.buttons = static_cast<TUserMessageButtons>(38);
    record.heading = QStringLiteral("Caption");
    record.description = QStringLiteral("Title");
    record.body = QStringLiteral("Body\r\n");
    record.whatsThis = QStringLiteral("Because it helps.\r\n");
    form->setMessage(record);
    return {form, form.get()};
}

OpenWindow launcher() {
    auto fixture = std::make_shared<MenuFixture>();
    fixture->writeMenu({"MenuCount=3", "Menu1=Install the router", "SubMenu1=False",
                        "Menu2=Read the guide", "SubMenu2=False", "Menu3=Exit", "SubMenu3=False"});
    return {fixture, &fixture->open()};
}

OpenWindow linkwellLogon() {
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
    parts->state.LogonAddress = parts->router.address();
    parts->state.LogonPassword = QStringLiteral("kelpy");
    parts->window.show();
    const bool read = QTest::qWaitFor(
        [&window = parts->window] { return !window.editVPNLanIP->text().isEmpty(); }, 20000);
    if (!read)
        return {};
    return {parts, &parts->window};
}

OpenWindow questionnaire() {
    struct Parts {
        FormFixture fixture{refusingRelayHost()};
        TfrmMainUserCommunication form{fixture.context, QStringLiteral("/FEEDBACK_WIZ")};
    };
    auto parts = std::make_shared<Parts>();
    return {parts, &parts->form};
}

OpenWindow pcReport() {
    struct Parts {
        KitFixture kit;
        AppContext context;
        RecordingPacer pacer{100};
        ScriptedPresenter presenter;
        std::unique_ptr<TfrmPCQualification> form;
    };
    auto parts = std::make_shared<Parts>();
    parts->context.setupIni = SetupIni(parts->kit.path(QStringLiteral("setup.ini")));
    parts->context.pacer = &parts->pacer;
    parts->context.presenter = &parts->presenter;
    parts->form = std::make_unique<TfrmPCQualification>(parts->context);
    return {parts, parts->form.get()};
}

// A companion window over a context of the demo kit.
template <typename Window> OpenWindow kitWindow() {
    struct Parts {
        KitFixture kit;
        QTemporaryDir temp;
        AppContext context;
        RecordingPacer pacer{100};
        ScriptedPresenter presenter;
        std::unique_ptr<Window> form;
    };
    auto parts = std::make_shared<Parts>();
    parts->context.setupIni = SetupIni(parts->kit.path(QStringLiteral("setup.ini")));
    parts->context.TempDir = parts->temp.path() + u'/';
    parts->context.pacer = &parts->pacer;
    parts->context.presenter = &parts->presenter;
    parts->form = std::make_unique<Window>(parts->context);
    return {parts, parts->form.get()};
}

template <typename Window> OpenWindow plainWindow() {
    auto form = std::make_shared<Window>();
    return {form, form.get()};
}

OpenWindow contactInfo() {
    struct Parts {
        ScriptedPresenter presenter;
        TfrmContactInfo form{presenter};
    };
    auto parts = std::make_shared<Parts>();
    return {parts, &parts->form};
}

using Opener = std::function<OpenWindow()>;

} // namespace

Q_DECLARE_METATYPE(Opener)

void TestAccessibility::windowsAreReadableAndPressable_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<bool>("printTree");
    // Windows not mended yet: they still fail, and say so here rather than turn the suite red.
    QTest::addColumn<bool>("expectFaults");
    enum Flags { None = 0, PrintTree = 1, NotMended = 2 };
    auto row = [](const char* name, Opener open, int flags = None) {
        QTest::newRow(name) << open << bool(flags & PrintTree) << bool(flags & NotMended);
    };
    auto utility = [](const char* item) { return [item] { return utilityPage(item); }; };
    auto wizard = [](int nexts) { return [nexts] { return wizardPage(nexts); }; };
    row("logon dialog", logonDialog);
    row("utility main menu", utility(""), PrintTree);
    row("utility ISP page", utility("labISP"), PrintTree);
    row("utility administrator page", utility("labAdmin"));
    row("utility wireless page", utility("labWireless"));
    row("utility diagnostics page", utility("labDiagnostics"));
    row("utility ping page", utility("labInternetPingTest"));
    row("wizard welcome page", wizard(0), PrintTree);
    row("wizard package content", wizard(1), PrintTree);
    row("wizard hardware installation", wizard(2), PrintTree);
    row("wizard installation diagram", wizard(3));
    row("wizard diagnostics test", wizard(4));
    row("wizard line verification", wizard(5));
    row("wizard router configuration", wizard(6));
    row("wizard account test", wizard(7));
    row("wizard phone lines", wizard(8));
    row("wizard security", wizard(9));
    row("wizard network card", [] { return wizardPage(1, {WizardPages::NetworkConnectionSetup}); });
    row("wizard mail account", [] { return wizardPage(1, {WizardPages::EmailSetup}); });
    row("message dialog", messageDialog);
    row("launcher", launcher);
    row("linkwell logon", linkwellLogon);
    row("linkwell advanced settings", linkwellAdvanceSettings);
    row("linkwell main window", linkwellMain);
    row("feedback questionnaire", questionnaire);
    row("PC requirements report", pcReport);
    row("feedback contact details", contactInfo);
    row("hint window", kitWindow<TfrmApplicationHints>);
    row("help-desk window", kitWindow<TfrmHelpDeskInfo>);
    row("progress window", plainWindow<TfrmProgress>);
    row("connecting splash", plainWindow<TfrmConnectingToRouter>);
}

void TestAccessibility::windowsAreReadableAndPressable() {
    QFETCH(Opener, open);
    QFETCH(bool, printTree);
    QFETCH(bool, expectFaults);
    const OpenWindow opened = open();
    QVERIFY(opened.window != nullptr);
    opened.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.window));
    if (printTree)
        qInfo().noquote() << '\n' + accessibilityTree(opened.window);
    const QStringList faults = accessibilityFaults(opened.window);
    if (expectFaults) {
        QEXPECT_FAIL("", qPrintable(faults.join(QStringLiteral("; "))), Continue);
        QVERIFY(faults.isEmpty());
        return;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
}

// A reader hears the steps as a list, the current one selected and those done checked.
void TestAccessibility::wizardStepListMarksTheCurrentStep() {
    const OpenWindow opened = wizardPage(3);
    auto* wizard = static_cast<TfrmWizzard*>(opened.window);
    QVERIFY(wizard != nullptr);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(wizard->panelLeft);
    QCOMPARE(list->role(), QAccessible::List);
    QStringList current;
    QStringList done;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        if (item->role() != QAccessible::ListItem || item->state().invisible)
            continue;
        if (item->state().selected)
            current << item->text(QAccessible::Name);
        if (item->state().checked)
            done << item->text(QAccessible::Name);
    }
    QCOMPARE(current, QStringList{QStringLiteral("Check the wiring")});
    QCOMPARE(done, (QStringList{QStringLiteral("What's in the box"),
                                QStringLiteral("Connect your router")}));
}

void TestAccessibility::diagnosticsRowsReadTheirState_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::newRow("passed") << 0 << "passed";
    QTest::newRow("failed") << 1 << "failed";
    QTest::newRow("not tested") << 2 << "not tested";
    QTest::newRow("testing") << 3 << "testing";
}

// Each row of the diagnostics list is an item named by its check, its picture read as text.
void TestAccessibility::diagnosticsRowsReadTheirState() {
    QFETCH(int, slot);
    QFETCH(QString, text);
    const OpenWindow opened = utilityPage("labDiagnostics");
    QVERIFY(opened.window != nullptr);
    opened.window->show();
    auto* rows = opened.window->findChild<DiagnosticTestList*>(QStringLiteral("runTestList"));
    QVERIFY(rows != nullptr && rows->lineCount() > 1);
    rows->setLineState(1, slot);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rows);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), rows->lineCount());
    QAccessibleInterface* row = list->child(1);
    QCOMPARE(row->role(), QAccessible::ListItem);
    QCOMPARE(row->text(QAccessible::Name), rows->lineText(1).simplified());
    QVERIFY(!row->text(QAccessible::Name).isEmpty());
    QCOMPARE(row->text(QAccessible::Value), text);
    QCOMPARE(list->indexOfChild(row), 1);
}

namespace {

void collectTexts(QAccessibleInterface* node, QStringList& texts) {
    if (node->state().invisible)
        return;
    if (node->role() == QAccessible::StaticText)
        texts << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        collectTexts(node->child(i), texts);
}

} // namespace

void TestAccessibility::messageDialogReadsHeadingDescriptionBody() {
    const OpenWindow opened = messageDialog();
    opened.window->show();
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(opened.window);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("Caption"));
    QStringList texts;
    collectTexts(dialog, texts);
    QCOMPARE(texts, (QStringList{QStringLiteral("Caption"), QStringLiteral("Title"),
                                 QStringLiteral("Body")}));
}

// What a reader's press does is what a click does.
void TestAccessibility::pressingAMenuPictureOpensItsPage() {
    const OpenWindow opened = utilityPage("");
    auto* form = static_cast<TfrmMain*>(opened.window);
    QVERIFY(form != nullptr);
    form->show();
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(form->labISP);
    QCOMPARE(entry->role(), QAccessible::Button);
    QCOMPARE(entry->text(QAccessible::Name), form->labISP->caption());
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form->noteBookUtil->currentIndex(), 1);
}

// The help-desk window opens on hover; a reader's press and the keyboard open it as well.
void TestAccessibility::pressingTheHelpDeskTitleOpensTheWindow() {
    QWidget main;
    main.resize(400, 300);
    const OpenWindow opened = kitWindow<TfrmHelpDeskInfo>();
    auto* info = static_cast<TfrmHelpDeskInfo*>(opened.window);
    info->dockAbove(&main);
    const int folded = info->height();
    auto* label = info->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label != nullptr);
    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(title->role(), QAccessible::Button);
    QCOMPARE(title->text(QAccessible::Name), label->text().trimmed());
    title->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(info->height() > folded);
    info->btnOKClick();
    QCOMPARE(info->height(), folded);
    QTest::keyClick(label, Qt::Key_Return);
    QVERIFY(info->height() > folded);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
