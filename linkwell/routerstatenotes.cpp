#include "linkwell/routerstatenotes.h"

namespace {

QString unsavedTail(const QString& newAddress) {
    return QStringLiteral(
               "The router now answers at %1 with the new settings, but they are not saved: "
               "switch the router off and on again to return to its earlier settings.\r\n"
               "This PC's network card is back on automatic addressing.")
        .arg(newAddress);
}

} // namespace

QString unsavedRouterNote(const QString& newAddress) {
    return QStringLiteral("The router did not accept the logon at its new address.\r\n") +
           unsavedTail(newAddress);
}

QString adapterNotSetNote(const QString& adapter, const QString& newAddress, const QString& why) {
    QString text = QStringLiteral("The network card \"%1\" could not be given an address in the "
                                  "new range.\r\n")
                       .arg(adapter);
    if (!why.isEmpty())
        text += why + QStringLiteral("\r\n");
    return text + unsavedTail(newAddress);
}

QString savedButSilentNote(const QString& newAddress, bool adapterReleased) {
    QString text = QStringLiteral("The router has saved the new settings and restarted, but it "
                                  "has not answered at its new address %1 yet.\r\nIt should come "
                                  "back there shortly.\r\n")
                       .arg(newAddress);
    if (adapterReleased)
        text += QStringLiteral("This PC's network card is back on automatic addressing.\r\n");
    return text + QStringLiteral("This application will now exit.");
}
