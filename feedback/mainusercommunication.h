#pragma once

#include "feedback/feedbackquestions.h"
#include "feedback/usercontactinfo.h"

#include <functional>

#include <QDialog>
#include <QList>
#include <QString>

struct AppContext;
struct SmtpRelay;
class FeedbackPage;
class Pacer;
class NoticePage;
class QStackedWidget;
class SupportPage;

// The feedback form: the survey questionnaire ("/FEEDBACK_WIZ", texts and questions from
// [FEEDBACK_WIZ]) or the support request page ("/HELPDESK", from [SUPPORT]). It mails what
// the user gave to the mode's SupportEmail through [SUPPORT] SmtpRelayHost.
//
// Callers make a fresh form for each use and open it modally:
//
//     TfrmMainUserCommunication form(context, QStringLiteral("/HELPDESK"), parent);
//     form.ShowUserCommunication();
//
// or in one call: ShowUserCommunication(context, QStringLiteral("/FEEDBACK_WIZ"), parent).
// The form needs context.setupIni, RouterName, TempDir (the private scratch folder, for the
// questionnaire's data file), presenter and pacer. It closes after a successful send and
// stays open, with everything the user typed, after a failed one.
class TfrmMainUserCommunication final : public QDialog {
    Q_OBJECT

public:
    TfrmMainUserCommunication(AppContext& context, const QString& mode, QWidget* parent = nullptr);
    ~TfrmMainUserCommunication() override;

    // Shows the form modally; returns when it has closed.
    int ShowUserCommunication();

    // While a send is under way the form does not close.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void rb1Click();
    void rb2Click();
    void rb3Click();
    void rb4Click();
    void rb5Click();
    void btnNextClick();
    void btnCancelClick();
    void btnSendClick();
    void CancelClick();

private:
    void FormCreate();
    void buildWindow();
    void connectHandlers();
    void openMode(const QString& mode);
    void openQuestionnaire();
    void openHelpDesk();
    void LoadQuestions();
    void showQuestion();
    void setRating(int rating);
    // The rating whose button is checked; 0 when none is.
    int checkedRating() const;
    void SendFeedback();
    void sendSupportRequest();
    using SendAction = std::function<bool(const SmtpRelay&, Pacer&)>;
    bool runSend(const SendAction& send);
    void reportOutcome(bool sent);
    void setSending(bool sending);

    AppContext& m_context;
    QStackedWidget* m_notebook = nullptr;
    FeedbackPage* m_feedback = nullptr;
    SupportPage* m_support = nullptr;
    NoticePage* m_notice = nullptr;

    bool m_questionnaireMode = false;
    bool m_helpDeskMode = false;
    bool m_sending = false;
    QString SupportAddress;
    QList<TFeedbacQuestions> m_questions;
    int CurrentQuestion = 0;
    int CurrentRating = 0;
    ContactDetails m_contact;
};

// Makes a fresh form in `mode` and shows it modally.
int ShowUserCommunication(AppContext& context, const QString& mode, QWidget* parent = nullptr);
