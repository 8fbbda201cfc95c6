#pragma once

#include <QDialog>
#include <QString>

class MessagePresenter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the contact dialog collects at the end of a questionnaire.
struct ContactDetails {
    QString ContactName;
    QString ContactEmail;
    bool MayContact = false;
    QString FinalComment;
};

// "Contact Info": the user's name, e-mail address, consent to be contacted and a final
// comment. It closes only through OK, and only with a name and an address.
class TfrmContactInfo final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmContactInfo(MessagePresenter& presenter, QWidget* parent = nullptr);

    // Shows the dialog modally, filled with the texts of `previous` (empty on the first ask,
    // what the user typed when a send failed and they try again), consent unticked, and
    // returns what they confirmed.
    ContactDetails AskContactInfo(const ContactDetails& previous);

    // Escape and the window manager cannot close it: OK is the only way out.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void btnOKClick();

private:
    void buildWindow();
    QWidget* buildConsentRow();

    MessagePresenter& m_presenter;
    QLineEdit* editName = nullptr;
    QLineEdit* editEMail = nullptr;
    QCheckBox* cbMayContact = nullptr;
    QLabel* labMayContact = nullptr;
    QPlainTextEdit* memoFinalComment = nullptr;
    QPushButton* btnOK = nullptr;
};
