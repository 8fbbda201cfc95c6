#include "platform/singlerun.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// One run per name: the second finds the first, which is asked to come forward; a run that is
// gone leaves nothing that stops the next one.
class TestSingleRun final : public QObject {
    Q_OBJECT

private slots:
    void aSecondRunKnocksOnTheFirst();
    void otherNamesRunSideBySide();
    void theNameIsFreeOnceTheFirstRunIsGone();
    void aSocketLeftBehindDoesNotStopARun();
    void aFolderThatCannotHoldTheLockLeavesTheRunAlone();
    void theKnockCarriesTheLaterRunsActivationToken_data();
    void theKnockCarriesTheLaterRunsActivationToken();
    void aKnockThatSaysNothingHoldsNothingUp();
};

namespace {

// The name is free in `folder`: a run takes it, and the next one is handed to it.
void expectANewFirstRun(const QString& folder) {
    SingleRun next(QStringLiteral("linkwell"), folder);
    QCOMPARE(next.outcome(), SingleRun::Outcome::First);
    QSignalSpy asked(&next, &SingleRun::comeForwardAsked);
    SingleRun later(QStringLiteral("linkwell"), folder);
    QCOMPARE(later.outcome(), SingleRun::Outcome::Handed);
    QVERIFY(asked.wait(2000));
}

} // namespace

void TestSingleRun::aSecondRunKnocksOnTheFirst() {
    QTemporaryDir folder;
    SingleRun first(QStringLiteral("routewise/Routewise"), folder.path());
    QCOMPARE(first.outcome(), SingleRun::Outcome::First);
    QSignalSpy asked(&first, &SingleRun::comeForwardAsked);
    SingleRun second(QStringLiteral("routewise/Routewise"), folder.path());
    QCOMPARE(second.outcome(), SingleRun::Outcome::Handed);
    QVERIFY(asked.wait(2000));
    SingleRun third(QStringLiteral("routewise/Routewise"), folder.path());
    QCOMPARE(third.outcome(), SingleRun::Outcome::Handed);
    QTRY_COMPARE(asked.size(), 2);
    // Only the user reaches the runs' files.
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files | QDir::System))
        QCOMPARE(file.permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
}

void TestSingleRun::otherNamesRunSideBySide() {
    QTemporaryDir folder;
    SingleRun kit(QStringLiteral("routewise/Routewise"), folder.path());
    SingleRun otherKit(QStringLiteral("routewise/Other"), folder.path());
    SingleRun configurator(QStringLiteral("linkwell"), folder.path());
    QCOMPARE(kit.outcome(), SingleRun::Outcome::First);
    QCOMPARE(otherKit.outcome(), SingleRun::Outcome::First);
    QCOMPARE(configurator.outcome(), SingleRun::Outcome::First);
}

void TestSingleRun::theNameIsFreeOnceTheFirstRunIsGone() {
    QTemporaryDir folder;
    auto first = std::make_unique<SingleRun>(QStringLiteral("linkwell"), folder.path());
    QCOMPARE(first->outcome(), SingleRun::Outcome::First);
    first.reset();
    expectANewFirstRun(folder.path());
}

// A run that crashed leaves its socket file; its lock went with the process.
void TestSingleRun::aSocketLeftBehindDoesNotStopARun() {
    QTemporaryDir folder;
    {
        SingleRun crashed(QStringLiteral("linkwell"), folder.path());
        QCOMPARE(crashed.outcome(), SingleRun::Outcome::First);
    }
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QVERIFY(!files.isEmpty());
    QFile leftOver(folder.filePath(files.first().section(u'.', 0, 0) + QStringLiteral(".sock")));
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    expectANewFirstRun(folder.path());
}

void TestSingleRun::aFolderThatCannotHoldTheLockLeavesTheRunAlone() {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("gone"));
    SingleRun run(QStringLiteral("linkwell"), missing);
    QCOMPARE(run.outcome(), SingleRun::Outcome::Unguarded);
}

// The desktop gives a run it starts a token; the compositor activates another client's window
// only with it, so the later run hands its own to the first.
void TestSingleRun::theKnockCarriesTheLaterRunsActivationToken_data() {
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QString>("passed");
    QTest::newRow("a token") << QByteArray("kwin-1234_abc.def:5/x+y=")
                             << "kwin-1234_abc.def:5/x+y=";
    QTest::newRow("none") << QByteArray() << "";
    QTest::newRow("with a space") << QByteArray("one two") << "";
    QTest::newRow("with a line break") << QByteArray("one\nforward evil") << "";
    QTest::newRow("with a shell sign") << QByteArray("a;b") << "";
    QTest::newRow("too long") << QByteArray(300, 'a') << "";
}

void TestSingleRun::theKnockCarriesTheLaterRunsActivationToken() {
    QFETCH(QByteArray, given);
    QFETCH(QString, passed);
    QTemporaryDir folder;
    SingleRun first(QStringLiteral("linkwell"), folder.path());
    QSignalSpy asked(&first, &SingleRun::comeForwardAsked);
    const QByteArray before = qgetenv("XDG_ACTIVATION_TOKEN");
    if (given.isEmpty())
        qunsetenv("XDG_ACTIVATION_TOKEN");
    else
        qputenv("XDG_ACTIVATION_TOKEN", given);
    SingleRun later(QStringLiteral("linkwell"), folder.path());
    qputenv("XDG_ACTIVATION_TOKEN", before);
    QCOMPARE(later.outcome(), SingleRun::Outcome::Handed);
    QVERIFY(asked.wait(2000));
    QCOMPARE(first.activationToken(), passed);
}

// A caller that connects and says nothing is a knock without a token, after a moment.
void TestSingleRun::aKnockThatSaysNothingHoldsNothingUp() {
    QTemporaryDir folder;
    SingleRun first(QStringLiteral("linkwell"), folder.path());
    QSignalSpy asked(&first, &SingleRun::comeForwardAsked);
    const QStringList sockets =
        QDir(folder.path()).entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Files);
    QCOMPARE(sockets.size(), 1);
    QLocalSocket silent;
    silent.connectToServer(folder.filePath(sockets.constFirst()));
    QVERIFY(silent.waitForConnected(1000));
    QVERIFY(asked.wait(2000));
    QCOMPARE(first.activationToken(), QString());
}

QTEST_GUILESS_MAIN(TestSingleRun)
#include "test_singlerun.moc"
