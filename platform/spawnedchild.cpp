#include "platform/spawnedchild.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <QByteArrayList>
#include <QFile>
#include <QSocketNotifier>

#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Through the system call: the C library's wrapper of this release lacks C linkage.
int openProcessDescriptor(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

SpawnedChild* SpawnedChild::spawn(const QString& program, const QStringList& arguments,
                                  QString* errorText, QObject* parent) {
    QByteArrayList encoded{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        encoded.append(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& item : encoded)
        argv.push_back(item.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv.front(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        *errorText = program + QStringLiteral(": ") + systemErrorText(error);
        return nullptr;
    }
    // Without a process descriptor (an old kernel) the start stands, but its end goes unnoticed.
    return new SpawnedChild(pid, openProcessDescriptor(pid), parent);
}

SpawnedChild::SpawnedChild(int pid, int pidFd, QObject* parent)
    : QObject(parent)
    , m_pid(pid)
    , m_pidFd(pidFd) {
    if (m_pidFd < 0)
        return;
    m_notifier = new QSocketNotifier(m_pidFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SpawnedChild::reap);
}

SpawnedChild::~SpawnedChild() {
    // The program keeps running; only our watch on it ends.
    if (m_pidFd >= 0)
        ::close(m_pidFd);
}

void SpawnedChild::reap() {
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid)
        return;
    m_notifier->setEnabled(false);
    ::close(m_pidFd);
    m_pidFd = -1;
    emit finished(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}
