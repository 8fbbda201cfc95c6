#include "catalogfixture.h"
#include "messages/helptopic.h"
#include "tests/support/appcontextfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestHelpTopic : public QObject {
    Q_OBJECT

private slots:
    void init();
    void firstTopicZeroRendersNothing();
    void sameTopicAgainRendersNothing();
    void topicAfterAnotherRendersAgain();
    void numberAloneCounts();
    void writesThePageWithItsTags();
    void unwrap_data();
    void unwrap();
    void failuresRenderNothing_data();
    void failuresRenderNothing();
    void doesNotFollowAPlantedLink();
    void helpFilesLiveUnderTheCurrentFolder();

private:
    QString helpFile(const QByteArray& topics);
    QString readPage() const;

    AppContextFixture m_app;
};

void TestHelpTopic::init() {
    m_app.context.LastHelpTopic = 0;
    QFile::remove(m_app.context.TempDir + QStringLiteral("temp.html"));
}

QString TestHelpTopic::helpFile(const QByteArray& topics) {
    return writeFixture(m_app.temp.filePath(QStringLiteral("help.xml")),
                        "<?xml version=\"1.0\"?><help>" + topics + "</help>");
}

QString TestHelpTopic::readPage() const {
    QFile file(m_app.context.TempDir + QStringLiteral("temp.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

static QByteArray topic(int number, const QByteArray& html) {
    const QByteArray name = "helpmessage" + QByteArray::number(number);
    return "<" + name + "><htmldata><!--" + html + "--></htmldata></" + name + ">";
}

void TestHelpTopic::firstTopicZeroRendersNothing() {
    const QString file = helpFile(topic(0, "<p>default</p>"));
    QVERIFY(ReadHelpTopic(0, file, m_app.context).isEmpty());
    QVERIFY(!QFile::exists(m_app.context.TempDir + QStringLiteral("temp.html")));
}

void TestHelpTopic::sameTopicAgainRendersNothing() {
    const QString file = helpFile(topic(13, "<p>menu</p>"));
    QCOMPARE(ReadHelpTopic(13, file, m_app.context),
             m_app.context.TempDir + QStringLiteral("temp.html"));
    QCOMPARE(m_app.context.LastHelpTopic, 13);
    QVERIFY(ReadHelpTopic(13, file, m_app.context).isEmpty());
}

// Hover A (6), leave (0), hover A again: topic 6 is rendered twice.
void TestHelpTopic::topicAfterAnotherRendersAgain() {
    const QString file = helpFile(topic(0, "<p>default</p>") + topic(6, "<p>six</p>"));
    QVERIFY(!ReadHelpTopic(6, file, m_app.context).isEmpty());
    QVERIFY(readPage().contains(QStringLiteral("six")));
    QVERIFY(!ReadHelpTopic(0, file, m_app.context).isEmpty());
    QVERIFY(readPage().contains(QStringLiteral("default")));
    QVERIFY(!ReadHelpTopic(6, file, m_app.context).isEmpty());
    QVERIFY(readPage().contains(QStringLiteral("six")));
}

void TestHelpTopic::numberAloneCounts() {
    const QString first = helpFile(topic(5, "<p>wizard five</p>"));
    QVERIFY(!ReadHelpTopic(5, first, m_app.context).isEmpty());
    const QString other = writeFixture(m_app.temp.filePath(QStringLiteral("other.xml")),
                                       "<h>" + topic(5, "<p>utility five</p>") + "</h>");
    QVERIFY(ReadHelpTopic(5, other, m_app.context).isEmpty());
    QVERIFY(readPage().contains(QStringLiteral("wizard five")));
}

void TestHelpTopic::writesThePageWithItsTags() {
    const QString file = helpFile(
        topic(7, "<html><body><p>Fish &amp; chips <img src=\"Images/box.png\"></p></body></html>"));
    QVERIFY(!ReadHelpTopic(7, file, m_app.context).isEmpty());
    const QString page = readPage();
    QVERIFY2(page.startsWith(QStringLiteral("<htmldata><html>")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("Fish &amp; chips <img src=\"Images/box.png\">")));
    QVERIFY(page.endsWith(QStringLiteral("</htmldata>\r\n")));
    QVERIFY(!page.contains(QStringLiteral("<!--")));
    QVERIFY(!page.contains(QStringLiteral("-->")));
}

void TestHelpTopic::unwrap_data() {
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");
    QTest::newRow("wrapped") << "<htmldata><!--<p>a</p>--></htmldata>"
                             << "<htmldata><p>a</p></htmldata>";
    QTest::newRow("not wrapped") << "<htmldata>&lt;p&gt;</htmldata>"
                                 << "<htmldata>&lt;p&gt;</htmldata>";
    QTest::newRow("only the first of each") << "<h><!--a<!--b-->c--></h>"
                                            << "<h>a<!--bc--></h>";
    QTest::newRow("end marker alone") << "<h>a--></h>"
                                      << "<h>a</h>";
}

void TestHelpTopic::unwrap() {
    QFETCH(QString, xml);
    QFETCH(QString, expected);
    QCOMPARE(UnwrapHelpPage(xml), expected);
}

void TestHelpTopic::failuresRenderNothing_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("malformed") << QByteArray("<help><helpmessage3><htmldata></help>");
    QTest::newRow("missing topic") << QByteArray("<help>") + topic(4, "x") + "</help>";
    QTest::newRow("topic without htmldata") << QByteArray("<help><helpmessage3/></help>");
}

void TestHelpTopic::failuresRenderNothing() {
    QFETCH(QByteArray, contents);
    QString file = m_app.temp.filePath(QStringLiteral("absent.xml"));
    if (!contents.isEmpty())
        file = writeFixture(m_app.temp.filePath(QStringLiteral("broken.xml")), contents);
    QVERIFY(ReadHelpTopic(3, file, m_app.context).isEmpty());
    QVERIFY(!QFile::exists(m_app.context.TempDir + QStringLiteral("temp.html")));
}

void TestHelpTopic::doesNotFollowAPlantedLink() {
    const QString target = m_app.temp.filePath(QStringLiteral("victim.txt"));
    writeFixture(target, "keep");
    QVERIFY(QFile::link(target, m_app.context.TempDir + QStringLiteral("temp.html")));
    const QString file = helpFile(topic(9, "<p>nine</p>"));
    QVERIFY(!ReadHelpTopic(9, file, m_app.context).isEmpty());
    QVERIFY(readPage().contains(QStringLiteral("nine")));
    QFile victim(target);
    QVERIFY(victim.open(QIODevice::ReadOnly));
    QCOMPARE(victim.readAll(), QByteArray("keep"));
}

void TestHelpTopic::helpFilesLiveUnderTheCurrentFolder() {
    QCOMPARE(WizardHelpFile(), QDir::current().filePath(QStringLiteral("HelpDesk/wizardHelp.xml")));
    QCOMPARE(UtilHelpFile(), QDir::current().filePath(QStringLiteral("HelpDesk/utilHelp.xml")));
}

QTEST_GUILESS_MAIN(TestHelpTopic)
#include "test_helptopic.moc"
