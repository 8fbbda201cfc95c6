#include "messages/tfrmprogress.h"

#include "messages/activityindicator.h"
#include "messages/kitpalette.h"
#include "messages/readerroles.h"
#include "messages/windowparent.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>

namespace {

constexpr qreal kCornerRadius = 8;
// How long a show may take to have its window on the screen before the operation goes on.
constexpr int kExposeMs = 50;

QPainterPath panelShape(const QRect& rect) {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), kCornerRadius, kCornerRadius);
    return path;
}

} // namespace

TfrmProgress::TfrmProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmProgress"));
    setAttribute(Qt::WA_QuitOnClose, false);
    UseKitPalette(this);
    exposeAsFrame(this);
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
    ProgressBar1->setGeometry(8, 40, 266, 22);
    ProgressBar1->setRange(0, 500);
    ProgressBar1->setTextVisible(false);

    m_activity = new ActivityIndicator(this);
    m_activity->setGeometry(280, 40, 22, 22);
}

void TfrmProgress::show(const QString& text, int maximum) {
    labInfo->setText(text);
    ProgressBar1->setMaximum(qMax(maximum, 1));
    FormShow();
    FloatOverOpenWindow(this);
    QWidget::show();
    raise();
    paintAtOnce();
}

// The operation sleeps next: the window must be on the screen and drawn before it does, or
// it shows nothing until the first pass.
void TfrmProgress::paintAtOnce() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kExposeMs);
    repaint();
}

void TfrmProgress::setPosition(int position) {
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), position, ProgressBar1->maximum()));
    m_activity->update();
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
    // A popup over its window (see FloatOverOpenWindow) keeps the place it was given there.
    if (windowType() == Qt::ToolTip)
        return;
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
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(0x4E, 0x6F, 0x99), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(panelShape(rect().adjusted(0, 0, -1, -1)).translated(0.5, 0.5));
}

void TfrmProgress::resizeEvent(QResizeEvent* event) {
    setMask(QRegion(panelShape(rect()).toFillPolygon().toPolygon()));
    QWidget::resizeEvent(event);
}
