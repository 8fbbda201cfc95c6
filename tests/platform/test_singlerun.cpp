#include "platform/singlerun.h"

#include <memory>

#include <QDir>
#include <QFile>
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

QTEST_GUILESS_MAIN(TestSingleRun)
#include "test_singlerun.moc"
