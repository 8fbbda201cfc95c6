// routewise-cli typed at in a terminal: the secret a command reads is asked for on standard
// error and not shown while it is typed, and the terminal shows what it typed again afterwards.

#include "tests/support/testpaths.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kRunTimeoutMs = 30000;

// What the terminal shows, read until `text` is among it, the program has gone, or time is up.
QByteArray readUntil(int master, QByteArray& seen, const QByteArray& text, QProcess& process) {
    const QDeadlineTimer deadline(kRunTimeoutMs);
    while (!seen.contains(text) && !deadline.hasExpired()) {
        pollfd wait{master, POLLIN, 0};
        if (poll(&wait, 1, 100) > 0) {
            char buffer[512];
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got <= 0)
                break;
            seen.append(buffer, got);
        } else if (process.state() == QProcess::NotRunning) {
            break;
        }
    }
    return seen;
}

bool echoIsOn(int master) {
    termios settings{};
    return tcgetattr(master, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
}

} // namespace

class TestCliTerminal final : public QObject {
    Q_OBJECT

private slots:
    void secretIsAskedForUnseen_data() {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QByteArray>("prompt");
        QTest::newRow("isp") << QStringList{"isp", "set", "jane@quokka.net"}
                             << QByteArray("Account password: ");
        QTest::newRow("admin") << QStringList{"admin-password", "set"}
                               << QByteArray("New administrator password: ");
        QTest::newRow("wireless") << QStringList{"wireless", "set", "--key-stdin"}
                                  << QByteArray("WPA key: ");
    }

    void secretIsAskedForUnseen() {
        QFETCH(QStringList, command);
        QFETCH(QByteArray, prompt);
        int master = -1;
        int slave = -1;
        QVERIFY(openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
        QVERIFY(echoIsOn(master));

        // The terminal is the program's standard input and error; no router answers, so the
        // run ends after the secret was read.
        QProcess cli;
        cli.setChildProcessModifier([slave] {
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, STDIN_FILENO);
            dup2(slave, STDERR_FILENO);
        });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ROUTEWISE_PACE_DIVISOR"), QStringLiteral("100"));
        environment.remove(QStringLiteral("ROUTEWISE_PASSWORD"));
        cli.setProcessEnvironment(environment);
        cli.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        cli.start(programPath(QStringLiteral("routewise-cli")),
                  QStringList{QStringLiteral("--router"), QStringLiteral("127.0.0.1:9")} + command);
        QVERIFY2(cli.waitForStarted(), qPrintable(cli.errorString()));
        close(slave);

        QByteArray seen;
        readUntil(master, seen, prompt, cli);
        QVERIFY2(seen.contains(prompt), seen.constData());
        QTRY_VERIFY(!echoIsOn(master));
        const QByteArray secret = "hidden-wombat-42";
        QVERIFY(write(master, secret + "\n", size_t(secret.size()) + 1) > 0);
        QVERIFY(cli.waitForFinished(kRunTimeoutMs));
        readUntil(master, seen, "\xff", cli);
        QVERIFY2(!seen.contains(secret), seen.constData());
        // The secret was taken: the run went on to the router, which is not there.
        QCOMPARE(cli.exitCode(), 4);
        QVERIFY(echoIsOn(master));
        close(master);
    }

    // A preview tells a person at the terminal which window it is drawing, on one line.
    void previewShowsItsProgress() {
        int master = -1;
        int slave = -1;
        QVERIFY(openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess cli;
        cli.setChildProcessModifier([slave] {
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, STDERR_FILENO);
        });
        cli.start(programPath(QStringLiteral("routewise-cli")),
                  {QStringLiteral("kit"), QStringLiteral("preview"),
                   sourcePath(QStringLiteral("kit/demo")), out.path()});
        QVERIFY2(cli.waitForStarted(), qPrintable(cli.errorString()));
        close(slave);
        QByteArray seen;
        readUntil(master, seen, "\xff", cli);
        QVERIFY(cli.waitForFinished(kRunTimeoutMs));
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY2(seen.contains("\r\x1b[Kpreview: 0 drawn, now wizard, WELCOME_PAGE"),
                 seen.constData());
        QVERIFY2(seen.contains("drawn, now message, message 24"), seen.constData());
        QVERIFY(cli.readAllStandardOutput().contains("pictures, contact sheet"));
        close(master);
    }
};

QTEST_GUILESS_MAIN(TestCliTerminal)
#include "test_cliterminal.moc"
