#pragma once

#include <QString>
#include <QStringList>

// What the command line of a Routewise run asks for. Arguments compare exactly, with case.
struct RoutewiseCommandLine {
    bool WizardMode = false;
    bool UtilityMode = false;
    bool AutoDiagnoseMode = false;
    // The rest of the last argument holding "/KEY:"; empty when none does (reg.key names it).
    QString RegKeyName;
    // An argument holds "/DIR:": the install folder comes from "InstallLocation".
    bool installDirFromRegistry = false;
    bool hasArguments = false;
};

// `arguments` without the program name.
RoutewiseCommandLine ParseRoutewiseCommandLine(const QStringList& arguments);

// A run without a mode switch first, or with an argument the program does not know: the one
// line of usage for standard error; empty when the command line is in order.
QString commandLineUsageLine(const QStringList& arguments);

// "--help" or "--version" among the arguments: the text to print, else empty.
QString commandLineInfoText(const QStringList& arguments);
