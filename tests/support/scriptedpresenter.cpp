/*
 * Stands in for the message windows: what would be shown goes into lists the test reads later, and
 * answers come from queues the test fills beforehand. Each kind of question has its own queue,
 * used up from the front, with a fixed default once it is empty. Nothing here waits for a user.
 */
#include "tests/support/scriptedpresenter.h"

#include "messages/kitneeds.h"

#include <QTest>

MessageAnswer ScriptedPresenter::showAppMessage(int number) {
    // The kit checker tells operators which messages the programs show; a caller that shows
    // one it does not know of fails its own test until the table lists it.
    if (findKitMessageNeed(number) == nullptr)
        QTest::qFail(qPrintable(QStringLiteral("message %1 is shown but kitMessageNeeds() does "
                                               "not list it")
                                    .arg(number)),
                     __FILE__, __LINE__);
    // qFail marks the test as failed but does not leave this function, so the number is still
    // recorded and the caller still gets an answer.
    m_shown.append(number);
    // The hook runs before the answer is taken, so it can still queue the answer to this very
    // message.
    if (m_whenShown)
        m_whenShown(number);
    return m_answers.isEmpty() ? MessageAnswer::Ok : m_answers.takeFirst();
}

bool ScriptedPresenter::askRetryCancel(const QString& text) {
    m_prompts.append(text);
    return m_retries.isEmpty() ? false : m_retries.takeFirst();
}

void ScriptedPresenter::showSystemMessage(const QString& caption, const QString& text) {
    m_systemTexts.append(caption + QStringLiteral(": ") + text);
}

void ScriptedPresenter::showProgramMessage(const QString& caption, const QString& text,
                                           bool failure) {
    m_systemTexts.append(caption + QStringLiteral(": ") + text);
    // Gets an entry for program messages only, so its indexes do not follow those of m_systemTexts
    // once other system texts are recorded in between.
    m_programFailures.append(failure);
}

bool ScriptedPresenter::askSystemYesNo(const QString& caption, const QString& text) {
    m_systemTexts.append(caption + QStringLiteral(": ") + text);
    return m_yeses.isEmpty() ? true : m_yeses.takeFirst();
}

void ScriptedPresenter::showInformation(const QString& caption, const QString& title,
                                        const QString& text) {
    m_informations.append({caption, title, text});
}

// Drops unused answers along with the records. The hook from setWhenShown stays in place.
void ScriptedPresenter::clear() {
    m_answers.clear();
    m_retries.clear();
    m_yeses.clear();
    m_shown.clear();
    m_whatsThis.clear();
    m_prompts.clear();
    m_systemTexts.clear();
    m_informations.clear();
    m_programFailures.clear();
}
