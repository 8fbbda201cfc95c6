#include "router/routeranswers.h"

#include <QTest>

// When the fast waits may end: the router has answered every line it was sent.
class TestRouterAnswers : public QObject {
    Q_OBJECT

private slots:
    void answered_data();
    void answered();
    void lineEndsCountOnceAcrossSends();
    void newStreamOwesNothing();
};

void TestRouterAnswers::answered_data() {
    QTest::addColumn<QByteArray>("sent");
    // Received chunks, "|" between them.
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("answered");

    QTest::newRow("nothing sent") << QByteArray() << QByteArray() << true;
    QTest::newRow("no reply yet") << QByteArray("admin\r\n") << QByteArray() << false;
    QTest::newRow("password prompt")
        << QByteArray("admin\r\n") << QByteArray("Password:\r\n") << true;
    QTest::newRow("prompt without line end")
        << QByteArray("admin\r\n") << QByteArray("Password:") << true;
    QTest::newRow("logon verdict comes with its prompt")
        << QByteArray("admin\r\nkelpy\r\n") << QByteArray("Password:\r\n|Login successful.\r\n")
        << false;
    QTest::newRow("logon and prompt")
        << QByteArray("admin\r\nkelpy\r\n")
        << QByteArray("Password:\r\n|Login successful.\r\n|admin>\r\n") << true;
    QTest::newRow("refused") << QByteArray("admin\r\nwrong\r\n")
                             << QByteArray("Password:\r\nLogin failed\r\n") << true;
    QTest::newRow("refused and asked again")
        << QByteArray("admin\r\nwrong\r\n")
        << QByteArray("Password:\r\nLogin failed\r\nPassword:\r\n") << true;
    QTest::newRow("prompt split over chunks")
        << QByteArray("x\r\ny\r\n") << QByteArray("admin>\r\nad|m|in|>") << true;
    QTest::newRow("half a prompt") << QByteArray("x\r\n") << QByteArray("adm") << false;
    QTest::newRow("one prompt per line sent")
        << QByteArray("a\r\nb\r\nc\r\n") << QByteArray("one\r\nadmin>\r\ntwo\r\nadmin>\r\n")
        << false;
    QTest::newRow("prompt before the next reply")
        << QByteArray("a\r\nb\r\n") << QByteArray("one\r\nadmin>two\r\nadmin>") << true;
    QTest::newRow("prompt inside a value is none")
        << QByteArray("x\r\n") << QByteArray("ESSID = admin>\r\n") << false;
    QTest::newRow("password marker after the logon is none")
        << QByteArray("admin\r\nkelpy\r\nx\r\n")
        << QByteArray("Password:\r\nLogin successful.\r\nadmin>\r\nPassword: 1\r\n") << false;
    QTest::newRow("telnet go-ahead before the prompt")
        << QByteArray("x\r\n") << QByteArray("one\r\n\xFF\xF9|admin>\r\n") << true;
    QTest::newRow("nul after the prompt")
        << QByteArray("x\r\n") << QByteArray("admin>\r\n\0", 9) << true;
    QTest::newRow("lone LF and lone CR end lines")
        << QByteArray("a\nb\r") << QByteArray("admin>\nadmin>\r") << true;
    QTest::newRow("stray prompt does not answer a later line")
        << QByteArray() << QByteArray("admin>\r\n") << true;
}

void TestRouterAnswers::answered() {
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, received);
    QFETCH(bool, answered);
    RouterAnswers answers;
    answers.startStream();
    answers.sent(sent);
    for (const QByteArray& chunk : received.split('|'))
        answers.received(chunk);
    QCOMPARE(answers.allAnswered(), answered);
}

void TestRouterAnswers::lineEndsCountOnceAcrossSends() {
    RouterAnswers answers;
    answers.startStream();
    // A CR that ends one send and the LF that starts the next end one line.
    answers.sent("x\r");
    answers.sent("\n");
    answers.received("admin>\r\n");
    QVERIFY(answers.allAnswered());
    // A prompt that came before its line was sent answers nothing.
    answers.received("admin>\r\n");
    answers.sent("y\r\n");
    QVERIFY(!answers.allAnswered());
}

void TestRouterAnswers::newStreamOwesNothing() {
    RouterAnswers answers;
    answers.sent("admin\r\n");
    answers.startStream();
    QVERIFY(answers.allAnswered());
    // And is not logged on.
    answers.sent("admin\r\n");
    answers.received("Password:\r\n");
    QVERIFY(answers.allAnswered());
}

QTEST_GUILESS_MAIN(TestRouterAnswers)
#include "test_routeranswers.moc"
