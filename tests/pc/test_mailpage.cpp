/*
 * Drives the wizard's mail page with simulated mouse clicks and checks three results: the messages
 * shown, the page the wizard stands on and the bytes of prefs.js on disk. init() writes a
 * Thunderbird profile into the home folder, starts a run and brings the wizard to the mail page; a
 * test then fills the boxes, clicks and compares. cleanup() drops the run and deletes the whole
 * .thunderbird folder under QDir::homePath(), so the program has to run with a home folder whose
 * mail profile may be lost.
 */
#include "pc/prefsjs.h"
#include "platform/appmessages.h"
#include "tests/mozilla/profilelockholder.h"
#include "tests/mozilla/profiletree.h"
#include "tests/startup/runfixture.h"
#include "tests/support/screenshot.h"
#include "wizard/emailsetuppage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

// The wizard's mail page: its set-up button checks the five boxes in order and gives the mail
// client the account, then the wizard moves on.
class TestMailPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void anEmptyBoxIsRefused_data();
    void anEmptyBoxIsRefused();
    void theAccountIsWrittenAndTheWizardMovesOn();
    void aRunningMailClientIsReportedAndNothingWritten();
    void anUnusableFileIsNamedByItsPath_data();
    void anUnusableFileIsNamedByItsPath();
    void helpDeskModeWritesNothing();
    void whatsThisShowsTheQuestionsExplanation();

private:
    // The folder name has to match the Path=p.default entry that init() writes into profiles.ini.
    QString profile() const { return QDir::homePath() + QStringLiteral("/.thunderbird/p.default"); }
    // Reads the file anew on each call, so a comparison after a click sees what is on disk at that
    // moment.
    QByteArray prefs() const { return readWholeFile(profile() + QStringLiteral("/prefs.js")); }
    void fill(const QStringList& texts);

    // The run is made from the fixture and so is declared after it: members are destroyed in
    // reverse order, which ends the run first, as cleanup() does.
    std::unique_ptr<RunFixture> m_fixture;
    std::unique_ptr<RoutewiseRun> m_run;
    // Both pointers are taken from m_run in init() and are not deleted here. They must not be used
    // once cleanup() has reset the run, until init() sets them again.
    TfrmWizzard* m_wizard = nullptr;
    EmailSetupPage* m_page = nullptr;
};

namespace {

// A settings file whose account list is empty. Tests compare it byte for byte, so even a rewrite
// with the same meaning would count as a change.
const QByteArray kOldPrefs = "user_pref(\"mail.accountmanager.accounts\", \"\");\n";

// The order is that of the boxes in fill(), and the "empty" column of anEmptyBoxIsRefused_data()
// is an index into this list. A change of order has to be made in all three places.
const QStringList kFilled{QStringLiteral("pop.quokka.net"), QStringLiteral("smtp.quokka.net"),
                          QStringLiteral("joe@quokka.net"), QStringLiteral("Joe User"),
                          QStringLiteral("joe")};

// Only the mail page and the last page are steps, so Next from the welcome page opens the mail
// page as a user reaches it.
void enableOnlyMailPages(KitFixture& kit) {
    QFile file(kit.path(QStringLiteral("setup.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // The same QFile is opened again for writing below, and open() fails on a device that is still
    // open.
    file.close();
    // Every page is switched off first and the two wanted ones on afterwards; in the other order
    // this replacement would switch those two off again.
    text.replace(QStringLiteral("Enabled=True"), QStringLiteral("Enabled=False"));
    // The pattern starts at the section's name in brackets and cannot cross another "[", so a
    // section without Enabled=False is left alone instead of changing the section after it. For
    // "[EMAIL_SETUP_PAGE]", any lines before the key are captured and put back by \1, and only
    // False becomes True.
    for (const char* page : {"EMAIL_SETUP_PAGE", "MANAGEMENT_SECURITY_PAGE"})
        text.replace(
            QRegularExpression(
                QStringLiteral("(\\[%1\\][^\\[]*?)Enabled=False").arg(QLatin1String(page))),
            QStringLiteral("\\1Enabled=True"));
    // Truncate keeps no tail of the old text if the new one is shorter. The destructor of file
    // then flushes and closes it, so the new text is on disk before init() makes the run.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

} // namespace

void TestMailPage::init() {
    QVERIFY(writeProfileTree(
        QDir::homePath(),
        {{QStringLiteral(".thunderbird/profiles.ini"),
          QStringLiteral("[Profile0]\nName=default\nIsRelative=1\nPath=p.default\nDefault=1\n")},
         {QStringLiteral(".thunderbird/p.default/prefs.js"), QString::fromUtf8(kOldPrefs)}}));
    m_fixture = std::make_unique<RunFixture>();
    // The kit's setup.ini is changed before the run is made, so the run can only meet the
    // shortened list of pages.
    enableOnlyMailPages(m_fixture->kit);
    m_run = m_fixture->makeRun();
    QCOMPARE(m_run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    m_wizard = m_run->wizard();
    m_page = m_wizard->emailSetupPage();
    // An empty function takes the call, so a program end asked for by the wizard does nothing to
    // the test process.
    m_wizard->programEnd = [](int) {};
    QCOMPARE(m_wizard->currentPageName(), WizardPages::Welcome);
    m_wizard->btnNextClick();
    QCOMPARE(m_wizard->currentPageName(), WizardPages::EmailSetup);
    // Opening the mail page asks its question exactly once. The presenter is cleared after this
    // check, so the lists a test reads hold only what its own clicks caused.
    QCOMPARE(m_fixture->presenter.shownNumbers(), QList<int>{AppMessage::AskSetUpMail});
    m_fixture->presenter.clear();
    m_wizard->activateWindow();
    // QApplication::focusWidget() gives a widget only while a window of the program is active, and
    // anEmptyBoxIsRefused() relies on it.
    QVERIFY(QTest::qWaitForWindowActive(m_wizard));
}

void TestMailPage::cleanup() {
    // The run goes before the fixture it was made from.
    m_run.reset();
    m_fixture.reset();
    QDir(QDir::homePath() + QStringLiteral("/.thunderbird")).removeRecursively();
}

void TestMailPage::fill(const QStringList& texts) {
    // Same order as kFilled, so index i means the same box in both.
    const QList<QLineEdit*> boxes{m_page->editPop3Server, m_page->editSMTPServer,
                                  m_page->editEMailAdress, m_page->editDispalyEMailName,
                                  m_page->editPop3Username};
    // value(i) gives an empty string past the end of the list, so a short list clears the
    // remaining boxes instead of failing.
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts.value(i));
}

void TestMailPage::anEmptyBoxIsRefused_data() {
    // "empty" is the index of the box to clear, "message" the one number expected, and "box" the
    // object name by which findChild() looks up the box.
    QTest::addColumn<int>("empty");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("box");
    QTest::newRow("incoming server")
        << 0 << AppMessage::MailIncomingServerEmpty << QStringLiteral("editPop3Server");
    QTest::newRow("outgoing server")
        << 1 << AppMessage::MailOutgoingServerEmpty << QStringLiteral("editSMTPServer");
    QTest::newRow("e-mail address")
        << 2 << AppMessage::MailAddressEmpty << QStringLiteral("editEMailAdress");
    QTest::newRow("display name") << 3 << AppMessage::MailDisplayNameEmpty
                                  << QStringLiteral("editDispalyEMailName");
    QTest::newRow("user name") << 4 << AppMessage::MailIncomingUserEmpty
                               << QStringLiteral("editPop3Username");
}

void TestMailPage::anEmptyBoxIsRefused() {
    QFETCH(int, empty);
    QFETCH(int, message);
    QFETCH(QString, box);
    QStringList texts = kFilled;
    texts[empty].clear();
    // With empty = 2, boxes 2 and 4 are both blank, yet only MailAddressEmpty may be shown and the
    // focus must land in the address box. In the last row box 4 is itself the one under test.
    if (empty < 4)
        texts[4].clear(); // only the first empty box counts
    fill(texts);
    QTest::mouseClick(m_page->btnSetupEmail, Qt::LeftButton);
    QCOMPARE(m_fixture->presenter.shownNumbers(), QList<int>{message});
    QCOMPARE(QApplication::focusWidget(), m_page->findChild<QLineEdit*>(box));
    QCOMPARE(m_wizard->currentPageName(), WizardPages::EmailSetup);
    QCOMPARE(prefs(), kOldPrefs);
}

void TestMailPage::theAccountIsWrittenAndTheWizardMovesOn() {
    fill(kFilled);
    // Taken before the click, because a successful click leaves the mail page.
    saveScreenshot(m_wizard, QStringLiteral("routewise_wizard_email_page"));
    QTest::mouseClick(m_page->btnSetupEmail, Qt::LeftButton);
    // Only the first message is compared; any that follow it are ignored. value(0) gives 0 if none
    // was shown, so the comparison fails cleanly instead of reading past the list.
    QCOMPARE(m_fixture->presenter.shownNumbers().value(0), AppMessage::MailClientSetUp);
    QCOMPARE(m_wizard->currentPageName(), WizardPages::ManagementSecurity);
    // The old settings list no account, so the new one is expected under number 1: server1, smtp1
    // and id1.
    const PrefsJs written = PrefsJs::parse(prefs());
    QCOMPARE(written.stringValue(QStringLiteral("mail.server.server1.hostname")), kFilled[0]);
    QCOMPARE(written.stringValue(QStringLiteral("mail.smtpserver.smtp1.hostname")), kFilled[1]);
    QCOMPARE(written.stringValue(QStringLiteral("mail.identity.id1.useremail")), kFilled[2]);
    QCOMPARE(written.stringValue(QStringLiteral("mail.identity.id1.fullName")), kFilled[3]);
    QCOMPARE(written.stringValue(QStringLiteral("mail.server.server1.userName")), kFilled[4]);
    // The backup has to hold the settings as they were before the account was added.
    QCOMPARE(readWholeFile(profile() + QStringLiteral("/prefs.js.bak")), kOldPrefs);
}

void TestMailPage::aRunningMailClientIsReportedAndNothingWritten() {
    // Holds the profile's lock until the end of the function, and so during the click. The check
    // of locked() comes first because without the lock this would be an ordinary successful
    // set-up.
    const LockHolder client(profile());
    QVERIFY(client.locked());
    fill(kFilled);
    QTest::mouseClick(m_page->btnSetupEmail, Qt::LeftButton);
    // This refusal arrives as a system text and not as a numbered message, so the numbered list
    // must stay empty.
    QCOMPARE(m_fixture->presenter.shownNumbers(), QList<int>{});
    QCOMPARE(m_fixture->presenter.systemTexts().size(), 1);
    QVERIFY2(m_fixture->presenter.systemTexts().constFirst().contains(
                 QStringLiteral("Please close Thunderbird")),
             qPrintable(m_fixture->presenter.systemTexts().constFirst()));
    QCOMPARE(m_wizard->currentPageName(), WizardPages::EmailSetup);
    QCOMPARE(prefs(), kOldPrefs);
}

void TestMailPage::anUnusableFileIsNamedByItsPath_data() {
    // "fifo" is a path relative to the home folder; the %1 in "words" is later filled with the
    // full path.
    QTest::addColumn<QString>("fifo");
    QTest::addColumn<QString>("words");
    QTest::newRow("prefs.js") << QStringLiteral(".thunderbird/p.default/prefs.js")
                              << QStringLiteral("Thunderbird's settings file %1");
    QTest::newRow("profiles.ini") << QStringLiteral(".thunderbird/profiles.ini")
                                  << QStringLiteral("Thunderbird's list of profiles %1");
}

void TestMailPage::anUnusableFileIsNamedByItsPath() {
    QFETCH(QString, fifo);
    QFETCH(QString, words);
    const QString path = QDir::homePath() + u'/' + fifo;
    // mkfifo() fails if the name exists, so the ordinary file goes first. A plain blocking open of
    // a FIFO for reading waits for a writer, so code that opened it without looking at its type
    // would hang here.
    QVERIFY(QFile::remove(path));
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    fill(kFilled);
    QTest::mouseClick(m_page->btnSetupEmail, Qt::LeftButton);
    // The whole text is compared: the program's title, a colon, the words with the full path and
    // the fixed ending. A change of wording has to be made here too.
    QCOMPARE(m_fixture->presenter.systemTexts(),
             QStringList{m_run->context().AppTitle + QStringLiteral(": ") + words.arg(path) +
                         QStringLiteral(" is not an ordinary file, or is far too large, so no "
                                        "mail account was set up. Thunderbird's settings were "
                                        "left as they were.")});
    QCOMPARE(m_wizard->currentPageName(), WizardPages::EmailSetup);
}

void TestMailPage::helpDeskModeWritesNothing() {
    // Set while the mail page is already open, so the mode has to be looked at when the button is
    // clicked.
    m_run->context().HelpDeskMode = true;
    // One click comes before the boxes are filled and one after. Neither may show a numbered
    // message, turn the page or change prefs.js.
    QTest::mouseClick(m_page->btnSetupEmail, Qt::LeftButton);
    fill(kFilled);
    QTest::mouseClick(m_page->btnSetupEmail, Qt::LeftButton);
    QCOMPARE(m_fixture->presenter.shownNumbers(), QList<int>{});
    QCOMPARE(m_wizard->currentPageName(), WizardPages::EmailSetup);
    QCOMPARE(prefs(), kOldPrefs);
}

void TestMailPage::whatsThisShowsTheQuestionsExplanation() {
    QTest::mouseClick(m_page->btnWhatsThis, Qt::LeftButton);
    // What's-this texts are recorded apart from shown messages. The number is that of the question
    // asked when the page opened, which init() has already cleared from the other list.
    QCOMPARE(m_fixture->presenter.whatsThisNumbers(), QList<int>{AppMessage::AskSetUpMail});
    QCOMPARE(m_fixture->presenter.shownNumbers(), QList<int>{});
}

// QTEST_MAIN makes a QApplication, which the widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestMailPage)
#include "test_mailpage.moc"
