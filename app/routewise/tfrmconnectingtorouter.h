#pragma once

#include <QWidget>

class GradientBar;
class QLabel;

// The splash of the automatic logon: borderless, on top, centred, with a picture, a bold text
// and a moving bar.
class TfrmConnectingToRouter final : public QWidget {
    Q_OBJECT

public:
    explicit TfrmConnectingToRouter(QWidget* parent = nullptr);

    // While the keyring is read it may wait for the user to unlock it; the text says so.
    void setWaitingForKeyring(bool waiting);

    QLabel* image = nullptr;
    QLabel* labInfo = nullptr;
    GradientBar* bar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
