#pragma once

#include "messages/tusermessages.h"
#include "platform/messagepresenter.h"

#include <QPointer>
#include <QWidget>

struct AppContext;

// The real message presenter: catalogue messages in TfrmMessage, read from the context's
// MessageFile at the moment they are shown; the rest in plain system-style boxes. A message that
// cannot be read shows a plain box naming its number and the file and answers OK.
class DialogPresenter final : public MessagePresenter {
public:
    explicit DialogPresenter(const AppContext& context, QWidget* parent = nullptr);

    MessageAnswer showAppMessage(int number) override;
    void showWhatsThisOfMessage(int number) override;
    bool askRetryCancel(const QString& text) override;
    void showSystemMessage(const QString& caption, const QString& text) override;
    void showProgramMessage(const QString& caption, const QString& text, bool failure) override;
    bool askSystemYesNo(const QString& caption, const QString& text) override;
    void showInformation(const QString& caption, const QString& title,
                         const QString& text) override;

    // A record made by the caller rather than read from the catalogue.
    MessageAnswer showMessage(const TUserMessages& message);

private:
    bool readMessage(int number, TUserMessages& record);
    // A message the program writes itself: an OK button, `title` as its bold line when given.
    void showNote(TUserMessageType type, const QString& caption, const QString& title,
                  const QString& text);
    QString systemCaption() const;

    const AppContext& m_context;
    QPointer<QWidget> m_parent;
};
