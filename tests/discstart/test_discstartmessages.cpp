#include "app/discstart/discstartmessages.h"
#include "app/discstart/discstartstartup.h"
#include "messages/appmessagereader.h"
#include "platform/appmessages.h"
#include "tests/support/testpaths.h"

#include <QTemporaryDir>
#include <QTest>

// LauncherCannotStart as the launcher reads it from the demo kit's catalogue.
class TestDiscstartMessages : public QObject {
    Q_OBJECT

private slots:
    void message17NamesTheDiscAndTheOperator();
};

void TestDiscstartMessages::message17NamesTheDiscAndTheOperator() {
    QTemporaryDir registry;
    RegistryKey key = RegistryKey::openOrCreate(QStringLiteral("Routewise"), registry.path());
    QVERIFY(key.writeString(QStringLiteral("CDDrive"), QStringLiteral("/media/quokka")));
    TDiscstartGlobals globals;
    globals.registryKey = key;
    globals.setupIni = SetupIni(sourcePath("kit/demo/setup.ini"));
    globals.MessageFile = sourcePath("kit/demo") + QStringLiteral("/temop.xml");

    const AppContext context = DiscstartMessageContext(globals);
    QCOMPARE(context.AppTitle, QStringLiteral("Main Menu"));
    TUserMessages message;
    QCOMPARE(ReadAppMessage(AppMessage::LauncherCannotStart, context.MessageFile, context, message),
             AppMessageRead::Read);

    QVERIFY2(message.body.contains(QStringLiteral("/media/quokka")), qPrintable(message.body));
    QVERIFY2(message.body.contains(QStringLiteral("Quokka Broadband")), qPrintable(message.body));
}

QTEST_GUILESS_MAIN(TestDiscstartMessages)
#include "test_discstartmessages.moc"
