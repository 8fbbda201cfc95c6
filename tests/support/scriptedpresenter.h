#pragma once

#include "platform/messagepresenter.h"

#include <functional>

#include <QList>
#include <QStringList>

// Answers from a script, records what was asked. With the script empty, a catalogue
// message answers OK, Retry / Cancel answers Cancel and Yes / No answers Yes.
class ScriptedPresenter final : public MessagePresenter {
public:
    MessageAnswer showAppMessage(int number) override;
    void showWhatsThisOfMessage(int number) override { m_whatsThis.append(number); }
    bool askRetryCancel(const QString& text) override;
    void showSystemMessage(const QString& caption, const QString& text) override;
    // Recorded with the system messages, "caption: text"; whether each told of a failure too.
    void showProgramMessage(const QString& caption, const QString& text, bool failure) override;
    bool askSystemYesNo(const QString& caption, const QString& text) override;
    // Recorded as caption, title and text.
    void showInformation(const QString& caption, const QString& title,
                         const QString& text) override;

    // The next answers, in order, for showAppMessage.
    void queueAnswer(MessageAnswer answer) { m_answers.append(answer); }
    // The next answers to Retry / Cancel and Yes / No questions.
    void queueRetry(bool retry) { m_retries.append(retry); }
    void queueYes(bool yes) { m_yeses.append(yes); }

    // Called with each catalogue message's number as it shows, to look at the windows then.
    void setWhenShown(std::function<void(int)> whenShown) { m_whenShown = std::move(whenShown); }

    const QList<int>& shownNumbers() const { return m_shown; }
    const QList<int>& whatsThisNumbers() const { return m_whatsThis; }
    const QStringList& promptTexts() const { return m_prompts; }
    const QStringList& systemTexts() const { return m_systemTexts; }
    const QList<QStringList>& informations() const { return m_informations; }
    const QList<bool>& programMessageFailures() const { return m_programFailures; }
    void clear();

private:
    QList<MessageAnswer> m_answers;
    QList<bool> m_retries;
    QList<bool> m_yeses;
    QList<int> m_shown;
    QList<int> m_whatsThis;
    QStringList m_prompts;
    QStringList m_systemTexts;
    QList<bool> m_programFailures;
    std::function<void(int)> m_whenShown;
    QList<QStringList> m_informations;
};
