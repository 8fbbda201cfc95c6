/*
 * Starts the wizard with /WIZZARD, once with the PC check switched on and once with the kit as the
 * fixture makes it. In the first test a lambda examines and answers the modal report from inside
 * start(), so the comparisons below it see the state after the window has closed. The message
 * numbers and the recorded waits tell whether the check ran.
 */
#include "app/routewise/routewiserun.h"
#include "platform/appmessages.h"
#include "tests/startup/modalanswer.h"
#include "tests/startup/runfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

// A window of the run shows, other than `except`.
bool otherWindowVisible(const QWidget* except) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const QWidget* w) { return w != except && w->isVisible(); });
}

} // namespace

// The wizard's start-up runs the PC check on the real machine when the kit switches it on.
class TestPCQualificationStart : public QObject {
    Q_OBJECT

private slots:
    void reportComesBeforeTheWizard();
    void offMeansNoCheck();
};

void TestPCQualificationStart::reportComesBeforeTheWizard() {
    RunFixture fixture;
    const QString section = QStringLiteral("Minimum_PC_Requirements");
    fixture.kit.setIniIn(section, QStringLiteral("Enabled"), QStringLiteral("True"));
    // No version is accepted, so every machine misses a requirement.
    fixture.kit.setIniIn(section, QStringLiteral("OSVersionCount"), QStringLiteral("0"));
    auto run = fixture.makeRun();
    QList<int> messages;
    // Starts as true so that the test fails if the lambda does not run.
    bool wizardShown = true;
    QString report;
    QString caption;
    // Called while start() is still waiting in the report window; the click on OK lets it go on.
    whenModalShows([&](QWidget* modal) {
        messages = fixture.presenter.shownNumbers();
        wizardShown = otherWindowVisible(modal);
        caption = modal->windowTitle();
        if (auto* browser = modal->findChild<QTextBrowser*>(QStringLiteral("browser")))
            report = browser->toPlainText();
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    QCOMPARE(messages, QList<int>{AppMessage::PcBelowMinimum});
    QVERIFY(!wizardShown);
    QCOMPARE(caption, QStringLiteral("PC Qualification"));
    QVERIFY(report.contains(QStringLiteral("0800 123 456")));
    // The report is closed by now, so a visible window is one that start() opened after it.
    QVERIFY(otherWindowVisible(nullptr));
    QVERIFY(!QFile::exists(fixture.temp.filePath(QStringLiteral("temp.html"))));
    // The processor was timed once: 10 ms, then 500 ms.
    QCOMPARE(fixture.pacer.countOf(500), 1);
}

void TestPCQualificationStart::offMeansNoCheck() {
    RunFixture fixture;
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    QVERIFY(fixture.presenter.shownNumbers().isEmpty());
    // The 500 ms wait belongs to the processor timing, so a count of 0 means the timing did not
    // run.
    QCOMPARE(fixture.pacer.countOf(500), 0);
}

QTEST_MAIN(TestPCQualificationStart)
#include "test_pcqualificationstart.moc"
