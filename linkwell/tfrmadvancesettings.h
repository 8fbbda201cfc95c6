#pragma once

#include <QDialog>

class LinkwellMessages;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The DHCP range of the new LAN and the switch that turns the router's DHCP server off. Made
// once; keeps its box between openings. Closes only through OK.
class TfrmAdvanceSettings final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAdvanceSettings(LinkwellMessages& messages, QWidget* parent = nullptr);

    // Before it opens: the range's prefix ("10.0.0.") and the last octets to edit.
    void prepare(const QString& prefix, const QString& DhcpRangeStart, const QString& DhcpRangeEnd);
    // Checked means the DHCP server is to be disabled.
    bool dhcpToBeDisabled() const;
    void setDhcpToBeDisabled(bool disabled);
    QString DhcpRangeStart() const { return m_rangeStart; }
    QString DhcpRangeEnd() const { return m_rangeEnd; }

    QCheckBox* chDHCPCustom = nullptr;
    QLabel* labStart = nullptr;
    QLabel* labEnd = nullptr;
    QLineEdit* editStart = nullptr;
    QLineEdit* editEnd = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void addRangeLine(const QString& caption, int top, QLabel*& prefix, QLineEdit*& edit);
    void chDHCPCustomClick();
    void btnOKClick();

    LinkwellMessages& m_messages;
    QString m_rangeStart;
    QString m_rangeEnd;
    bool m_closing = false;
};
