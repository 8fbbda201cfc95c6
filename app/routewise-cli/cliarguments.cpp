#include "app/routewise-cli/cliarguments.h"

#include "app/routewise-cli/commandwords.h"
#include "router/plainroutertext.h"
#include "router/routeraddress.h"

#include <QCommandLineParser>

namespace {

const QString kProgram = QStringLiteral("routewise-cli");

struct GlobalOptions {
    QCommandLineOption router{QStringLiteral("router"), QString(), QStringLiteral("address")};
    QCommandLineOption kit{QStringLiteral("kit"), QString(), QStringLiteral("dir")};
    QCommandLineOption passwordFile{QStringLiteral("password-file"), QString(),
                                    QStringLiteral("file")};
    QCommandLineOption json{QStringLiteral("json")};
    QCommandLineOption showSecrets{QStringLiteral("show-secrets")};
    QCommandLineOption fast{QStringLiteral("fast")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};

    void addTo(QCommandLineParser& parser) const {
        parser.addOptions({router, kit, passwordFile, json, showSecrets, fast, help, version});
    }
};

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

void readGlobalOptions(const QCommandLineParser& parser, const GlobalOptions& options,
                       CliRequest& request) {
    request.routerAddress = parser.value(options.router);
    request.kitDir = parser.value(options.kit);
    request.passwordFile = parser.value(options.passwordFile);
    request.json = parser.isSet(options.json);
    request.showSecrets = parser.isSet(options.showSecrets);
    request.fast = parser.isSet(options.fast);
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
    const GlobalOptions options;
    options.addTo(parser);
    if (!parser.parse(QStringList{kProgram} + arguments))
        return refused(parser.errorText());

    CliParse parse;
    if (parser.isSet(options.help))
        return parse;
    if (parser.isSet(options.version)) {
        parse.request.command = CliCommand::Version;
        return parse;
    }
    readGlobalOptions(parser, options, parse.request);
    if (parser.isSet(options.router))
        parse.error = checkRouterAddress(parse.request.routerAddress);
    if (parse.error.isEmpty())
        parse.error = parseCommandWords(parser.positionalArguments(), parse.request);
    return parse;
}
