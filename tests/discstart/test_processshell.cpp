/*
 * Drives ProcessShell with small sh scripts in a temporary folder, among them "elevator" and
 * "opener" in place of the system's tools. A test writes the scripts it needs, builds a shell and
 * starts something through open, openElevated or startAndWait; marker files then show which script
 * ran and with which arguments. Failures known at once come back in ShellStart, while a refused
 * elevation, or a document that a plain start could not get opened, arrives later as a signal.
 * Neither tool exists until a test writes it, which is how a missing one is tested.
 */
#include "platform/processshell.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The real shell form against small scripts: what was started, with which arguments, and
// that a waiting start really waits.
class TestProcessShell : public QObject {
    Q_OBJECT

private slots:
    void init();

    void waitingStartWaitsAndKeepsMessagesFlowing();
    void argumentsArriveAsGivenAndNothingIsInterpreted();
    void plainStartRunsTheProgram();
    void missingFileIsNotStarted_data();
    void missingFileIsNotStarted();
    void documentsAndFoldersGoToTheOpener_data();
    void documentsAndFoldersGoToTheOpener();
    void elevatedStartRunsThroughTheElevator();
    void refusedElevationIsReportedLater();
    void missingElevatorIsAnError();
    void documentWithoutAnOpenerIsNamed();
    void documentNoProgramOpensIsReported_data();
    void documentNoProgramOpensIsReported();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString script(const QString& name, const QByteArray& body);
    QStringList linesOf(const QString& name) const;
    ProcessShell shell() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProcessShell::init() {
    // The old folder is deleted with its scripts and markers, so a marker from one row cannot
    // satisfy the next.
    m_dir = std::make_unique<QTemporaryDir>();
}

// Returns the full path of the executable script, or an empty string if the file cannot be opened.
// The file is closed when the function returns, so a test can start the script straight away.
QString TestProcessShell::script(const QString& name, const QByteArray& body) {
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return file.fileName();
}

// A missing file gives an empty list, which lets QTRY_COMPARE poll until a script has written its
// output. Empty lines are dropped, so an empty argument would not show up here.
QStringList TestProcessShell::linesOf(const QString& name) const {
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

ProcessShell TestProcessShell::shell() const {
    // Stand-ins for pkexec and xdg-open that note what they were given.
    return ProcessShell(path(QStringLiteral("elevator")), path(QStringLiteral("opener")));
}

void TestProcessShell::waitingStartWaitsAndKeepsMessagesFlowing() {
    // The pause comes before the marker is written, so a start that returned too early would find
    // no marker.
    const QString program = script("slow", "sleep 0.2\necho done > \"$1\"\n");
    ProcessShell real = shell();
    bool messagesFlowed = false;
    // A zero timer fires only when an event loop runs. Nothing else runs one before the check, so
    // the flag shows that startAndWait handles events while it waits.
    QTimer::singleShot(0, this, [&] { messagesFlowed = true; });

    const ShellStart result = real.startAndWait(program, {path("marker")});

    QVERIFY2(result.started, qPrintable(result.errorText));
    QCOMPARE(linesOf("marker"), QStringList{"done"});
    QVERIFY(messagesFlowed);
}

void TestProcessShell::argumentsArriveAsGivenAndNothingIsInterpreted() {
    // The first argument names the output file and is shifted away; the rest are printed one per
    // line, unchanged.
    const QString program =
        script("args", "out=\"$1\"; shift\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                       "\"$out\"\n");
    // A shell that interpreted these would split "two words", expand $HOME and the asterisk, and
    // run touch as a second command.
    const QStringList arguments{"/WIZZARD", "two words", "$HOME", "*", "; touch pwned"};
    ProcessShell real = shell();

    QVERIFY(real.startAndWait(program, QStringList{path("out")} + arguments).started);

    QCOMPARE(linesOf("out"), arguments);
    QVERIFY(!QFile::exists(path("pwned")));
}

void TestProcessShell::plainStartRunsTheProgram() {
    const QString program = script("quick", "echo \"$1\" > \"$2\"\n");
    ProcessShell real = shell();
    QVERIFY(real.open(program, {"/UTIL", path("marker")}).started);
    // open() may return while the script is still running, so the marker is polled for.
    QTRY_COMPARE(linesOf("marker"), QStringList{"/UTIL"});
}

void TestProcessShell::missingFileIsNotStarted_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("open") << 0;
    QTest::newRow("elevated") << 1;
    QTest::newRow("waiting") << 2;
}

void TestProcessShell::missingFileIsNotStarted() {
    QFETCH(int, kind);
    // The elevator is present, so the error can only concern the missing program, and the marker
    // would show if the elevator had been run regardless.
    script("elevator", "touch \"$0.ran\"\n");
    ProcessShell real = shell();
    QSignalSpy refused(&real, &Shell::elevatedStartFailed);
    const QString missing = path("no-such-program");

    const ShellStart result = kind == 0   ? real.open(missing, {})
                              : kind == 1 ? real.openElevated(missing, {})
                                          : real.startAndWait(missing, {});

    QVERIFY(!result.started);
    QVERIFY2(result.errorText.contains(missing), qPrintable(result.errorText));
    QVERIFY(result.errorText.contains(QStringLiteral("No such file")));
    QVERIFY(!QFile::exists(path("elevator.ran")));
    // The failure is already in the result, so it must not be reported a second time by signal.
    QCOMPARE(refused.size(), 0);
}

void TestProcessShell::documentsAndFoldersGoToTheOpener_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("elevated");
    QTest::newRow("document") << "guide.html" << false;
    QTest::newRow("folder") << "Docs" << false;
    // Elevation applies to programs. A document asked for with openElevated goes to the plain
    // opener and leaves the elevator untouched.
    QTest::newRow("document, elevated: opens as the user") << "guide.html" << true;
}

void TestProcessShell::documentsAndFoldersGoToTheOpener() {
    QFETCH(QString, target);
    QFETCH(bool, elevated);
    QVERIFY(QDir(m_dir->path()).mkpath("Docs"));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(path("guide.html")).open(QIODevice::WriteOnly);
    script("opener", "for a in \"$@\"; do echo \"$a\"; done > \"$0.out\"\n");
    script("elevator", "touch \"$0.ran\"\n");
    ProcessShell real = shell();

    const QString file = path(target);
    const ShellStart result =
        elevated ? real.openElevated(file, {"/ignored"}) : real.open(file, {"/ignored"});

    QVERIFY2(result.started, qPrintable(result.errorText));
    // The opener receives the path alone; "/ignored" shows that arguments are dropped for
    // documents and folders.
    QTRY_COMPARE(linesOf("opener.out"), QStringList{file});
    QVERIFY(!QFile::exists(path("elevator.ran")));
}

void TestProcessShell::elevatedStartRunsThroughTheElevator() {
    // Notes its arguments and then replaces itself with the program, much as pkexec does. The
    // notes are written before the exec, so they are complete once the program's own marker
    // exists.
    script("elevator", "for a in \"$@\"; do echo \"$a\"; done > \"$0.out\"\nexec \"$@\"\n");
    const QString program = script("admin", "touch \"$1\"\n");
    ProcessShell real = shell();
    QSignalSpy refused(&real, &Shell::elevatedStartFailed);

    QVERIFY(real.openElevated(program, {path("ran as admin")}).started);

    QTRY_VERIFY(QFile::exists(path("ran as admin")));
    // The program comes first, then its arguments; the path with blanks must arrive as one
    // argument.
    QCOMPARE(linesOf("elevator.out"), (QStringList{program, path("ran as admin")}));
    QCOMPARE(refused.size(), 0);
}

void TestProcessShell::refusedElevationIsReportedLater() {
    // pkexec ends with 126 when the user dismisses the authentication dialog.
    script("elevator", "exit 126\n");
    const QString program = script("admin", "touch \"$0.ran\"\n");
    ProcessShell real = shell();
    QSignalSpy refused(&real, &Shell::elevatedStartFailed);

    // The elevator itself did start, so the call succeeds; the refusal is known only from its exit
    // code and follows as a signal.
    QVERIFY(real.openElevated(program, {}).started);

    // Runs the event loop until the signal comes, which the process's end needs in order to be
    // noticed.
    QVERIFY(refused.wait());
    QVERIFY(!refused.front().front().toString().isEmpty());
    QVERIFY(!QFile::exists(path("admin.ran")));
}

void TestProcessShell::missingElevatorIsAnError() {
    // Only the program is written, not the elevator. The error must therefore name the elevator's
    // path, although the program exists.
    const QString program = script("admin", "touch \"$0.ran\"\n");
    ProcessShell real = shell();
    const ShellStart result = real.openElevated(program, {});
    QVERIFY(!result.started);
    QVERIFY2(result.errorText.contains(path("elevator")), qPrintable(result.errorText));
}

// No xdg-open on this computer: the document is named, and it is no matter of a missing file.
void TestProcessShell::documentWithoutAnOpenerIsNamed() {
    QFile(path("guide.html")).open(QIODevice::WriteOnly);
    // A bare name is searched for on the PATH, unlike the full paths that shell() passes.
    ProcessShell real(path("elevator"), QStringLiteral("no-such-opener-on-the-path"));
    const ShellStart result = real.open(path("guide.html"), {});
    QVERIFY(!result.started);
    QVERIFY(result.document);
    QVERIFY2(result.errorText.contains(QStringLiteral("\"%1\"").arg(path("guide.html"))),
             qPrintable(result.errorText));
    QVERIFY2(result.errorText.contains(QLatin1String("xdg-utils")), qPrintable(result.errorText));
}

void TestProcessShell::documentNoProgramOpensIsReported_data() {
    QTest::addColumn<bool>("waiting");
    QTest::newRow("plain start: reported when the opener ends") << false;
    QTest::newRow("waiting start: the start's own result") << true;
}

// The opener runs but finds no program for the document's type (xdg-open's exit code 3).
void TestProcessShell::documentNoProgramOpensIsReported() {
    QFETCH(bool, waiting);
    QFile(path("guide.pdf")).open(QIODevice::WriteOnly);
    script("opener", "exit 3\n");
    ProcessShell real = shell();
    // Connected before the start, so a quick end of the opener cannot be missed.
    QSignalSpy failed(&real, &Shell::documentOpenFailed);
    const ShellStart result =
        waiting ? real.startAndWait(path("guide.pdf"), {}) : real.open(path("guide.pdf"), {});
    // The message comes from the result when the start waited and from the signal otherwise; both
    // must pass the same checks below.
    QString text = result.errorText;
    if (waiting) {
        QVERIFY(!result.started);
        QVERIFY(result.document);
    } else {
        // The opener was started, which is all a plain start can report; its exit code is seen
        // later, while QTRY_COMPARE runs the event loop.
        QVERIFY(result.started);
        QTRY_COMPARE(failed.size(), 1);
        text = failed.front().front().toString();
    }
    QVERIFY2(text.contains(QStringLiteral("\"%1\"").arg(path("guide.pdf"))), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("no program")), qPrintable(text));
}

// Needs no display: a QCoreApplication has the event loop that the timers, process ends and
// signals here depend on.
QTEST_GUILESS_MAIN(TestProcessShell)
#include "test_processshell.moc"
