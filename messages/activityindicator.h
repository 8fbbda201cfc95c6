#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// A ring of dots that turns while it is shown: a sign of life beside a bar that may stand
// still for many seconds. Its turn follows the clock, so every repaint between the passes of
// a long operation shows it moved on.
class ActivityIndicator final : public QWidget {
    Q_OBJECT

public:
    explicit ActivityIndicator(QWidget* parent = nullptr);

    // The dot drawn brightest now, from 0 to kDots - 1.
    int leadingDot() const;

    static constexpr int kDots = 8;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
};
