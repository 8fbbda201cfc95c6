#include "linkwell/routerstatenotes.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kCardReleased =
    QStringLiteral("This PC's network card is back on automatic addressing.\r\n");
const QString kNoCardMoved =
    QStringLiteral("No network card of this PC was moved into the new range.\r\n");
const QString kWillExit = QStringLiteral("This application will now exit.");

QString unsavedTail(const QString& newAddress, bool cardReleased) {
    QString text = QStringLiteral("The router was sent the new settings, which move it to %1, "
                                  "but they are not saved: switch the router off and on again "
                                  "to return to its earlier settings.")
                       .arg(newAddress);
    if (cardReleased)
        text += kLineEnd + kCardReleased.chopped(kLineEnd.size());
    return text;
}

QString logonFailure(const QString& newAddress, NewAddressLogon why) {
    switch (why) {
    case NewAddressLogon::Refused:
        return QStringLiteral("The router did not accept the logon at its new address %1.")
            .arg(newAddress);
    case NewAddressLogon::Unanswered:
        return QStringLiteral("The router did not answer the logon at its new address %1.")
            .arg(newAddress);
    case NewAddressLogon::Cancelled:
        return QStringLiteral("The save was stopped before the router accepted a logon at its "
                              "new address %1.")
            .arg(newAddress);
    case NewAddressLogon::Accepted:
    case NewAddressLogon::Unreachable:
        break;
    }
    return QStringLiteral("The router could not be reached at its new address %1.").arg(newAddress);
}

// "a", "a and b", "a, b and c".
QString spokenList(const QStringList& items) {
    if (items.size() < 2)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

QString unconfirmedHead(const QString& newAddress, SaveUnconfirmed why,
                        const QStringList& notKept) {
    const QString checkAgain =
        QStringLiteral("Please wait a few minutes, then check whether the router answers at %1 "
                       "with the new settings, and run this application again if it does not.\r\n")
            .arg(newAddress);
    switch (why) {
    case SaveUnconfirmed::SaveUnanswered:
        return QStringLiteral("The router did not answer the save of the new settings, so they "
                              "may not be kept.\r\n") +
               checkAgain;
    case SaveUnconfirmed::NotBack:
        return QStringLiteral("The router did not answer at its new address %1 after its "
                              "restart, so this application cannot tell whether it kept the new "
                              "settings.\r\n")
                   .arg(newAddress) +
               checkAgain;
    case SaveUnconfirmed::ReadBackUnanswered:
        return QStringLiteral("The router came back at %1 after its restart, but stopped "
                              "answering before this application could read its settings, so "
                              "it cannot tell whether it kept them.\r\n")
                   .arg(newAddress) +
               checkAgain;
    case SaveUnconfirmed::NotKept:
        break;
    }
    return QStringLiteral("The router came back at %1 after its restart, but without %2.\r\n"
                          "Please run this application again to set them.\r\n")
        .arg(newAddress, spokenList(notKept));
}

} // namespace

QString unsavedRouterNote(const QString& newAddress, NewAddressLogon why, bool cardReleased) {
    QString text = logonFailure(newAddress, why) + kLineEnd;
    if (!cardReleased)
        text += QStringLiteral("No network card of this PC leads to the router, so none was "
                               "moved into the new range.\r\n");
    return text + unsavedTail(newAddress, cardReleased);
}

QString adapterNotSetNote(const QString& adapter, const QString& newAddress, const QString& why) {
    QString text = QStringLiteral("The network card \"%1\" could not be given an address in the "
                                  "new range.\r\n")
                       .arg(adapter);
    if (!why.isEmpty())
        text += why + kLineEnd;
    return text + unsavedTail(newAddress, true);
}

QString unconfirmedSaveNote(const QString& newAddress, SaveUnconfirmed why,
                            const QStringList& notKept, bool cardReleased, bool noCardMoved) {
    QString text = unconfirmedHead(newAddress, why, notKept);
    if (noCardMoved)
        text += kNoCardMoved;
    if (cardReleased)
        text += kCardReleased;
    return text + kWillExit;
}

QString savedNote(bool dhcpToBeDisabled, bool noCardMoved) {
    QString text;
    if (!dhcpToBeDisabled)
        text =
            QStringLiteral("The router has been successfully updated with the new settings.\r\n");
    if (noCardMoved)
        text += kNoCardMoved;
    return text + kWillExit;
}
