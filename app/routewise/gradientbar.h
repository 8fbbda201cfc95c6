#pragma once

#include <QWidget>

class QTimer;

// A bar with a band of colour that sweeps across it, repainted every 30 ms while shown, to say
// that something is going on for an unknown time.
class GradientBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 30;

    explicit GradientBar(QWidget* parent = nullptr);

    int phase() const { return m_phase; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void step();

    QTimer* m_timer = nullptr;
    int m_phase = 40;
};
