#pragma once

#include "router/commands/helphovercallbacks.h"
#include "router/commands/voipinfo.h"

#include <memory>

#include <QDialog>

namespace Ui {
class TfrmCustomVoIPSettings;
}

// The custom SIP dialog: a provider's registrar, ports, refresh time, realm and outbound proxy,
// typed by hand. OK and Cancel both just close it.
class TfrmCustomVoIPSettings final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCustomVoIPSettings(QWidget* parent = nullptr);
    ~TfrmCustomVoIPSettings() override;

    // In help-desk mode the caller shows each control's help topic while the pointer is on it.
    void setHelpHover(HelpHoverCallbacks hover);

    // The caption and the source's addresses and realm; the ports and the refresh time always
    // start at "5060", "3600" and "5060".
    void fill(const QString& caption, const TVoIPSetings& source);
    // The six fields as they stand.
    TVoIPSetings fields() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void btnOKClick();
    void btnCancelClick();
    void componentMouseEnter(QWidget* control);
    void componentMouseLeave(QWidget* control);
    void setUpControls();
    void fitHostNames();

    std::unique_ptr<Ui::TfrmCustomVoIPSettings> m_ui;
    HelpHoverCallbacks m_hover;
};

// Shows the dialog modally with `caption` and `source`, and puts the fields as they stand when
// it closes, whichever way, into the six SIP values of `result`.
void EditCustomSipSettings(const QString& caption, const TVoIPSetings& source, TVoIPSetings& result,
                           const HelpHoverCallbacks& hover = {}, QWidget* parent = nullptr);
