#include "app/routewise-cli/commandwords.h"

#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/commandtable.h"
#include "app/routewise-cli/wirelessoptions.h"
#include "router/plainroutertext.h"

namespace {

const CliCommandRow* findForm(const QStringList& words) {
    for (const CliCommandRow& form : cliCommands()) {
        if (words.mid(0, form.words.size()) == form.words)
            return &form;
    }
    return nullptr;
}

// What a first word that names no whole command can still tell the user.
QString unknownCommand(const QStringList& words) {
    QStringList usages;
    for (const CliCommandRow& form : cliCommands()) {
        if (form.words.first() == words.first())
            usages.append(commandUsage(form));
    }
    if (usages.isEmpty())
        return QStringLiteral("unknown command \"%1\" (see --help)").arg(words.first());
    return QStringLiteral("%1 wants: %2").arg(words.first(), usages.join(QStringLiteral(" | ")));
}

// The options that fill the request, which a user may put after the command by mistake.
bool looksLikeGlobalOption(const QString& word) {
    const QString name = word.section(QLatin1Char('='), 0, 0);
    for (const CliOptionRow& option : cliOptions()) {
        if ((option.value != nullptr || option.flag != nullptr) &&
            name == QStringLiteral("--") + option.names.last())
            return true;
    }
    return false;
}

QString wrongArguments(const CliCommandRow& form, const QStringList& rest) {
    for (const QString& word : rest) {
        if (looksLikeGlobalOption(word))
            return QStringLiteral("%1 goes before the command").arg(word);
    }
    return QStringLiteral("usage: routewise-cli [options] ") + commandUsage(form);
}

QString checkArgument(CliCommand command, const QString& value) {
    if (!isPlainRouterText(value))
        return QStringLiteral("a value with a line break or another control character is refused");
    if (value.isEmpty())
        return QStringLiteral("an empty value is refused");
    if (command == CliCommand::VoipShow && value != QLatin1String("1") &&
        value != QLatin1String("2"))
        return QStringLiteral("voip show wants the line 1 or 2, not \"%1\"").arg(value);
    return {};
}

// kit preview KIT OUT, with --dark anywhere after the words.
QString parseKitPreviewWords(const CliCommandRow& form, QStringList rest, CliRequest& request) {
    request.previewDark = rest.removeAll(QStringLiteral("--dark")) > 0;
    if (rest.size() != 2 || rest.first().startsWith(QLatin1Char('-')) ||
        rest.last().startsWith(QLatin1Char('-')))
        return wrongArguments(form, rest);
    request.checkedKitDir = rest.first();
    request.previewDir = rest.last();
    return {};
}

} // namespace

QString parseCommandWords(const QStringList& words, CliRequest& request) {
    if (words.isEmpty())
        return QStringLiteral("no command given (see --help)");
    // "routewise-cli isp --help" asks for the help, as it would of most tools.
    if (words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"))) {
        request.command = CliCommand::Help;
        return {};
    }
    const CliCommandRow* form = findForm(words);
    if (form == nullptr)
        return unknownCommand(words);
    request.command = form->command;
    const QStringList rest = words.mid(form->words.size());
    if (form->command == CliCommand::WirelessSet)
        return parseWirelessOptions(rest, request.wireless);
    if (form->command == CliCommand::KitPreview)
        return parseKitPreviewWords(*form, rest, request);
    const qsizetype wanted = form->argument != nullptr ? 1 : 0;
    if (rest.size() != wanted)
        return wrongArguments(*form, rest);
    if (form->argument == nullptr)
        return {};
    request.*(form->argument) = rest.first();
    return checkArgument(form->command, rest.first());
}
