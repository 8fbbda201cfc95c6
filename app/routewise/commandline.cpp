#include "app/routewise/commandline.h"

namespace {

const QString kKey = QStringLiteral("/KEY:");
const QString kDir = QStringLiteral("/DIR:");

const char kHelp[] = R"(Usage: routewise /WIZZARD | /UTIL | /UTILD [/KEY:name] [/DIR:]

Set-up wizard and utility panel of the home router, started in the operator's install folder.

  /WIZZARD    the installation wizard
  /UTIL       the utility panel, after a logon
  /UTILD      the utility panel with an automatic logon and a diagnostics run
  /KEY:name   the program's settings key (otherwise the first line of reg.key)
  /DIR:       take the install folder from the key's "InstallLocation"
  --help      this text
  --version   the version

The mode switch counts only as the first argument. Without one the program ends at once.
)";

const QString kUsage =
    QStringLiteral("Usage: routewise /WIZZARD | /UTIL | /UTILD [/KEY:name] [/DIR:] "
                   "(routewise --help for more)");

bool isModeSwitch(const QString& argument) {
    return argument == QLatin1String("/WIZZARD") || argument == QLatin1String("/UTIL") ||
           argument == QLatin1String("/UTILD");
}

bool isKnown(const QString& argument) {
    return isModeSwitch(argument) || argument.contains(kKey) || argument.contains(kDir) ||
           argument == QLatin1String("--help") || argument == QLatin1String("--version");
}

} // namespace

RoutewiseCommandLine ParseRoutewiseCommandLine(const QStringList& arguments) {
    RoutewiseCommandLine line;
    line.hasArguments = !arguments.isEmpty();
    for (const QString& argument : arguments) {
        const qsizetype key = argument.indexOf(kKey);
        if (key >= 0)
            line.RegKeyName = argument.mid(key + kKey.size());
        if (argument.contains(kDir))
            line.installDirFromRegistry = true;
    }
    const QString first = arguments.value(0);
    line.WizardMode = first == QLatin1String("/WIZZARD");
    line.UtilityMode = first == QLatin1String("/UTIL") || first == QLatin1String("/UTILD");
    line.AutoDiagnoseMode = first == QLatin1String("/UTILD");
    return line;
}

QString commandLineUsageLine(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (!isKnown(argument))
            return QStringLiteral("routewise: unknown option \"%1\". ").arg(argument) + kUsage;
    }
    if (!isModeSwitch(arguments.value(0)))
        return kUsage;
    return {};
}

QString commandLineInfoText(const QStringList& arguments) {
    if (arguments.contains(QLatin1String("--help")))
        return QString::fromUtf8(kHelp);
    if (arguments.contains(QLatin1String("--version")))
        return QStringLiteral("routewise " ROUTEWISE_VERSION " (3.7a)\n");
    return {};
}
