#include "feedback/mainusercommunication.h"

#include "config/appcontext.h"
#include "feedback/feedbackdelivery.h"
#include "feedback/feedbackpage.h"
#include "feedback/feedbackreport.h"
#include "feedback/formbackground.h"
#include "feedback/formstyle.h"
#include "feedback/noticepage.h"
#include "feedback/smtprelay.h"
#include "feedback/supportpage.h"
#include "feedback/supportrequest.h"
#include "messages/kitpalette.h"
#include "platform/messagepresenter.h"
#include "platform/realpacer.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kQuestionnaireMode = QStringLiteral("/FEEDBACK_WIZ");
const QString kHelpDeskMode = QStringLiteral("/HELPDESK");
const QString kSend = QStringLiteral("Send");
const QString kSent = QStringLiteral("Your message was send successfully.");
// The line break a Linux message box shows.
const QString kNotSent = QStringLiteral("We were unable to send your message.\nPlease ensure that "
                                        "your PC is connected to the internet.");
const QString kSending = QStringLiteral("Sending your message...");

} // namespace

TfrmMainUserCommunication::TfrmMainUserCommunication(AppContext& context, const QString& mode,
                                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_context(context) {
    FormCreate();
    buildWindow();
    connectHandlers();
    openMode(mode);
}

TfrmMainUserCommunication::~TfrmMainUserCommunication() = default;

int TfrmMainUserCommunication::ShowUserCommunication() {
    return exec();
}

int ShowUserCommunication(AppContext& context, const QString& mode, QWidget* parent) {
    TfrmMainUserCommunication form(context, mode, parent);
    return form.ShowUserCommunication();
}

void TfrmMainUserCommunication::FormCreate() {
    m_questionnaireMode = false;
    m_helpDeskMode = false;
}

void TfrmMainUserCommunication::buildWindow() {
    setObjectName(QStringLiteral("TfrmMainUserCommunication"));
    setFont(feedbackFormFont());
    UseKitPalette(this);
    setStyleSheet(feedbackStyleSheet());
    setFixedSize(657, 450);

    auto* background = new FormBackground(true, this);
    m_notebook = new QStackedWidget(background);
    m_notebook->setObjectName(QStringLiteral("notebook"));
    m_feedback = new FeedbackPage(m_notebook);
    m_support = new SupportPage(m_notebook);
    m_notice = new NoticePage(m_notebook);
    m_notebook->addWidget(m_feedback);
    m_notebook->addWidget(m_support);
    m_notebook->addWidget(m_notice);

    auto* inner = new QVBoxLayout(background);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(m_notebook);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
}

void TfrmMainUserCommunication::connectHandlers() {
    const std::array handlers{
        &TfrmMainUserCommunication::rb1Click, &TfrmMainUserCommunication::rb2Click,
        &TfrmMainUserCommunication::rb3Click, &TfrmMainUserCommunication::rb4Click,
        &TfrmMainUserCommunication::rb5Click};
    for (size_t i = 0; i < handlers.size(); ++i)
        connect(m_feedback->ratingButtons[i], &QRadioButton::clicked, this, handlers[i]);
    connect(m_feedback->btnNext, &QPushButton::clicked, this,
            &TfrmMainUserCommunication::btnNextClick);
    connect(m_feedback->btnCancel, &QPushButton::clicked, this,
            &TfrmMainUserCommunication::btnCancelClick);
    connect(m_support->btnSend, &QPushButton::clicked, this,
            &TfrmMainUserCommunication::btnSendClick);
    connect(m_support->Cancel, &QPushButton::clicked, this,
            &TfrmMainUserCommunication::CancelClick);
    connect(m_notice->btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmMainUserCommunication::openMode(const QString& mode) {
    if (mode == kQuestionnaireMode)
        openQuestionnaire();
    else if (mode == kHelpDeskMode)
        openHelpDesk();
    else
        m_notebook->setCurrentWidget(m_notice);
}

void TfrmMainUserCommunication::openQuestionnaire() {
    m_notebook->setCurrentWidget(m_feedback);
    m_questionnaireMode = true;
    const SetupIni& ini = m_context.setupIni;
    const QString section = QStringLiteral("FEEDBACK_WIZ");
    setWindowTitle(ini.readString(section, QStringLiteral("FormHeading")));
    SupportAddress = ini.readString(section, QStringLiteral("SupportEmail"));
    m_feedback->heading->setText(ini.readString(section, QStringLiteral("SurveyHeading")));
    m_notice->noticeHeading->setText(windowTitle());
    LoadQuestions();
}

void TfrmMainUserCommunication::openHelpDesk() {
    m_notebook->setCurrentWidget(m_support);
    m_helpDeskMode = true;
    m_support->editName->clear();
    m_support->editEMail->clear();
    m_support->editSubject->clear();
    m_support->memoSupportMessage->clear();
    const SetupIni& ini = m_context.setupIni;
    const QString section = QStringLiteral("SUPPORT");
    setWindowTitle(ini.readString(section, QStringLiteral("FormHeading")));
    SupportAddress = ini.readString(section, QStringLiteral("SupportEmail"));
    m_support->supportHeading->setText(windowTitle());
    m_support->editName->setFocus();
}

// A survey without questions has nothing to ask: the form says so and offers Close.
void TfrmMainUserCommunication::LoadQuestions() {
    m_questions = readFeedbackQuestions(m_context.setupIni);
    if (m_questions.isEmpty()) {
        m_notebook->setCurrentWidget(m_notice);
        return;
    }
    CurrentQuestion = 0;
    showQuestion();
    if (CurrentQuestion == m_questions.size() - 1)
        m_feedback->btnNext->setText(kSend);
}

void TfrmMainUserCommunication::showQuestion() {
    const TFeedbacQuestions& question = m_questions.at(CurrentQuestion);
    m_feedback->panNum->setText(QString::number(question.questionNumber));
    m_feedback->labQuestion->setText(question.questionText);
}

void TfrmMainUserCommunication::rb1Click() {
    setRating(1);
}
void TfrmMainUserCommunication::rb2Click() {
    setRating(2);
}
void TfrmMainUserCommunication::rb3Click() {
    setRating(3);
}
void TfrmMainUserCommunication::rb4Click() {
    setRating(4);
}
void TfrmMainUserCommunication::rb5Click() {
    setRating(5);
}

void TfrmMainUserCommunication::setRating(int rating) {
    CurrentRating = rating;
}

int TfrmMainUserCommunication::checkedRating() const {
    for (size_t i = 0; i < m_feedback->ratingButtons.size(); ++i) {
        if (m_feedback->ratingButtons[i]->isChecked())
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void TfrmMainUserCommunication::btnNextClick() {
    if (m_questions.isEmpty())
        return;
    TFeedbacQuestions& question = m_questions[CurrentQuestion];
    // A rating chosen from the keyboard or an assistive tool checks its button without a click.
    CurrentRating = checkedRating();
    question.rating = CurrentRating;
    question.comment = m_feedback->memoComments->toPlainText();
    if (m_feedback->btnNext->text() == kSend) {
        {
            TfrmContactInfo contactInfo(*m_context.presenter, this);
            m_contact = contactInfo.AskContactInfo(m_contact);
        }
        SendFeedback();
        return;
    }
    ++CurrentQuestion;
    if (CurrentQuestion == m_questions.size() - 1)
        m_feedback->btnNext->setText(kSend);
    showQuestion();
    m_feedback->memoComments->clear();
    // An exclusive group keeps one button checked; let go of it to clear the choice.
    QButtonGroup* group = m_feedback->ratingButtons[0]->group();
    group->setExclusive(false);
    for (QRadioButton* button : m_feedback->ratingButtons)
        button->setChecked(false);
    group->setExclusive(true);
    CurrentRating = 0;
}

void TfrmMainUserCommunication::btnCancelClick() {
    close();
}

void TfrmMainUserCommunication::CancelClick() {
    close();
}

void TfrmMainUserCommunication::SendFeedback() {
    FeedbackReport report;
    report.ContactName = m_contact.ContactName;
    report.ContactEmail = m_contact.ContactEmail;
    report.MayContact = m_contact.MayContact;
    report.FinalComment = m_contact.FinalComment;
    report.questions = m_questions;
    report.RouterName = m_context.RouterName;
    report.formCaption = windowTitle();
    report.stamp = mailStampOf(QDateTime::currentDateTime());
    reportOutcome(runSend([&](const SmtpRelay& relay, Pacer& pacer) {
        return deliverFeedback(report, SupportAddress, m_context.TempDir, relay, pacer);
    }));
}

void TfrmMainUserCommunication::btnSendClick() {
    if (m_support->editEMail->text().isEmpty()) {
        m_context.presenter->showProgramMessage(
            windowTitle(), QStringLiteral("Please supply an e-mail address."), true);
        m_support->editEMail->setFocus();
        return;
    }
    if (m_support->editName->text().isEmpty()) {
        m_context.presenter->showProgramMessage(windowTitle(),
                                                QStringLiteral("Please supply your name."), true);
        m_support->editName->setFocus();
        return;
    }
    sendSupportRequest();
}

void TfrmMainUserCommunication::sendSupportRequest() {
    SupportRequest request;
    request.name = m_support->editName->text();
    request.email = m_support->editEMail->text();
    request.subject = m_support->editSubject->text();
    request.message = m_support->memoSupportMessage->toPlainText();
    request.RouterName = m_context.RouterName;
    request.stamp = mailStampOf(QDateTime::currentDateTime());
    reportOutcome(runSend([&](const SmtpRelay& relay, Pacer& pacer) {
        return deliverSupportRequest(request, SupportAddress, relay, pacer);
    }));
}

// The relay is read at the moment of sending; a kit without one cannot send.
bool TfrmMainUserCommunication::runSend(const SendAction& send) {
    SmtpRelay relay;
    if (!readSmtpRelay(m_context.setupIni, &relay))
        return false;
    RealPacer fallback;
    Pacer& pacer = m_context.pacer != nullptr ? *m_context.pacer : fallback;
    setSending(true);
    const bool sent = send(relay, pacer);
    setSending(false);
    return sent;
}

void TfrmMainUserCommunication::reportOutcome(bool sent) {
    m_context.presenter->showProgramMessage(windowTitle(), sent ? kSent : kNotSent, !sent);
    if (sent)
        accept();
}

// Buttons off, hourglass on, and no closing until the exchange has ended.
void TfrmMainUserCommunication::setSending(bool sending) {
    m_sending = sending;
    for (QPushButton* button :
         {m_feedback->btnNext, m_feedback->btnCancel, m_support->btnSend, m_support->Cancel})
        button->setEnabled(!sending);
    m_feedback->labSending->setText(sending ? kSending : QString());
    m_support->labSending->setText(sending ? kSending : QString());
    if (sending)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TfrmMainUserCommunication::reject() {
    if (m_sending)
        return;
    QDialog::reject();
}

void TfrmMainUserCommunication::closeEvent(QCloseEvent* event) {
    if (m_sending) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
