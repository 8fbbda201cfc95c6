#include "app/discstart/launcherstyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr qreal kHintRadius = 6.0;
constexpr int kHintPadding = 4;

QPainterPath hintShape(const QRect& rect) {
    QPainterPath path;
    path.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kHintRadius, kHintRadius);
    return path;
}

bool isHintWindow(const QWidget* widget) {
    return widget != nullptr && widget->inherits("QTipLabel");
}

} // namespace

int LauncherStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay)
        return kHintWakeUpMs;
    if (hint == SH_ToolTip_Mask && option != nullptr) {
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData)) {
            mask->region = QRegion(hintShape(option->rect).toFillPolygon().toPolygon());
            return 1;
        }
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void LauncherStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelTipLabel) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(option->palette.color(QPalette::ToolTipText));
    painter->setBrush(option->palette.color(QPalette::ToolTipBase));
    painter->drawPath(hintShape(option->rect));
    painter->restore();
}

void LauncherStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (!isHintWindow(widget))
        return;
    widget->setMaximumWidth(kHintMaxWidth);
    // A hint lies over the entries: a click on it belongs to what is beneath.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int LauncherStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    if (metric == PM_ToolTipLabelFrameWidth)
        return kHintPadding;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void LauncherStyle::polish(QApplication* application) {
    QProxyStyle::polish(application);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xea));
    hints.setColor(QPalette::ToolTipText, QColor(0x23, 0x34, 0x3b));
    QToolTip::setPalette(hints);
}
