#pragma once

#include <functional>

#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class Pinger;
class QPushButton;
struct UtilityPanel;

// Page 7 of the utility window, "utilInternet_Pint_Test": four pings from this PC to a typed
// address with the replies and statistics, and the way to the support form.
class PingTestPage final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPageIndex = 7;

    PingTestPage(UtilityPanel& panel, QWidget* parent = nullptr);

    // Called when no ICMP handle can be opened: the program is to end with this exit code.
    void setEndProgram(std::function<void(int exitCode)> endProgram) {
        m_endProgram = std::move(endProgram);
    }
    // Opens the ICMP handle of one test; by default the pinger's own choice of handle.
    void setOpenHandle(std::function<bool(Pinger&)> open) { m_openHandle = std::move(open); }
    // The support form; by default the feedback form in its support mode, modal.
    void setOpenSupportForm(std::function<void()> open) { m_openSupportForm = std::move(open); }

    void enterPage();
    void btnStartPingTestClick();
    // True when the key starts the test (Enter).
    bool editPingAddressKeyPress(const QKeyEvent* event);
    void btnRequestSupportClick();

    QPushButton* btnRequestSupport = nullptr;
    QPushButton* btnCustomerFeedback = nullptr;
    QLabel* labKalvorSupportLine = nullptr;
    QLabel* labRouterSupportLine = nullptr;
    QLineEdit* editPingAddress = nullptr;
    QPushButton* btnStartPingTest = nullptr;
    QPlainTextEdit* memoResults = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSupportStrip();
    QWidget* buildPingArea();
    void addResultLine(const QString& line);

    UtilityPanel& m_panel;
    std::function<void(int exitCode)> m_endProgram;
    std::function<void()> m_openSupportForm;
    std::function<bool(Pinger&)> m_openHandle;
    bool m_pinging = false;
};
