#include "tests/startup/hebrewkit.h"
#include "tests/support/cutoffcontrols.h"
#include "tests/support/screenshot.h"
#include "tests/utility/panelfixture.h"
#include "utility/tfrmmain.h"
#include "widgets/picturebutton.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// Every page of the utility window with the demo kit, left to right and right to left, entered
// from the menu as a user enters it: no text or picture is cut off, and a screenshot of each.
class TestPanelScreens final : public QObject {
    Q_OBJECT

private slots:
    void everyPage_data();
    void everyPage();
};

void TestPanelScreens::everyPage_data() {
    QTest::addColumn<bool>("hebrew");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("realms"); // the kit's count of realms; empty keeps the demo's
    QTest::newRow("demo kit") << false << Qt::LeftToRight << QString();
    QTest::newRow("demo kit in Hebrew") << true << Qt::RightToLeft << QString();
    QTest::newRow("realm list without realms") << false << Qt::LeftToRight << QStringLiteral("0");
}

void TestPanelScreens::everyPage() {
    QFETCH(bool, hebrew);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, realms);
    // A run only ever turns the application right to left, as one run is one process.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    PanelFixture panel;
    if (hebrew)
        WriteHebrewTexts(panel.run.kit);
    if (!realms.isEmpty())
        panel.setIni(QStringLiteral("ROUTER_CONFIGURATION_PAGE"),
                     QStringLiteral("UsernameListCount"), realms);
    QVERIFY(panel.startRouter());
    TfrmMain* form = panel.startPanel();
    QVERIFY(form != nullptr);
    QCOMPARE(form->layoutDirection(), direction);
    const QString prefix = hebrew             ? QStringLiteral("utility_rtl_")
                           : realms.isEmpty() ? QStringLiteral("utility_")
                                              : QStringLiteral("utility_norealms_");
    QStringList walked;
    for (PictureButton* item : {form->labISP, form->labVOIP, form->labAdmin, form->labWireless,
                                form->labDiagnostics, form->labInternetPingTest}) {
        if (item == nullptr || item->isHidden())
            continue;
        QTest::mouseClick(item, Qt::LeftButton);
        const QString page = form->noteBookUtil->currentWidget()->objectName();
        walked.append(page);
        saveScreenshot(form, prefix + page.toLower());
        const QStringList misfits = cutOffControls(form);
        QVERIFY2(misfits.isEmpty(), qPrintable(page + QStringLiteral(": ") + misfits.join(u',')));
        QTest::mouseClick(form->btnClose, Qt::LeftButton);
    }
    QCOMPARE(walked.size(), 5);
    QVERIFY2(cutOffControls(form).isEmpty(), qPrintable(cutOffControls(form).join(u',')));
}

QTEST_MAIN(TestPanelScreens)
#include "test_panelscreens.moc"
