#include "messages/roundedtooltips.h"
#include "tests/support/screenshot.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QTest>

class TestRoundedToolTips : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsARoundedNarrowTip();
    void nextControlShowsAtOnce();
    void pressHidesIt();
    void otherWindowsKeepTheirTips();

private:
    void askTip(QWidget* control);

    QWidget* m_window = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_second = nullptr;
    RoundedToolTips* m_tips = nullptr;
};

void TestRoundedToolTips::init() {
    m_window = new QWidget;
    m_first = new QPushButton(QStringLiteral("Internet account"), m_window);
    m_first->setToolTip(
        QStringLiteral("Change the user name and password of your Internet account"));
    m_second = new QPushButton(QStringLiteral("Wireless"), m_window);
    m_second->move(0, 40);
    m_second->setToolTip(QStringLiteral("Switch Wi-Fi on or off"));
    m_tips = new RoundedToolTips(m_window, 120);
    m_window->show();
}

void TestRoundedToolTips::cleanup() {
    delete m_window;
}

void TestRoundedToolTips::askTip(QWidget* control) {
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
    QVERIFY(QCoreApplication::sendEvent(control, &event));
}

void TestRoundedToolTips::showsARoundedNarrowTip() {
    askTip(m_first);
    RoundedToolTip* tip = m_tips->tip();
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), m_first->toolTip());
    QVERIFY(tip->width() <= 120);
    QVERIFY(tip->height() > 30);
    QCOMPARE(tip->hideInterval(), 15000);
    saveScreenshot(tip, QStringLiteral("tooltip"));
}

void TestRoundedToolTips::nextControlShowsAtOnce() {
    askTip(m_first);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_first, &leave);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 45), m_second->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(m_second, &enter);
    QVERIFY(m_tips->tip()->isVisible());
    QCOMPARE(m_tips->tip()->text(), m_second->toolTip());
}

void TestRoundedToolTips::pressHidesIt() {
    askTip(m_first);
    QTest::mousePress(m_second, Qt::LeftButton);
    QVERIFY(!m_tips->tip()->isVisible());
}

void TestRoundedToolTips::otherWindowsKeepTheirTips() {
    QPushButton elsewhere(QStringLiteral("Elsewhere"));
    elsewhere.setToolTip(QStringLiteral("not ours"));
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(&elsewhere, &event);
    QVERIFY(!m_tips->tip()->isVisible());
}

QTEST_MAIN(TestRoundedToolTips)
#include "test_roundedtooltips.moc"
