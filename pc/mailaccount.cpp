#include "pc/mailaccount.h"

#include "pc/prefsjs.h"

#include <algorithm>

#include <QStringList>

namespace {

// The SMTP user name the account is given, as on the operator's other PCs.
const char kSmtpUserName[] = "yourusernamehere";

QStringList listValue(const PrefsJs& prefs, const QString& name) {
    QStringList items = prefs.stringValue(name).split(u',', Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    items.removeAll(QString());
    return items;
}

QString joined(const QStringList& items) {
    return items.join(u',');
}

// The first key "<stem>N" that no setting under `branch` + N + "." and no list uses.
QString freshKey(const PrefsJs& prefs, const QString& stem, const QString& branch,
                 const QStringList& taken) {
    const QList<QString> names = prefs.names();
    for (int n = 1;; ++n) {
        const QString key = stem + QString::number(n);
        const QString prefix = branch + key + u'.';
        const bool used = taken.contains(key) ||
                          std::any_of(names.begin(), names.end(),
                                      [&](const QString& name) { return name.startsWith(prefix); });
        if (!used)
            return key;
    }
}

QString accountPref(const QString& account, const char* leaf) {
    return QStringLiteral("mail.account.") + account + u'.' + QLatin1String(leaf);
}
QString serverPref(const QString& server, const char* leaf) {
    return QStringLiteral("mail.server.") + server + u'.' + QLatin1String(leaf);
}
QString identityPref(const QString& identity, const char* leaf) {
    return QStringLiteral("mail.identity.") + identity + u'.' + QLatin1String(leaf);
}
QString smtpPref(const QString& smtp, const char* leaf) {
    return QStringLiteral("mail.smtpserver.") + smtp + u'.' + QLatin1String(leaf);
}

// The listed account whose POP3 server is `host`; empty when there is none.
QString accountFor(const PrefsJs& prefs, const QString& host) {
    const QStringList accounts = listValue(prefs, QStringLiteral("mail.accountmanager.accounts"));
    for (const QString& account : accounts) {
        const QString server = prefs.stringValue(accountPref(account, "server"));
        if (server.isEmpty() || prefs.stringValue(serverPref(server, "type")) != u"pop3")
            continue;
        if (prefs.stringValue(serverPref(server, "hostname")).compare(host, Qt::CaseInsensitive) ==
            0)
            return account;
    }
    return {};
}

struct AccountKeys {
    QString account;
    QString server;
    QString identity;
    QString smtp;
};

// Keys of the account to update, with fresh ones for any part it lacks.
AccountKeys keysFor(const PrefsJs& prefs, const QString& host) {
    AccountKeys keys;
    keys.account = accountFor(prefs, host);
    const QStringList accounts = listValue(prefs, QStringLiteral("mail.accountmanager.accounts"));
    const QStringList smtps = listValue(prefs, QStringLiteral("mail.smtpservers"));
    if (keys.account.isEmpty())
        keys.account =
            freshKey(prefs, QStringLiteral("account"), QStringLiteral("mail.account."), accounts);
    keys.server = prefs.stringValue(accountPref(keys.account, "server"));
    if (keys.server.isEmpty())
        keys.server = freshKey(prefs, QStringLiteral("server"), QStringLiteral("mail.server."), {});
    keys.identity = listValue(prefs, accountPref(keys.account, "identities")).value(0);
    if (keys.identity.isEmpty())
        keys.identity = freshKey(prefs, QStringLiteral("id"), QStringLiteral("mail.identity."), {});
    keys.smtp = prefs.stringValue(identityPref(keys.identity, "smtpServer"));
    if (keys.smtp.isEmpty() || !smtps.contains(keys.smtp))
        keys.smtp =
            freshKey(prefs, QStringLiteral("smtp"), QStringLiteral("mail.smtpserver."), smtps);
    return keys;
}

bool appendToList(PrefsJs& prefs, const QString& name, const QString& item) {
    QStringList items = listValue(prefs, name);
    if (items.contains(item))
        return true;
    items.append(item);
    return prefs.setString(name, joined(items));
}

// A plain connection on port 110 unless the account being updated has a secure one: going back
// to plain text would send its password in the clear.
bool writeConnection(PrefsJs& prefs, const QString& server) {
    if (prefs.intValue(serverPref(server, "socketType")).value_or(0) > 0)
        return true;
    return prefs.setInt(serverPref(server, "port"), 110) &&
           prefs.setInt(serverPref(server, "socketType"), 0);
}

// Mail is taken off the server, unless the user of an account being updated chose otherwise:
// the client would delete what they keep there.
bool writeLeaveOnServer(PrefsJs& prefs, const QString& server) {
    const QString name = serverPref(server, "leave_on_server");
    return prefs.contains(name) || prefs.setBool(name, false);
}

bool writeServer(PrefsJs& prefs, const QString& server, const TMailAccountValues& v) {
    return prefs.setString(serverPref(server, "type"), QStringLiteral("pop3")) &&
           prefs.setString(serverPref(server, "hostname"), v.incomingServer) &&
           writeConnection(prefs, server) &&
           prefs.setString(serverPref(server, "userName"), v.pop3UserName) &&
           prefs.setString(serverPref(server, "name"), v.incomingServer) &&
           writeLeaveOnServer(prefs, server);
}

bool writeIdentity(PrefsJs& prefs, const AccountKeys& keys, const TMailAccountValues& v) {
    return prefs.setString(identityPref(keys.identity, "useremail"), v.emailAddress) &&
           prefs.setString(identityPref(keys.identity, "fullName"), v.displayName) &&
           prefs.setString(identityPref(keys.identity, "reply_to"), v.emailAddress) &&
           prefs.setString(identityPref(keys.identity, "organization"), QString()) &&
           prefs.setString(identityPref(keys.identity, "smtpServer"), keys.smtp) &&
           prefs.setBool(identityPref(keys.identity, "valid"), true);
}

bool writeSmtp(PrefsJs& prefs, const QString& smtp, const TMailAccountValues& v) {
    return prefs.setString(smtpPref(smtp, "hostname"), v.outgoingServer) &&
           prefs.setInt(smtpPref(smtp, "port"), 25) &&
           prefs.setString(smtpPref(smtp, "username"), QLatin1String(kSmtpUserName)) &&
           prefs.setInt(smtpPref(smtp, "try_ssl"), 0) &&
           appendToList(prefs, QStringLiteral("mail.smtpservers"), smtp);
}

bool writeAccount(PrefsJs& prefs, const AccountKeys& keys) {
    const QStringList identities = listValue(prefs, accountPref(keys.account, "identities"));
    if (!prefs.setString(accountPref(keys.account, "server"), keys.server))
        return false;
    if (identities.isEmpty() &&
        !prefs.setString(accountPref(keys.account, "identities"), keys.identity))
        return false;
    return appendToList(prefs, QStringLiteral("mail.accountmanager.accounts"), keys.account);
}

// The first account becomes the default, and the client's counter for new account keys moves
// past ours so it does not hand out the same key again.
bool writeDefaults(PrefsJs& prefs, const AccountKeys& keys) {
    const QString defaultAccount = QStringLiteral("mail.accountmanager.defaultaccount");
    if (prefs.stringValue(defaultAccount).isEmpty() &&
        !prefs.setString(defaultAccount, keys.account))
        return false;
    const QString defaultSmtp = QStringLiteral("mail.smtp.defaultserver");
    if (prefs.stringValue(defaultSmtp).isEmpty() && !prefs.setString(defaultSmtp, keys.smtp))
        return false;
    const qint64 number = keys.account.mid(7).toLongLong();
    const QString lastKey = QStringLiteral("mail.account.lastKey");
    return prefs.intValue(lastKey).value_or(0) >= number || prefs.setInt(lastKey, number);
}

bool canWrite(const TMailAccountValues& v) {
    for (const QString* text :
         {&v.incomingServer, &v.outgoingServer, &v.emailAddress, &v.displayName, &v.pop3UserName}) {
        if (!jsStringLiteral(*text))
            return false;
    }
    return true;
}

} // namespace

bool applyMailAccount(PrefsJs& prefs, const TMailAccountValues& values) {
    if (!canWrite(values))
        return false;
    const AccountKeys keys = keysFor(prefs, values.incomingServer);
    return writeServer(prefs, keys.server, values) && writeIdentity(prefs, keys, values) &&
           writeSmtp(prefs, keys.smtp, values) && writeAccount(prefs, keys) &&
           writeDefaults(prefs, keys);
}

ProfileWriteResult SetupMailAccount(const TMailAccountValues& values, const MozillaPlaces& places) {
    return editClientPrefs(MozillaClient::MailClient, places,
                           [&values](PrefsJs& prefs) { return applyMailAccount(prefs, values); });
}

ProfileWriteResult SetupMailAccount(const QString& incomingServer, const QString& outgoingServer,
                                    const QString& emailAddress, const QString& displayName,
                                    const QString& pop3UserName) {
    const TMailAccountValues values{incomingServer, outgoingServer, emailAddress, displayName,
                                    pop3UserName};
    return SetupMailAccount(values, MozillaPlaces::fromEnvironment(MozillaClient::MailClient));
}
