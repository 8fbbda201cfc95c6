/*
 * Makes the presenter's blocking calls and answers the dialogs they open. Such a call returns only
 * when its dialog is closed, so each test first queues a zero timer; the dialog's event loop fires
 * it, and it finds the active modal widget, copies out what is shown and presses a button. After
 * the call has returned, the test compares the answer and the copies. init() writes the catalogue
 * anew and points the shared context at it.
 */
#include "catalogfixture.h"
#include "config/appcontext.h"
#include "messages/dialogpresenter.h"
#include "messages/messagepictures.h"
#include "messages/tfrmmessage.h"
#include "platform/appmessages.h"
#include "tests/support/screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The numbers have to match the AppMessage constants used below: 11 is
// InternetNotReachableFromRouter, 12 AdapterSetupIncomplete and 38 AskSetUpVoip. 14 must stay
// absent, as the test of unreadable messages asks for it.
const QByteArray kCatalog = catalogOf(R"(
  <appmessage11>
    <MessageType>tmError</MessageType>
    <MessageBottons>[mbtnOK]</MessageBottons>
    <MessageHeading>Internet test</MessageHeading>
    <MessageDescription>No answer</MessageDescription>
    <MessageBody>{VAR}eiCurrentPingAddress{/VAR} did not answer.</MessageBody>
  </appmessage11>
  <appmessage12>
    <MessageType>tmWarning</MessageType>
    <MessageBottons>[mbtnOK]</MessageBottons>
    <MessageHeading>Password</MessageHeading>
    <MessageDescription>Not set</MessageDescription>
    <MessageBody>The password was not set: check that the router is switched on and that its cable is plugged in.</MessageBody>
  </appmessage12>
  <appmessage38>
    <MessageType>tmConferm</MessageType>
    <MessageBottons>[mbtnYes][mbtnNo][mbtnWhatsThis]</MessageBottons>
    <MessageHeading>Phone lines</MessageHeading>
    <MessageDescription>Set up your phone lines now?</MessageDescription>
    <MessageBody>Your router can carry two phone lines.</MessageBody>
    <WhatsThis>A phone line over the Internet./NLYou need its number.</WhatsThis>
    <WhatsThisMessageDescription>About phone lines</WhatsThisMessageDescription>
  </appmessage38>)");

// Has to need at least two lines at the dialog's design width, or the wrap test fails.
const QString kLongText = QStringLiteral(
    "The new administrator password was not set: the router stopped answering. Check that the "
    "router is switched on and that its network cable is plugged in, then try again.");

// Wider than a note's body, narrower than the screen.
const QString kCatalogueText =
    QStringLiteral("The password was not set: check that the router is switched on and that its "
                   "cable is plugged in.");

// Gives null when no modal widget is open or when the open one is of another type.
template <typename T> T* activeModal() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// A label that is not found gives an empty text, so the caller's comparison fails instead of a
// null pointer being read.
QString labelText(QWidget* form, const char* name) {
    auto* label = form->findChild<QLabel*>(QLatin1String(name));
    return label == nullptr ? QString() : label->text();
}

// QVERIFY returns from this helper alone: the test is marked as failed, but the calling lambda
// goes on.
void click(QWidget* form, const char* name) {
    QVERIFY(form != nullptr);
    auto* button = form->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the system box that will be open once the event loop runs; keeps its text.
void answerBox(QMessageBox::StandardButton answer, QString* text, QString* caption = nullptr,
               const QString& screenshot = {}) {
    // Has to be queued before the call that opens the box, because that call blocks. The lambda
    // copies the pointers and not their targets, so text and caption must live until the box is
    // closed.
    QTimer::singleShot(0, [=] {
        auto* box = activeModal<QMessageBox>();
        QVERIFY(box != nullptr);
        *text = box->text();
        if (caption != nullptr)
            *caption = box->windowTitle();
        if (!screenshot.isEmpty())
            saveScreenshot(box, screenshot);
        // A button the box does not have gives null, so answering with Retry also proves that
        // Retry is offered.
        QVERIFY(box->button(answer) != nullptr);
        box->button(answer)->click();
    });
}

} // namespace

class TestDialogPresenter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsWhenShownWithTodaysValues();
    void whatsThisFlowThroughThePresenter();
    void whatsThisOfMessage();
    void unreadableMessageAnswersOK_data();
    void unreadableMessageAnswersOK();
    void systemQuestions();
    void programMessagesInTheProgramsDialog();
    void longTextsWrapOnlyInTheProgramsOwnNotes_data();
    void longTextsWrapOnlyInTheProgramsOwnNotes();

private:
    QTemporaryDir m_dir;
    AppContext m_context;
};

// Runs before each test and each data row, so a row that points MessageFile at an absent or broken
// file does not affect the next.
void TestDialogPresenter::init() {
    m_context.MessageFile = writeFixture(m_dir.filePath(QStringLiteral("temop.xml")), kCatalog);
    m_context.AppTitle = QStringLiteral("Quokka Broadband Installation");
}

void TestDialogPresenter::readsWhenShownWithTodaysValues() {
    DialogPresenter presenter(m_context);
    // Set after the presenter is built, so the body can show it only if the context is consulted
    // when the message is shown.
    m_context.CurrentPingAddress = QStringLiteral("10.20.30.40");
    QString body;
    QTimer::singleShot(0, [&body] {
        TfrmMessage* form = activeModal<TfrmMessage>();
        QVERIFY(form != nullptr);
        body = labelText(form, "labInfo");
        click(form, "btnOK");
    });
    QCOMPARE(presenter.showAppMessage(AppMessage::InternetNotReachableFromRouter),
             MessageAnswer::Ok);
    // The reader ends a body with \r\n, but the label shows it without that last break.
    QCOMPARE(body, QStringLiteral("10.20.30.40 did not answer."));
}

// Notes the program writes itself look like its catalogue messages; a failure has the warning
// picture.
void TestDialogPresenter::programMessagesInTheProgramsDialog() {
    DialogPresenter presenter(m_context);
    for (const bool failure : {false, true}) {
        QString body;
        int picture = -1;
        // Queued anew in each round, as a single shot fires once. Capturing by reference works
        // because the presenter's call returns only after the click, with these locals still in
        // scope.
        QTimer::singleShot(0, [&] {
            TfrmMessage* form = activeModal<TfrmMessage>();
            QVERIFY(form != nullptr);
            body = labelText(form, "labInfo");
            picture = form->pictureIndex();
            if (failure)
                saveScreenshot(form, QStringLiteral("program_message_failure"));
            click(form, "btnOK");
        });
        presenter.showProgramMessage(QStringLiteral("Support"), QStringLiteral("Not sent."),
                                     failure);
        QCOMPARE(body, QStringLiteral("Not sent."));
        QCOMPARE(picture, MessagePictureIndex(failure ? TUserMessageType::tmWarning
                                                      : TUserMessageType::tmInfo));
    }
}

void TestDialogPresenter::longTextsWrapOnlyInTheProgramsOwnNotes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("program message") << 0 << true;
    QTest::newRow("information") << 1 << true;
    QTest::newRow("catalogue message") << 2 << false;
}

// The program's own notes wrap at the dialog's design width and grow taller instead of wider;
// a catalogue text keeps each of its lines whole, as its author broke them.
void TestDialogPresenter::longTextsWrapOnlyInTheProgramsOwnNotes() {
    QFETCH(int, kind);
    QFETCH(bool, wraps);
    DialogPresenter presenter(m_context);
    // The form can be reached only while the presenter's call runs, so sizes and text are copied
    // into these locals for the checks afterwards.
    QSize dialog;
    QRect body;
    int needed = 0;
    int line = 0;
    QString shown;
    QTimer::singleShot(0, [&] {
        TfrmMessage* form = activeModal<TfrmMessage>();
        QVERIFY(form != nullptr);
        const QLabel* info = form->findChild<QLabel*>(QStringLiteral("labInfo"));
        dialog = form->size();
        body = info->geometry();
        // The height of a wrapping label depends on the width it was given; without wrapping the
        // size hint is enough.
        needed = info->wordWrap() ? info->heightForWidth(info->width()) : info->sizeHint().height();
        line = info->fontMetrics().lineSpacing();
        shown = info->text();
        if (kind == 0)
            saveScreenshot(form, QStringLiteral("program_message_long"));
        click(form, "btnOK");
    });
    // Here kind picks the call: both note calls get the long text, while the catalogue message
    // brings its own.
    if (kind == 0)
        presenter.showProgramMessage(QStringLiteral("Password"), kLongText, true);
    else if (kind == 1)
        presenter.showInformation(QStringLiteral("Password"), QStringLiteral("Not set"), kLongText);
    else
        presenter.showAppMessage(AppMessage::AdapterSetupIncomplete);
    // The text comes back unchanged, so wrapping puts no breaks into the string itself.
    QCOMPARE(shown, kind == 2 ? kCatalogueText : kLongText);
    // What lies around the body takes a fixed 45 + 42 + 86 = 173 pixels, so a body 60 high gives a
    // dialog of 233.
    QCOMPARE(dialog.height(), 45 + 42 + body.height() + 86);
    QVERIFY(body.height() >= needed);
    if (!wraps) {
        // Exactly one line: the text holds no /NL and was not wrapped.
        QCOMPARE(body.height(), line);
        // The width follows the body plus 54 + 20 = 74 pixels, so a body of 600 gives 674, with no
        // stop at the design width.
        QCOMPARE(dialog.width(), body.width() + 54 + 20);
        QVERIFY(dialog.width() > TfrmMessage::kDesignWidth);
        return;
    }
    QVERIFY(dialog.width() <= TfrmMessage::kDesignWidth);
    QVERIFY(body.right() < dialog.width());
    // Two lines or more prove that the text was wrapped and not just cut off at the edge.
    QVERIFY(body.height() >= 2 * line);
}

// Two dialogs are open at once here. The first timer runs in the question's event loop and has to
// queue the second before it clicks What's This, because that click returns only when the
// explanation is closed. The second timer then fires in the inner loop, where the explanation is
// the active modal widget.
void TestDialogPresenter::whatsThisFlowThroughThePresenter() {
    DialogPresenter presenter(m_context);
    QString explanation;
    QTimer::singleShot(0, [&explanation] {
        TfrmMessage* question = activeModal<TfrmMessage>();
        QVERIFY(question != nullptr);
        QTimer::singleShot(0, [&explanation] {
            TfrmMessage* view = activeModal<TfrmMessage>();
            explanation = labelText(view, "labTitel") + '|' + labelText(view, "labInfo");
            click(view, "btnOK");
        });
        click(question, "btnWhatsThis");
        // Closing the explanation must not answer the question: it is still open, and the click on
        // No is what ends it.
        QVERIFY(question->isVisible());
        click(question, "btnNo");
    });
    QCOMPARE(presenter.showAppMessage(AppMessage::AskSetUpVoip), MessageAnswer::No);
    // The /NL of the catalogue reaches the label as a plain \n, and the break after the last line
    // is gone.
    QCOMPARE(
        explanation,
        QStringLiteral("About phone lines|A phone line over the Internet.\nYou need its number."));
}

void TestDialogPresenter::whatsThisOfMessage() {
    DialogPresenter presenter(m_context);
    QString shown;
    QTimer::singleShot(0, [&shown] {
        TfrmMessage* view = activeModal<TfrmMessage>();
        shown = labelText(view, "labCaption") + '|' + labelText(view, "labTitel");
        // Opened without its question, the explanation has a single button, though message 38
        // itself has three.
        QCOMPARE(view->visibleButtons().size(), 1);
        click(view, "btnOK");
    });
    presenter.showWhatsThisOfMessage(AppMessage::AskSetUpVoip);
    QCOMPARE(shown, QStringLiteral("What's This|About phone lines"));
}

// Each row names a word that the box's text must hold. Empty contents mean that no file is
// written; the last row has a readable catalogue without a 14.
void TestDialogPresenter::unreadableMessageAnswersOK_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << QByteArray() << 14 << "missing";
    QTest::newRow("broken xml") << QByteArray("<messages><appmessage14>") << 14 << "damaged";
    QTest::newRow("missing number") << kCatalog << 14 << "does not contain";
}

// The program goes on as if OK had been pressed, after a plain box that names number and file.
void TestDialogPresenter::unreadableMessageAnswersOK() {
    QFETCH(QByteArray, contents);
    QFETCH(int, number);
    QFETCH(QString, reason);
    m_context.MessageFile = m_dir.filePath(QStringLiteral("absent.xml"));
    if (!contents.isEmpty())
        m_context.MessageFile = writeFixture(m_dir.filePath(QStringLiteral("bad.xml")), contents);
    DialogPresenter presenter(m_context);
    QString text;
    QString caption;
    // True for the missing-number row alone, so one picture is saved and not three.
    const bool picture = number == 14 && contents == kCatalog;
    answerBox(QMessageBox::Ok, &text, &caption,
              picture ? QStringLiteral("message-unreadable") : QString());
    QCOMPARE(presenter.showAppMessage(number), MessageAnswer::Ok);
    QVERIFY2(text.contains(QStringLiteral("Message 14 ")), qPrintable(text));
    QVERIFY(text.contains(m_context.MessageFile));
    QVERIFY(text.contains(reason));
    QCOMPARE(caption, m_context.AppTitle);

    // The explanation of an unreadable message also ends in a plain box, which needs a timer of
    // its own as the first is spent.
    answerBox(QMessageBox::Ok, &text);
    presenter.showWhatsThisOfMessage(number);
    QVERIFY(text.contains(QStringLiteral("Message 14 ")));
}

// Each answerBox serves the one call after it. The paired calls cover both results: Retry and Yes
// give true, Cancel and No give false.
void TestDialogPresenter::systemQuestions() {
    DialogPresenter presenter(m_context);
    QString text;
    answerBox(QMessageBox::Retry, &text, nullptr, QStringLiteral("system-retry-cancel"));
    QVERIFY(presenter.askRetryCancel(QStringLiteral("A firewall is in the way.")));
    QCOMPARE(text, QStringLiteral("A firewall is in the way."));
    answerBox(QMessageBox::Cancel, &text);
    QVERIFY(!presenter.askRetryCancel(QStringLiteral("Again?")));

    answerBox(QMessageBox::No, &text);
    QVERIFY(!presenter.askSystemYesNo(QStringLiteral("Linkwell"), QStringLiteral("Go on?")));
    answerBox(QMessageBox::Yes, &text);
    QVERIFY(presenter.askSystemYesNo(QStringLiteral("Linkwell"), QStringLiteral("Go on?")));

    QString caption;
    answerBox(QMessageBox::Ok, &text, &caption);
    presenter.showSystemMessage(QStringLiteral("Routewise"),
                                QStringLiteral("setup.ini is missing"));
    QCOMPARE(caption + '|' + text, QStringLiteral("Routewise|setup.ini is missing"));
}

QTEST_MAIN(TestDialogPresenter)
#include "test_dialogpresenter.moc"
