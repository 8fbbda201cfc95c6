#pragma once

#include <QString>

// The kind of a catalogue message; it chooses the dialog's picture.
enum class TUserMessageType : quint8 { tmError = 0, tmInfo = 1, tmConferm = 2, tmWarning = 3 };

// A button of the message dialog. Its value is also the dialog's result when it closes it.
enum class TUserMessageButton : quint8 {
    mbtnOK = 0,
    mbtnNo = 1,
    mbtnYes = 2,
    mbtnRetry = 3,
    mbtnCancel = 4,
    mbtnWhatsThis = 5,
};

// A set of buttons: bit n stands for the button of value n.
using TUserMessageButtons = quint8;

constexpr TUserMessageButtons buttonBit(TUserMessageButton button) {
    return static_cast<TUserMessageButtons>(1u << static_cast<unsigned>(button));
}

constexpr bool hasButton(TUserMessageButtons set, TUserMessageButton button) {
    return (set & buttonBit(button)) != 0;
}

// The four sets the dialog lays out; callers expect one of them.
namespace MessageButtonSet {
constexpr TUserMessageButtons OK = buttonBit(TUserMessageButton::mbtnOK);
constexpr TUserMessageButtons OKCancel = OK | buttonBit(TUserMessageButton::mbtnCancel);
constexpr TUserMessageButtons YesNo =
    buttonBit(TUserMessageButton::mbtnYes) | buttonBit(TUserMessageButton::mbtnNo);
constexpr TUserMessageButtons YesNoWhatsThis = YesNo | buttonBit(TUserMessageButton::mbtnWhatsThis);
} // namespace MessageButtonSet

// One message as read from the catalogue. A fresh record is cleared: an error with no buttons.
struct TUserMessages {
    TUserMessageType messageType = TUserMessageType::tmError;
    TUserMessageButtons buttons = 0;
    QString heading;
    QString description;
    QString body;
    QString whatsThis;
    QString whatsThisDescription;
    // The program's own texts are not broken into lines by hand: their body wraps at this width.
    // 0, as for catalogue texts (broken by their author), keeps each line whole.
    int bodyWrapWidth = 0;
};

// The record that shows only the What's-this part of `message`.
TUserMessages WhatsThisView(const TUserMessages& message);
