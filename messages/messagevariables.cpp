#include "messages/messagevariables.h"

#include "config/appcontext.h"
#include "messages/messagetext.h"

#include <QStringList>

namespace {

const QString kOpen = QStringLiteral("{VAR}");
const QString kClose = QStringLiteral("{/VAR}");

const QStringList& variableNames() {
    static const QStringList names = {
        QStringLiteral("eiRouterName"),     QStringLiteral("eiRouterIP"),
        QStringLiteral("eiSupplierName"),   QStringLiteral("eiSupportNumber1"),
        QStringLiteral("eiSupportNumber2"), QStringLiteral("eiTavlinSupportNumber"),
        QStringLiteral("eiCompanyName"),    QStringLiteral("eiCDRomDrive"),
        QStringLiteral("eiDefaultWebPage"), QStringLiteral("eiCurrentPingAddress"),
    };
    return names;
}

const QStringList& placeholders() {
    static const QStringList texts = {
        QStringLiteral("*Router Name*"),      QStringLiteral("*Router IP*"),
        QStringLiteral("*Supplier Name*"),    QStringLiteral("*Support Number 1*"),
        QStringLiteral("*Support Number 2*"), QStringLiteral("*Tavlin Support Number*"),
        QStringLiteral("*Company Name*"),     QStringLiteral("*CD Rom Drive*"),
        QStringLiteral("*Default Web Page*"), QStringLiteral("*Current Ping Address*"),
    };
    return texts;
}

// In the order of variableNames().
QString variableValue(int index, const AppContext& context) {
    const QString* values[] = {
        &context.RouterName,         &context.RouterIP,        &context.SupplierName,
        &context.RouterHelpLine1,    &context.RouterHelpLine2, &context.TavlinHelpLine,
        &context.CompanyName,        &context.CDDrive,         &context.HomePage,
        &context.CurrentPingAddress,
    };
    const QString& value = *values[index];
    return value.isEmpty() ? placeholders().at(index) : value;
}

} // namespace

// Walks the line once; text that a value brings in is never taken for a marker.
QString ExpandMessageVariables(const QString& line, const AppContext& context) {
    QString result;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = line.indexOf(kOpen, from);
        const qsizetype nameStart = start + kOpen.size();
        const qsizetype end = start < 0 ? -1 : line.indexOf(kClose, nameStart);
        if (end < 0)
            return result + line.mid(from);
        result += line.mid(from, start - from);
        const int index = IndexOfText(line.mid(nameStart, end - nameStart), variableNames());
        if (index < 0) {
            result += kOpen;
            from = nameStart;
            continue;
        }
        result += variableValue(index, context);
        from = end + kClose.size();
    }
}

QString SplitMessageLines(const QString& text, const AppContext& context) {
    const QStringList lines = text.split(QStringLiteral("/NL"));
    QString result;
    for (const QString& line : lines)
        result += ExpandMessageVariables(line, context) + QStringLiteral("\r\n");
    return result;
}
