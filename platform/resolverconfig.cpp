#include "platform/resolverconfig.h"

#include "platform/ipv4text.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString kResolvedStub = QStringLiteral("127.0.0.53");
const QString kResolvedUpstream = QStringLiteral("/run/systemd/resolve/resolv.conf");

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(64 * 1024));
}

} // namespace

QStringList parseResolverNameservers(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList servers;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList words = line.trimmed().split(blanks, Qt::SkipEmptyParts);
        if (words.size() < 2 || words[0] != QLatin1String("nameserver"))
            continue;
        if (const std::optional<quint32> address = ipv4Number(words[1]))
            servers.append(ipv4Text(*address));
    }
    return servers;
}

QStringList readResolverNameservers(const QString& path) {
    const QStringList servers = parseResolverNameservers(readText(path));
    if (servers == QStringList{kResolvedStub} && path != kResolvedUpstream) {
        const QStringList upstream = parseResolverNameservers(readText(kResolvedUpstream));
        if (!upstream.isEmpty())
            return upstream;
    }
    return servers;
}
