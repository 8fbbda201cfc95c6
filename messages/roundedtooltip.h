#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// A tooltip drawn as a rounded box no wider than its limit; it hides itself after a while.
class RoundedToolTip final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHideAfterMs = 15000;

    explicit RoundedToolTip(int maximumWidth, QWidget* parent = nullptr);

    void showText(const QPoint& globalPosition, const QString& text);
    QString text() const;
    int hideInterval() const { return m_hideTimer.interval(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label = nullptr;
    int m_maximumWidth;
    QTimer m_hideTimer;
};
