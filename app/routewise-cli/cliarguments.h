#pragma once

#include "app/routewise-cli/wirelesschanges.h"

#include <QString>
#include <QStringList>

enum class CliCommand {
    Help,
    Version,
    Logon,
    IspShow,
    IspSet,
    WirelessShow,
    WirelessSet,
    VoipShow,
    AdminPasswordSet,
    Diagnose,
    Ping,
    Save,
    Restart,
    KitCheck,
    KitPreview,
};

// One run of routewise-cli as its command line asks for it.
struct CliRequest {
    CliCommand command = CliCommand::Help;
    QString routerAddress; // empty: the kit's RouterIP
    QString kitDir;        // empty: the current folder
    QString passwordFile;  // empty: ROUTEWISE_PASSWORD, else the factory default
    bool json = false;
    bool showSecrets = false;
    bool fast = false; // --fast: every router wait ends once the router has answered

    QString account;          // isp set
    QString endpoint;         // voip show: "1" or "2"
    QString host;             // ping
    QString checkedKitDir;    // kit check, kit preview
    QString previewDir;       // kit preview: where its pictures go
    bool previewDark = false; // kit preview --dark
    WirelessChanges wireless;

    // The command reads a secret from standard input before it logs on.
    bool readsStandardInput() const;
};

struct CliParse {
    CliRequest request;
    QString error; // empty when the command line is usable

    bool ok() const { return error.isEmpty(); }
};

// `arguments` without the program's name. Values that would travel to the router are refused
// here when they hold a control character, so that nothing at all is sent for them.
CliParse parseCliArguments(const QStringList& arguments);
