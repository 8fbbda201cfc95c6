#pragma once

#include <initializer_list>

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The look the feedback windows share.
QFont feedbackFormFont();
QString feedbackStyleSheet();

// The button that moves the user on (Next, Send, OK) stands out from the others.
void makePrimaryButton(QPushButton* button);

// A named button, and the primary one of a window.
QPushButton* makeButton(const QString& text, const char* objectName, QWidget* parent);
QPushButton* makePrimaryButton(const QString& text, const char* objectName, QWidget* parent);

// The line that says a send is under way.
QLabel* makeStatusLabel(const char* objectName, QWidget* parent);

// The foot of a page: the status line, if any, on the left, the buttons on the right.
QWidget* makeButtonRow(QWidget* parent, QLabel* status,
                       std::initializer_list<QPushButton*> buttons);

// A page's heading, in white on the background's band.
QLabel* makeBandHeading(const char* objectName, QWidget* parent);
