#include "config/mainsettings.h"
#include "messages/appmessagereader.h"
#include "messages/dataxmlfile.h"
#include "messages/tfrmmessage.h"
#include "tests/support/appcontextfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"

#include <QDomDocument>
#include <QPushButton>
#include <QTest>

namespace {

// What every caller of a message expects: its number and its button set.
const QList<QPair<int, int>> kExpected = {
    {1, 1},  {2, 1},  {3, 1},  {4, 1},   {5, 1},   {7, 1},  {8, 1},   {9, 1},   {10, 1},
    {11, 1}, {12, 1}, {13, 1}, {14, 17}, {15, 1},  {16, 1}, {17, 1},  {18, 1},  {19, 1},
    {20, 1}, {22, 1}, {24, 6}, {25, 1},  {26, 1},  {27, 1}, {28, 1},  {29, 1},  {30, 1},
    {31, 1}, {32, 1}, {33, 1}, {34, 1},  {35, 1},  {37, 1}, {38, 38}, {39, 38}, {40, 1},
    {41, 6}, {42, 1}, {43, 1}, {44, 1},  {45, 1},  {46, 1}, {47, 1},  {48, 1},  {49, 1},
    {50, 1}, {51, 1}, {52, 6}, {53, 6},  {54, 17}, {55, 6}, {56, 17}, {57, 1},
};

// A few of each kind for people to look at.
const QList<int> kPictured = {5, 14, 19, 24, 30, 38};

QStringList buttonNames(int set) {
    switch (set) {
    case 17:
        return {"btnOK", "btnCancel"};
    case 6:
        return {"btnYes", "btnNo"};
    case 38:
        return {"btnYes", "btnNo", "btnWhatsThis"};
    default:
        return {"btnOK"};
    }
}

} // namespace

class TestDemoCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMessage_data();
    void everyMessage();
    void holdsNoOtherNumbers();

private:
    AppContextFixture m_app;
};

void TestDemoCatalogue::initTestCase() {
    m_app.useKit(sourcePath(QStringLiteral("kit/demo")));
    ReadMainTexts(m_app.context);
    m_app.context.CDDrive = QStringLiteral("/media/cdrom");
    m_app.context.CurrentPingAddress = QStringLiteral("127.0.0.1");
    QVERIFY(!m_app.context.RouterName.isEmpty());
}

void TestDemoCatalogue::everyMessage_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("buttons");
    for (const auto& [number, buttons] : kExpected)
        QTest::addRow("message %d", number) << number << buttons;
}

// Each message reads whole, carries the buttons its callers expect, fills every variable and
// opens in the dialog with those buttons.
void TestDemoCatalogue::everyMessage() {
    QFETCH(int, number);
    QFETCH(int, buttons);
    TUserMessages record;
    QCOMPARE(ReadAppMessage(number, m_app.context.MessageFile, m_app.context, record),
             AppMessageRead::Read);
    QCOMPARE(int(record.buttons), buttons);
    QVERIFY(!record.heading.isEmpty());
    QVERIFY(!record.description.isEmpty());
    QVERIFY(record.body.size() > 2);
    for (const QString& text : {record.heading, record.description, record.body, record.whatsThis,
                                record.whatsThisDescription}) {
        QVERIFY2(!text.contains(QStringLiteral("{VAR}")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1Char('*')), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("/NL")) || text == record.heading);
    }
    if (hasButton(record.buttons, TUserMessageButton::mbtnWhatsThis)) {
        QVERIFY(record.whatsThis.size() > 2);
        QVERIFY(!record.whatsThisDescription.isEmpty());
    }

    TfrmMessage form;
    form.setMessage(record);
    form.show();
    QStringList shown;
    for (QPushButton* button : form.visibleButtons())
        shown << button->objectName();
    QCOMPARE(shown, buttonNames(buttons));
    if (kPictured.contains(number))
        saveScreenshot(&form, QStringLiteral("message-%1").arg(number, 2, 10, QLatin1Char('0')));
}

void TestDemoCatalogue::holdsNoOtherNumbers() {
    QDomDocument document;
    QCOMPARE(loadDataXmlFile(m_app.context.MessageFile, &document), DataXmlLoad::Loaded);
    QStringList unexpected;
    for (QDomElement message = document.documentElement().firstChildElement(); !message.isNull();
         message = message.nextSiblingElement()) {
        const int number = message.tagName().mid(10).toInt();
        const bool known =
            std::any_of(kExpected.begin(), kExpected.end(),
                        [number](const auto& entry) { return entry.first == number; });
        if (!message.tagName().startsWith(QStringLiteral("appmessage")) || !known)
            unexpected << message.tagName();
    }
    QCOMPARE(unexpected, QStringList());
}

QTEST_MAIN(TestDemoCatalogue)
#include "test_democatalogue.moc"
