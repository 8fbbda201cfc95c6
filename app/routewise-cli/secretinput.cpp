#include "app/routewise-cli/secretinput.h"

#include "app/routewise-cli/kitsettings.h"
#include "platform/firstfileline.h"
#include "platform/terminalinput.h"
#include "router/plainroutertext.h"

#include <QFile>
#include <QTextStream>

namespace {

// Far above any password the router takes; a FIFO gets a few seconds to deliver its line.
constexpr int kMaxPasswordLineBytes = 1024;
constexpr int kPasswordFifoTimeoutMs = 5000;

SecretRead refused(const QString& error) {
    return SecretRead{QString(), error};
}

SecretRead checked(const QString& value, const QString& what) {
    if (value.isEmpty())
        return refused(QStringLiteral("%1 is empty").arg(what));
    if (!isPlainRouterText(value))
        return refused(QStringLiteral("%1 holds a control character and is refused").arg(what));
    return SecretRead{value, QString()};
}

QString withoutLineEnding(QByteArray line) {
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace

SecretRead readSecretLine(QIODevice& device, const QString& what) {
    const QByteArray line = device.readLine();
    if (line.isEmpty())
        return refused(QStringLiteral("no %1 on standard input").arg(what));
    return checked(withoutLineEnding(line), what);
}

SecretRead askSecretLine(QIODevice& device, QTextStream& prompt, const QString& what) {
    QString question = what;
    question[0] = question[0].toUpper();
    prompt << question << ": ";
    prompt.flush();
    const TerminalEchoOff quiet;
    return readSecretLine(device, what);
}

SecretRead readAdminPassword(const QString& passwordFile,
                             const std::optional<QString>& environmentValue,
                             const KitSettings& kit) {
    if (!passwordFile.isEmpty()) {
        const FirstLineRead read =
            readFirstFileLine(passwordFile, kMaxPasswordLineBytes, kPasswordFifoTimeoutMs);
        if (!read.ok())
            return refused(QStringLiteral("cannot read the password file %1: %2")
                               .arg(passwordFile, read.error));
        return checked(QString::fromUtf8(read.line),
                       QStringLiteral("the first line of %1").arg(passwordFile));
    }
    if (environmentValue && !environmentValue->isEmpty())
        return checked(*environmentValue, QStringLiteral("ROUTEWISE_PASSWORD"));
    return checked(kit.factoryPassword(), QStringLiteral("the factory password setting"));
}
