#include "messages/companionchrome.h"

#include "messages/kitpalette.h"
#include "messages/readerroles.h"

#include <QLabel>
#include <QWidget>

QWidget* MakeCompanionTitle(QWidget* parent, const char* panelName, const char* labelName,
                            const QString& caption, QLabel** label) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(panelName));
    panel->setAutoFillBackground(true);
    QPalette navy = panel->palette();
    navy.setColor(QPalette::Window, kCompanionNavy);
    navy.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(navy);

    *label = new QLabel(caption, panel);
    (*label)->setObjectName(QLatin1String(labelName));
    (*label)->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(12);
    font.setBold(true);
    (*label)->setFont(font);
    return panel;
}

void MakeCompanionWindow(QWidget* window, const char* name, const QSize& size) {
    window->setObjectName(QLatin1String(name));
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setAutoFillBackground(true);
    UseKitPalette(window);
    exposeAsFrame(window);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    window->setFont(font);
    window->resize(size);
}
