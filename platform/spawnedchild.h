#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

// A program started outside QProcess, so that it lives on after this program ends (QProcess
// would kill it), while its end is still noticed as long as this program runs.
class SpawnedChild final : public QObject {
    Q_OBJECT

public:
    // Starts `program` (an absolute path) with `arguments`. Null, with `errorText` filled, when
    // it cannot be started.
    static SpawnedChild* spawn(const QString& program, const QStringList& arguments,
                               QString* errorText, QObject* parent = nullptr);
    ~SpawnedChild() override;

signals:
    // The exit code, or -1 when a signal ended it.
    void finished(int exitCode);

private:
    SpawnedChild(int pid, int pidFd, QObject* parent);
    void reap();

    int m_pid = -1;
    int m_pidFd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
