#pragma once

#include <QWidget>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct TWirelessInfo;
struct UtilityPanel;
class WifiQrCode;

// Page 4 of the utility window, "utilWirlessSettings": the access point switch, the network
// name and channel, and WPA security with its key. The controls edit the run's
// WirelessSettings record directly; the submit sends it as edited and restarts the router
// when the window closes.
class WirelessSettingsPage final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPageIndex = 4;
    static constexpr int kPictureSlot = 3;

    WirelessSettingsPage(UtilityPanel& panel, QWidget* parent = nullptr);

    void enterPage();
    void btnSubmitWIFIClick();
    void rbEnableWIFIClick();
    void rbDisableWIFIClick();
    void rbEnableSecutiryClick();
    void rbDisableSecutiryClick();
    void editSSIDChange();
    void editSecurityKeyChange();
    void cbChannelsChange();
    // True when the typed key is dropped.
    bool editSSIDKeyPress(const QKeyEvent* event) const;

    QRadioButton* rbEnableWIFI = nullptr;
    QRadioButton* rbDisableWIFI = nullptr;
    QLineEdit* editSSID = nullptr;
    QComboBox* cbChannels = nullptr;
    QRadioButton* rbEnableSecutiry = nullptr;
    QRadioButton* rbDisableSecutiry = nullptr;
    QLineEdit* editSecurityKey = nullptr;
    QPushButton* btnSubmitWIFI = nullptr;
    WifiQrCode* qrCode = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* makeRadioPair(QRadioButton* enable, QRadioButton* disable);
    void connectControls();
    void showRecord();
    void applyEnableRules();
    bool validate();
    TWirelessInfo& settings();
    void holdQrCode();

    UtilityPanel& m_panel;
};
