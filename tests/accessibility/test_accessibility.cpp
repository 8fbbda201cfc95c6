/*
 * Opens windows of the suite off their real classes and examines them through Qt's accessibility
 * interfaces and simulated keys. The table-driven tests carry an opener function per row; the test
 * calls it to get an OpenWindow, shows the window and inspects it. The broad walk collects naming
 * and pressing faults first and tries Escape last, because Escape may close the window. The focus
 * test goes round with Tab, comparing pictures of a control with and without the focus, then sets
 * the path against the reading order. The remaining tests pin the roles, names, states and press
 * actions of particular controls.
 */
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
#include "messages/focusmarkstyle.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "messages/tfrmmessage.h"
#include "messages/tfrmprogress.h"
#include "pc/tfrmpcqualification.h"
#include "platform/appmessages.h"
#include "router/commands/tfrmcustomvoipsettings.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "tests/accessibility/accessiblewalk.h"
#include "tests/accessibility/windowopeners.h"
#include "tests/discstart/menufixture.h"
#include "tests/feedback/formfixture.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/linkwell/recordingmessages.h"
#include "tests/startup/kitfixture.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/screenshot.h"
#include "tests/support/scriptedpresenter.h"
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
#include <QComboBox>
#include <QHash>
#include <QImage>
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
    // Qt Test runs this slot once before the others. A slot ending in _data is not a test itself:
    // it supplies the rows for the slot of the same name without the ending, so the two must be
    // renamed together.
    void initTestCase();
    void windowsAreReadableAndPressable_data();
    void windowsAreReadableAndPressable();
    void focusMarksShow_data();
    void focusMarksShow();
    void wizardStepListMarksTheCurrentStep();
    void diagnosticsRowsReadTheirState_data();
    void diagnosticsRowsReadTheirState();
    void messageDialogReadsHeadingDescriptionBody();
    void realmBoxKeepsItsNameOnceChosen_data();
    void realmBoxKeepsItsNameOnceChosen();
    void pressingAMenuPictureOpensItsPage();
    void pressingTheHelpDeskTitleOpensTheWindow();
};

namespace {

// What Escape does in a window: it leaves as the window's Cancel or Close does, goes back to
// the window's first page, asks the question Cancel asks, or does nothing.
enum class Escape { Leaves, Back, Asks, Nothing };

} // namespace

// Both types travel as columns of test data, which are stored by metatype. The macro specialises a
// template of the global namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Escape)

// The style the programs draw with.
void TestAccessibility::initTestCase() {
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new FocusMarkStyle);
}

// A row stores a function and not a window, so a window is built only when its own row runs. Each
// row also states what Escape must do there, which checkEscape later enforces.
void TestAccessibility::windowsAreReadableAndPressable_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<Escape>("escape");
    QTest::addColumn<bool>("printTree");
    // The flags are plain bits: PrintTree gives 1 & 1, so true in the printTree column, and a row
    // without the last argument gives 0 & 1, so false.
    enum Flags { None = 0, PrintTree = 1 };
    auto row = [](const char* name, Opener open, Escape escape, int flags = None) {
        QTest::newRow(name) << open << escape << bool(flags & PrintTree);
    };
    // These helpers bind an argument and return a closure without parameters, the form a row
    // needs. The item is captured as a bare pointer, which holds because the rows pass string
    // literals, and those live as long as the program.
    auto utility = [](const char* item) { return [item] { return utilityPage(item); }; };
    auto wizard = [](int nexts) { return [nexts] { return wizardPage(nexts); }; };
    // The page name arrives by reference but is captured by copy, because the closure runs long
    // after this call has returned.
    auto only = [](const QString& page) { return [page] { return wizardPage(1, {page}); }; };
    auto message = [](int number) { return [number] { return catalogueMessage(number); }; };
    auto feedback = [](const char* mode) {
        return [mode] { return feedbackForm(QString::fromLatin1(mode)); };
    };
    using enum Escape;
    row("logon dialog", logonDialog, Leaves);
    row("utility main menu", utility(""), Leaves, PrintTree);
    row("utility ISP page", utility("labISP"), Back, PrintTree);
    row("utility administrator page", utility("labAdmin"), Back);
    row("utility wireless page", utility("labWireless"), Back);
    row("utility network key code", wifiCode, Leaves);
    row("utility diagnostics page", utility("labDiagnostics"), Back);
    row("utility ping page", utility("labInternetPingTest"), Back);
    row("wizard welcome page", wizard(0), Asks, PrintTree);
    row("wizard package content", wizard(1), Asks, PrintTree);
    row("wizard hardware installation", wizard(2), Asks, PrintTree);
    row("wizard installation diagram", wizard(3), Asks);
    row("wizard diagnostics test", wizard(4), Asks);
    row("wizard line verification", wizard(5), Asks);
    row("wizard router configuration", wizard(6), Asks);
    row("wizard account test", wizard(7), Asks);
    row("wizard phone lines", wizard(8), Asks);
    // Its Cancel reads "Skip" and finishes the installation.
    row("wizard security", wizard(9), Nothing);
    row("wizard network card", only(WizardPages::NetworkConnectionSetup), Asks);
    row("wizard video page", wizardVideo, Asks);
    row("wizard custom phone line settings", plainWindow<TfrmCustomVoIPSettings>, Leaves);
    row("wizard mail account", only(WizardPages::EmailSetup), Asks);
    row("wizard quit question", message(AppMessage::ConfirmQuit), Nothing);
    row("wizard no new password question", message(AppMessage::QuitBeforePasswordSet), Nothing);
    row("wizard saving progress", savingProgress, Nothing);
    row("wizard questionnaire offer", message(AppMessage::OfferFeedback), Nothing);
    row("wizard finished note", message(AppMessage::WizardFinished), Nothing);
    row("message dialog", messageDialog, Nothing);
    row(
        "launcher", [] { return launcher(false); }, Leaves);
    row(
        "launcher sub-page", [] { return launcher(true); }, Back);
    row("linkwell logon", linkwellLogon, Leaves);
    // It closes only through OK, which stores the range.
    row("linkwell advanced settings", linkwellAdvanceSettings, Nothing);
    // Its Cancel drops the sites typed without a question; it has no close box.
    row("linkwell main window", linkwellMain, Nothing);
    row("feedback questionnaire", feedback("/FEEDBACK_WIZ"), Leaves);
    row("feedback help-desk form", feedback("/HELPDESK"), Leaves);
    row("feedback notice", feedback(""), Leaves);
    row("PC requirements report", pcReport, Leaves);
    // It cannot be left without a name and an address.
    row("feedback contact details", contactInfo, Nothing);
    row("hint window", kitWindow<TfrmApplicationHints>, Nothing);
    row("help-desk window", kitWindow<TfrmHelpDeskInfo>, Nothing);
    row("progress window", plainWindow<TfrmProgress>, Nothing);
    row("connecting splash", plainWindow<TfrmConnectingToRouter>, Nothing);
}

namespace {

// Escape pressed where the focus is, as a user presses it; what the window then shows.
void checkEscape(const OpenWindow& opened, Escape escape) {
    // The checks return from this helper alone when they fail, not from the calling test. The
    // caller therefore makes this its last step.
    QWidget* window = opened.window;
    // Tree and question count must be taken before the key is sent, as the cases below compare
    // against them.
    const QString before = accessibilityTree(window);
    // A window without a presenter counts as 0 questions both times, so the comparisons of the two
    // counts hold for it.
    const qsizetype asked = opened.presenter ? opened.presenter->shownNumbers().size() : 0;
    // When no child of the window holds the focus, the key goes to the window itself.
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, Qt::Key_Escape);
    const qsizetype askedNow = opened.presenter ? opened.presenter->shownNumbers().size() : 0;
    switch (escape) {
    case Escape::Leaves:
        // Closing may take a few turns of the event loop, so this polls until the window is hidden
        // or the time runs out.
        QTRY_VERIFY2(!window->isVisible(), "Escape did not leave the window");
        return;
    case Escape::Back:
        // A row marked Back needs an opener that fills in atHome; without it the row fails here
        // and the empty function is not called.
        QVERIFY(opened.atHome);
        QTRY_VERIFY2(opened.atHome(), "Escape did not go back");
        QVERIFY(window->isVisible());
        // Going back must not raise a question on the way.
        QCOMPARE(askedNow, asked);
        return;
    case Escape::Asks:
        QVERIFY(opened.presenter != nullptr);
        // The count is read anew on each try instead of using askedNow, since the question may
        // come after the key event has returned. Exactly one more is accepted: from 0 it must
        // reach 1, and 2 would fail.
        QTRY_COMPARE(opened.presenter->shownNumbers().size(), asked + 1);
        QVERIFY(window->isVisible());
        return;
    case Escape::Nothing:
        // Something that should not happen cannot be polled for. The pause lets a delayed close or
        // message take effect; without it the checks could pass too early.
        QTest::qWait(50);
        QVERIFY2(window->isVisible(), "Escape left the window");
        QCOMPARE(askedNow, asked);
        // A page change leaves the window visible and asks nothing, so the tree is compared as
        // well.
        QCOMPARE(accessibilityTree(window), before);
        return;
    }
}

} // namespace

void TestAccessibility::windowsAreReadableAndPressable() {
    QFETCH(Opener, open);
    QFETCH(Escape, escape);
    QFETCH(bool, printTree);
    const OpenWindow opened = open();
    QVERIFY(opened.window != nullptr);
    opened.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.window));
    // The tree is printed before the fault search, which clicks pictures and may change what the
    // window shows. Without noquote the line breaks would come out escaped.
    if (printTree)
        qInfo().noquote() << '\n' + accessibilityTree(opened.window);
    const QStringList faults = accessibilityFaults(opened.window);
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    // The helper takes its own picture of the tree now, so changes made by the fault search do not
    // count against Escape.
    checkEscape(opened, escape);
}

// A window listed here needs at least two Tab stops, or the test fails before it compares
// pictures.
void TestAccessibility::focusMarksShow_data() {
    QTest::addColumn<Opener>("open");
    auto row = [](const char* name, Opener open) { QTest::newRow(name) << open; };
    row("logon dialog", logonDialog);
    row("utility main menu", [] { return utilityPage(""); });
    row("utility ISP page", [] { return utilityPage("labISP"); });
    row("utility wireless page", [] { return utilityPage("labWireless"); });
    row("utility ping page", [] { return utilityPage("labInternetPingTest"); });
    row("wizard package content", [] { return wizardPage(1); });
    row("wizard hardware installation", [] { return wizardPage(2); });
    row("wizard security", [] { return wizardPage(9); });
    row("message dialog", messageDialog);
    row("launcher", [] { return launcher(true); });
    row("linkwell logon", linkwellLogon);
    row("feedback questionnaire", [] { return feedbackForm(QStringLiteral("/FEEDBACK_WIZ")); });
    row("feedback help-desk form", [] { return feedbackForm(QStringLiteral("/HELPDESK")); });
    row("feedback contact details", contactInfo);
    row("help-desk window", kitWindow<TfrmHelpDeskInfo>);
    row("PC requirements report", pcReport);
}

namespace {

// The controls Tab stops at, in the window's order.
QList<QWidget*> tabStops(QWidget* window) {
    // The focus chain is a ring, so the walk starts behind the window and ends on meeting it
    // again. The window itself is not counted, and a window alone in its ring gives an empty list.
    QList<QWidget*> stops;
    for (QWidget* at = window->nextInFocusChain(); at != window; at = at->nextInFocusChain()) {
        // A control that takes the focus by click alone lacks the TabFocus bit and is left out.
        // One with a focus proxy is skipped because the focus lands on the proxy, which has its
        // own place in the chain if it belongs to the window.
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(window) && at->isEnabled() &&
            !at->focusProxy())
            stops << at;
    }
    return stops;
}

// What the window shows around `control`, a few pixels beyond its edges.
QImage around(QWidget* window, QWidget* control) {
    // The margin catches a mark drawn outside the control. A control at 10, 20 sized 100 by 30 is
    // taken from 7, 17 at 106 by 36. The window is grabbed and not the control, because a
    // control's own picture ends at its edges.
    const QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
    return window->grab(shown.adjusted(-3, -3, 3, 3)).toImage();
}

} // namespace

// Tab goes round every window and comes back where it started, and each control it stops at
// looks different while it has the focus.
void TestAccessibility::focusMarksShow() {
    QFETCH(Opener, open);
    const OpenWindow opened = open();
    QWidget* window = opened.window;
    QVERIFY(window != nullptr);
    window->show();
    // The application reports a focus widget only while one of its windows is active, so being
    // shown is not enough for the key presses below.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The count bounds the loop further down. With a single stop Tab could not move on, so at
    // least two are required.
    const qsizetype stops = tabStops(window).size();
    QVERIFY(stops > 1);
    // The first Tab tells the window that the keyboard moves the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The round is measured from where the first Tab lands, not from where the focus stood when
    // the window opened.
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first != nullptr);
    QHash<QWidget*, QImage> focused;
    QStringList unmarked;
    QList<QWidget*> visited;
    QWidget* current = first;
    // With 4 stops the fourth pass returns to the first control and breaks off; the limit allows
    // 5. It ends a walk caught in a smaller ring that does not include the first control.
    for (qsizetype press = 0; press <= stops; ++press) {
        visited << current;
        // The picture is taken while the control still has the focus, and a control met again
        // keeps its first one.
        if (!focused.contains(current)) {
            focused.insert(current, around(window, current));
            const QString name =
                QStringLiteral("focus_%1_%2")
                    .arg(QString::fromLatin1(QTest::currentDataTag()), current->objectName());
            saveScreenshot(window, QString(name).replace(u' ', u'_'));
        }
        QTest::keyClick(current, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        // A control that uses the Tab key for itself would hold a keyboard user, and it fails here
        // by name.
        QVERIFY2(next != current,
                 qPrintable(current->objectName() + QStringLiteral(" keeps the Tab")));
        // The focus has moved on, so the same area is now drawn without it. An identical picture
        // means nothing marked the control; the names are collected so that one run reports them
        // together.
        if (around(window, current) == focused.value(current))
            unmarked << current->objectName();
        current = next;
        if (current == first)
            break;
    }
    QVERIFY2(current == first, "Tab did not come round");
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(unmarked.join(u' ') + QStringLiteral(" show no focus mark")));
    // Once round, Tab goes the way a reader reads, turning back to the top only once.
    const QList<const QObject*> order = readingOrder(window);
    QStringList path;
    int turns = 0;
    // The remainder joins the last control to the first. Reading positions 2, 3, 0, 1 give one
    // turn, at 3 to 0, and pass; 0, 2, 1, 3 turn at 2 to 1 and again at 3 to 0, and fail.
    for (qsizetype at = 0; at < visited.size(); ++at) {
        const QWidget* next = visited.at((at + 1) % visited.size());
        // A control missing from the reading order has index -1 and so counts as standing before
        // the rest.
        turns += order.indexOf(next) < order.indexOf(visited.at(at)) ? 1 : 0;
        path << visited.at(at)->objectName();
    }
    QVERIFY2(turns <= 1, qPrintable(QStringLiteral("Tab goes ") + path.join(QStringLiteral(", "))));
}

// A reader hears the steps as a list, the current one selected and those done checked.
void TestAccessibility::wizardStepListMarksTheCurrentStep() {
    const OpenWindow opened = wizardPage(3);
    // The cast is unchecked: it relies on wizardPage handing out a TfrmWizzard, and the next check
    // catches only null.
    auto* wizard = static_cast<TfrmWizzard*>(opened.window);
    QVERIFY(wizard != nullptr);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    // Qt keeps the interfaces it returns here and in the tests below; they must not be deleted.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(wizard->panelLeft);
    QCOMPARE(list->role(), QAccessible::List);
    QStringList current;
    QStringList done;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        if (item->role() != QAccessible::ListItem || item->state().invisible)
            continue;
        // Two separate tests, so a step both selected and checked would land in both lists and
        // fail the comparison.
        if (item->state().selected)
            current << item->text(QAccessible::Name);
        if (item->state().checked)
            done << item->text(QAccessible::Name);
    }
    // The comparison covers order and number too: one current step, and the two before it done, in
    // the order they are listed.
    QCOMPARE(current, QStringList{QStringLiteral("Check the wiring")});
    QCOMPARE(done, (QStringList{QStringLiteral("What's in the box"),
                                QStringLiteral("Connect your router")}));
}

void TestAccessibility::diagnosticsRowsReadTheirState_data() {
    // The slot is the number handed to setLineState; the text is what the row must then report as
    // its value.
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
    // The null check comes first so that lineCount is not called without a list. Two lines are
    // needed because the test works on index 1.
    QVERIFY(rows != nullptr && rows->lineCount() > 1);
    // The state is set directly, so the outcome does not depend on a real check of the line.
    rows->setLineState(1, slot);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rows);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), rows->lineCount());
    QAccessibleInterface* row = list->child(1);
    QCOMPARE(row->role(), QAccessible::ListItem);
    // Line breaks and repeated spaces in the drawn text are folded into single spaces before it is
    // compared with the spoken name.
    QCOMPARE(row->text(QAccessible::Name), rows->lineText(1).simplified());
    QVERIFY(!row->text(QAccessible::Name).isEmpty());
    QCOMPARE(row->text(QAccessible::Value), text);
    // The way back from item to index must agree with the way there.
    QCOMPARE(list->indexOfChild(row), 1);
}

namespace {

// Walks depth first and adds a node before its children, so the list follows the order of the
// tree. An invisible node ends its branch, and nothing beneath it is collected.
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
    // The caption is expected twice: above as the name of the window, and here as the first static
    // text in its tree.
    QCOMPARE(texts, (QStringList{QStringLiteral("Caption"), QStringLiteral("Title"),
                                 QStringLiteral("Body")}));
}

void TestAccessibility::realmBoxKeepsItsNameOnceChosen_data() {
    QTest::addColumn<Opener>("open");
    // The lambda is wrapped explicitly because the value streamed into a row must have the
    // column's own type.
    QTest::newRow("utility ISP page") << Opener([] { return utilityPage("labISP"); });
    QTest::newRow("wizard router configuration") << Opener([] { return wizardPage(6); });
}

// A reader here takes a selection box's chosen item as its name and names the box by the label
// tied to it; that label still says what the box is for once a realm is chosen.
void TestAccessibility::realmBoxKeepsItsNameOnceChosen() {
    QFETCH(Opener, open);
    const OpenWindow opened = open();
    QVERIFY(opened.window != nullptr);
    opened.window->show();
    QComboBox* realms = nullptr;
    // Several boxes may share this object name, so the visible one is picked; if more were
    // visible, the last would be used.
    for (auto* box : opened.window->findChildren<QComboBox*>(QStringLiteral("cbUserNameList"))) {
        if (box->isVisible())
            realms = box;
    }
    QVERIFY(realms != nullptr);
    // Without an entry there would be nothing to choose, so an empty box gets one, and index 1 - 1
    // = 0 is then selected.
    if (realms->count() == 0)
        realms->addItem(QStringLiteral("@quokka.net"));
    realms->setCurrentIndex(realms->count() - 1);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(realms);
    // Each relation pairs an interface with its kind, hence the double first below. Exactly one
    // label is required, so that the name is not ambiguous.
    const auto labels = box->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("ADSL Username domain"));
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
    // The press goes through the action interface without a mouse event, as a screen reader sends
    // it. The page shown afterwards proves that it reached the menu entry.
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form->noteBookUtil->currentIndex(), 1);
}

// The help-desk window opens on hover; a reader's press and the keyboard open it as well.
void TestAccessibility::pressingTheHelpDeskTitleOpensTheWindow() {
    // Declared before the opened window, so it is destroyed after it and outlives the window
    // docked to it.
    QWidget main;
    main.resize(400, 300);
    const OpenWindow opened = kitWindow<TfrmHelpDeskInfo>();
    auto* info = static_cast<TfrmHelpDeskInfo*>(opened.window);
    info->dockAbove(&main);
    // The height is read after docking and serves as the measure for folded: the window counts as
    // open when it is taller.
    const int folded = info->height();
    auto* label = info->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label != nullptr);
    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(title->role(), QAccessible::Button);
    QCOMPARE(title->text(QAccessible::Name), label->text().trimmed());
    title->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(info->height() > folded);
    // Folding it again matters: otherwise the Return key below would meet an open window, and the
    // last check would pass without the key doing anything.
    info->btnOKClick();
    QCOMPARE(info->height(), folded);
    QTest::keyClick(label, Qt::Key_Return);
    QVERIFY(info->height() > folded);
}

// Supplies the main function with the application object that widgets need. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
