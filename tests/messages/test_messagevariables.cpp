#include "config/appcontext.h"
#include "messages/messagetext.h"
#include "messages/messagevariables.h"

#include <QTest>

class TestMessageVariables : public QObject {
    Q_OBJECT

private slots:
    void indexOfText_data();
    void indexOfText();
    void expand_data();
    void expand();
    void everyVariable_data();
    void everyVariable();
    void valuesAreTakenWhenExpanded();
    void split_data();
    void split();

private:
    static AppContext context();
};

AppContext TestMessageVariables::context() {
    AppContext context;
    context.RouterName = QStringLiteral("RV-650");
    context.RouterIP = QStringLiteral("192.168.1.254");
    context.CompanyName = QStringLiteral("Quokka");
    return context;
}

void TestMessageVariables::indexOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << "tmError" << 0;
    QTest::newRow("last") << "tmWarning" << 2;
    QTest::newRow("case matters") << "tminfo" << -1;
    QTest::newRow("no partial match") << "tm" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestMessageVariables::indexOfText() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    const QStringList list = {"tmError", "tmInfo", "tmWarning"};
    QCOMPARE(IndexOfText(text, list), expected);
}

void TestMessageVariables::expand_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no marker") << "Hello"
                               << "Hello";
    QTest::newRow("value") << "Use {VAR}eiRouterName{/VAR}."
                           << "Use RV-650.";
    QTest::newRow("empty value gives placeholder") << "Call {VAR}eiSupplierName{/VAR}"
                                                   << "Call *Supplier Name*";
    QTest::newRow("same marker twice") << "{VAR}eiRouterName{/VAR} and {VAR}eiRouterName{/VAR}"
                                       << "RV-650 and RV-650";
    QTest::newRow("two variables") << "{VAR}eiCompanyName{/VAR} at {VAR}eiRouterIP{/VAR}"
                                   << "Quokka at 192.168.1.254";
    QTest::newRow("name case matters") << "{VAR}eirouterName{/VAR}"
                                       << "{VAR}eirouterName{/VAR}";
    QTest::newRow("empty name skipped") << "a{VAR}{/VAR}b"
                                        << "a{VAR}{/VAR}b";
    QTest::newRow("unknown name skipped, later one expanded")
        << "{VAR}nope{/VAR} {VAR}eiRouterName{/VAR}"
        << "{VAR}nope{/VAR} RV-650";
    QTest::newRow("close without open") << "x{/VAR}y"
                                        << "x{/VAR}y";
    QTest::newRow("close before open") << "{/VAR}{VAR}eiRouterName{/VAR}"
                                       << "{/VAR}RV-650";
    QTest::newRow("open without close") << "{VAR}eiRouterName"
                                        << "{VAR}eiRouterName";
    QTest::newRow("doubled open") << "{VAR}{VAR}eiRouterName{/VAR}"
                                  << "{VAR}RV-650";
}

void TestMessageVariables::expand() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(ExpandMessageVariables(line, context()), expected);
}

void TestMessageVariables::everyVariable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("router name") << "eiRouterName"
                                 << "*Router Name*";
    QTest::newRow("router ip") << "eiRouterIP"
                               << "*Router IP*";
    QTest::newRow("supplier") << "eiSupplierName"
                              << "*Supplier Name*";
    QTest::newRow("support 1") << "eiSupportNumber1"
                               << "*Support Number 1*";
    QTest::newRow("support 2") << "eiSupportNumber2"
                               << "*Support Number 2*";
    QTest::newRow("tavlin") << "eiTavlinSupportNumber"
                            << "*Tavlin Support Number*";
    QTest::newRow("company") << "eiCompanyName"
                             << "*Company Name*";
    QTest::newRow("cd drive") << "eiCDRomDrive"
                              << "*CD Rom Drive*";
    QTest::newRow("web page") << "eiDefaultWebPage"
                              << "*Default Web Page*";
    QTest::newRow("ping address") << "eiCurrentPingAddress"
                                  << "*Current Ping Address*";
}

// Each name reads its own field: an empty context gives the placeholders, a filled one the values.
void TestMessageVariables::everyVariable() {
    QFETCH(QString, name);
    QFETCH(QString, placeholder);
    const QString marker = "{VAR}" + name + "{/VAR}";
    const AppContext empty;
    QCOMPARE(ExpandMessageVariables(marker, empty), placeholder);

    AppContext filled;
    for (QString* field :
         {&filled.RouterName, &filled.RouterIP, &filled.SupplierName, &filled.RouterHelpLine1,
          &filled.RouterHelpLine2, &filled.TavlinHelpLine, &filled.CompanyName, &filled.CDDrive,
          &filled.HomePage, &filled.CurrentPingAddress})
        *field = QStringLiteral("v");
    QCOMPARE(ExpandMessageVariables(marker, filled), QStringLiteral("v"));
}

void TestMessageVariables::valuesAreTakenWhenExpanded() {
    AppContext context;
    const QString line = QStringLiteral("Pinged {VAR}eiCurrentPingAddress{/VAR}");
    QCOMPARE(ExpandMessageVariables(line, context),
             QStringLiteral("Pinged *Current Ping Address*"));
    context.CurrentPingAddress = QStringLiteral("10.1.1.1");
    QCOMPARE(ExpandMessageVariables(line, context), QStringLiteral("Pinged 10.1.1.1"));
    // A value that looks like a marker is shown as it is, never expanded again.
    context.RouterName = QStringLiteral("{VAR}eiRouterName{/VAR}");
    QCOMPARE(ExpandMessageVariables(QStringLiteral("{VAR}eiRouterName{/VAR}"), context),
             context.RouterName);
}

void TestMessageVariables::split_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one break, two lines") << "Hello/NLworld"
                                          << "Hello\r\nworld\r\n";
    QTest::newRow("no break, one line") << "Hello world"
                                        << "Hello world\r\n";
    QTest::newRow("empty text, one empty line") << ""
                                                << "\r\n";
    QTest::newRow("trailing break") << "a/NL"
                                    << "a\r\n\r\n";
    QTest::newRow("two breaks in a row") << "a/NL/NLb"
                                         << "a\r\n\r\nb\r\n";
    QTest::newRow("variables per line") << "{VAR}eiRouterName{/VAR}/NL{VAR}eiCompanyName{/VAR}"
                                        << "RV-650\r\nQuokka\r\n";
    QTest::newRow("marker across a break stays") << "{VAR}eiRouter/NLName{/VAR}"
                                                 << "{VAR}eiRouter\r\nName{/VAR}\r\n";
    QTest::newRow("lower-case marker is text") << "a/nlb"
                                               << "a/nlb\r\n";
}

void TestMessageVariables::split() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SplitMessageLines(text, context()), expected);
}

QTEST_GUILESS_MAIN(TestMessageVariables)
#include "test_messagevariables.moc"
