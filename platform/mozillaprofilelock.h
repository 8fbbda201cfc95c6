#pragma once

#include <QString>

// Holds a mail client's or browser's profile while its files are edited, the way the client
// itself claims it: an fcntl write lock on ".parentlock". While the client runs the lock is
// taken; a "lock" link left behind by a client that died does not count. A client that starts
// during the edit finds the profile in use and stops.
class MozillaProfileLock {
public:
    enum class State { Held, InUse, Failed };

    explicit MozillaProfileLock(const QString& profileDir);
    ~MozillaProfileLock();
    MozillaProfileLock(const MozillaProfileLock&) = delete;
    MozillaProfileLock& operator=(const MozillaProfileLock&) = delete;

    State state() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::Failed;
};
