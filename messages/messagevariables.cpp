/*
 * Expands the variable markers of message texts. SplitMessageLines cuts a text into lines and
 * passes each to ExpandMessageVariables, which looks the name between the markers up in a fixed
 * table and appends the matching AppContext member or its placeholder. The table's order ties name
 * lookup and value lookup together: one index serves both.
 */
#include "messages/messagevariables.h"

#include "config/appcontext.h"
#include "messages/messagetext.h"

#include <QStringList>

namespace {

const QString kOpen = QStringLiteral("{VAR}");
const QString kClose = QStringLiteral("{/VAR}");

struct Variable {
    QLatin1String name;
    QLatin1String placeholder;
    // A pointer to a member, so the value is read from whichever context the caller passes, at the
    // time of the call.
    QString AppContext::*value;
};

const Variable kVariables[] = {
    {QLatin1String("eiRouterName"), QLatin1String("*Router Name*"), &AppContext::RouterName},
    {QLatin1String("eiRouterIP"), QLatin1String("*Router IP*"), &AppContext::RouterIP},
    {QLatin1String("eiSupplierName"), QLatin1String("*Supplier Name*"), &AppContext::SupplierName},
    {QLatin1String("eiSupportNumber1"), QLatin1String("*Support Number 1*"),
     &AppContext::RouterHelpLine1},
    {QLatin1String("eiSupportNumber2"), QLatin1String("*Support Number 2*"),
     &AppContext::RouterHelpLine2},
    {QLatin1String("eiTavlinSupportNumber"), QLatin1String("*Tavlin Support Number*"),
     &AppContext::TavlinHelpLine},
    {QLatin1String("eiCompanyName"), QLatin1String("*Company Name*"), &AppContext::CompanyName},
    {QLatin1String("eiCDRomDrive"), QLatin1String("*CD Rom Drive*"), &AppContext::CDDrive},
    {QLatin1String("eiDefaultWebPage"), QLatin1String("*Default Web Page*"), &AppContext::HomePage},
    {QLatin1String("eiCurrentPingAddress"), QLatin1String("*Current Ping Address*"),
     &AppContext::CurrentPingAddress},
};

// Built from kVariables on the first call, in the same order, so that a position in this list is
// also an index into the table.
const QStringList& variableNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const Variable& variable : kVariables)
            list << variable.name;
        return list;
    }();
    return names;
}

QString variableValue(int index, const AppContext& context) {
    // `index` must come from a successful search of variableNames(); it is not checked here.
    const Variable& variable = kVariables[index];
    const QString& value = context.*variable.value;
    return value.isEmpty() ? QString(variable.placeholder) : value;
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
        // Covers both no marker left and one that is never closed: the rest of the line is copied
        // as it stands.
        if (end < 0)
            return result + line.mid(from);
        result += line.mid(from, start - from);
        const int index = IndexOfText(line.mid(nameStart, end - nameStart), variableNames());
        if (index < 0) {
            // Only the opening marker is copied and the scan resumes right behind it, so a valid
            // marker further on is still found: "{VAR}x{VAR}eiRouterIP{/VAR}" gives "{VAR}x" and
            // then the address.
            result += kOpen;
            from = nameStart;
            continue;
        }
        result += variableValue(index, context);
        from = end + kClose.size();
    }
}

QString SplitMessageLines(const QString& text, const AppContext& context) {
    // "a/NLb" becomes "a", CR LF, "b", CR LF; an empty text still gives one CR LF. A marker cut in
    // two by "/NL" is unclosed in its line and stays as written.
    const QStringList lines = text.split(QStringLiteral("/NL"));
    QString result;
    for (const QString& line : lines)
        result += ExpandMessageVariables(line, context) + QStringLiteral("\r\n");
    return result;
}
