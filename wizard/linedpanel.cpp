/*
 * Paints only the line, from x 0 to width() - 1, so the rest of the bar shows its parent.
 */
#include "wizard/linedpanel.h"

#include <QPainter>

namespace {

const QColor kLine(0xa0, 0xa8, 0xb8);

} // namespace

LinedPanel::LinedPanel(Edge edge, QWidget* parent)
    : QWidget(parent)
    , m_edge(edge) {}

void LinedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(kLine);
    const int y = m_edge == Edge::Top ? 0 : height() - 1;
    painter.drawLine(0, y, width() - 1, y);
}
