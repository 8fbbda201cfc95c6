/*
 * Builds the pieces that give the utility pages one look, each builder returning the widget or
 * layout it made so that the caller can fill it. Widgets belong to the parent passed in, while the
 * rows from makeFieldRows have no owner until the caller adds them to a layout or widget.
 * addFootButton comes last for a column, since it ends the column with a stretch and the button's
 * row.
 */
#include "utility/pagestyle.h"

#include "messages/readerroles.h"

#include <algorithm>

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kPictureColumnWidth = 128;
const QColor kHeadingColour(0x1f, 0x3a, 0x68);

} // namespace

QBoxLayout* makePageColumns(QWidget* page) {
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(10, 18, 18, 14);
    columns->setSpacing(12);
    // TfrmMain::showMenuPictures finds this label by its object name, so the name must stay the
    // same in both places.
    auto* picture = makeNamed<QLabel>("imagePage", page);
    picture->setFixedWidth(kPictureColumnWidth);
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The menu item's picture again, beside its page's heading.
    keepFromReaders(picture);
    // The window puts the item's menu picture here once the pictures are loaded.
    columns->addWidget(picture);
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    columns->addLayout(column, 1);
    return column;
}

QLabel* makePageHeading(const QString& text, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    QFont font = heading->font();
    font.setPointSize(11);
    font.setBold(true);
    heading->setFont(font);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, kHeadingColour);
    heading->setPalette(palette);
    return heading;
}

QLabel* makeNote(const QString& text, QWidget* parent) {
    auto* note = new QLabel(text, parent);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, QColor(0x5a, 0x64, 0x70));
    note->setPalette(palette);
    return note;
}

QFormLayout* makeFieldRows() {
    auto* rows = new QFormLayout;
    rows->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    rows->setHorizontalSpacing(10);
    rows->setVerticalSpacing(8);
    return rows;
}

QPushButton* makePageButton(const QString& text, const char* objectName, QWidget* parent) {
    auto* button = makeNamed<QPushButton>(objectName, text, parent);
    button->setCursor(Qt::PointingHandCursor);
    // Return starts a focused button too, as in the program's dialogs.
    button->setAutoDefault(true);
    // The hint depends on the text, which is already set here. A hint of 70 gives 86, so the floor
    // of 96 holds; a hint of 100 gives 116.
    button->setMinimumSize(std::max(96, button->sizeHint().width() + 16), 27);
    return button;
}

void addFootButton(QBoxLayout* column, QPushButton* button) {
    column->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button);
    column->addLayout(row);
}

void tieRowLabel(QFormLayout* rows, QLayout* field, QWidget* box) {
    // A row without a label, or a field that is not in `rows`, gives null here and the call does
    // nothing.
    if (auto* label = qobject_cast<QLabel*>(rows->labelForField(field)))
        label->setBuddy(box);
}
