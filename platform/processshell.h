#pragma once

#include "platform/shell.h"

// The real shell: programs through QProcess (or a spawned child when elevated), documents and
// folders through the desktop's opener.
class ProcessShell final : public Shell {
    Q_OBJECT

public:
    // `elevator` asks for administrator rights and then runs its arguments; `opener` hands a
    // document or folder to the application the desktop chose for it. Both are looked up on the
    // search path unless they are paths.
    explicit ProcessShell(QString elevator = QStringLiteral("pkexec"),
                          QString opener = QStringLiteral("xdg-open"), QObject* parent = nullptr);

    ShellStart open(const QString& file, const QStringList& arguments) override;
    ShellStart openElevated(const QString& file, const QStringList& arguments) override;
    ShellStart startAndWait(const QString& file, const QStringList& arguments) override;

private:
    struct Command {
        QString program;
        QStringList arguments;
        QString errorText;
        bool document = false; // the program is the opener, the argument the document
    };
    // What starting `file` means: the program itself, or the opener with the file.
    Command commandFor(const QString& file, const QStringList& arguments) const;
    ShellStart openDocument(const Command& command);

    QString m_elevator;
    QString m_opener;
};
