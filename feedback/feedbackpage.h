#pragma once

#include <array>

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Page "User_Feedbak" of the feedback form: one question at a time, its rating from 1 to
// 5 and an optional comment. The form drives the controls.
class FeedbackPage final : public QWidget {
    Q_OBJECT

public:
    explicit FeedbackPage(QWidget* parent = nullptr);

    QLabel* heading;
    QLabel* panNum;
    QLabel* labQuestion;
    std::array<QRadioButton*, 5> ratingButtons; // rb1 to rb5
    QPlainTextEdit* memoComments;
    QLabel* labSending;
    QPushButton* btnNext;
    QPushButton* btnCancel;

private:
    QWidget* buildQuestionRow();
    QWidget* buildRatingCard();
    QWidget* buildButtonRow();
};
