#pragma once

#include <QString>

// The button that closed a catalogue message, with the catalogue's own values.
enum class MessageAnswer { Ok = 0, No = 1, Yes = 2, Retry = 3, Cancel = 4 };

// The one way the programs put a question or a note in front of the user.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;

    // Message `number` of the catalogue (see AppMessage), read and expanded at this moment.
    // Returns the button that closed it.
    virtual MessageAnswer showAppMessage(int number) = 0;

    // Shows only the What's-this part of message `number`.
    virtual void showWhatsThisOfMessage(int number) = 0;

    // A Retry / Cancel question whose text comes from the settings, not the catalogue
    // (the firewall prompt). True for Retry.
    virtual bool askRetryCancel(const QString& text) = 0;

    // A plain system message box with an OK button (start-up failures, fixed texts).
    virtual void showSystemMessage(const QString& caption, const QString& text) = 0;

    // A note the program writes itself, in the program's own message dialog: with the warning
    // picture when it tells of a failure, else the information picture.
    virtual void showProgramMessage(const QString& caption, const QString& text, bool failure) {
        Q_UNUSED(failure);
        showSystemMessage(caption, text);
    }

    // A plain system Yes / No question. True for Yes.
    virtual bool askSystemYesNo(const QString& caption, const QString& text) = 0;

    // An information message the program builds itself (the video's end note): `caption` in the
    // caption bar, `title` as its bold line, `text` below, and an OK button.
    virtual void showInformation(const QString& caption, const QString& title,
                                 const QString& text) {
        showSystemMessage(caption, title + QStringLiteral("\n\n") + text);
    }
};
