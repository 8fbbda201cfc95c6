#pragma once

#include "pc/profileprefs.h"
#include "tests/utility/panelfixture.h"

#include <QList>
#include <QStringList>

class TfrmWizzard;

// A wizard run of Routewise on a copy of the demo kit, with the test forms of every seam. The
// router is the simulator on its own thread once startRouter() ran; before that RouterIP is a
// port that refuses connections. The closing sequence's browser, questionnaire and program end
// are recorded instead of done.
class WizardFixture {
public:
    WizardFixture();

    bool startRouter(const QJsonObject& state = {}) { return base.startRouter(state); }
    void setIni(const QString& section, const QString& key, const QString& value) {
        base.setIni(section, key, value);
    }
    // Makes only these step pages Enabled (the others "False").
    void enableOnly(const QStringList& pages);
    // Starts "/WIZZARD"; null when the wizard did not come up.
    TfrmWizzard* startWizard();
    // Logs on to the simulator as the diagnosis would.
    bool logOn();

    ScriptedPresenter& presenter() { return base.run.presenter; }
    RecordingPacer& pacer() { return base.run.pacer; }
    RecordingProgress& progress() { return base.run.progress; }
    ScriptedNetworkBackend& network() { return base.run.network; }
    // Lines the router received since the wizard came up.
    QStringList routerLines() const { return base.sim.transcript().mid(m_startLines); }

    PanelFixture base;
    TfrmWizzard* wizard = nullptr;
    QList<int> programEnds;
    QStringList browserPages;
    // What the next start-page writes give; Written once it is empty.
    QList<ProfileWriteResult> browserResults;
    int questionnaires = 0;

private:
    qsizetype m_startLines = 0;
};
