/*
 * Submits the two VoIP lines to a simulated router and checks what was sent, what the router then
 * holds, which messages appeared and where the focus goes. A test prepares the records, the
 * router's state or a message answer as it needs, then calls submit(), which runs
 * SubmitVoipLines() on the fixture's session. Transcripts are compared with voipLineStoreLines(),
 * and endpointValue() reads the simulator's state back. The fixture is shared, so init() resets it
 * before each case.
 */
#include "platform/appmessages.h"
#include "router/commands/routersettingsstate.h"
#include "tests/wizard/routerlines.h"
#include "tests/wizard/routerstepsfixture.h"
#include "wizard/voipsubmit.h"

#include <QJsonArray>
#include <QTest>

namespace {

TVoIPSetings providerSettings() {
    TVoIPSetings settings;
    settings.registrar = QStringLiteral("sip.provider.example");
    settings.registrarPort = QStringLiteral("5060");
    settings.regExpires = QStringLiteral("3600");
    settings.userDomain = QStringLiteral("provider.example");
    settings.outboundProxy = QStringLiteral("proxy.provider.example");
    settings.outboundProxyPort = QStringLiteral("5060");
    return settings;
}

VoipLineEntry line(const QString& number, const QString& password, bool shown = true) {
    return VoipLineEntry{shown, number, password};
}

} // namespace

// The VoIP page's Submit: every branch of the two lines against the simulator.
class TestVoipSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void lineOneWithPassword();
    void lineOneWithoutPassword_data();
    void lineOneWithoutPassword();
    void lineOneWithoutNumberSendsNothing();
    void lineStoredWithoutItsDialogKeepsTheRoutersValues_data();
    void lineStoredWithoutItsDialogKeepsTheRoutersValues();
    void bothLinesInOrder();
    void emptyLineTwoIsClearedOnTheRouter();
    void lineTwoPasswordWithoutNumberIsLeftAlone();
    void cancelOnLineTwoKeepsLineOneStored();
    void lastStoreDecides();
    void hiddenGroupsStoreNothing();

private:
    VoipSubmitResult submit(const VoipLineEntry& line1, const VoipLineEntry& line2);
    QString endpointValue(int index, const QString& key) const;

    RouterStepsFixture m_steps;
};

void TestVoipSteps::initTestCase() {
    QVERIFY2(m_steps.start(), qPrintable(m_steps.router.sim.errorString()));
}

// Qt Test calls this before each test function and again before each data row, so one case's
// router state does not reach the next. Tests that need their own state on the router call reset()
// a second time.
void TestVoipSteps::init() {
    QVERIFY(m_steps.reset(QString()));
}

// m_steps.records serves in both directions: tests put dialog settings there beforehand and read
// back what the submission wrote into it. The RTP port is the same in every case.
VoipSubmitResult TestVoipSteps::submit(const VoipLineEntry& line1, const VoipLineEntry& line2) {
    VoipSubmitInput input;
    input.line1 = line1;
    input.line2 = line2;
    input.rtpPort = QStringLiteral("5004");
    return SubmitVoipLines(m_steps.router.session, m_steps.router.progress, m_steps.presenter,
                           m_steps.records, input);
}

QString TestVoipSteps::endpointValue(int index, const QString& key) const {
    return m_steps.router.sim.stateValue(QStringLiteral("voip/endpoints/%1/").arg(index) + key)
        .toString();
}

void TestVoipSteps::lineOneWithPassword() {
    m_steps.records.Line1SipSettings = providerSettings();
    const VoipSubmitResult result =
        submit(line(QStringLiteral("5550101"), QStringLiteral("pw1")), line({}, {}, false));
    QCOMPARE(result.focus, VoipSubmitFocus::None);
    QVERIFY(result.outcome);
    QVERIFY(m_steps.presenter.shownNumbers().isEmpty());
    QCOMPARE(m_steps.router.transcript(),
             voipLineStoreLines(QStringLiteral("1"), providerSettings(), QStringLiteral("5550101"),
                                QStringLiteral("pw1")));
    QCOMPARE(endpointValue(0, QStringLiteral("password")), QStringLiteral("pw1"));
    QCOMPARE(endpointValue(0, QStringLiteral("registrar")), QStringLiteral("sip.provider.example"));
}

void TestVoipSteps::lineOneWithoutPassword_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("stored");
    // The same question has two ends: Ok stores the line with an empty password, Cancel sends
    // nothing and puts the focus on the first password box.
    QTest::newRow("OK stores it without") << MessageAnswer::Ok << true;
    QTest::newRow("Cancel goes back to the box") << MessageAnswer::Cancel << false;
}

void TestVoipSteps::lineOneWithoutPassword() {
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, stored);
    m_steps.records.Line1SipSettings = providerSettings();
    // Queued before submit(), because the question is asked and answered inside that call.
    m_steps.presenter.queueAnswer(answer);
    const VoipSubmitResult result =
        submit(line(QStringLiteral("5550101"), QString()), line({}, {}, false));
    QCOMPARE(m_steps.presenter.shownNumbers(), QList<int>{AppMessage::VoipPasswordEmpty});
    QCOMPARE(result.outcome, stored);
    QCOMPARE(result.focus, stored ? VoipSubmitFocus::None : VoipSubmitFocus::Password1);
    if (stored) {
        QCOMPARE(m_steps.router.transcript(),
                 voipLineStoreLines(QStringLiteral("1"), providerSettings(),
                                    QStringLiteral("5550101"), {}));
        QCOMPARE(endpointValue(0, QStringLiteral("loginName")), QStringLiteral("5550101"));
        QCOMPARE(endpointValue(0, QStringLiteral("password")), QString());
    } else {
        QVERIFY(m_steps.router.untouched());
    }
}

void TestVoipSteps::lineOneWithoutNumberSendsNothing() {
    const VoipSubmitResult result =
        submit(line(QString(), QStringLiteral("pw1")), line(QStringLiteral("5550202"), {}));
    QCOMPARE(m_steps.presenter.shownNumbers(), QList<int>{AppMessage::VoipNumberEmpty});
    QCOMPARE(result.focus, VoipSubmitFocus::Number1);
    QVERIFY(!result.outcome);
    QVERIFY(m_steps.router.untouched());
}

void TestVoipSteps::lineStoredWithoutItsDialogKeepsTheRoutersValues_data() {
    QTest::addColumn<QJsonObject>("onRouter");
    QTest::addColumn<QStringList>("kept");
    // The router's key for the proxy is outboundServer where TVoIPSetings has outboundProxy. The
    // kept list runs registrar, registrar port, expiry, user domain, proxy, proxy port, and the
    // test reads it by index in that order.
    const QJsonObject full{{"loginName", "5550101"},      {"registrar", "sip.old.example"},
                           {"registrarPort", "5070"},     {"regExpires", "1800"},
                           {"userDomain", "old.example"}, {"outboundServer", "proxy.old.example"},
                           {"outboundServerPort", "5080"}};
    QTest::newRow("the router's own values")
        << full << QStringList{"sip.old.example",   "5070", "1800", "old.example",
                               "proxy.old.example", "5080"};
    // userDomain and outboundServer are absent and stay empty, while the empty numbers are filled
    // in: registrarPort becomes 5060, regExpires 3600 and outboundServerPort 5060. The registrar
    // on the router is kept.
    const QJsonObject bare{{"registrar", "sip.old.example"},
                           {"registrarPort", ""},
                           {"regExpires", ""},
                           {"outboundServerPort", ""}};
    QTest::newRow("empty ports take the dialog's offers")
        << bare << QStringList{"sip.old.example", "5060", "3600", "", "", "5060"};
}

// Submit without the custom settings dialog: the line keeps what the router holds.
void TestVoipSteps::lineStoredWithoutItsDialogKeepsTheRoutersValues() {
    QFETCH(QJsonObject, onRouter);
    QFETCH(QStringList, kept);
    QVERIFY(m_steps.reset(
        QString(),
        QJsonObject{{QStringLiteral("voip"), QJsonObject{{QStringLiteral("endpoints"),
                                                          QJsonArray{onRouter, QJsonObject{}}}}}}));
    const VoipSubmitResult result =
        submit(line(QStringLiteral("5550101"), QStringLiteral("pw1")), line({}, {}, false));
    QVERIFY(result.outcome);
    TVoIPSetings expected;
    expected.registrar = kept.at(0);
    expected.registrarPort = kept.at(1);
    expected.regExpires = kept.at(2);
    expected.userDomain = kept.at(3);
    expected.outboundProxy = kept.at(4);
    expected.outboundProxyPort = kept.at(5);
    const QStringList sent = m_steps.router.transcript();
    QVERIFY(sent.contains(QStringLiteral("im show ImVoipEndpoint item0")));
    // Cuts away what was sent before the first store command, so that the query does not enter the
    // comparison.
    QCOMPARE(sent.mid(sent.indexOf(QStringLiteral("voip set protocol sip"))),
             voipLineStoreLines(QStringLiteral("1"), expected, QStringLiteral("5550101"),
                                QStringLiteral("pw1")));
    QCOMPARE(endpointValue(0, QStringLiteral("registrar")), kept.at(0));
    QCOMPARE(endpointValue(0, QStringLiteral("registrarPort")), kept.at(1));
    QCOMPARE(m_steps.records.Line1SipSettings.registrar, kept.at(0));
}

void TestVoipSteps::bothLinesInOrder() {
    TVoIPSetings second = providerSettings();
    second.registrar = QStringLiteral("sip.other.example");
    m_steps.records.Line1SipSettings = providerSettings();
    m_steps.records.Line2SipSettings = second;
    const VoipSubmitResult result = submit(line(QStringLiteral("5550101"), QStringLiteral("pw1")),
                                           line(QStringLiteral("5550202"), QStringLiteral("pw2")));
    QVERIFY(result.outcome);
    QCOMPARE(m_steps.router.transcript(),
             voipLineStoreLines(QStringLiteral("1"), providerSettings(), QStringLiteral("5550101"),
                                QStringLiteral("pw1")) +
                 voipLineStoreLines(QStringLiteral("2"), second, QStringLiteral("5550202"),
                                    QStringLiteral("pw2")));
    QCOMPARE(endpointValue(1, QStringLiteral("registrar")), QStringLiteral("sip.other.example"));
    QCOMPARE(m_steps.router.progress.texts(),
             QStringList(2, QStringLiteral("Saving VoIP information...")));
}

void TestVoipSteps::emptyLineTwoIsClearedOnTheRouter() {
    const QJsonObject oldLine{{QStringLiteral("loginName"), QStringLiteral("5550202")},
                              {QStringLiteral("password"), QStringLiteral("old")},
                              {QStringLiteral("registrar"), QStringLiteral("sip.old")}};
    QVERIFY(m_steps.reset(
        QString(),
        QJsonObject{{QStringLiteral("voip"), QJsonObject{{QStringLiteral("endpoints"),
                                                          QJsonArray{QJsonObject{}, oldLine}}}}}));
    // Proves that the old line is in place, since the empty login and password expected below
    // would otherwise pass on a bare endpoint as well.
    QCOMPARE(endpointValue(1, QStringLiteral("loginName")), QStringLiteral("5550202"));
    m_steps.records.Line2SipSettings = providerSettings();
    const VoipSubmitResult result = submit(line({}, {}, false), line(QString(), QString()));
    QVERIFY(result.outcome);
    QVERIFY(m_steps.presenter.shownNumbers().isEmpty());
    const TVoIPSetings& reset = m_steps.records.Line2SipSettings;
    // Clearing is a store like the others, with None for the names and 0 for the numbers; the
    // login and password go out empty. The record, filled with provider settings before, is
    // overwritten with the same values.
    QCOMPARE((QStringList{reset.registrar, reset.registrarPort, reset.regExpires, reset.userDomain,
                          reset.outboundProxy, reset.outboundProxyPort}),
             (QStringList{"None", "0", "0", "None", "None", "0"}));
    QCOMPARE(m_steps.router.transcript(), voipLineStoreLines(QStringLiteral("2"), reset, {}, {}));
    QCOMPARE(endpointValue(1, QStringLiteral("loginName")), QString());
    QCOMPARE(endpointValue(1, QStringLiteral("password")), QString());
    QCOMPARE(endpointValue(1, QStringLiteral("registrar")), QStringLiteral("None"));
}

void TestVoipSteps::lineTwoPasswordWithoutNumberIsLeftAlone() {
    const VoipSubmitResult result = submit(line(QStringLiteral("5550101"), QStringLiteral("pw1")),
                                           line(QString(), QStringLiteral("pw2")));
    QVERIFY(result.outcome);
    QCOMPARE(result.focus, VoipSubmitFocus::None);
    QVERIFY(m_steps.router.transcript().filter(QStringLiteral("endpoint 2")).isEmpty());
}

void TestVoipSteps::cancelOnLineTwoKeepsLineOneStored() {
    m_steps.presenter.queueAnswer(MessageAnswer::Cancel);
    const VoipSubmitResult result = submit(line(QStringLiteral("5550101"), QStringLiteral("pw1")),
                                           line(QStringLiteral("5550202"), QString()));
    QCOMPARE(m_steps.presenter.shownNumbers(), QList<int>{AppMessage::VoipPasswordEmpty});
    QCOMPARE(result.focus, VoipSubmitFocus::Password2);
    QCOMPARE(endpointValue(0, QStringLiteral("loginName")), QStringLiteral("5550101"));
    QVERIFY(m_steps.router.transcript().filter(QStringLiteral("endpoint 2")).isEmpty());
}

// A refused second store makes the outcome false although the first one was confirmed.
void TestVoipSteps::lastStoreDecides() {
    // Sent as it is, the line break inside the registrar would end the command early and make
    // "system restart" a command of its own.
    m_steps.records.Line2SipSettings.registrar = QStringLiteral("sip\r\nsystem restart");
    const VoipSubmitResult result = submit(line(QStringLiteral("5550101"), QStringLiteral("pw1")),
                                           line(QStringLiteral("5550202"), QStringLiteral("pw2")));
    QVERIFY(!result.outcome);
    QCOMPARE(result.focus, VoipSubmitFocus::None);
    QCOMPARE(endpointValue(0, QStringLiteral("loginName")), QStringLiteral("5550101"));
    // contains() on a string list compares whole entries, so this looks for a separate command
    // line, not for the words within another one.
    QVERIFY(!m_steps.router.transcript().contains(QStringLiteral("system restart")));
}

void TestVoipSteps::hiddenGroupsStoreNothing() {
    const VoipSubmitResult result = submit(line({}, {}, false), line({}, {}, false));
    QVERIFY(!result.outcome);
    QVERIFY(m_steps.router.untouched());
}

QTEST_GUILESS_MAIN(TestVoipSteps)
#include "test_voipsteps.moc"
