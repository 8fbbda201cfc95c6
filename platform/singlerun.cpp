#include "platform/singlerun.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A first run may hold the lock a moment before it listens.
constexpr int kKnockTries = 20;
constexpr int kKnockPauseMs = 50;
// A knock says "forward", then the later run's activation token, if it was given one.
constexpr char kKnock[] = "forward";
constexpr int kKnockWaitMs = 200;
constexpr qsizetype kTokenMax = 256;

// The compositor's tokens are printable words; anything else is not passed on.
bool isToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > kTokenMax)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-_.:+/=", c) != nullptr;
    });
}

QByteArray knockSaying() {
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    QByteArray said = kKnock;
    if (isToken(token))
        said += ' ' + token;
    return said + '\n';
}

// What a knock said, read for a moment only: a caller that says nothing holds up nothing.
QByteArray heardToken(int fd) {
    pollfd waiting{fd, POLLIN, 0};
    if (::poll(&waiting, 1, kKnockWaitMs) <= 0)
        return {};
    char buffer[kTokenMax + 16];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got <= 0)
        return {};
    const QByteArray line = QByteArray(buffer, got).split('\n').constFirst();
    const QByteArray prefix = QByteArray(kKnock) + ' ';
    if (!line.startsWith(prefix))
        return {};
    const QByteArray token = line.mid(prefix.size());
    return isToken(token) ? token : QByteArray();
}

bool fillAddress(sockaddr_un& address, const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

QString runtimeFolder(const QString& given) {
    if (!given.isEmpty())
        return given;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

} // namespace

SingleRun::SingleRun(const QString& name, const QString& runtimeDir) {
    const QString folder = runtimeFolder(runtimeDir);
    if (folder.isEmpty() || !QDir(folder).exists())
        return;
    const QByteArray hash =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    claim(folder + QStringLiteral("/routewise-run-") + QString::fromLatin1(hash));
}

SingleRun::~SingleRun() {
    m_notifier.reset();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

void SingleRun::claim(const QString& base) {
    const QByteArray lockPath = QFile::encodeName(base + QStringLiteral(".lock"));
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0)
        return;
    const QString socketPath = base + QStringLiteral(".sock");
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(m_lockFd);
        m_lockFd = -1;
        if (!held)
            return;
        // A first run that does not answer is still running: a second session is what the
        // lock is there to stop.
        knock(socketPath);
        m_outcome = Outcome::Handed;
        return;
    }
    m_outcome = Outcome::First;
    listenAt(socketPath);
}

bool SingleRun::knock(const QString& socketPath) const {
    sockaddr_un address{};
    if (!fillAddress(address, socketPath))
        return false;
    for (int attempt = 0; attempt < kKnockTries; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const bool reached =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        // The first run may close before it reads: no SIGPIPE for that.
        if (reached) {
            const QByteArray said = knockSaying();
            (void)!::send(fd, said.constData(), static_cast<size_t>(said.size()), MSG_NOSIGNAL);
        }
        ::close(fd);
        if (reached)
            return true;
        QThread::msleep(kKnockPauseMs);
    }
    return false;
}

// The lock is held, so a socket file left there is a crashed run's.
void SingleRun::listenAt(const QString& socketPath) {
    sockaddr_un address{};
    if (!fillAddress(address, socketPath))
        return;
    ::unlink(address.sun_path);
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listenFd < 0)
        return;
    const mode_t before = ::umask(0077);
    const bool bound =
        ::bind(m_listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(before);
    if (!bound || ::listen(m_listenFd, 4) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return;
    }
    m_socketPath = socketPath;
    m_notifier = std::make_unique<QSocketNotifier>(m_listenFd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SingleRun::acceptKnocks);
}

// Every connection is a knock; the last one's token, if any, goes with the request.
void SingleRun::acceptKnocks() {
    bool knocked = false;
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            break;
        m_activationToken = QString::fromLatin1(heardToken(fd));
        ::close(fd);
        knocked = true;
    }
    if (knocked)
        emit comeForwardAsked();
}
