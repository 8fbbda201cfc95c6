/*
 * Drives the whole wizard against scripted surroundings and checks what its pages show, ask and
 * leave the buttons at. A wizard test builds its own WizardFixture, writes the settings it needs
 * and only then calls startWizard. Pages are reached by clicks on Next and Previous, where the
 * wizard makes its own moves and may pass over a page, or directly with openPage. Answers to
 * questions are queued in the fixture's presenter before the click that raises them, and the
 * numbers it has shown are then compared in order. Several tests leave a page and come back,
 * because entering again must not double what the first visit built.
 */
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "platform/appmessages.h"
#include "router/routeraddress.h"
#include "router/routersession.h"
#include "tests/support/screenshot.h"
#include "tests/wizard/wizardfixture.h"
#include "widgets/diagnostictestlist.h"
#include "widgets/picturebutton.h"
#include "wizard/bulletlabel.h"
#include "wizard/diagnosticstestpage.h"
#include "wizard/emailsetuppage.h"
#include "wizard/hardwareinstallationpage.h"
#include "wizard/lineverificationpage.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/networkconnectionsetuppage.h"
#include "wizard/packagecontentpage.h"
#include "wizard/routerconfigurationpage.h"
#include "wizard/testispsettingspage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/voipsetuppage.h"
#include "wizard/wizardpagenames.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace WP = WizardPages;

// Each page's entry actions: what it reads from its section, builds once, asks, and leaves
// Next and the other buttons at.
class TestWizardPages final : public QObject {
    Q_OBJECT

private slots:
    void packageItemsAreBuiltOnce();
    void packageItemHoverShowsItsPicture();
    void hardwarePanelsStackFromTheFirst();
    void networkPageConnectsThroughTheAdapterThatLeadsThere();
    void networkPageWithoutARouterTellsAndGoesBack();
    void networkPageShowsAdapterNamesAsText();
    void networkPageChoosesTheDefaultAdapter();
    void diagnosticsRowsFollowTheEnabledTests_data();
    void diagnosticsRowsFollowTheEnabledTests();
    void ispDomainListIsFilledOnce();
    void ispDomainCountIsCapped();
    void ispWithoutDomainListWidensTheName();
    void ispTestRows();
    void voipAnsweredNoMovesOnAndAsksAgain();
    void voipWithOneProvider();
    void emailKeepsWhatTheUserTyped();
    void securityPageReadsTheWirelessSettings();
    void helpDeskShowsTheExplanationButtons();
    void helpDeskShowsEachPagesTopicAndTheControlsHints();
    void quittingDeclinedAfterMessage14ShowsThePage();
    void lineVerificationOpensTheAddress();
    void onlyWebAddressesGoToTheBrowser_data();
    void onlyWebAddressesGoToTheBrowser();
};

namespace {

// The tests look at the result straight after this call, so they rely on the page change, with its
// questions and connects, being finished within the click. A disabled Next ignores the click, and
// the wizard then stays where it is.
void clickNext(TfrmWizzard* wizard) {
    QTest::mouseClick(wizard->btnNext, Qt::LeftButton);
}

void clickPrevious(TfrmWizzard* wizard) {
    QTest::mouseClick(wizard->btnPrevious, Qt::LeftButton);
}

// Starts from the fixture's connected adapter, which supplies the gateway, and overrides what the
// tests vary. The DHCP and DNS servers are emptied, so the gateway passed in is not joined by
// server addresses the test did not choose.
ScriptedNetworkBackend::Adapter adapterWith(const QString& description, NetworkLinkState state,
                                            bool dhcp, const QString& address,
                                            const QString& gateway) {
    ScriptedNetworkBackend::Adapter adapter =
        ScriptedNetworkBackend::connectedAdapter(description, gateway);
    // These lines rely on connectedAdapter having filled in the facts.
    adapter.facts->linkState = state;
    adapter.facts->dhcp = dhcp;
    adapter.facts->ipv4Addresses = {address};
    adapter.facts->dhcpServer.clear();
    adapter.facts->dnsServers.clear();
    adapter.listing.connectionName = QStringLiteral("Wired connection");
    return adapter;
}

// Puts a plain picture into the kit's images folder, which must exist already because save does
// not create folders. The suffix of the name decides the file format. At 120 by 90 the picture
// differs from the 227 by 187 the hover test expects, so that check cannot pass merely because the
// label took the picture's own size.
void writePicture(WizardFixture& fixture, const QString& name) {
    QPixmap picture(120, 90);
    picture.fill(Qt::darkCyan);
    picture.save(fixture.base.run.kit.path(QStringLiteral("images/") + name));
}

} // namespace

void TestWizardPages::packageItemsAreBuiltOnce() {
    WizardFixture fixture;
    // Both sections get the same text to show that the pages treat it differently. The package
    // page turns #13#10 into a line break and drops the blank after it, while the hardware heading
    // keeps the text as written.
    fixture.setIni(WP::PackageContent, QStringLiteral("C1"), QStringLiteral("Router#13#10 Cable"));
    fixture.setIni(WP::HardwareInstallation, QStringLiteral("C1"),
                   QStringLiteral("Router#13#10 Cable"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // Next, Previous and Next enter the package page twice. Building the items on each visit would
    // leave 8 labels instead of 4.
    clickNext(wizard);
    clickPrevious(wizard);
    clickNext(wizard);
    PackageContentPage* page = wizard->packageContentPage();
    // The children are counted as well as the list, since labels left over from an earlier visit
    // could still sit on the page after dropping out of contentItems.
    QCOMPARE(page->findChildren<BulletLabel*>().size(), 4);
    QCOMPARE(page->contentItems.size(), 4);
    BulletLabel* first = page->contentItems.at(0);
    QCOMPARE(first->objectName(), QStringLiteral("rtLabItem11"));
    QCOMPARE(first->text(), QStringLiteral("Router\nCable"));
    QCOMPARE(first->pos(), QPoint(10, 10));
    BulletLabel* second = page->contentItems.at(1);
    // Items are stacked by their real height with a gap of 12. If the two-line first item at y 10
    // were 34 high, the second would start at 10 + 34 + 12 = 56.
    QCOMPARE(second->y(), first->y() + first->height() + 12);
    QVERIFY(first->height() >= 2 * first->fontMetrics().height());
    QVERIFY(first->font().bold());
    QCOMPARE(wizard->labTitel->text(), QStringLiteral("What's in the box"));
    saveScreenshot(wizard, QStringLiteral("wizard_package_content"));
    clickNext(wizard);
    // The heading is looked up by its object name.
    auto* heading =
        wizard->hardwareInstallationPage()->findChild<QLabel*>(QStringLiteral("rtLabHeading1"));
    QVERIFY(heading != nullptr);
    QCOMPARE(heading->text(), QStringLiteral("Router#13#10 Cable"));
}

void TestWizardPages::packageItemHoverShowsItsPicture() {
    WizardFixture fixture;
    writePicture(fixture, QStringLiteral("box_router.png"));
    // Item 2 loses its picture, so the test covers both an item that has one and an item that has
    // none.
    fixture.base.run.kit.remove(QStringLiteral("images/box_power.png"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    clickNext(wizard);
    PackageContentPage* page = wizard->packageContentPage();
    // The handler is called directly with the item's number, counted from 1, so the test does not
    // depend on where the pointer is.
    page->ContentLableMouseEnter(1);
    // isHidden asks for the widget's own state, not whether its window is on screen.
    QVERIFY(!page->imageContent->isHidden());
    QCOMPARE(page->imageContent->size(), QSize(227, 187));
    saveScreenshot(wizard, QStringLiteral("wizard_package_content_hover"));
    page->ContentLableMouseLeave(1);
    QVERIFY(page->imageContent->isHidden());
    // Without a picture file the hover must leave the picture label hidden rather than show an
    // empty box.
    page->ContentLableMouseEnter(2);
    QVERIFY(page->imageContent->isHidden());
}

void TestWizardPages::hardwarePanelsStackFromTheFirst() {
    WizardFixture fixture;
    // Only the second panel gets a height of its own. The third must then start exactly 120 below
    // the top of the second, which shows that positions follow the heights read from the section.
    fixture.setIni(WP::HardwareInstallation, QStringLiteral("PanelH2"), QStringLiteral("120"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // The first click opens the package page, the second the hardware page.
    clickNext(wizard);
    clickNext(wizard);
    QCOMPARE(wizard->currentPageName(), WP::HardwareInstallation);
    const QList<QWidget*> panels = wizard->hardwareInstallationPage()->hardwareItems;
    QCOMPARE(panels.size(), 3);
    for (int n = 0; n < 3; ++n)
        QCOMPARE(panels.at(n)->objectName(), QStringLiteral("rtpanel%1").arg(n + 1));
    QVERIFY(panels.at(0)->y() < panels.at(1)->y());
    QVERIFY(panels.at(1)->y() < panels.at(2)->y());
    QCOMPARE(panels.at(1)->height(), 120);
    QCOMPARE(panels.at(2)->y(), panels.at(1)->y() + 120);
    auto* play = panels.at(0)->findChild<PictureButton*>(QStringLiteral("rtImage1"));
    QVERIFY(play != nullptr);
    QCOMPARE(play->geometry(), QRect(420, 10, 107, 50));
    // The tag holds the same number as the names rtpanel1 and rtImage1.
    QCOMPARE(play->property("tag").toInt(), 1);
    saveScreenshot(wizard, QStringLiteral("wizard_hardware_installation"));
    // Leaving and entering again must not add a second set of panels. The expression is anchored
    // at the start, so only names that begin with rtpanel are counted.
    clickPrevious(wizard);
    clickNext(wizard);
    QCOMPARE(wizard->hardwareInstallationPage()
                 ->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^rtpanel")))
                 .size(),
             3);
}

void TestWizardPages::networkPageConnectsThroughTheAdapterThatLeadsThere() {
    WizardFixture fixture;
    // The simulator has to run first, because its address is read below to give the second adapter
    // its gateway.
    QVERIFY(fixture.startRouter());
    fixture.enableOnly({WP::InstallationDiagram, WP::NetworkConnectionSetup, WP::DiagnosticsTest});
    // An adapter knows the router by its host; RouterIP carries the simulator's port too.
    const QString router = parseRouterAddress(fixture.base.sim.address()).host;
    fixture.network().addAdapter(
        adapterWith(QStringLiteral("Other card"), NetworkLinkState::Connected, false,
                    QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.1")));
    fixture.network().addAdapter(adapterWith(QStringLiteral("Onboard Ethernet"),
                                             NetworkLinkState::Connected, true,
                                             QStringLiteral("192.168.1.10"), router));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // The first click opens the diagram. The second enters the network page, which connects and
    // moves on to the diagnosis by itself, so the network page is never the current one after a
    // click.
    clickNext(wizard);
    clickNext(wizard);
    // Checked before the page name, so an unexpected message ends the test here and is reported as
    // the cause.
    QCOMPARE(fixture.presenter().shownNumbers(), QList<int>{});
    QCOMPARE(wizard->currentPageName(), WP::DiagnosticsTest);
    QVERIFY(wizard->state.NetworkStepDone);
    QVERIFY(wizard->session().RouterConnected());
    // In the side list the diagram is number 2, the network step 3 and the diagnosis 4. The step
    // just finished gets its mark, and the bold type has moved on to the current one.
    QVERIFY(!wizard->imageDone[3]->isHidden());
    QVERIFY(wizard->labSide[4]->font().bold());
    QVERIFY(!wizard->labSide[3]->font().bold());
    QVERIFY(fixture.presenter().shownNumbers().isEmpty());
    // Previous goes back to the page before the jump; from there the network page moves
    // straight on again without looking at the adapters.
    clickPrevious(wizard);
    QCOMPARE(wizard->currentPageName(), WP::InstallationDiagram);
    clickNext(wizard);
    QCOMPARE(wizard->currentPageName(), WP::DiagnosticsTest);
    // The count covers both visits, so a second look at the adapters would make it 2.
    QCOMPARE(fixture.network().listCount(), 1);
}

void TestWizardPages::networkPageWithoutARouterTellsAndGoesBack() {
    WizardFixture fixture;
    // No router is started in this test, so the connect finds nobody to answer.
    fixture.enableOnly({WP::InstallationDiagram, WP::NetworkConnectionSetup});
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // The host comes from the setup file the wizard itself uses, so the wizard has to be started
    // first. Adding the adapter afterwards is early enough, since the page lists adapters when it
    // is entered. With this gateway the adapter leads to the router, so the page tries to connect
    // instead of stopping at the choice of a card.
    const QString router = ReadRouterAddress(wizard->context().setupIni).host;
    fixture.network().addAdapter(adapterWith(QStringLiteral("Onboard Ethernet"),
                                             NetworkLinkState::Connected, true,
                                             QStringLiteral("127.0.0.5"), router));
    clickNext(wizard);
    fixture.presenter().queueAnswer(MessageAnswer::Ok);
    clickNext(wizard);
    QCOMPARE(fixture.presenter().shownNumbers(),
             QList<int>{AppMessage::RouterPagesRouterNotReachable});
    // Ok to the message takes the user back to the diagram.
    QCOMPARE(wizard->currentPageName(), WP::InstallationDiagram);
    // A failed attempt has to hand all three buttons back, or the user would be stuck on the
    // diagram.
    for (QPushButton* button : {wizard->btnNext, wizard->btnPrevious, wizard->btnCancel})
        QVERIFY(button->isEnabled());
    QVERIFY(!wizard->state.NetworkStepDone);
}

// A connection's name is the PC's: markup in it shows as typed and loads no picture.
void TestWizardPages::networkPageShowsAdapterNamesAsText() {
    WizardFixture fixture;
    fixture.enableOnly({WP::InstallationDiagram, WP::NetworkConnectionSetup});
    ScriptedNetworkBackend::Adapter adapter =
        adapterWith(QStringLiteral("Onboard Ethernet"), NetworkLinkState::Connected, true,
                    QStringLiteral("10.1.1.4"), QStringLiteral("10.1.1.1"));
    // A QLabel left at its automatic format would take this string for rich text, draw Wired in
    // bold and try to load the picture.
    const QString name = QStringLiteral("<b>Wired</b><img src=/tmp/wz-picture.png>");
    adapter.listing.connectionName = name;
    fixture.network().addAdapter(adapter);
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    clickNext(wizard);
    clickNext(wizard);
    NetworkConnectionSetupPage* page = wizard->networkConnectionSetupPage();
    // text() returns the string as it was set, whatever the format, so this check alone would pass
    // with rich text too. The loop below settles how the labels draw it.
    QCOMPARE(page->labConnectionName->text(), name);
    for (const QLabel* label : {page->labConnectionName, page->labCardStatus,
                                page->labCardIPAddress, page->labDHCPStatus, page->labDHCPServer})
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestWizardPages::networkPageChoosesTheDefaultAdapter() {
    WizardFixture fixture;
    fixture.enableOnly({WP::InstallationDiagram, WP::NetworkConnectionSetup});
    // The disabled card comes first and the connected one second. Index 1 in the list can then
    // only come from looking at the link state, not from taking the first row.
    fixture.network().addAdapter(adapterWith(QStringLiteral("PCI Ethernet"),
                                             NetworkLinkState::Disabled, false,
                                             QStringLiteral("0.0.0.0"), QString()));
    fixture.network().addAdapter(
        adapterWith(QStringLiteral("Onboard Ethernet"), NetworkLinkState::Connected, false,
                    QStringLiteral("10.1.1.4"), QStringLiteral("10.1.1.1")));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    clickNext(wizard);
    clickNext(wizard);
    NetworkConnectionSetupPage* page = wizard->networkConnectionSetupPage();
    // The connected card's gateway does not lead to the router, so the wizard stays here and shows
    // the adapters instead of moving on.
    QCOMPARE(wizard->currentPageName(), WP::NetworkConnectionSetup);
    QCOMPARE(page->cbListCards->count(), 2);
    QCOMPARE(page->cbListCards->currentIndex(), 1);
    // The list's change shows the chosen adapter: the connected one.
    QCOMPARE(page->labCardStatus->text(), QStringLiteral("Enabled"));
    QVERIFY(page->panelDetecting->isHidden());
    // Next stays off while there is no connection, but the user can still go back or cancel.
    QVERIFY(!wizard->btnNext->isEnabled());
    QVERIFY(wizard->btnPrevious->isEnabled());
    QVERIFY(wizard->btnCancel->isEnabled());
    // The text for the card has seven lines, and the example address stands in the sixth, index 5.
    const QStringList lines = page->infoMemoNetCard->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines.at(5).contains(QStringLiteral("(i.e.: 127.0.0..x)")));
    QCOMPARE(wizard->labTitel->text(), QStringLiteral("Your network card"));
    saveScreenshot(wizard, QStringLiteral("wizard_network_connection_setup"));
    // Coming back must not add the two cards a second time, which would make the count 4.
    clickPrevious(wizard);
    clickNext(wizard);
    QCOMPARE(page->cbListCards->count(), 2);
}

// Each record names a key of the diagnostics section to switch off and the rows that should
// remain, in order. The first record names none and expects the full list.
void TestWizardPages::diagnosticsRowsFollowTheEnabledTests_data() {
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("all four") << QString()
                              << QStringList{QStringLiteral("Connection to the router"),
                                             QStringLiteral("Phone line (ADSL)"),
                                             QStringLiteral("Internet account login"),
                                             QStringLiteral("Internet connection")};
    // The rows close up when a test is switched off: the account login moves from row 2 to row 1,
    // with no gap where the line test was.
    QTest::newRow("no line test") << QStringLiteral("ADSLSyncronizationTest")
                                  << QStringList{QStringLiteral("Connection to the router"),
                                                 QStringLiteral("Internet account login"),
                                                 QStringLiteral("Internet connection")};
}

void TestWizardPages::diagnosticsRowsFollowTheEnabledTests() {
    QFETCH(QString, disabled);
    QFETCH(QStringList, rows);
    WizardFixture fixture;
    // With no key to switch off, the section stays as the kit has it.
    if (!disabled.isEmpty())
        fixture.setIni(WP::DiagnosticsTest, disabled, QStringLiteral("False"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // openPage goes straight to the page, so the pages before it need no answers or connections.
    wizard->openPage(WP::DiagnosticsTest);
    DiagnosticTestList* list = wizard->diagnosticsTestPage()->runTestList;
    QCOMPARE(list->lineCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(list->lineText(row), rows.at(row));
        QCOMPARE(list->lineState(row), 2);
    }
    // Next stays off until the diagnosis has passed, and the explanation button stays hidden
    // outside help desk mode.
    QVERIFY(!wizard->btnNext->isEnabled());
    QVERIFY(wizard->diagnosticsTestPage()->sb[0]->isHidden());
    // Setting the state by hand takes the place of a passed run. The page looks at it on entry, so
    // the test has to leave and come back before Next is enabled.
    wizard->state.DiagnosticsPassed = true;
    wizard->openPage(WP::RouterConfiguration);
    wizard->openPage(WP::DiagnosticsTest);
    QVERIFY(wizard->btnNext->isEnabled());
    // The second visit keeps the rows already built: 4 stay 4 and do not become 8.
    QCOMPARE(list->lineCount(), rows.size());
    saveScreenshot(wizard, QStringLiteral("wizard_diagnostics_test"));
}

void TestWizardPages::ispDomainListIsFilledOnce() {
    WizardFixture fixture;
    // The count is raised to 5 and the entries 4 and 5 are supplied here, so the page must follow
    // the count in the section and not a fixed number.
    fixture.setIni(WP::RouterConfiguration, QStringLiteral("UsernameListCount"),
                   QStringLiteral("5"));
    fixture.setIni(WP::RouterConfiguration, QStringLiteral("UsernameList4"),
                   QStringLiteral("@four.net"));
    fixture.setIni(WP::RouterConfiguration, QStringLiteral("UsernameList5"),
                   QStringLiteral("@five.net"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    RouterConfigurationPage* page = wizard->routerConfigurationPage();
    // The page is entered twice with another in between. Filling the list on each visit would give
    // 10 entries.
    wizard->openPage(WP::RouterConfiguration);
    wizard->openPage(WP::DiagnosticsTest);
    wizard->openPage(WP::RouterConfiguration);
    QCOMPARE(page->cbUserNameList->count(), 5);
    // Keys count from 1 and list items from 0, so UsernameList5 is item 4.
    QCOMPARE(page->cbUserNameList->itemText(4), QStringLiteral("@five.net"));
    // No domain is chosen in advance; the user has to pick one.
    QCOMPARE(page->cbUserNameList->currentIndex(), -1);
    // The name field is narrow here to leave room for the domain list. Without the list it is 221
    // wide, as ispWithoutDomainListWidensTheName checks.
    QCOMPARE(page->editUserName->width(), 69);
    QVERIFY(!page->cbUserNameList->isHidden());
    QVERIFY(page->editUserName->text().isEmpty());
    QCOMPARE(page->editPassword->echoMode(), QLineEdit::Password);
    // Next stays off because no account has been submitted yet.
    QVERIFY(!wizard->btnNext->isEnabled());
    saveScreenshot(wizard, QStringLiteral("wizard_router_configuration"));
}

// A kit's count is capped, so a count of two thousand million cannot freeze the page.
void TestWizardPages::ispDomainCountIsCapped() {
    WizardFixture fixture;
    // This is the largest value a 32-bit int can hold. It still reads as a valid number, so the
    // test reaches the cap and not the handling of a failed conversion.
    fixture.setIni(WP::RouterConfiguration, QStringLiteral("UsernameListCount"),
                   QStringLiteral("2147483647"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    wizard->openPage(WP::RouterConfiguration);
    QCOMPARE(wizard->routerConfigurationPage()->cbUserNameList->count(), SetupIni::kMaxCount);
}

void TestWizardPages::ispWithoutDomainListWidensTheName() {
    WizardFixture fixture;
    // The key has to be spelled exactly like this to take effect.
    fixture.setIni(WP::RouterConfiguration, QStringLiteral("activeateUsenameList"),
                   QStringLiteral("False"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // Set before the page is entered, because entry decides whether Next is enabled. In
    // ispDomainListIsFilledOnce the same page without a submitted account leaves Next off.
    wizard->state.IspAccountSubmitted = true;
    wizard->openPage(WP::RouterConfiguration);
    RouterConfigurationPage* page = wizard->routerConfigurationPage();
    QVERIFY(page->cbUserNameList->isHidden());
    QCOMPARE(page->editUserName->width(), 221);
    QVERIFY(wizard->btnNext->isEnabled());
}

void TestWizardPages::ispTestRows() {
    WizardFixture fixture;
    // Switching off this test leaves a single row, so the connection test moves up to row 0.
    fixture.setIni(WP::TestIspSettings, QStringLiteral("PPPConnectionTest"),
                   QStringLiteral("False"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    wizard->openPage(WP::TestIspSettings);
    DiagnosticTestList* list = wizard->testIspSettingsPage()->runISPTestList;
    QCOMPARE(list->lineCount(), 1);
    // The row's text ends with the address that is to be tested, three blanks after the name.
    QCOMPARE(list->lineText(0), QStringLiteral("Internet connection   127.0.0.1"));
    QVERIFY(!wizard->btnNext->isEnabled());
    QVERIFY(!wizard->state.IspTestPassed);
    // Shift+F12 on the test button enables Next although no test has been run and IspTestPassed
    // was still false just before.
    QTest::keyClick(wizard->testIspSettingsPage()->btnTestISP, Qt::Key_F12, Qt::ShiftModifier);
    QVERIFY(wizard->btnNext->isEnabled());
}

void TestWizardPages::voipAnsweredNoMovesOnAndAsksAgain() {
    WizardFixture fixture;
    // With only these pages enabled, the VoIP page is followed directly by the mail page, so one
    // click can raise both questions.
    fixture.enableOnly({WP::RouterConfiguration, WP::VoipSetup, WP::EmailSetup});
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // Without a submitted account Next would be off on the router configuration page, and the
    // second click would do nothing.
    wizard->state.IspAccountSubmitted = true;
    clickNext(wizard);
    // Answers are used in the order they were queued. No goes to the VoIP question, which makes
    // the wizard move on, and Ok to the mail question that follows within the same click, which
    // keeps the mail page open.
    fixture.presenter().queueAnswer(MessageAnswer::No);
    fixture.presenter().queueAnswer(MessageAnswer::Ok);
    clickNext(wizard);
    QCOMPARE(fixture.presenter().shownNumbers(),
             (QList<int>{AppMessage::AskSetUpVoip, AppMessage::AskSetUpMail}));
    QCOMPARE(wizard->currentPageName(), WP::EmailSetup);
    // The declined VoIP step, number 3 in the side list, is marked as done all the same, and the
    // mail step, number 4, is the current one.
    QVERIFY(!wizard->imageDone[3]->isHidden());
    QVERIFY(wizard->labSide[4]->font().bold());
    QVERIFY(!wizard->labSide[3]->font().bold());
    // The mail page shows Next under its usual name, while the VoIP page renames it Skip, as the
    // end of this test checks.
    QCOMPARE(wizard->btnNext->text(), QStringLiteral("Next"));
    saveScreenshot(wizard, QStringLiteral("wizard_email_setup"));
    // Going back enters the VoIP page again, and the earlier No is not remembered: the question
    // returns. Yes now keeps the page open.
    fixture.presenter().queueAnswer(MessageAnswer::Yes);
    clickPrevious(wizard);
    // The presenter keeps its whole history, so the list grows from two numbers to three. The mail
    // question is not repeated, because the mail page is only left here.
    QCOMPARE(
        fixture.presenter().shownNumbers(),
        (QList<int>{AppMessage::AskSetUpVoip, AppMessage::AskSetUpMail, AppMessage::AskSetUpVoip}));
    QCOMPARE(wizard->currentPageName(), WP::VoipSetup);
    QCOMPARE(wizard->btnNext->text(), QStringLiteral("Skip"));
}

void TestWizardPages::voipWithOneProvider() {
    WizardFixture fixture;
    // Switching off the second line leaves one provider, so there is nothing to choose between.
    fixture.setIni(WP::VoipSetup, QStringLiteral("VoIPLine2"), QStringLiteral("False"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    wizard->openPage(WP::VoipSetup);
    VoipSetupPage* page = wizard->voipSetupPage();
    // The provider list is hidden and the settings button takes its place, at the same top left
    // corner and 100 wide.
    QVERIFY(page->cbVoIP1->isHidden());
    QCOMPARE(page->btnLine1CustumSettings->geometry().topLeft(), page->cbVoIP1->pos());
    QCOMPARE(page->btnLine1CustumSettings->width(), 100);
    QCOMPARE(page->btnLine1CustumSettings->text(), QStringLiteral("ISP VoIP Settings"));
    QVERIFY(!page->gbVoIP1->isHidden());
    QVERIFY(page->gbVoIP2->isHidden());
    QCOMPARE(page->labVoipHeading->text(), QStringLiteral("Phone line accounts"));
    QCOMPARE(wizard->btnNext->text(), QStringLiteral("Skip"));
    QCOMPARE(wizard->btnNext->property("helpContext").toInt(), 52);
    // Entering the page already fills these values in the wizard's state, before anything has been
    // submitted.
    QCOMPARE(wizard->state.RTPPort, QStringLiteral("5004"));
    QVERIFY(!wizard->state.silenceSuppression);
    QVERIFY(page->btnSubmitVOIP->isEnabled());
    saveScreenshot(wizard, QStringLiteral("wizard_voip_setup"));
}

void TestWizardPages::emailKeepsWhatTheUserTyped() {
    WizardFixture fixture;
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    wizard->openPage(WP::EmailSetup);
    EmailSetupPage* page = wizard->emailSetupPage();
    // On the first visit both servers come from the settings.
    QCOMPARE(page->editPop3Server->text(), QStringLiteral("pop.quokka.net"));
    QCOMPARE(page->editSMTPServer->text(), QStringLiteral("smtp.quokka.net"));
    // One field is changed and the other emptied. On the next entry the changed one must stay,
    // while the empty one is filled from the settings again, so only empty fields take the
    // default.
    page->editPop3Server->setText(QStringLiteral("mail.example.org"));
    page->editSMTPServer->clear();
    wizard->openPage(WP::VoipSetup);
    wizard->openPage(WP::EmailSetup);
    QCOMPARE(page->editPop3Server->text(), QStringLiteral("mail.example.org"));
    QCOMPARE(page->editSMTPServer->text(), QStringLiteral("smtp.quokka.net"));
}

void TestWizardPages::securityPageReadsTheWirelessSettings() {
    WizardFixture fixture;
    // The simulated router is given a network name of its own, so finding it on the page shows
    // that it was read from the router.
    QVERIFY(fixture.startRouter(
        simPatch(QStringLiteral("wireless/essid"), QStringLiteral("QuokkaHome"))));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // The log on has to come before the page is opened, since entry shows what the router reports.
    QVERIFY(fixture.logOn());
    wizard->openPage(WP::ManagementSecurity);
    ManagementSecurityPage* page = wizard->managementSecurityPage();
    QCOMPARE(page->editSSID->text(), QStringLiteral("QuokkaHome"));
    // The key is compared with the wizard's record of the wireless settings, so the test needs no
    // copy of the simulator's value.
    QCOMPARE(page->editSecurityKey->text(), wizard->records.WirelessSettings.preSharedKey);
    // The page fills in the current password itself, read-only and masked. text() returns the real
    // characters whatever the echo mode, so the comparison works although the user sees dots.
    QCOMPARE(page->editOldPassword->text(), QStringLiteral("kelpy"));
    QVERIFY(page->editOldPassword->isReadOnly());
    QCOMPARE(page->editOldPassword->echoMode(), QLineEdit::Password);
    QVERIFY(page->labSecurityComment->text().startsWith(
        QStringLiteral("Quokka Broadband recommends users to change the RV-650 Home Gateway's "
                       "administrative password")));
    QCOMPARE(wizard->labTitel->text(), QStringLiteral("Router password and wireless security"));
    QCOMPARE(wizard->btnCancel->property("helpContext").toInt(), 59);
    QVERIFY(fixture.routerLines().size() > 0);
    saveScreenshot(wizard, QStringLiteral("wizard_management_security"));
}

void TestWizardPages::helpDeskShowsTheExplanationButtons() {
    WizardFixture fixture;
    // Help desk mode is switched on in the setup file and has to be written before the wizard
    // starts.
    fixture.setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    wizard->openPage(WP::DiagnosticsTest);
    for (int row = 0; row < 4; ++row) {
        QVERIFY(!wizard->diagnosticsTestPage()->sb[row]->isHidden());
        // The help topics run on from 53, one for each row: row 0 has 53 and row 3 has 56.
        QCOMPARE(wizard->diagnosticsTestPage()->s[row]->property("helpContext").toInt(), 53 + row);
    }
    // In this mode Next is enabled although the diagnosis has not passed;
    // diagnosticsRowsFollowTheEnabledTests checks the opposite for an ordinary user.
    QVERIFY(wizard->btnNext->isEnabled());
    wizard->openPage(WP::TestIspSettings);
    QVERIFY(!wizard->testIspSettingsPage()->sb5->isHidden());
    // Entering the page counts the ISP test as passed in this mode, although none has been run. In
    // ispTestRows the same entry leaves it false.
    QVERIFY(wizard->state.IspTestPassed);
    saveScreenshot(wizard, QStringLiteral("wizard_helpdesk_test_isp_settings"));
}

void TestWizardPages::helpDeskShowsEachPagesTopicAndTheControlsHints() {
    WizardFixture fixture;
    fixture.setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    // The help files are looked up under the current directory, the install folder.
    const QString previous = QDir::currentPath();
    // The current directory belongs to the whole process, so the old one is kept and put back at
    // the end for the tests that follow.
    QDir::setCurrent(fixture.base.run.kit.kitPath());
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // The event is sent by hand, so the test does not depend on the window system making the
    // wizard the active window.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(wizard, &activate);
    QVERIFY(wizard->helpDeskInfo() != nullptr);
    // The start page has topic 6 and the package page topic 7, so the help follows each change of
    // page.
    QCOMPARE(wizard->context().LastHelpTopic, 6);
    clickNext(wizard);
    QCOMPARE(wizard->context().LastHelpTopic, 7);
    QVERIFY(wizard->helpDeskInfo()->infoView()->toPlainText().contains(
        QStringLiteral("Check that the box holds everything")));
    QVERIFY(!wizard->sideShape->isHidden());
    // Sending Enter and Leave directly replaces moving the pointer. Entering the button switches
    // to its own topic, 2, and fills the hints window.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(wizard->btnNext, &enter);
    QCOMPARE(wizard->context().LastHelpTopic, 2);
    QVERIFY(wizard->applicationHints()->hintView()->toPlainText().contains(
        QStringLiteral("Goes on to the next step")));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(wizard->btnNext, &leave);
    // Leaving the button sets the topic to 0; it does not go back to the page's 7.
    QCOMPARE(wizard->context().LastHelpTopic, 0);
    QDir::setCurrent(previous);
}

// Cancel in RouterPagesRouterNotReachable asks whether to quit; a user who stays sees the page and
// its adapters.
void TestWizardPages::quittingDeclinedAfterMessage14ShowsThePage() {
    WizardFixture fixture;
    fixture.enableOnly({WP::InstallationDiagram, WP::NetworkConnectionSetup});
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    const QString router = ReadRouterAddress(wizard->context().setupIni).host;
    fixture.network().addAdapter(adapterWith(QStringLiteral("Onboard Ethernet"),
                                             NetworkLinkState::Connected, true,
                                             QStringLiteral("127.0.0.5"), router));
    clickNext(wizard);
    // Cancel answers the message about the unreachable router, and No answers the question about
    // quitting that Cancel leads to.
    fixture.presenter().queueAnswer(MessageAnswer::Cancel);
    fixture.presenter().queueAnswer(MessageAnswer::No);
    clickNext(wizard);
    QCOMPARE(fixture.presenter().shownNumbers(),
             (QList<int>{AppMessage::RouterPagesRouterNotReachable, AppMessage::ConfirmQuit}));
    // Nothing may have asked the program to end, since the user declined to quit.
    QVERIFY(fixture.programEnds.isEmpty());
    NetworkConnectionSetupPage* page = wizard->networkConnectionSetupPage();
    // Unlike Ok in networkPageWithoutARouterTellsAndGoesBack, this way out stays on the network
    // page. The detecting panel must therefore be gone and the list filled, although the page was
    // entered to connect and not to offer a choice.
    QCOMPARE(wizard->currentPageName(), WP::NetworkConnectionSetup);
    QVERIFY(page->panelDetecting->isHidden());
    QCOMPARE(page->cbListCards->count(), 1);
    QVERIFY(wizard->btnPrevious->isEnabled());
    QVERIFY(wizard->btnCancel->isEnabled());
}

void TestWizardPages::lineVerificationOpensTheAddress() {
    WizardFixture fixture;
    // A page from the kit, given as a file address, lets the test load something real without a
    // network.
    const QUrl page =
        QUrl::fromLocalFile(fixture.base.run.kit.path(QStringLiteral("LineCheck/line-check.html")));
    fixture.setIni(WP::LineVerification, QStringLiteral("URL"), page.toString());
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    LineVerificationPage* line = wizard->lineVerificationPage();
#ifdef ROUTEWISE_BUILT_WEB_VIEW
    // When the build includes the web view, its absence is a failure. Without this check the
    // branch below would quietly pass with the fallback.
    QVERIFY2(LineVerificationPage::hasWebView(),
             "The web view's plug-in was built but did not load");
#endif
    // Without a web view the page offers the address as text and a button for the browser. The
    // test ends here, because the rest needs the view.
    if (!LineVerificationPage::hasWebView()) {
        wizard->openPage(WP::LineVerification);
        QVERIFY(line->labNoBrowser->text().endsWith(page.toString()));
        QVERIFY(!line->btnOpenInBrowser->isHidden());
        return;
    }
    // The view is made only when the page is entered, so starting the wizard does not pay for it.
    QVERIFY(line->webBrowser == nullptr);
    wizard->openPage(WP::LineVerification);
    QVERIFY(line->webBrowser != nullptr);
    QCOMPARE(line->webBrowser->geometry(), line->rect());
    // The string form looks the signal up at run time, so the test need not know the view's class.
    QSignalSpy loaded(line->webBrowser, SIGNAL(loadFinished(bool)));
    // wait runs the event loop until the signal comes, and returns false if 20 seconds go by
    // without it.
    QVERIFY(loaded.wait(20000));
    // The first argument of the first signal tells whether the load succeeded; the signal alone
    // also comes after a failed load.
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(wizard->labTitel->text(), QStringLiteral("Verify your line"));
}

// An address passes only if it is http or https and names a host. The scheme is accepted in
// capitals too, and a bare path has no scheme at all, so it is turned down like the foreign ones.
void TestWizardPages::onlyWebAddressesGoToTheBrowser_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << QStringLiteral("http://127.0.0.1:2380/line-check.html") << true;
    QTest::newRow("https, any case") << QStringLiteral("HTTPS://www.example.com/check") << true;
    QTest::newRow("a local file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("a path") << QStringLiteral("/usr/bin/xterm") << false;
    QTest::newRow("another scheme") << QStringLiteral("javascript:alert(1)") << false;
    // The scheme is right here, but nothing stands between the second and third slash, so there is
    // no host to go to.
    QTest::newRow("no host") << QStringLiteral("http:///check") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestWizardPages::onlyWebAddressesGoToTheBrowser() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    // webAddress reports a refused address as an invalid QUrl. The check stops at that result, so
    // no browser is started for the accepted rows.
    QCOMPARE(LineVerificationPage::webAddress(address).isValid(), opened);
}

QTEST_MAIN(TestWizardPages)
#include "test_wizardpages.moc"
