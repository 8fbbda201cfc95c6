#include "messages/tfrmmessage.h"
#include "messages/tfrmprogress.h"
#include "messages/windowparent.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Windows the program opens without a parent stay with the window the user is in, so that a
// window system that places windows itself (Wayland) puts them over it, as the program does on
// X11.
class TestWindowParent final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void progressStaysWithTheActiveWindow();
    void progressStaysWithAModalDialogOverIt();
    void aCompanionWindowHoldsNothing();
    void withNoWindowOpenTheProgressStandsAlone();
    void aMessageAskedOutsideAnyWindowStaysWithTheOpenOne();
};

namespace {

QWindow* transientOf(QWidget* window) {
    return window->windowHandle() != nullptr ? window->windowHandle()->transientParent() : nullptr;
}

void showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

void TestWindowParent::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestWindowParent::progressStaysWithTheActiveWindow() {
    QWidget main;
    main.resize(400, 300);
    showActive(main);
    TfrmProgress progress;
    progress.show(QStringLiteral("Loading ISP information..."), 10);
    QCOMPARE(transientOf(&progress), main.windowHandle());
    progress.close();
}

void TestWindowParent::progressStaysWithAModalDialogOverIt() {
    QWidget main;
    showActive(main);
    QDialog logon(&main);
    QWindow* shownOver = nullptr;
    TfrmProgress progress;
    QTimer::singleShot(0, &logon, [&] {
        progress.show(QStringLiteral("Connecting..."), 10);
        shownOver = transientOf(&progress);
        progress.close();
        logon.accept();
    });
    logon.exec();
    QCOMPARE(shownOver, logon.windowHandle());
}

void TestWindowParent::aCompanionWindowHoldsNothing() {
    QWidget hints(nullptr, Qt::Tool);
    hints.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hints));
    TfrmProgress progress;
    progress.show(QStringLiteral("Inspecting Router..."), 10);
    QCOMPARE(transientOf(&progress), nullptr);
    progress.close();
}

void TestWindowParent::withNoWindowOpenTheProgressStandsAlone() {
    TfrmProgress progress;
    progress.show(QStringLiteral("Inspecting Router..."), 10);
    QCOMPARE(transientOf(&progress), nullptr);
    progress.close();
}

void TestWindowParent::aMessageAskedOutsideAnyWindowStaysWithTheOpenOne() {
    QWidget wizard;
    wizard.resize(730, 480);
    showActive(wizard);
    QWindow* shownOver = nullptr;
    QTimer::singleShot(0, &wizard, [&] {
        auto* message = qobject_cast<TfrmMessage*>(QApplication::activeModalWidget());
        QVERIFY(message != nullptr);
        shownOver = transientOf(message);
        message->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    TUserMessages record;
    record.heading = QStringLiteral("Your computer");
    record.description = QStringLiteral("Your computer misses a requirement");
    ShowAppMessage(record, nullptr);
    QCOMPARE(shownOver, wizard.windowHandle());
}

QTEST_MAIN(TestWindowParent)
#include "test_windowparent.moc"
