// The message catalogue and the help files, read with the programs' own readers.
#include "app/routewise-cli/kitcheck.h"
#include "messages/appmessagereader.h"
#include "messages/dataxmlfile.h"
#include "messages/kitneeds.h"

namespace {

QString buttonNames(TUserMessageButtons buttons) {
    // In the order the dialog lays them out.
    static const QList<std::pair<TUserMessageButton, const char*>> names = {
        {TUserMessageButton::mbtnOK, "OK"},
        {TUserMessageButton::mbtnYes, "Yes"},
        {TUserMessageButton::mbtnNo, "No"},
        {TUserMessageButton::mbtnRetry, "Retry"},
        {TUserMessageButton::mbtnCancel, "Cancel"},
        {TUserMessageButton::mbtnWhatsThis, "What's this"},
    };
    QStringList shown;
    for (const auto& [button, name] : names) {
        if (hasButton(buttons, button))
            shown.append(QLatin1String(name));
    }
    return shown.isEmpty() ? QStringLiteral("none") : shown.join(QLatin1Char('+'));
}

// False, with the finding added, when the file cannot be used at all.
bool loadKitXml(const QString& kitDir, const QString& name, QDomDocument& document,
                KitCheckReport& report) {
    if (!usableKitFile(kitDir, name, report))
        return false;
    if (loadDataXmlFile(kitDir + name, &document) == DataXmlLoad::Loaded)
        return true;
    report.findings.append(
        {KitFinding::Level::Missing, name, {}, QStringLiteral("the file is not well-formed XML")});
    return false;
}

void checkMessage(const QDomDocument& catalogue, const KitMessageNeed& need,
                  KitCheckReport& report) {
    const QString file = QStringLiteral("temop.xml");
    const QString where = QStringLiteral("message %1").arg(need.number);
    const QDomElement message = numberedEntry(catalogue, QStringLiteral("appmessage"), need.number);
    if (message.isNull()) {
        report.findings.append(
            {KitFinding::Level::Missing, file, where,
             QStringLiteral("missing; %1 shows it").arg(QLatin1String(need.caller))});
        return;
    }
    const QString listed =
        message.firstChildElement(QStringLiteral("MessageBottons")).text().trimmed();
    const TUserMessageButtons buttons = MessageButtonsOf(listed);
    if (buttons == need.buttons)
        return;
    const QString expects =
        QStringLiteral("%1 expects %2").arg(QLatin1String(need.caller), buttonNames(need.buttons));
    // A list the dialog cannot read at all shows OK: the author learns how one is written.
    if (buttons == 0 && !listed.isEmpty()) {
        report.findings.append({KitFinding::Level::Missing, file, where,
                                QStringLiteral("lists the buttons \"%1\", which name none (each "
                                               "is written in brackets, as [mbtnYes][mbtnNo]); %2")
                                    .arg(listed, expects)});
        return;
    }
    report.findings.append(
        {KitFinding::Level::Missing, file, where,
         QStringLiteral("has the buttons %1; %2").arg(buttonNames(buttons), expects)});
}

void checkHelpFile(const QString& kitDir, KitHelpFile which, KitCheckReport& report) {
    const QString name = kitHelpFileName(which);
    QDomDocument document;
    if (!loadKitXml(kitDir, name, document, report))
        return;
    for (const KitHelpNeed& need : kitHelpNeeds()) {
        if (need.file != which)
            continue;
        const QDomElement page = numberedEntry(document, QStringLiteral("helpmessage"), need.number)
                                     .firstChildElement(QStringLiteral("htmldata"));
        if (page.isNull())
            report.findings.append(
                {KitFinding::Level::Missing, name, QStringLiteral("topic %1").arg(need.number),
                 which == KitHelpFile::Wizard
                     ? QStringLiteral("missing; a wizard window opens it")
                     : QStringLiteral("missing; a utility panel window opens it")});
    }
}

} // namespace

void checkCatalogue(const QString& kitDir, KitCheckReport& report) {
    QDomDocument catalogue;
    if (!loadKitXml(kitDir, QStringLiteral("temop.xml"), catalogue, report))
        return;
    for (const KitMessageNeed& need : kitMessageNeeds())
        checkMessage(catalogue, need, report);
}

void checkHelpFiles(const QString& kitDir, KitCheckReport& report) {
    checkHelpFile(kitDir, KitHelpFile::Wizard, report);
    checkHelpFile(kitDir, KitHelpFile::Utility, report);
}
