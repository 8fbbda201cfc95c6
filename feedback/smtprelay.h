#pragma once

#include <QString>

class SetupIni;

// The relay that takes the support desk's mail, and how long a send may take.
struct SmtpRelay {
    static constexpr int kDefaultPort = 25;

    QString host; // a name or IPv4 address; an IPv6 address in brackets
    int port = kDefaultPort;
    int connectTimeoutMs = 10'000;  // from the start until the relay accepts the connection
    int transferTimeoutMs = 30'000; // the whole exchange, connection included
};

// host[:port], with the port 25 when none is given. False for anything else, such as a
// host with characters that would change the relay's address.
bool parseSmtpRelayHost(const QString& text, SmtpRelay* relay);

// [SUPPORT] SmtpRelayHost, for the questionnaire and the support form alike. False when
// the key is missing or not of the form host[:port].
bool readSmtpRelay(const SetupIni& ini, SmtpRelay* relay);
