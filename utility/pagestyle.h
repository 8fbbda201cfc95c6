#pragma once

#include <QString>

class QBoxLayout;
class QFormLayout;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

// The look the utility window's pages share: the item's menu picture on the left, a bold
// heading, rows of labelled fields, and the page's action button at the foot on the right.

// Lays `page` out with a column for its menu picture ("imagePage", filled by the window) and
// returns the column beside it.
QBoxLayout* makePageColumns(QWidget* page);

QLabel* makePageHeading(const QString& text, QWidget* parent);
QLabel* makeNote(const QString& text, QWidget* parent);
QFormLayout* makeFieldRows();
// Ties the label of the row holding `field` to `box`, so a screen reader names the box by it.
void tieRowLabel(QFormLayout* rows, QLayout* field, QWidget* box);
QPushButton* makePageButton(const QString& text, const char* objectName, QWidget* parent);
// Puts `button` at the foot of `column`, on the right.
void addFootButton(QBoxLayout* column, QPushButton* button);

// A child with its object name set, as the tests and the hover help find it.
template <typename Control, typename... Arguments>
Control* makeNamed(const char* objectName, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QString::fromLatin1(objectName));
    return control;
}
