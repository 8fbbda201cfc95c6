#include "messages/tfrmprogress.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

TfrmProgress::TfrmProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmProgress"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setFixedSize(310, 84);

    labInfo = new QLabel(this);
    labInfo->setObjectName(QStringLiteral("labInfo"));
    labInfo->setTextFormat(Qt::PlainText);
    QFont bold = font;
    bold.setBold(true);
    labInfo->setFont(bold);
    labInfo->setGeometry(8, 16, 294, 18);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 40, 289, 22);
    ProgressBar1->setRange(0, 500);
    ProgressBar1->setTextVisible(false);
}

void TfrmProgress::show(const QString& text, int maximum) {
    labInfo->setText(text);
    ProgressBar1->setMaximum(qMax(maximum, 1));
    FormShow();
    QWidget::show();
    raise();
}

void TfrmProgress::setPosition(int position) {
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), position, ProgressBar1->maximum()));
}

int TfrmProgress::position() const {
    return ProgressBar1->value();
}

void TfrmProgress::advance() {
    setPosition(position() + 1);
}

void TfrmProgress::close() {
    QWidget::close();
}

// The bar starts empty whatever a previous caller left, also when the window is still open.
void TfrmProgress::FormShow() {
    ProgressBar1->setValue(0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
}

void TfrmProgress::showEvent(QShowEvent* event) {
    FormShow();
    QWidget::showEvent(event);
}

void TfrmProgress::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x4E, 0x6F, 0x99), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
