#include "app/routewise-cli/cliarguments.h"

#include "app/routewise-cli/commandtable.h"
#include "app/routewise-cli/commandwords.h"
#include "router/plainroutertext.h"
#include "router/routeraddress.h"

#include <QCommandLineParser>

namespace {

const QString kProgram = QStringLiteral("routewise-cli");

void addGlobalOptions(QCommandLineParser& parser) {
    for (const CliOptionRow& row : cliOptions()) {
        const QString valueName =
            row.valueName != nullptr ? QString::fromLatin1(row.valueName) : QString();
        parser.addOption(QCommandLineOption(row.names, QString(), valueName));
    }
}

CliParse refused(const QString& error) {
    CliParse parse;
    parse.error = error;
    return parse;
}

QString checkRouterAddress(const QString& address) {
    if (!isPlainRouterText(address) || !parseRouterAddress(address).valid)
        return QStringLiteral("--router wants HOST or HOST:PORT, not \"%1\"").arg(address);
    return {};
}

void readGlobalOptions(const QCommandLineParser& parser, CliRequest& request) {
    for (const CliOptionRow& row : cliOptions()) {
        const QString name = row.names.last();
        if (row.value != nullptr)
            request.*(row.value) = parser.value(name);
        if (row.flag != nullptr)
            request.*(row.flag) = parser.isSet(name);
    }
}

} // namespace

bool CliRequest::readsStandardInput() const {
    return command == CliCommand::IspSet || command == CliCommand::AdminPasswordSet ||
           (command == CliCommand::WirelessSet && wireless.keyFromStdin);
}

CliParse parseCliArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Everything after the command word belongs to the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    addGlobalOptions(parser);
    if (!parser.parse(QStringList{kProgram} + arguments))
        return refused(parser.errorText());

    CliParse parse;
    if (parser.isSet(QStringLiteral("help")))
        return parse;
    if (parser.isSet(QStringLiteral("version"))) {
        parse.request.command = CliCommand::Version;
        return parse;
    }
    readGlobalOptions(parser, parse.request);
    if (parser.isSet(QStringLiteral("router")))
        parse.error = checkRouterAddress(parse.request.routerAddress);
    if (parse.error.isEmpty())
        parse.error = parseCommandWords(parser.positionalArguments(), parse.request);
    return parse;
}
