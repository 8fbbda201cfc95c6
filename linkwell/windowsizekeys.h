#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The hidden keys of the main window: Left Shift with F5 shows the window's lower part, Left
// Shift with F4 hides it again. Watches the whole application's keys.
class WindowSizeKeys final : public QObject {
    Q_OBJECT

public:
    WindowSizeKeys(QWidget* window, int normalHeight, int expandedHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    int m_normalHeight;
    int m_expandedHeight;
    bool m_leftShiftDown = false;
};
