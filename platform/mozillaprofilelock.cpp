/*
 * Claims a profile for the lifetime of one object. The constructor does all the deciding: it opens
 * the lock file, tries the lock without waiting and settles the state, where a failed open leaves
 * Failed. The destructor releases what was held and closes the file.
 */
#include "platform/mozillaprofilelock.h"

#include <cerrno>
#include <csignal>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The "lock" link reads "ADDRESS:+PID"; used only where fcntl locks do not work (some network
// file systems), as the client does.
bool linkNamesLiveProcess(const QString& profileDir) {
    const QByteArray link = QFile::encodeName(profileDir + QStringLiteral("/lock"));
    char target[256];
    const ssize_t n = readlink(link.constData(), target, sizeof target - 1);
    if (n <= 0)
        return false;
    const QByteArray text(target, static_cast<qsizetype>(n));
    const qsizetype plus = text.lastIndexOf('+');
    bool ok = false;
    const int pid = text.mid(plus + 1).toInt(&ok);
    if (plus < 0 || !ok || pid <= 0)
        return false;
    // Signal 0 only tests whether the process exists; EPERM means it does, under another user.
    return kill(pid, 0) == 0 || errno == EPERM;
}

struct flock wholeFile(short type) {
    // A start and length of zero cover the file to its end, whatever its size.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

} // namespace

MozillaProfileLock::MozillaProfileLock(const QString& profileDir) {
    const QByteArray path = QFile::encodeName(profileDir + QStringLiteral("/.parentlock"));
    m_fd = open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return;
    struct flock lock = wholeFile(F_WRLCK);
    if (fcntl(m_fd, F_SETLK, &lock) == 0) {
        m_state = State::Held;
        return;
    }
    if (errno == EACCES || errno == EAGAIN)
        m_state = State::InUse;
    else if (errno == ENOLCK)
        m_state = linkNamesLiveProcess(profileDir) ? State::InUse : State::Held;
}

MozillaProfileLock::~MozillaProfileLock() {
    if (m_fd < 0)
        return;
    if (m_state == State::Held) {
        struct flock lock = wholeFile(F_UNLCK);
        fcntl(m_fd, F_SETLK, &lock);
    }
    ::close(m_fd);
}
