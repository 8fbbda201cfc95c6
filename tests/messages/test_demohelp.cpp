#include "app/routewise/copyfoldertree.h"
#include "messages/helptopic.h"
#include "tests/support/appcontextfixture.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QList<int> range(int first, int last) {
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// The help numbers the wizard's pages and controls, and the custom VoIP dialog in a wizard
// run, ask for; 0 is the hint window's default topic.
QList<int> wizardNumbers() {
    return range(0, 13) + QList<int>{15} + range(17, 41) + range(43, 61);
}

// The utility window's pages and controls, the logon dialog and the custom VoIP dialog.
QList<int> utilityNumbers() {
    return range(1, 4) + QList<int>{6} + range(8, 18) + range(27, 40) + range(42, 59);
}

} // namespace

class TestDemoHelp : public QObject {
    Q_OBJECT

private slots:
    void everyTopic_data();
    void everyTopic();
    void imagesAreCopiedBesideThePage();

private:
    AppContextFixture m_app;
};

void TestDemoHelp::everyTopic_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("number");
    for (int number : wizardNumbers())
        QTest::addRow("wizard %d", number) << QStringLiteral("wizardHelp.xml") << number;
    for (int number : utilityNumbers())
        QTest::addRow("utility %d", number) << QStringLiteral("utilHelp.xml") << number;
}

// Each topic renders to a page of its own with a heading and a picture of the kit.
void TestDemoHelp::everyTopic() {
    QFETCH(QString, file);
    QFETCH(int, number);
    m_app.context.LastHelpTopic = -1;
    const QString path = ReadHelpTopic(
        number, sourcePath(QStringLiteral("kit/demo/HelpDesk/") + file), m_app.context);
    QVERIFY(!path.isEmpty());
    QFile page(path);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains(QStringLiteral("<html>")));
    QVERIFY(!html.contains(QStringLiteral("<!--")));
    QVERIFY(html.contains(QStringLiteral("<h3")));
    const QRegularExpressionMatch picture =
        QRegularExpression(QStringLiteral("<img src=\"(Images/[a-z]+\\.png)\"")).match(html);
    QVERIFY(picture.hasMatch());
    QVERIFY2(QFile::exists(sourcePath(QStringLiteral("kit/demo/HelpDesk/")) + picture.captured(1)),
             qPrintable(picture.captured(1)));
}

// The start-up's copy of help-desk mode: every picture beside the page, one that is there
// already left as it is.
void TestDemoHelp::imagesAreCopiedBesideThePage() {
    const QStringList pictures =
        QDir(sourcePath(QStringLiteral("kit/demo/HelpDesk/Images"))).entryList(QDir::Files);
    QVERIFY(!pictures.isEmpty());
    const QString kept = m_app.context.TempDir + QStringLiteral("Images/") + pictures.first();
    QVERIFY(QDir().mkpath(m_app.context.TempDir + QStringLiteral("Images")));
    QFile mine(kept);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    QVERIFY(CopyHelpDeskPictures(sourcePath(QStringLiteral("kit/demo/")), m_app.context.TempDir,
                                 m_app.pacer));
    for (const QString& name : pictures)
        QVERIFY(QFile::exists(m_app.context.TempDir + QStringLiteral("Images/") + name));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("mine"));
    QCOMPARE(QFile::permissions(m_app.context.TempDir + QStringLiteral("Images")) & 0x0077, 0);
    QVERIFY(!CopyHelpDeskPictures(m_app.temp.filePath(QStringLiteral("nowhere/")),
                                  m_app.context.TempDir, m_app.pacer));
}

QTEST_GUILESS_MAIN(TestDemoHelp)
#include "test_demohelp.moc"
