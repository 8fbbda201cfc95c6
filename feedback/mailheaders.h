#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Header values never carry CR or LF: a typed name or subject cannot start a header of
// its own. Text outside printable ASCII travels as UTF-8 encoded words.
QByteArray headerText(const QString& value);

// "Display Name" <address>, or just <address> without a name.
QByteArray mailboxText(const QString& name, const QString& address);

// The address as the SMTP envelope takes it: <address>.
QByteArray envelopeAddress(const QString& address);

// The addresses of a recipient text: separated by commas or semicolons, blanks trimmed.
QStringList recipientAddresses(const QString& recipientText);
