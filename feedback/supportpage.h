#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Page "User_Support" of the feedback form: a free message to the support desk.
class SupportPage final : public QWidget {
    Q_OBJECT

public:
    explicit SupportPage(QWidget* parent = nullptr);

    QLabel* supportHeading;
    QLineEdit* editName;
    QLineEdit* editEMail;
    QLineEdit* editSubject;
    QPlainTextEdit* memoSupportMessage;
    QLabel* labSending;
    QPushButton* btnSend;
    QPushButton* Cancel;

private:
    QWidget* buildFields();
    QWidget* buildButtonRow();
};
