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

// A wizard run of the demo kit against the simulator for the router pages' steps. The closing
// sequence's browser, questionnaire and program end are recorded instead of done.
class WizardStepsFixture {
public:
    WizardStepsFixture();

    bool startRouter(const QJsonObject& state = {}) { return base.startRouter(state); }
    void setIni(const QString& section, const QString& key, const QString& value) {
        base.setIni(section, key, value);
    }
    // Starts "/WIZZARD"; null when the wizard did not come up.
    TfrmWizzard* startWizard();
    // Logs on as the diagnosis does, for a page opened without it.
    bool logOn();
    // Opens the page `name` as Next would and forgets what its entry sent.
    void openPage(const QString& name);

    ScriptedPresenter& presenter() { return base.run.presenter; }
    RecordingPacer& pacer() { return base.run.pacer; }
    // Lines the router received since the last mark.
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
