#include "linkwell/lanrange.h"

#include <QStringList>

namespace {

constexpr int kShortestMask = 8;
constexpr int kLongestMask = 31;
constexpr int kLongestPrefixText = 30;

bool isOctet(const QString& text) {
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (QChar c : text) {
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    }
    return text.toInt() <= 255;
}

} // namespace

QString PrefixToMask(int length) {
    if (length < kShortestMask || length > kLongestMask)
        return {};
    const quint32 mask = ~quint32{0} << (32 - length);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(mask >> 24)
        .arg((mask >> 16) & 0xFF)
        .arg((mask >> 8) & 0xFF)
        .arg(mask & 0xFF);
}

TIpResult ParseLanRange(const QString& range, const QString& dhcpRangeStart,
                        const QString& dhcpRangeEnd) {
    TIpResult result;
    const qsizetype slash = range.indexOf(QLatin1Char('/'));
    result.network = slash < 0 ? range : range.left(slash);
    result.prefixLength = slash < 0 ? 0 : range.mid(slash + 1).toInt();
    result.prefix = result.network.left(result.network.size() - 1);
    result.lowestHost = QStringLiteral("3");
    result.highestHost = QStringLiteral("254");
    result.routerAddress = result.prefix + QLatin1Char('2');
    result.rangeStartAddress = result.prefix + dhcpRangeStart;
    result.rangeEndAddress = result.prefix + dhcpRangeEnd;
    result.netmask = PrefixToMask(result.prefixLength);
    return result;
}

QString MaskToPrefix(const QString& mask) {
    for (int length = kShortestMask; length <= kLongestPrefixText; ++length) {
        if (PrefixToMask(length) == mask)
            return QStringLiteral("/%1").arg(length);
    }
    return {};
}

bool isReadableLanRange(const QString& range) {
    const QStringList parts = range.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return false;
    const QStringList octets = parts.at(0).split(QLatin1Char('.'));
    if (octets.size() != 4 || octets.last() != QLatin1String("0"))
        return false;
    for (const QString& octet : octets) {
        if (!isOctet(octet))
            return false;
    }
    const QString& length = parts.at(1);
    if (length.isEmpty() || length.size() > 2 || !isOctet(length))
        return false;
    return length.toInt() >= kShortestMask && length.toInt() <= kLongestPrefixText;
}

HostOctets hostOctetsOf(const QString& range) {
    HostOctets span;
    const int length = ParseLanRange(range).prefixLength;
    if (length < 24)
        return span;
    const int broadcast = (1 << (32 - length)) - 1;
    span.last = qMin(span.last, broadcast - 1);
    return span;
}

bool octetWithin(const QString& octet, const HostOctets& span) {
    if (!isOctet(octet))
        return false;
    const int value = octet.toInt();
    return value >= span.first && value <= span.last;
}
