#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// One run of the real routewise-cli against a simulator of its own, both as child processes.
// Several runs may go at once; each has its own folder, router and transcript.
//
//     SimulatedRun run({"--ppp-down"}, 10);
//     QVERIFY(run.start({"diagnose"}));
//     ...
//     QVERIFY(run.finish());
//     QCOMPARE(run.exitCode(), 14);
class SimulatedRun {
public:
    // `simOptions` are the simulator's fault switches; `paceDivisor` 1 keeps the real waits.
    explicit SimulatedRun(QStringList simOptions = {}, int paceDivisor = 1);
    ~SimulatedRun();
    SimulatedRun(const SimulatedRun&) = delete;
    SimulatedRun& operator=(const SimulatedRun&) = delete;

    // A file in the run's folder (its working folder); returns its path.
    QString writeFile(const QString& name, const QByteArray& content);

    // Starts the simulator, then routewise-cli with "--router ADDRESS" and `arguments`, with
    // `input` on its standard input.
    bool start(const QStringList& arguments, const QByteArray& input = {});
    // Waits for routewise-cli to end, then stops the simulator.
    bool finish(int timeoutMs = 90000);
    QString errorString() const { return m_error; }

    int exitCode() const { return m_exitCode; }
    QString out() const { return m_out; }
    QString err() const { return m_err; }
    // Every line the router received, in order, without times.
    QStringList transcript() const;

private:
    bool startSimulator();

    QStringList m_simOptions;
    int m_paceDivisor;
    QTemporaryDir m_dir;
    QProcess m_sim;
    QProcess m_cli;
    QString m_address;
    QString m_error;
    int m_exitCode = -1;
    QString m_out;
    QString m_err;
};
