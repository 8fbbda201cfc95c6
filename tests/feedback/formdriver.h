#pragma once

#include "feedback/usercontactinfo.h"

#include <QString>
#include <QWidget>

class QPushButton;

// Drives the feedback forms as a user would, by their controls' names.

template <typename T> T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

QPushButton* button(QWidget* parent, const char* name);

// The objectName of the form's current page.
QString currentPage(QWidget* form);

// Which of rb1 to rb5 are checked.
QList<bool> checkedRatings(QWidget* form);

// Clicks the rating (none for 0) and types the comment of the current question.
void answerQuestion(QWidget* form, int rating, const QString& comment);

// Fills and confirms the contact dialog that the next Send opens; `seen` receives what
// the dialog showed when it opened.
void answerContactDialog(const ContactDetails& details, ContactDetails* seen = nullptr);

void fillSupportPage(QWidget* form);

// The contact details a test user gives.
ContactDetails adaContact();

QString sentText();
QString notSentText();
