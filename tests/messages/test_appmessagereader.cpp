/*
 * Checks how a numbered message is read from a catalogue file into a TUserMessages record. The
 * table-driven type and button tests call MessageTypeOf and MessageButtonsOf directly; the other
 * tests write a small XML file, call ReadAppMessage on it and compare the result code and the
 * fields. They share one temporary directory, where the same file name is overwritten from test to
 * test, and one context that supplies the values of variables.
 */
#include "catalogfixture.h"
#include "config/appcontext.h"
#include "messages/appmessagereader.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TUserMessageType)
Q_DECLARE_METATYPE(AppMessageRead)

class TestAppMessageReader : public QObject {
    Q_OBJECT

private slots:
    void messageType_data();
    void messageType();
    void buttons_data();
    void buttons();
    void readsEveryField();
    void anyRootNameAndChildOrder();
    void missingChildrenReadEmpty();
    void numberIsExactAndFirstWins();
    void readsTheFileAfresh();
    void windows1252Catalogue();
    void failures_data();
    void failures();

private:
    QString write(const QByteArray& contents);

    QTemporaryDir m_dir;
    // Kept between tests: the router name set by readsEveryField stays for the later ones, whose
    // texts hold no variables.
    AppContext m_context;
};

QString TestAppMessageReader::write(const QByteArray& contents) {
    return writeFixture(m_dir.filePath(QStringLiteral("temop.xml")), contents);
}

// The match is exact, so other case, other spelling and a leading blank all miss. A miss is no
// failure but reads as tmError, the same value as the first row.
void TestAppMessageReader::messageType_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<TUserMessageType>("expected");
    QTest::newRow("error") << "tmError" << TUserMessageType::tmError;
    QTest::newRow("info") << "tmInfo" << TUserMessageType::tmInfo;
    QTest::newRow("confirm") << "tmConferm" << TUserMessageType::tmConferm;
    QTest::newRow("warning") << "tmWarning" << TUserMessageType::tmWarning;
    QTest::newRow("lower case is not a type") << "tminfo" << TUserMessageType::tmError;
    QTest::newRow("corrected spelling is not a type") << "tmConfirm" << TUserMessageType::tmError;
    QTest::newRow("blanks around") << " tmInfo" << TUserMessageType::tmError;
    QTest::newRow("empty") << "" << TUserMessageType::tmError;
}

void TestAppMessageReader::messageType() {
    QFETCH(QString, word);
    QFETCH(TUserMessageType, expected);
    QCOMPARE(MessageTypeOf(word), expected);
}

// Each known token sets its bit in a mask. OK is 1 and OK with Cancel is 17, so Cancel is 16; Yes
// with No is 6 and What's this raises that to 38, so it is 32.
void TestAppMessageReader::buttons_data() {
    QTest::addColumn<QString>("tokens");
    QTest::addColumn<int>("expected");
    QTest::newRow("OK") << "[mbtnOK]" << 1;
    QTest::newRow("OK + Cancel") << "[mbtnOK][mbtnCancel]" << 17;
    QTest::newRow("Yes + No") << "[mbtnYes][mbtnNo]" << 6;
    QTest::newRow("No + Yes, either order") << "[mbtnNo][mbtnYes]" << 6;
    QTest::newRow("Yes + No + What's this") << "[mbtnWhatsThis][mbtnNo][mbtnYes]" << 38;
    QTest::newRow("Retry") << "[mbtnRetry]" << 8;
    // Bits are combined, not summed, so the second token leaves 1 instead of making 2.
    QTest::newRow("repeated token") << "[mbtnOK][mbtnOK]" << 1;
    QTest::newRow("unknown token adds nothing") << "[mbtnMaybe][mbtnOK]" << 1;
    QTest::newRow("case matters") << "[mbtnok]" << 0;
    QTest::newRow("stray text skipped") << "x[mbtnYes] y [mbtnNo]z" << 6;
    QTest::newRow("close bracket first") << "][mbtnOK]" << 1;
    QTest::newRow("unclosed token") << "[mbtnOK][mbtnCancel" << 1;
    // The second bracket does not start the token afresh: a plain search for [mbtnOK] would give 1
    // here.
    QTest::newRow("doubled open bracket") << "[[mbtnOK]" << 0;
    QTest::newRow("brackets only") << "[]][[" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestAppMessageReader::buttons() {
    QFETCH(QString, tokens);
    QFETCH(int, expected);
    QCOMPARE(int(MessageButtonsOf(tokens)), expected);
}

void TestAppMessageReader::readsEveryField() {
    m_context.RouterName = QStringLiteral("RV-650");
    const QString path = write(catalogOf(R"(
  <appmessage14>
    <MessageType>tmWarning</MessageType>
    <MessageBottons>[mbtnOK][mbtnCancel]</MessageBottons>
    <MessageHeading>Heading &amp; more /NL</MessageHeading>
    <MessageDescription>Title {VAR}eiRouterName{/VAR}</MessageDescription>
    <MessageBody>Check the {VAR}eiRouterName{/VAR}./NLThen press OK.</MessageBody>
    <WhatsThis>Why/NLthis</WhatsThis>
    <WhatsThisMessageDescription>About it</WhatsThisMessageDescription>
  </appmessage14>)"));
    TUserMessages record;
    QCOMPARE(ReadAppMessage(14, path, m_context, record), AppMessageRead::Read);
    QCOMPARE(record.messageType, TUserMessageType::tmWarning);
    QCOMPARE(int(record.buttons), 17);
    // Heading and title are used as written; body and explanation are split and expanded.
    QCOMPARE(record.heading, QStringLiteral("Heading & more /NL"));
    QCOMPARE(record.description, QStringLiteral("Title {VAR}eiRouterName{/VAR}"));
    // The /NL splits the body in two, and each piece ends in \r\n, the last one too.
    QCOMPARE(record.body, QStringLiteral("Check the RV-650.\r\nThen press OK.\r\n"));
    QCOMPARE(record.whatsThis, QStringLiteral("Why\r\nthis\r\n"));
    QCOMPARE(record.whatsThisDescription, QStringLiteral("About it"));
}

void TestAppMessageReader::anyRootNameAndChildOrder() {
    // The body comes before buttons and type here, so children have to be found by name and not by
    // position.
    const QString path = write(catalogOf("<appmessage2><MessageBody>b</MessageBody>"
                                         "<MessageBottons>[mbtnOK]</MessageBottons>"
                                         "<MessageType>tmInfo</MessageType></appmessage2>",
                                         "Quokka"));
    TUserMessages record;
    QCOMPARE(ReadAppMessage(2, path, m_context, record), AppMessageRead::Read);
    QCOMPARE(record.messageType, TUserMessageType::tmInfo);
    QCOMPARE(int(record.buttons), 1);
    QCOMPARE(record.body, QStringLiteral("b\r\n"));
}

void TestAppMessageReader::missingChildrenReadEmpty() {
    const QString path = write(catalogOf("<appmessage5/>"));
    TUserMessages record;
    // A reused record must not keep old values: the element has no heading, so this text has to be
    // gone after the read.
    record.heading = QStringLiteral("left over");
    QCOMPARE(ReadAppMessage(5, path, m_context, record), AppMessageRead::Read);
    QCOMPARE(record.messageType, TUserMessageType::tmError);
    QCOMPARE(int(record.buttons), 0);
    QVERIFY(record.heading.isEmpty());
    // An empty body still gives one empty piece with its line ending, so a check for a blank body
    // has to allow for these two characters.
    QCOMPARE(record.body, QStringLiteral("\r\n"));
}

void TestAppMessageReader::numberIsExactAndFirstWins() {
    // The padded appmessage014 comes first but is passed over, as the number must be written
    // exactly as 14. Of the two exact matches the earlier one in the file is taken.
    const QString path = write(catalogOf("<appmessage014><MessageBody>padded</MessageBody>"
                                         "</appmessage014>"
                                         "<appmessage14><MessageBody>first</MessageBody>"
                                         "</appmessage14>"
                                         "<appmessage14><MessageBody>second</MessageBody>"
                                         "</appmessage14>"
                                         "<group><appmessage3/></group>"));
    TUserMessages record;
    QCOMPARE(ReadAppMessage(14, path, m_context, record), AppMessageRead::Read);
    QCOMPARE(record.body, QStringLiteral("first\r\n"));
    // Only direct children of the document element are messages.
    QCOMPARE(ReadAppMessage(3, path, m_context, record), AppMessageRead::MessageMissing);
}

void TestAppMessageReader::readsTheFileAfresh() {
    const QString path = write(catalogOf("<appmessage1><MessageBody>old</MessageBody>"
                                         "</appmessage1>"));
    TUserMessages record;
    QCOMPARE(ReadAppMessage(1, path, m_context, record), AppMessageRead::Read);
    // Same path, new contents: a reader that kept the parsed file by its path would still answer
    // "old".
    write(catalogOf("<appmessage1><MessageBody>new</MessageBody></appmessage1>"));
    QCOMPARE(ReadAppMessage(1, path, m_context, record), AppMessageRead::Read);
    QCOMPARE(record.body, QStringLiteral("new\r\n"));
}

void TestAppMessageReader::windows1252Catalogue() {
    // There is no XML declaration, and the bytes are not valid UTF-8. In Windows-1252 0xE9 is é
    // and 0x80 is the euro sign; in Latin-1 the latter would be a control character.
    const QString path = write("<m><appmessage1><MessageBody>Caf\xE9 \x80</MessageBody>"
                               "</appmessage1></m>");
    TUserMessages record;
    QCOMPARE(ReadAppMessage(1, path, m_context, record), AppMessageRead::Read);
    QCOMPARE(record.body, QStringLiteral("Caf\u00E9 \u20AC\r\n"));
}

void TestAppMessageReader::failures_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<AppMessageRead>("expected");
    QTest::newRow("missing file") << QByteArray() << AppMessageRead::FileMissing;
    QTest::newRow("broken xml") << QByteArray("<m><appmessage1></m>")
                                << AppMessageRead::NotWellFormed;
    QTest::newRow("not xml at all")
        << QByteArray("MessageBody=hello") << AppMessageRead::NotWellFormed;
    QTest::newRow("empty file") << QByteArray("") << AppMessageRead::NotWellFormed;
    QTest::newRow("missing number")
        << catalogOf("<appmessage2/>") << AppMessageRead::MessageMissing;
}

void TestAppMessageReader::failures() {
    QFETCH(QByteArray, contents);
    QFETCH(AppMessageRead, expected);
    // Nothing writes absent.xml, so the missing-file row keeps this path. The expected value tells
    // that row apart, because its contents are as empty as those of the empty-file row.
    QString path = m_dir.filePath(QStringLiteral("absent.xml"));
    if (expected != AppMessageRead::FileMissing)
        path = write(contents);
    TUserMessages record;
    // Text of an earlier message must not survive a failed read, or a caller could show it for the
    // wrong number.
    record.body = QStringLiteral("stale");
    QCOMPARE(ReadAppMessage(1, path, m_context, record), expected);
    QVERIFY(record.body.isEmpty());
    const QString why = DescribeUnreadMessage(expected, 1, path);
    // The blank after the number keeps 1 from matching the start of 14.
    QVERIFY(why.contains(QStringLiteral("Message 1 ")));
    QVERIFY(why.contains(path));
}

QTEST_GUILESS_MAIN(TestAppMessageReader)
#include "test_appmessagereader.moc"
