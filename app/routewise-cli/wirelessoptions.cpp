#include "app/routewise-cli/wirelessoptions.h"

#include "app/routewise-cli/wirelesschanges.h"
#include "router/plainroutertext.h"

#include <QCommandLineParser>

namespace {

constexpr int kFirstChannel = 1;
constexpr int kLastChannel = 11;

struct WirelessOptions {
    QCommandLineOption enable{QStringLiteral("enable")};
    QCommandLineOption disable{QStringLiteral("disable")};
    QCommandLineOption essid{QStringLiteral("essid"), QString(), QStringLiteral("name")};
    QCommandLineOption channel{QStringLiteral("channel"), QString(), QStringLiteral("n")};
    QCommandLineOption wpa{QStringLiteral("wpa"), QString(), QStringLiteral("on|off")};
    QCommandLineOption keyStdin{QStringLiteral("key-stdin")};

    void addTo(QCommandLineParser& parser) const {
        parser.addOptions({enable, disable, essid, channel, wpa, keyStdin});
    }
};

QString readSwitch(const QCommandLineParser& parser, const WirelessOptions& options,
                   WirelessChanges& changes) {
    const bool enable = parser.isSet(options.enable);
    const bool disable = parser.isSet(options.disable);
    if (enable && disable)
        return QStringLiteral("wireless set takes --enable or --disable, not both");
    if (enable || disable)
        changes.wirelessEnabled = enable;
    return {};
}

QString readEssid(const QCommandLineParser& parser, const WirelessOptions& options,
                  WirelessChanges& changes) {
    if (!parser.isSet(options.essid))
        return {};
    const QString essid = parser.value(options.essid);
    if (!isPlainRouterText(essid))
        return QStringLiteral("a network name with a line break or another control character is "
                              "refused");
    if (essid.isEmpty())
        return QStringLiteral("an empty network name is refused");
    changes.essid = essid;
    return {};
}

QString readChannel(const QCommandLineParser& parser, const WirelessOptions& options,
                    WirelessChanges& changes) {
    if (!parser.isSet(options.channel))
        return {};
    bool ok = false;
    const int channel = parser.value(options.channel).toInt(&ok);
    if (!ok || channel < kFirstChannel || channel > kLastChannel)
        return QStringLiteral("--channel wants a channel from 1 to 11, not \"%1\"")
            .arg(parser.value(options.channel));
    changes.defaultChannel = QString::number(channel);
    return {};
}

QString readSecurity(const QCommandLineParser& parser, const WirelessOptions& options,
                     WirelessChanges& changes) {
    if (!parser.isSet(options.wpa))
        return {};
    const QString value = parser.value(options.wpa);
    if (value != QLatin1String("on") && value != QLatin1String("off"))
        return QStringLiteral("--wpa wants on or off, not \"%1\"").arg(value);
    changes.security = value == QLatin1String("on");
    return {};
}

} // namespace

QString parseWirelessOptions(const QStringList& options, WirelessChanges& changes) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const WirelessOptions known;
    known.addTo(parser);
    if (!parser.parse(QStringList{QStringLiteral("wireless set")} + options))
        return QStringLiteral("wireless set: ") + parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("wireless set takes options only, not \"%1\"")
            .arg(parser.positionalArguments().first());
    changes.keyFromStdin = parser.isSet(known.keyStdin);
    for (auto read : {readSwitch, readEssid, readChannel, readSecurity}) {
        const QString error = read(parser, known, changes);
        if (!error.isEmpty())
            return error;
    }
    if (changes.isEmpty())
        return QStringLiteral("wireless set wants at least one change (see --help)");
    return {};
}
