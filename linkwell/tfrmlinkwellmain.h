#pragma once

#include "linkwell/mainwindowcontrols.h"
#include "linkwell/routerreading.h"
#include "linkwell/savesettings.h"

#include <QWidget>

class LinkwellMessages;
class RouterSession;
class SaveProgress;
class TfrmAdvanceSettings;
struct LinkwellPc;
struct LinkwellState;

// The main window: the router's Internet and site accounts, the local range and, hidden, the
// remote sites. Save writes them all and moves this PC into the new range; Cancel re-enables
// both links. Either ends the program (finished()).
class TfrmLinkwellMain final : public QWidget, public MainWindowControls {
    Q_OBJECT

public:
    static constexpr int kNormalHeight = 388;
    static constexpr int kExpandedHeight = 528;
    // The window heights above are the frame's; the title bar takes this much of them.
    static constexpr int kTitleBarHeight = 13;

    TfrmLinkwellMain(RouterSession& session, SaveProgress& progress, LinkwellMessages& messages,
                     LinkwellPc& pc, TfrmAdvanceSettings& advanceSettings, LinkwellState& state,
                     QWidget* parent = nullptr);
    ~TfrmLinkwellMain() override;

    // The router's reading; runs once the window is on the screen.
    void FormShow();
    int RouteCount() const { return m_routeCount; }
    QString DhcpRangeStart() const { return m_dhcpRangeStart; }
    QString DhcpRangeEnd() const { return m_dhcpRangeEnd; }
    // Reading or saving: the window does not close meanwhile.
    bool isSaving() const { return m_saving; }

signals:
    // The program is to end: after a save, Cancel, or a save with nothing to write.
    void finished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void showInspection(const RouterInspection& seen);
    void cbActivateInternetAccontConfigClick();
    void cbVPNClick();
    bool editVPNLanIPKeyPress(QKeyEvent* event);
    void btnAddSiteIPClick();
    void btnDeleteSiteIPClick();
    void btnAdvanceSettingsClick();
    void btnSaveSetingsClick();
    void btnCancelClick();
    void enableBothLinks();
    void saveInternetOnly();
    bool siteFieldsComplete();
    bool valuesArePlainOrTold(bool siteFields);
    bool localRangeReadableOrTold();
    bool internetAccountGivenOrTold();
    bool dhcpRangeFitsOrTold();
    void setButtonsEnabled(bool enabled);
    void inform(const QString& text, QWidget* focus);
    SaveSettings settings() const;
    void end();

    RouterSession& m_session;
    SaveProgress& m_progress;
    LinkwellMessages& m_messages;
    LinkwellPc& m_pc;
    TfrmAdvanceSettings& m_advanceSettings;
    LinkwellState& m_state;
    int m_routeCount = 0;
    QString m_dhcpRangeStart;
    QString m_dhcpRangeEnd;
    bool m_shown = false;
    bool m_saving = false;
    bool m_ended = false;
    // The window manager asked to close while the window was busy: Cancel once it is not.
    bool m_closeAsked = false;
};
