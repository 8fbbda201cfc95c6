#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// The look the help-desk companion windows share: a navy title bar with a white bold caption.
inline const QColor kCompanionNavy(0x00, 0x00, 0x80);
inline const QColor kCompanionLine(0x40, 0x40, 0x60);

QWidget* MakeCompanionTitle(QWidget* parent, const char* panelName, const char* labelName,
                            const QString& caption, QLabel** label);

// Flags of a borderless companion window that stays on top and does not keep the program alive.
void MakeCompanionWindow(QWidget* window, const char* name, const QSize& size);
