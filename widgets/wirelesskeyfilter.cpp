#include "widgets/wirelesskeyfilter.h"

#include <QString>

bool isDroppedNetworkKey(QChar typed) {
    static const QString dropped = QStringLiteral(" !\"#$%&'()*+,./:;<=>?@[]^{}");
    return dropped.contains(typed);
}
