#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Another process holding the profile as a running client does, until the pipe closes.
class LockHolder {
public:
    explicit LockHolder(const QString& profileDir) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_release) != 0)
            return;
        const QByteArray path = QFile::encodeName(profileDir + QStringLiteral("/.parentlock"));
        m_pid = fork();
        if (m_pid == 0) {
            ::close(m_release[1]);
            const int fd = open(path.constData(), O_RDWR | O_CREAT, 0644);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            const char ok = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &ok, 1);
            char byte;
            (void)!read(m_release[0], &byte, 1);
            _exit(0);
        }
        char ok = 'n';
        (void)!read(ready[0], &ok, 1);
        m_locked = ok == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() {
        ::close(m_release[1]);
        ::close(m_release[0]);
        if (m_pid > 0)
            waitpid(m_pid, nullptr, 0);
    }
    bool locked() const { return m_locked; }

private:
    int m_release[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_locked = false;
};
