#pragma once

#include "messages/roundedtooltip.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

// Gives one window's controls rounded tooltips at most `maximumWidth` wide. Once a tooltip is up,
// moving to the next control shows that one's tooltip at once.
class RoundedToolTips final : public QObject {
    Q_OBJECT

public:
    RoundedToolTips(QWidget* window, int maximumWidth);

    RoundedToolTip* tip() { return &m_tip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongs(QObject* watched) const;
    void showFor(QWidget* control, const QPoint& globalPosition);

    QPointer<QWidget> m_window;
    RoundedToolTip m_tip;
    QPointer<QWidget> m_shownFor;
    QTimer m_leaveTimer;
};
