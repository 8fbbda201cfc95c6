#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// What came of asking the desktop to start something. `errorText` is the system's own
// wording when it could not.
struct ShellStart {
    bool started = false;
    QString errorText;
    // The file is there but is a document that could not be opened (no opener, or none for
    // its type): `errorText` names the document in plain words.
    bool document = false;
};

// Starts programs, documents and folders. A program is started directly with its arguments as
// a list, never through a command interpreter; documents and folders go to the desktop's opener.
class Shell : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts and returns at once.
    virtual ShellStart open(const QString& file, const QStringList& arguments) = 0;
    // Starts with administrator rights. A refusal that is known only after the user has been
    // asked arrives later, as elevatedStartFailed.
    virtual ShellStart openElevated(const QString& file, const QStringList& arguments) = 0;
    // Starts and returns once the started program has ended. Window messages are processed
    // meanwhile, so the caller's windows stay alive.
    virtual ShellStart startAndWait(const QString& file, const QStringList& arguments) = 0;

signals:
    void elevatedStartFailed(const QString& errorText);
    // A document handed to the desktop's opener that it could not open after all (no program
    // for its type); the text names the document in plain words.
    void documentOpenFailed(const QString& errorText);
};
