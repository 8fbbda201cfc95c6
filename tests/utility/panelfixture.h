#pragma once

#include "sim/simthread.h"
#include "tests/startup/runfixture.h"

#include <memory>

#include <QJsonObject>
#include <QStringList>

class TfrmMain;

// A utility run of Routewise on a copy of the demo kit against the simulator on its own thread:
// the logon dialog is answered with the factory password, and the Internet checks point at
// loopback. Each test makes a fresh one.
class PanelFixture {
public:
    PanelFixture();

    // Starts the simulator with `state` over the factory state.
    bool startRouter(const QJsonObject& state = {});
    // Starts the run with `mode` and logs on; null when the utility window did not come up.
    TfrmMain* startPanel(const QString& mode = QStringLiteral("/UTIL"));

    // Sets `key` of [section] in the kit's setup.ini, adding the key (or the section) if needed.
    void setIni(const QString& section, const QString& key, const QString& value);

    // The router answers nothing from now on. As nothing can come, the long runs of one wait
    // that follow are recorded without being slept through.
    void silenceRouter();

    // What the router received since the panel came up (the logon is left out).
    QStringList commandsSinceLogon() const;
    // Closes the window and returns what the router received from then on.
    QStringList closeAndCollect();

    RunFixture run;
    SimThread sim;
    std::unique_ptr<RoutewiseRun> routewise;
    TfrmMain* form = nullptr;
    // The exit codes the window ended the program with.
    QList<int> programEnds;

private:
    qsizetype m_logonLines = 0;
};

// A state patch for the simulator that sets one value by its path.
QJsonObject simPatch(const QString& path, const QJsonValue& value);
