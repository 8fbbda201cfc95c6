#pragma once

#include "pc/profileprefs.h"
#include "tests/utility/panelfixture.h"

#include <functional>

#include <QList>
#include <QStringList>

class TfrmWizzard;

// The scripted presenter with a look at each catalogue message as it is shown, while the page
// that shows it is still the current one (a successful step moves on right after its message).
class WatchedPresenter final : public MessagePresenter {
public:
    explicit WatchedPresenter(ScriptedPresenter& answers)
        : m_answers(answers) {}

    std::function<void(int number)> onMessage;

    MessageAnswer showAppMessage(int number) override;
    void showWhatsThisOfMessage(int number) override { m_answers.showWhatsThisOfMessage(number); }
    bool askRetryCancel(const QString& text) override { return m_answers.askRetryCancel(text); }
    void showSystemMessage(const QString& caption, const QString& text) override {
        m_answers.showSystemMessage(caption, text);
    }
    bool askSystemYesNo(const QString& caption, const QString& text) override {
        return m_answers.askSystemYesNo(caption, text);
    }

private:
    ScriptedPresenter& m_answers;
};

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
    // The same, with the window active, as focus events reach the boxes only there.
    TfrmWizzard* startActiveWizard();
    // Logs on to the simulator as the diagnosis does, keeping its result for the steps after.
    bool logOn();
    // Opens the page `name` as Next would and forgets what its entry sent, showed and waited.
    void openPage(const QString& name);

    ScriptedPresenter& presenter() { return base.run.presenter; }
    RecordingPacer& pacer() { return base.run.pacer; }
    RecordingProgress& progress() { return base.run.progress; }
    ScriptedNetworkBackend& network() { return base.run.network; }
    // Lines the router received since the last mark (the start, a logon, an opened page).
    QStringList routerLines() const;
    void markRouterLines();

    PanelFixture base;
    WatchedPresenter watched{base.run.presenter};
    TfrmWizzard* wizard = nullptr;
    QList<int> programEnds;
    QStringList browserPages;
    // What the next start-page writes give; Written once it is empty.
    QList<ProfileWriteResult> browserResults;
    int questionnaires = 0;

private:
    qsizetype m_mark = 0;
};
