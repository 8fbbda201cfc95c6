#include "messages/dialogpresenter.h"

#include "config/appcontext.h"
#include "messages/appmessagereader.h"
#include "messages/tfrmmessage.h"

#include <QMessageBox>

namespace {

int askSystem(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
              QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setObjectName(QStringLiteral("systemMessage"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

DialogPresenter::DialogPresenter(const AppContext& context, QWidget* parent)
    : m_context(context)
    , m_parent(parent) {}

MessageAnswer DialogPresenter::showAppMessage(int number) {
    TUserMessages record;
    if (!readMessage(number, record))
        return MessageAnswer::Ok;
    return showMessage(record);
}

void DialogPresenter::showWhatsThisOfMessage(int number) {
    TUserMessages record;
    if (readMessage(number, record))
        showMessage(WhatsThisView(record));
}

MessageAnswer DialogPresenter::showMessage(const TUserMessages& message) {
    return ShowAppMessage(message, m_parent);
}

void DialogPresenter::showInformation(const QString& caption, const QString& title,
                                      const QString& text) {
    showNote(TUserMessageType::tmInfo, caption, title, text);
}

void DialogPresenter::showNote(TUserMessageType type, const QString& caption, const QString& title,
                               const QString& text) {
    TUserMessages note;
    note.messageType = type;
    note.buttons = MessageButtonSet::OK;
    note.heading = caption;
    note.description = title;
    note.body = text;
    note.bodyWrapWidth = TfrmMessage::kNoteBodyWidth;
    showMessage(note);
}

bool DialogPresenter::readMessage(int number, TUserMessages& record) {
    const AppMessageRead outcome = ReadAppMessage(number, m_context.MessageFile, m_context, record);
    if (outcome == AppMessageRead::Read)
        return true;
    askSystem(m_parent, QMessageBox::Warning, systemCaption(),
              DescribeUnreadMessage(outcome, number, m_context.MessageFile), QMessageBox::Ok,
              QMessageBox::Ok);
    return false;
}

QString DialogPresenter::systemCaption() const {
    return m_context.AppTitle.isEmpty() ? QStringLiteral("Message") : m_context.AppTitle;
}

bool DialogPresenter::askRetryCancel(const QString& text) {
    return askSystem(m_parent, QMessageBox::Warning, systemCaption(), text,
                     QMessageBox::Retry | QMessageBox::Cancel,
                     QMessageBox::Retry) == QMessageBox::Retry;
}

void DialogPresenter::showSystemMessage(const QString& caption, const QString& text) {
    askSystem(m_parent, QMessageBox::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void DialogPresenter::showProgramMessage(const QString& caption, const QString& text,
                                         bool failure) {
    showNote(failure ? TUserMessageType::tmWarning : TUserMessageType::tmInfo, caption, QString(),
             text);
}

bool DialogPresenter::askSystemYesNo(const QString& caption, const QString& text) {
    return askSystem(m_parent, QMessageBox::Question, caption, text,
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}
