#include "feedback/feedbackpage.h"

#include "feedback/formstyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* scaleLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("scale"));
    return label;
}

} // namespace

FeedbackPage::FeedbackPage(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("User_Feedbak"));
    heading = makeBandHeading("heading", this);

    auto* commentsLabel = new QLabel(QStringLiteral("User Comments (Optional)"), this);
    memoComments = new QPlainTextEdit(this);
    // Tab leaves the box for the next control, as in every other field.
    memoComments->setTabChangesFocus(true);
    memoComments->setObjectName(QStringLiteral("memoComments"));
    commentsLabel->setBuddy(memoComments);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(26, 0, 26, 18);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addSpacing(14);
    layout->addWidget(buildQuestionRow());
    layout->addSpacing(4);
    layout->addWidget(buildRatingCard());
    layout->addSpacing(6);
    layout->addWidget(commentsLabel);
    layout->addWidget(memoComments, 1);
    QWidget* buttons = buildButtonRow();
    layout->addWidget(buttons);
    // The comment box is made first but stands, is read and is tabbed after the rating.
    for (QWidget* below :
         {static_cast<QWidget*>(commentsLabel), static_cast<QWidget*>(memoComments), buttons})
        below->raise();
    const QList<QRadioButton*> ratings = findChildren<QRadioButton*>();
    if (!ratings.isEmpty())
        QWidget::setTabOrder(ratings.last(), memoComments);
}

QWidget* FeedbackPage::buildQuestionRow() {
    auto* row = new QWidget(this);
    panNum = new QLabel(row);
    panNum->setObjectName(QStringLiteral("panNum"));
    panNum->setAlignment(Qt::AlignCenter);
    panNum->setFixedSize(30, 30);
    labQuestion = new QLabel(row);
    labQuestion->setObjectName(QStringLiteral("labQuestion"));
    labQuestion->setWordWrap(true);
    labQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labQuestion->setContentsMargins(0, 4, 0, 0);
    labQuestion->setMinimumHeight(44);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(panNum, 0, Qt::AlignTop);
    layout->addWidget(labQuestion, 1);
    return row;
}

QWidget* FeedbackPage::buildRatingCard() {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("ratingCard"));
    auto* group = new QButtonGroup(card);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(18, 10, 18, 10);
    layout->addWidget(scaleLabel(QStringLiteral("Easy"), card));
    layout->addStretch(1);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QRadioButton(QString::number(i + 1), card);
        button->setObjectName(QStringLiteral("rb%1").arg(i + 1));
        group->addButton(button, i + 1);
        ratingButtons[static_cast<size_t>(i)] = button;
        layout->addWidget(button);
        layout->addSpacing(i < 4 ? 18 : 0);
    }
    layout->addStretch(1);
    layout->addWidget(scaleLabel(QStringLiteral("Difficult"), card));
    return card;
}

QWidget* FeedbackPage::buildButtonRow() {
    labSending = makeStatusLabel("labSendingFeedback", this);
    btnNext = makePrimaryButton(QStringLiteral("Next"), "btnNext", this);
    btnCancel = makeButton(QStringLiteral("Cancel"), "btnCancel", this);
    return makeButtonRow(this, labSending, {btnNext, btnCancel});
}
