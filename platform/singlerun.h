#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QSocketNotifier;

// One run of a program per name and user. The first run holds a lock in the user's runtime
// folder and listens beside it; a later run with the same name finds the lock held, knocks on
// the first run's socket so that it comes forward, and ends. The lock goes with the process,
// so a run that crashed leaves nothing that stops the next one.
class SingleRun final : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        First,    // this run holds the name
        Handed,   // another run holds it and was asked to come forward
        Unguarded // the runtime folder cannot hold the lock: the run goes on alone
    };

    // `name` is any text (a kit's settings key); it is hashed into the file names.
    explicit SingleRun(const QString& name, const QString& runtimeDir = {});
    ~SingleRun() override;

    Outcome outcome() const { return m_outcome; }
    // The activation token the desktop gave the run that knocked last (XDG_ACTIVATION_TOKEN),
    // which lets a Wayland compositor bring this run's window forward; empty without one.
    QString activationToken() const { return m_activationToken; }

signals:
    // A later run of the same name knocked.
    void comeForwardAsked();

private:
    void claim(const QString& base);
    bool knock(const QString& socketPath) const;
    void listenAt(const QString& socketPath);
    void acceptKnocks();

    Outcome m_outcome = Outcome::Unguarded;
    int m_lockFd = -1;
    int m_listenFd = -1;
    QString m_socketPath;
    QString m_activationToken;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
