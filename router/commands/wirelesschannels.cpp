#include "router/commands/wirelesschannels.h"

namespace {

// Channel N sits at 2.407 + 0.005 N GHz; in MHz the sum stays exact.
QString frequencyText(int channel) {
    const int megahertz = 2407 + 5 * channel;
    return QStringLiteral("%1.%2")
        .arg(megahertz / 1000)
        .arg(megahertz % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

QStringList wirelessChannelCaptions() {
    QStringList captions;
    for (int channel = 1; channel <= kWirelessChannelCount; ++channel)
        captions.append(
            QStringLiteral("Channel %1 (%2 GHz)").arg(channel).arg(frequencyText(channel)));
    return captions;
}

QString channelForListIndex(int index) {
    return QString::number(index + 1);
}
