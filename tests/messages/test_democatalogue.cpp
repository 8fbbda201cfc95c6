/*
 * Holds the demo kit's message catalogue against the table of numbers and button sets below.
 * initTestCase loads the kit's texts into the shared context once; everyMessage then takes one
 * table row at a time, reads that message, checks its texts and opens it in the dialog.
 * holdsNoOtherNumbers goes the opposite way, from the file to the table, so a change to the
 * numbers in the catalogue needs the same change in the table.
 */
#include "config/mainsettings.h"
#include "messages/appmessagereader.h"
#include "messages/dataxmlfile.h"
#include "messages/tfrmmessage.h"
#include "platform/appmessages.h"
#include "tests/support/appcontextfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"

#include <QDomDocument>
#include <QPushButton>
#include <QTest>

namespace {

// What every caller of a message expects: its number and its button set.
const QList<QPair<int, int>> kExpected = {
    {AppMessage::WizardPasswordRefused, MessageButtonSet::OK},
    {AppMessage::LogonPasswordRefused, MessageButtonSet::OK},
    {AppMessage::NoRouterLogon, MessageButtonSet::OK},
    {AppMessage::RouterNotReachable, MessageButtonSet::OK},
    {AppMessage::LineNotSynchronised, MessageButtonSet::OK},
    {AppMessage::IspAccountNotStored, MessageButtonSet::OK},
    {AppMessage::AdminPasswordsDiffer, MessageButtonSet::OK},
    {AppMessage::AdminPasswordEmpty, MessageButtonSet::OK},
    {AppMessage::PppLinkNotUp, MessageButtonSet::OK},
    {AppMessage::InternetNotReachableFromRouter, MessageButtonSet::OK},
    {AppMessage::AdapterSetupIncomplete, MessageButtonSet::OK},
    {AppMessage::InternetTestPppLinkNotUp, MessageButtonSet::OK},
    {AppMessage::RouterPagesRouterNotReachable, MessageButtonSet::OKCancel},
    {AppMessage::PanelInternetNotReachableFromRouter, MessageButtonSet::OK},
    {AppMessage::InternetNotReachableFromPc, MessageButtonSet::OK},
    {AppMessage::LauncherCannotStart, MessageButtonSet::OK},
    {AppMessage::VideoMissing, MessageButtonSet::OK},
    {AppMessage::WirelessKeyTooShort, MessageButtonSet::OK},
    {AppMessage::WirelessNameTooShort, MessageButtonSet::OK},
    {AppMessage::WizardFinished, MessageButtonSet::OK},
    {AppMessage::ConfirmQuit, MessageButtonSet::YesNo},
    {AppMessage::IspAccountStored, MessageButtonSet::OK},
    {AppMessage::PanelVoipStored, MessageButtonSet::OK},
    {AppMessage::WizardVoipStored, MessageButtonSet::OK},
    {AppMessage::WirelessStored, MessageButtonSet::OK},
    {AppMessage::AdminPasswordChanged, MessageButtonSet::OK},
    {AppMessage::DiagnosisPassed, MessageButtonSet::OK},
    {AppMessage::AdapterSetupDeclined, MessageButtonSet::OK},
    {AppMessage::InternetTestPassed, MessageButtonSet::OK},
    {AppMessage::WirelessNameEmptyWithSecurity, MessageButtonSet::OK},
    {AppMessage::PanelWirelessKeyTooShort, MessageButtonSet::OK},
    {AppMessage::MailClientSetUp, MessageButtonSet::OK},
    {AppMessage::PcBelowMinimum, MessageButtonSet::OK},
    {AppMessage::AskSetUpVoip, MessageButtonSet::YesNoWhatsThis},
    {AppMessage::AskSetUpMail, MessageButtonSet::YesNoWhatsThis},
    {AppMessage::PanelRestartsRouter, MessageButtonSet::OK},
    {AppMessage::AskReconfigureAdapter, MessageButtonSet::YesNo},
    {AppMessage::CableUnplugged, MessageButtonSet::OK},
    {AppMessage::IspUserNameEmpty, MessageButtonSet::OK},
    {AppMessage::IspPasswordEmpty, MessageButtonSet::OK},
    {AppMessage::VoipNumberEmpty, MessageButtonSet::OK},
    {AppMessage::MailIncomingServerEmpty, MessageButtonSet::OK},
    {AppMessage::MailOutgoingServerEmpty, MessageButtonSet::OK},
    {AppMessage::MailAddressEmpty, MessageButtonSet::OK},
    {AppMessage::MailDisplayNameEmpty, MessageButtonSet::OK},
    {AppMessage::MailIncomingUserEmpty, MessageButtonSet::OK},
    {AppMessage::GatewayNotRouter, MessageButtonSet::OK},
    {AppMessage::WirelessKeyUnchanged, MessageButtonSet::YesNo},
    {AppMessage::WirelessNameUnchanged, MessageButtonSet::YesNo},
    {AppMessage::VoipPasswordEmpty, MessageButtonSet::OKCancel},
    {AppMessage::QuitBeforePasswordSet, MessageButtonSet::YesNo},
    {AppMessage::OfferFeedback, MessageButtonSet::OKCancel},
    {AppMessage::PanelPppLinkNotUp, MessageButtonSet::OK},
};

// A few of each kind for people to look at.
const QList<int> kPictured = {
    AppMessage::LineNotSynchronised, AppMessage::RouterPagesRouterNotReachable,
    AppMessage::WirelessKeyTooShort, AppMessage::ConfirmQuit,
    AppMessage::DiagnosisPassed,     AppMessage::AskSetUpVoip};

// Gives the object names of the buttons a set should show, in the order the dialog must report
// them. A set without a case of its own gets btnOK alone, so a new kind of set in the table needs
// a case here.
QStringList buttonNames(int set) {
    switch (set) {
    case MessageButtonSet::OKCancel:
        return {"btnOK", "btnCancel"};
    case MessageButtonSet::YesNo:
        return {"btnYes", "btnNo"};
    case MessageButtonSet::YesNoWhatsThis:
        return {"btnYes", "btnNo", "btnWhatsThis"};
    default:
        return {"btnOK"};
    }
}

} // namespace

class TestDemoCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMessage_data();
    void everyMessage();
    void holdsNoOtherNumbers();

private:
    AppContextFixture m_app;
};

void TestDemoCatalogue::initTestCase() {
    // The kit has to be chosen before its texts can be read into the context.
    m_app.useKit(sourcePath(QStringLiteral("kit/demo")));
    ReadMainTexts(m_app.context);
    // Set by hand so that messages which use these two values have something to expand to.
    m_app.context.CDDrive = QStringLiteral("/media/cdrom");
    m_app.context.CurrentPingAddress = QStringLiteral("127.0.0.1");
    // An empty name would leave a gap in the texts that the checks in everyMessage miss, since
    // they look for leftover markers.
    QVERIFY(!m_app.context.RouterName.isEmpty());
}

void TestDemoCatalogue::everyMessage_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("buttons");
    for (const auto& [number, buttons] : kExpected)
        QTest::addRow("message %d", number) << number << buttons;
}

// Each message reads whole, carries the buttons its callers expect, fills every variable and
// opens in the dialog with those buttons.
void TestDemoCatalogue::everyMessage() {
    QFETCH(int, number);
    QFETCH(int, buttons);
    TUserMessages record;
    QCOMPARE(ReadAppMessage(number, m_app.context.MessageFile, m_app.context, record),
             AppMessageRead::Read);
    // One side comes from the tokens in the file, the other from the table: a question that lost
    // its [mbtnNo] would fail here.
    QCOMPARE(int(record.buttons), buttons);
    QVERIFY(!record.heading.isEmpty());
    QVERIFY(!record.description.isEmpty());
    // A body left empty in the file still reads as \r\n, which is 2 characters, so only a longer
    // one holds text.
    QVERIFY(record.body.size() > 2);
    for (const QString& text : {record.heading, record.description, record.body, record.whatsThis,
                                record.whatsThisDescription}) {
        // A marker still present means a variable that was not filled. Heading and description are
        // read without expansion, so this bars variables from them altogether.
        QVERIFY2(!text.contains(QStringLiteral("{VAR}")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1Char('*')), qPrintable(text));
        // Reading splits body and explanation at /NL but leaves the description as written, where
        // the marker would show up as text. Only the heading is exempt.
        QVERIFY(!text.contains(QStringLiteral("/NL")) || text == record.heading);
    }
    // A message may lack an explanation, but not if it offers the button for one. The explanation
    // ends in \r\n like the body, hence the same bound of 2.
    if (hasButton(record.buttons, TUserMessageButton::mbtnWhatsThis)) {
        QVERIFY(record.whatsThis.size() > 2);
        QVERIFY(!record.whatsThisDescription.isEmpty());
    }

    // Opened with show() and not run modally, so the row goes on without a click.
    TfrmMessage form;
    form.setMessage(record);
    form.show();
    QStringList shown;
    for (QPushButton* button : form.visibleButtons())
        shown << button->objectName();
    QCOMPARE(shown, buttonNames(buttons));
    if (kPictured.contains(number))
        saveScreenshot(&form, QStringLiteral("message-%1").arg(number, 2, 10, QLatin1Char('0')));
}

void TestDemoCatalogue::holdsNoOtherNumbers() {
    // Loaded as plain XML, because ReadAppMessage answers for a given number but cannot list what
    // else the file holds.
    QDomDocument document;
    QCOMPARE(loadDataXmlFile(m_app.context.MessageFile, &document), DataXmlLoad::Loaded);
    QStringList unexpected;
    for (QDomElement message = document.documentElement().firstChildElement(); !message.isNull();
         message = message.nextSiblingElement()) {
        // The prefix appmessage has 10 characters, so appmessage14 leaves 14; an ending that is no
        // number gives 0.
        const int number = message.tagName().mid(10).toInt();
        const bool known =
            std::any_of(kExpected.begin(), kExpected.end(),
                        [number](const auto& entry) { return entry.first == number; });
        // The prefix needs its own check, since mid(10) drops any ten characters and another name
        // with a known number behind it would pass.
        if (!message.tagName().startsWith(QStringLiteral("appmessage")) || !known)
            unexpected << message.tagName();
    }
    QCOMPARE(unexpected, QStringList());
}

QTEST_MAIN(TestDemoCatalogue)
#include "test_democatalogue.moc"
