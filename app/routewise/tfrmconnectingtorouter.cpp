#include "app/routewise/tfrmconnectingtorouter.h"

#include "app/routewise/gradientbar.h"
#include "messages/kitpalette.h"
#include "messages/readerroles.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int kClientWidth = 377;
constexpr int kClientHeight = 143;
constexpr int kPictureSize = 64;

QString connectingText() {
    return QStringLiteral("Establishing a connection with your router. This might take several "
                          "seconds.");
}

} // namespace

TfrmConnectingToRouter::TfrmConnectingToRouter(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmConnectingToRouter"));
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    UseKitPalette(this);
    exposeAsFrame(this);

    image = new QLabel(this);
    image->setObjectName(QStringLiteral("image"));
    keepFromReaders(image);
    image->setGeometry(16, 20, kPictureSize, kPictureSize);
    image->setAlignment(Qt::AlignCenter);

    labInfo = new QLabel(connectingText(), this);
    labInfo->setObjectName(QStringLiteral("labInfo"));
    labInfo->setGeometry(96, 20, kClientWidth - 112, kPictureSize);
    labInfo->setWordWrap(true);
    QFont bold = labInfo->font();
    bold.setBold(true);
    labInfo->setFont(bold);

    bar = new GradientBar(this);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setGeometry(16, 104, kClientWidth - 32, 18);
}

void TfrmConnectingToRouter::setWaitingForKeyring(bool waiting) {
    labInfo->setText(waiting ? QStringLiteral("Waiting for the desktop keyring, which holds the "
                                              "router's password. It may ask you to unlock it.")
                             : connectingText());
}

void TfrmConnectingToRouter::showEvent(QShowEvent* event) {
    // The program's icon, as the operator's kit gives it.
    image->setPixmap(QGuiApplication::windowIcon().pixmap(kPictureSize, kPictureSize));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}

void TfrmConnectingToRouter::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0x1f, 0x3a, 0x68));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
