/*
 * Drives the PC check and its report window with made-up machine facts, a scripted network and a
 * temporary setup.ini. init() rebuilds that shared state before a test, which then goes one of two
 * ways: runCheck() runs the whole check, window included, or a report is loaded straight into the
 * form. In the first way the lambda given to whenModalShows() looks at the window and closes it
 * while the check is still waiting. What it saw goes into locals, which are compared after the
 * check has returned.
 */
#include "pc/pcqualification.h"
#include "pc/pcqualificationcheck.h"
#include "pc/pcqualificationreport.h"
#include "pc/tfrmpcqualification.h"
#include "platform/appmessages.h"
#include "tests/pc/test_pcqualificationfacts.h"
#include "tests/startup/modalanswer.h"
#include "tests/support/appcontextfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <sys/stat.h>

namespace {

// The defaults of FixedSystemFacts meet these limits, and version 12 is the one they name, so a
// test only has to spoil what it wants missed.
const QByteArray kDemoLike = "[MAIN]\nrouterHelpLine1=0800 123 456\n[Minimum_PC_Requirements]\n"
                             "Enabled=True\nOSVersionCount=1\nOSVersion1=12\nCPU=1000\nMEM=2000\n"
                             "HD=1000\n";

// A PC that meets everything but the CD/DVD drive, and whose adapter has a hostile name.
void failOnTheDrive(FixedSystemFacts& facts, ScriptedNetworkBackend& network) {
    facts.opticalDrive = false;
    // Without an IP configuration the report reads YES (Disabled), and the verdict text gives a
    // warning, not a missed item.
    network.addAdapter(pcQualificationAdapter(
        QStringLiteral("<b>Realtek</b> & \"Co\" <script>x</script>"), false));
}

// A failing stat gives -1, which no real mode equals. The mask drops the file type: 0100600 for a
// plain file becomes 0600.
int fileMode(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 0777);
}

} // namespace

// The report window over the demo kit's pictures, its print-out and the check that opens it.
class TestPCQualificationForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void allMetShowsNothing();
    void missedRequirementShowsMessage37ThenTheReport();
    void hostileAdapterNameIsShownAsText();
    void aSilentNetworkServiceIsNamedBesideTheButtons();
    void printToPdfGivesThePage();
    void printWithoutAPrinterSaysSo();

private:
    TPCQualificationInfo runCheck(TfrmPCQualification& form);

    std::unique_ptr<IniFile> m_ini;
    AppContextFixture m_app;
    FixedSystemFacts m_facts;
};

// The facts are assigned anew so that changed fields and the count of counter reads do not carry
// over from the test before.
void TestPCQualificationForm::init() {
    m_ini = std::make_unique<IniFile>(kDemoLike);
    m_app.reset();
    m_app.context.setupIni = m_ini->ini();
    m_app.context.ImagesDir = sourcePath(QStringLiteral("kit/demo/images/"));
    m_app.context.RouterHelpLine1 = QStringLiteral("0800 123 456");
    m_facts = FixedSystemFacts();
}

void TestPCQualificationForm::cleanup() {
    m_ini.reset();
}

// The form belongs to the test, so its widgets and report path can still be read after the check
// returns.
TPCQualificationInfo TestPCQualificationForm::runCheck(TfrmPCQualification& form) {
    return CheckPCQualification(m_app.context, m_facts, form);
}

void TestPCQualificationForm::allMetShowsNothing() {
    m_app.network.addAdapter(pcQualificationAdapter(QStringLiteral("Intel I219-V"), true));
    TfrmPCQualification form(m_app.context);
    bool shown = false;
    whenModalShows(
        [&](QWidget* modal) {
            shown = true;
            modal->close();
        },
        200);
    const TPCQualificationInfo info = runCheck(form);
    QVERIFY(PCQualificationMet(info));
    // Keeps the event loop running, so that a window opened late still has time to set `shown`.
    QTest::qWait(300);
    QVERIFY(!shown);
    QVERIFY(m_app.presenter.shownNumbers().isEmpty());
    QVERIFY(!QFile::exists(form.reportPath()));
    QCOMPARE(m_app.pacer.sleeps(), (QList<int>{10, 500}));
}

void TestPCQualificationForm::missedRequirementShowsMessage37ThenTheReport() {
    failOnTheDrive(m_facts, m_app.network);
    TfrmPCQualification form(m_app.context);
    QList<int> messagesWhenShown;
    bool maximised = false;
    bool grown = false;
    int mode = -1;
    QString text;
    QString verdictText;
    // The comparisons wait until runCheck() is back: a failing QVERIFY in here would only leave
    // the lambda, skip the click on OK and keep the modal window open.
    whenModalShows([&](QWidget* modal) {
        // Copied now to prove the order: the message had already been shown when the window
        // appeared.
        messagesWhenShown = m_app.presenter.shownNumbers();
        // Maximising is queued; the picture is taken once it took effect.
        grown = QTest::qWaitFor([&] { return modal->width() > 400; }, 2000);
        maximised = modal->isMaximized();
        // Read while the window is open, because the report file is gone once the check returns.
        mode = fileMode(form.reportPath());
        text = form.browser->toPlainText();
        verdictText = form.browser->accessibleDescription();
        saveScreenshot(modal, QStringLiteral("pc_qualification_report"));
        QTest::mouseClick(form.btnOk, Qt::LeftButton);
    });
    const TPCQualificationInfo info = runCheck(form);
    QVERIFY(!info.cdromFound);
    QCOMPARE(messagesWhenShown, QList<int>{AppMessage::PcBelowMinimum});
    QVERIFY(maximised);
    QVERIFY(grown);
    QCOMPARE(mode, 0600);
    QVERIFY(text.contains(QStringLiteral("QUALIFIED ITEM")));
    // The verdicts are pictures a reader cannot read; the view says them in words.
    QCOMPARE(verdictText, QStringLiteral("Not met: CDROM. Warning: TCP/IP Installed, your network "
                                         "card may be disabled."));
    QVERIFY(text.contains(QStringLiteral("Help Desk  0800 123 456")) ||
            text.contains(QStringLiteral("Help Desk \u00a00800 123 456")));
    QVERIFY(!QFile::exists(form.reportPath()));
    QCOMPARE(form.windowTitle(), QStringLiteral("PC Qualification"));
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(form.btnPrint->text(), QStringLiteral("Print"));
    QCOMPARE(form.btnOk->text(), QStringLiteral("OK"));
    // isHidden() gives the label's own state; isVisible() would be false here in either case, as
    // the window is closed.
    QVERIFY(form.labNetworkNote->isHidden());
}

// The report is the first window that shows the cards: it says why they were read without
// NetworkManager, beside its buttons, with no message of its own.
void TestPCQualificationForm::aSilentNetworkServiceIsNamedBesideTheButtons() {
    failOnTheDrive(m_facts, m_app.network);
    m_app.network.setServiceSilence(
        QStringLiteral("NetworkManager does not answer on the system bus"));
    TfrmPCQualification form(m_app.context);
    bool noteShown = false;
    bool grown = false;
    QString note;
    whenModalShows([&](QWidget* modal) {
        grown = QTest::qWaitFor([&] { return modal->width() > 400; }, 2000);
        // Has to be asked while the window is open, since a child of a closed window does not
        // count as visible.
        noteShown = form.labNetworkNote->isVisible();
        note = form.labNetworkNote->text();
        saveScreenshot(modal, QStringLiteral("pc_qualification_report_silent_network"));
        QTest::mouseClick(form.btnOk, Qt::LeftButton);
    });
    runCheck(form);
    QCOMPARE(m_app.presenter.shownNumbers(), QList<int>{AppMessage::PcBelowMinimum});
    QVERIFY(grown);
    QVERIFY(noteShown);
    QCOMPARE(note, QStringLiteral("This PC's NetworkManager does not answer, so the network "
                                  "adapter was read from the system itself. The wizard cannot "
                                  "set up the network card while NetworkManager does not answer."));
}

void TestPCQualificationForm::hostileAdapterNameIsShownAsText() {
    failOnTheDrive(m_facts, m_app.network);
    const TPCQualificationInfo info =
        QualifyPC(ReadPCRequirements(m_app.context.setupIni), m_facts, m_app.network, m_app.pacer);
    TfrmPCQualification form(m_app.context);
    QVERIFY(form.loadReport(PCQualificationReportLines(
        info, ReadPCRequirements(m_app.context.setupIni), ReadPCReportSettings(m_app.context))));
    const QString text = form.browser->toPlainText();
    // Had the browser taken the name as markup, the tags would be missing from the plain text.
    QVERIFY2(text.contains(QStringLiteral("<b>Realtek</b> & \"Co\" <script>x</script>")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("YES (Disabled)")));
}

void TestPCQualificationForm::printToPdfGivesThePage() {
    failOnTheDrive(m_facts, m_app.network);
    const TPCRequirements requirements = ReadPCRequirements(m_app.context.setupIni);
    const TPCQualificationInfo info = QualifyPC(requirements, m_facts, m_app.network, m_app.pacer);
    TfrmPCQualification form(m_app.context);
    QVERIFY(form.loadReport(
        PCQualificationReportLines(info, requirements, ReadPCReportSettings(m_app.context))));
    form.resize(1024, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    saveScreenshot(&form, QStringLiteral("pc_qualification_report_window"));

    const QString pdf = m_app.temp.filePath(QStringLiteral("report.pdf"));
    {
        // The writer finishes the PDF when it is destroyed, so the block must end before the file
        // is measured and converted.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        form.printReport(writer);
    }
    QVERIFY(QFileInfo(pdf).size() > 0);

    QProcess pdftoppm;
    const QString prefix = m_app.temp.filePath(QStringLiteral("page"));
    // -singlefile converts one page and adds no page number to the name, hence prefix + .png
    // below. At 60 dpi an A4 page is about 496 by 702 pixels.
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, prefix});
    if (!pdftoppm.waitForStarted())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QVERIFY(pdftoppm.waitForFinished(30000));
    QCOMPARE(pdftoppm.exitCode(), 0);
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QVERIFY(page.height() > page.width()); // one A4 page, upright
    // The table's cells are the operator's blue; the header row is dark blue.
    int blue = 0;
    // Looks at every second pixel in both directions, about 248 by 351 samples. A channel may be
    // off by up to 23, so (20, 130, 200) counts as the blue (0, 142, 206): the differences are 20,
    // 12 and 6.
    for (int y = 0; y < page.height(); y += 2) {
        for (int x = 0; x < page.width(); x += 2) {
            const QColor c = page.pixelColor(x, y);
            blue += (qAbs(c.red() - 0x00) < 24 && qAbs(c.green() - 0x8E) < 24 &&
                     qAbs(c.blue() - 0xCE) < 24);
        }
    }
    QVERIFY2(blue > 200, qPrintable(QString::number(blue)));
    const QString dir = qEnvironmentVariable("ROUTEWISE_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        page.save(dir + QStringLiteral("/pc_qualification_printed.png"));
}

void TestPCQualificationForm::printWithoutAPrinterSaysSo() {
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer; the test would print on it");
    TfrmPCQualification form(m_app.context);
    // Any content will do, since the click has to end in one system text and not in a print-out.
    form.loadReport({QStringLiteral("<html><body>x</body></html>")});
    QTest::mouseClick(form.btnPrint, Qt::LeftButton);
    QCOMPARE(m_app.presenter.systemTexts().size(), 1);
    QVERIFY(m_app.presenter.systemTexts()[0].startsWith(
        QStringLiteral("PC Qualification: No printer is installed")));
}

// Widgets need the QApplication that QTEST_MAIN creates. The class is declared in a .cpp, so its
// moc output is included after it.
QTEST_MAIN(TestPCQualificationForm)
#include "test_pcqualificationform.moc"
