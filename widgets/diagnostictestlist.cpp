/*
 * Paints a column of text lines, each beside the picture its state number selects, with the states
 * held in a list parallel to the lines. Setters store their values and schedule a repaint, and
 * paintEvent works out each position afresh from the row height and the column offsets. A changed
 * state is also announced to screen readers, through the exposure the constructor sets up.
 */
#include "widgets/diagnostictestlist.h"

#include "widgets/testrowsaccessible.h"

#include <QPainter>
#include <QStyle>

namespace {

// Equal to TestRowState::NotTested, and an index into the pictures.
constexpr int kNotTested = 2;
constexpr int kPictureSize = 32;

} // namespace

DiagnosticTestList::DiagnosticTestList(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("runTestList"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    exposeTestRows(this);
}

void DiagnosticTestList::setPictures(const QList<QPixmap>& pictures) {
    m_pictures = pictures;
    update();
}

void DiagnosticTestList::setLines(const QStringList& lines) {
    m_lines = lines;
    // Kept as long as m_lines: paintEvent reads m_states.at(i) for each line, and at() has no
    // fallback.
    m_states = QList<int>(lines.size(), kNotTested);
    update();
}

void DiagnosticTestList::setRowHeight(int rowHeight) {
    m_rowHeight = rowHeight;
    update();
}

void DiagnosticTestList::setColumns(int pictureLeft, int textLeft, bool textByPicture) {
    m_pictureLeft = pictureLeft;
    m_textLeft = textLeft;
    m_textByPicture = textByPicture;
    update();
}

void DiagnosticTestList::setLineState(int index, int state) {
    if (index < 0 || index >= m_states.size())
        return;
    m_states[index] = state;
    update();
    // After the state is stored, since the announcement reads it back through lineState.
    announceTestRow(this, index);
}

void DiagnosticTestList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int textHeight = fontMetrics().height();
    for (int i = 0; i < m_lines.size(); ++i) {
        const int top = i * m_rowHeight;
        const QPixmap picture = m_pictures.value(m_states.at(i));
        // Columns are given left to right; right to left they stand from the right edge.
        const QRect place(m_pictureLeft, top + 2, kPictureSize, kPictureSize);
        if (!picture.isNull())
            painter.drawPixmap(QStyle::visualRect(layoutDirection(), rect(), place), picture);
        // With rows 40 apart, row 2 has its top at 80 and its picture at 82; text by picture is
        // centred in that same 32-pixel band.
        const QRect text = m_textByPicture
                               ? QRect(m_textLeft, top + 2, width() - m_textLeft, kPictureSize)
                               : QRect(m_textLeft, top, width() - m_textLeft, textHeight);
        painter.drawText(QStyle::visualRect(layoutDirection(), rect(), text),
                         QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) |
                             Qt::AlignVCenter,
                         m_lines.at(i));
    }
}
