/*
 * Runs routewise-cli against a simulated router in a separate process and collects what both
 * produced. start() launches the simulator, learns its address from its first output line and
 * passes that to the command-line program; finish() waits for both and stores exit code and
 * output. The transcript is complete once finish() has succeeded. Both processes share one
 * directory for their files, and a failed step usually leaves its reason in m_error.
 */
#include "tests/cli/simulatedrun.h"

#include "tests/support/testpaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>

namespace {

const QString kListening = QStringLiteral("listening on ");
constexpr int kStartTimeoutMs = 10000;

} // namespace

SimulatedRun::SimulatedRun(QStringList simOptions, int paceDivisor)
    : m_simOptions(std::move(simOptions))
    , m_paceDivisor(paceDivisor) {}

// Reached with live processes when finish() was not called or timed out. The wait after kill()
// lets each process really end before its QProcess and the directory go away.
SimulatedRun::~SimulatedRun() {
    for (QProcess* process : {&m_cli, &m_sim}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->kill();
        process->waitForFinished();
    }
}

// Creates the file in the directory that routewise-cli also runs in, replacing any earlier content
// under that name.
QString SimulatedRun::writeFile(const QString& name, const QByteArray& content) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

bool SimulatedRun::startSimulator() {
    // Port 0 lets the system choose a free port, so several runs can go on side by side; the real
    // port is known only from the line read below.
    m_sim.start(programPath(QStringLiteral("rv650sim")),
                QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                            QStringLiteral("--until-stdin-closes"), QStringLiteral("--transcript"),
                            m_dir.filePath(QStringLiteral("transcript.txt"))} +
                    m_simOptions);
    const QDeadlineTimer deadline(kStartTimeoutMs);
    // Output may arrive in pieces, so this waits for a whole line. The deadline ends the loop for
    // a simulator that keeps writing without ever finishing one.
    while (!m_sim.canReadLine()) {
        if (deadline.hasExpired() || !m_sim.waitForReadyRead(kStartTimeoutMs)) {
            m_error = QStringLiteral("rv650sim did not start: ") + m_sim.errorString();
            return false;
        }
    }
    const QString line = QString::fromUtf8(m_sim.readLine()).trimmed();
    const qsizetype at = line.indexOf(kListening);
    if (at < 0) {
        m_error = QStringLiteral("rv650sim said: ") + line;
        return false;
    }
    // The prefix is 13 characters long, so for "listening on HOST:PORT" with at = 0 the address is
    // everything from index 13, HOST:PORT.
    m_address = line.mid(at + kListening.size());
    return true;
}

bool SimulatedRun::start(const QStringList& arguments, const QByteArray& input) {
    if (!m_dir.isValid() || !startSimulator())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Values set in the shell that runs the tests would otherwise be inherited and change the
    // outcome. A divisor of 1 leaves the variable unset.
    environment.remove(QStringLiteral("ROUTEWISE_PASSWORD"));
    environment.remove(QStringLiteral("ROUTEWISE_PACE_DIVISOR"));
    if (m_paceDivisor != 1)
        environment.insert(QStringLiteral("ROUTEWISE_PACE_DIVISOR"),
                           QString::number(m_paceDivisor));
    m_cli.setProcessEnvironment(environment);
    // No setup.ini here: without --kit every setting takes its default.
    m_cli.setWorkingDirectory(m_dir.path());
    m_cli.start(programPath(QStringLiteral("routewise-cli")),
                QStringList{QStringLiteral("--router"), m_address} + arguments);
    if (!m_cli.waitForStarted()) {
        m_error = QStringLiteral("routewise-cli did not start: ") + m_cli.errorString();
        return false;
    }
    // Written now: while the test waits for another run, nobody would write it later.
    m_cli.write(input);
    m_cli.waitForBytesWritten();
    // Gives the program end of file after the input, so a read to the end of standard input does
    // not hang.
    m_cli.closeWriteChannel();
    return true;
}

// The timeout applies to each of the two waits separately. Output and exit code are stored before
// the simulator is waited for, so they are available even if that second wait fails.
bool SimulatedRun::finish(int timeoutMs) {
    if (!m_cli.waitForFinished(timeoutMs)) {
        m_error = QStringLiteral("routewise-cli did not end in time");
        return false;
    }
    // A crash has no meaningful exit code, so -1 stands for it.
    m_exitCode = m_cli.exitStatus() == QProcess::NormalExit ? m_cli.exitCode() : -1;
    m_out = QString::fromUtf8(m_cli.readAllStandardOutput());
    m_err = QString::fromUtf8(m_cli.readAllStandardError());
    // Not terminated: the last line routewise-cli sent may still wait for the router to read it.
    m_sim.closeWriteChannel();
    if (!m_sim.waitForFinished(timeoutMs)) {
        m_error = QStringLiteral("rv650sim did not end in time");
        return false;
    }
    return true;
}

// Each transcript line is "TIME SESSION<tab>LINE".
QStringList SimulatedRun::transcript() const {
    QFile file(m_dir.filePath(QStringLiteral("transcript.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        // Takes everything after the first tab, so tabs within the line itself survive: "5
        // 1<tab>a<tab>b" gives "a<tab>b".
        lines << line.section(QLatin1Char('\t'), 1);
    }
    return lines;
}
