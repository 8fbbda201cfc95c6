#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// What the feedback form shows instead of a questionnaire without questions.
class NoticePage final : public QWidget {
    Q_OBJECT

public:
    explicit NoticePage(QWidget* parent = nullptr);

    QLabel* noticeHeading;
    QPushButton* btnClose;
};
