#include "app/discstart/menustart.h"

#include "app/discstart/menuentry.h"
#include "app/discstart/shellwords.h"

namespace {

TMenuAction actionFor(const TMenuEntry& entry, bool vistaOrLater) {
    const QLatin1String yes("True");
    if (OpensSubPage(entry))
        return TMenuAction::OpenSubPage;
    if (vistaOrLater && entry.runVistaSecurity == yes)
        return TMenuAction::StartElevated;
    return entry.wait == yes ? TMenuAction::StartAndWait : TMenuAction::Open;
}

} // namespace

QString MenuEntryFile(const TMenuEntry& entry, const QString& installDir, const QString& cdRoot) {
    return (entry.runFrom == QLatin1String("HD") ? installDir : cdRoot) + entry.file;
}

TMenuStart PlanMenuStart(const TMenuEntry& entry, const QString& installDir, const QString& cdRoot,
                         bool vistaOrLater) {
    TMenuStart start;
    start.action = actionFor(entry, vistaOrLater);
    if (start.action == TMenuAction::OpenSubPage)
        return start;
    start.file = MenuEntryFile(entry, installDir, cdRoot);
    start.arguments = SplitShellWords(entry.parameters);
    return start;
}
