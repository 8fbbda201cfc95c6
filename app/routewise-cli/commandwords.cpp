#include "app/routewise-cli/commandwords.h"

#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/wirelessoptions.h"
#include "router/plainroutertext.h"

#include <QList>

namespace {

// One command: its words, and at most one plain argument after them.
struct CommandForm {
    QStringList words;
    CliCommand command;
    QString CliRequest::*argument = nullptr;
    const char* argumentName = nullptr;
};

const QList<CommandForm>& commandForms() {
    static const QList<CommandForm> forms = {
        {{QStringLiteral("logon")}, CliCommand::Logon},
        {{QStringLiteral("isp"), QStringLiteral("show")}, CliCommand::IspShow},
        {{QStringLiteral("isp"), QStringLiteral("set")},
         CliCommand::IspSet,
         &CliRequest::account,
         "ACCOUNT"},
        {{QStringLiteral("wireless"), QStringLiteral("show")}, CliCommand::WirelessShow},
        {{QStringLiteral("wireless"), QStringLiteral("set")}, CliCommand::WirelessSet},
        {{QStringLiteral("voip"), QStringLiteral("show")},
         CliCommand::VoipShow,
         &CliRequest::endpoint,
         "1|2"},
        {{QStringLiteral("admin-password"), QStringLiteral("set")}, CliCommand::AdminPasswordSet},
        {{QStringLiteral("diagnose")}, CliCommand::Diagnose},
        {{QStringLiteral("ping")}, CliCommand::Ping, &CliRequest::host, "HOST"},
        {{QStringLiteral("save")}, CliCommand::Save},
        {{QStringLiteral("restart")}, CliCommand::Restart},
        {{QStringLiteral("kit"), QStringLiteral("check")},
         CliCommand::KitCheck,
         &CliRequest::checkedKitDir,
         "DIR"},
    };
    return forms;
}

QString usageOf(const CommandForm& form) {
    QString usage = form.words.join(QLatin1Char(' '));
    if (form.command == CliCommand::WirelessSet)
        usage += QStringLiteral(" [--enable|--disable] [--essid NAME] [--channel N] "
                                "[--wpa on|off] [--key-stdin]");
    if (form.argumentName != nullptr)
        usage += QLatin1Char(' ') + QLatin1String(form.argumentName);
    return usage;
}

const CommandForm* findForm(const QStringList& words) {
    for (const CommandForm& form : commandForms()) {
        if (words.mid(0, form.words.size()) == form.words)
            return &form;
    }
    return nullptr;
}

// What a first word that names no whole command can still tell the user.
QString unknownCommand(const QStringList& words) {
    QStringList usages;
    for (const CommandForm& form : commandForms()) {
        if (form.words.first() == words.first())
            usages.append(usageOf(form));
    }
    if (usages.isEmpty())
        return QStringLiteral("unknown command \"%1\" (see --help)").arg(words.first());
    return QStringLiteral("%1 wants: %2").arg(words.first(), usages.join(QStringLiteral(" | ")));
}

bool looksLikeGlobalOption(const QString& word) {
    static const QStringList globals = {
        QStringLiteral("--router"),        QStringLiteral("--kit"),
        QStringLiteral("--json"),          QStringLiteral("--show-secrets"),
        QStringLiteral("--password-file"),
    };
    const QString name = word.section(QLatin1Char('='), 0, 0);
    return globals.contains(name);
}

QString wrongArguments(const CommandForm& form, const QStringList& rest) {
    for (const QString& word : rest) {
        if (looksLikeGlobalOption(word))
            return QStringLiteral("%1 goes before the command").arg(word);
    }
    return QStringLiteral("usage: routewise-cli [options] ") + usageOf(form);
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

} // namespace

QString parseCommandWords(const QStringList& words, CliRequest& request) {
    if (words.isEmpty())
        return QStringLiteral("no command given (see --help)");
    // "routewise-cli isp --help" asks for the help, as it would of most tools.
    if (words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"))) {
        request.command = CliCommand::Help;
        return {};
    }
    const CommandForm* form = findForm(words);
    if (form == nullptr)
        return unknownCommand(words);
    request.command = form->command;
    const QStringList rest = words.mid(form->words.size());
    if (form->command == CliCommand::WirelessSet)
        return parseWirelessOptions(rest, request.wireless);
    const qsizetype wanted = form->argument != nullptr ? 1 : 0;
    if (rest.size() != wanted)
        return wrongArguments(*form, rest);
    if (form->argument == nullptr)
        return {};
    request.*(form->argument) = rest.first();
    return checkArgument(form->command, rest.first());
}
