#include "router/commands/ispaccount.h"
#include "router/commands/wirelessinfo.h"
#include "router/routeraddress.h"
#include "tests/faultmatrix/matrixcells.h"
#include "tests/faultmatrix/matrixfaults.h"
#include "tests/wizard/routerstepsfixture.h"
#include "wizard/diagnosisrun.h"
#include "wizard/isptestrun.h"
#include "wizard/keptsettings.h"
#include "wizard/routerchangesrecord.h"
#include "wizard/securityapply.h"
#include "wizard/voipsubmit.h"
#include "wizard/wizardstate.h"

#include <cstdio>

#include <QJsonArray>
#include <QTest>

namespace {

// The wizard's router steps in the order of an installation.
enum Step { Diagnosis, Account, IspTest, PhoneLines, SecurityEntry, Security, Save, Restart };
const QStringList kStepNames = {QStringLiteral("diagnosis"), QStringLiteral("account"),
                                QStringLiteral("isp test"),  QStringLiteral("voip"),
                                QStringLiteral("wl read"),   QStringLiteral("security"),
                                QStringLiteral("save"),      QStringLiteral("restart")};

// Each step's first command: a router that hangs there, or drops the session there.
const QList<std::pair<QString, QString>> kStepCommands = {
    {QStringLiteral("logon"), QStringLiteral("system info")},
    {QStringLiteral("line"), QStringLiteral("port a1 status")},
    {QStringLiteral("link"), QStringLiteral("pppoe show transport wanlink")},
    {QStringLiteral("ping"), QStringLiteral("ip ping")},
    {QStringLiteral("account"), QStringLiteral("pppoe set transport wanlink username")},
    {QStringLiteral("voip"), QStringLiteral("voip set protocol sip")},
    {QStringLiteral("wlread"), QStringLiteral("port wireless show")},
    {QStringLiteral("wireless"), QStringLiteral("port wireless set WPAPSK-Key")},
    {QStringLiteral("password"), QStringLiteral("system set user admin password")},
    {QStringLiteral("save"), QStringLiteral("system config save")},
    {QStringLiteral("restart"), QStringLiteral("system restart")},
};

// Faults that change only how replies travel, or conditions the stores do not touch: under
// them the installation must end with the success message.
const QStringList kHarmless = {
    QStringLiteral("none"),     QStringLiteral("slow"),      QStringLiteral("split"),
    QStringLiteral("bytes"),    QStringLiteral("nul"),       QStringLiteral("telnet"),
    QStringLiteral("long"),     QStringLiteral("lf"),        QStringLiteral("cr"),
    QStringLiteral("nosave>"),  QStringLiteral("adsldn"),    QStringLiteral("pppdn"),
    QStringLiteral("pingfail"), QStringLiteral("voipunrg"),  QStringLiteral("dhcpoff"),
    QStringLiteral("adslcut"),  QStringLiteral("pingflood"), QStringLiteral("wlcut")};

QList<FaultColumn> stepColumns() {
    QList<FaultColumn> columns = faultColumns();
    // Replies one byte a write, over a whole installation, take longer than a test may; each
    // operation meets them in the operation matrix, and "split" (pieces of 7 bytes) here.
    columns.removeIf(
        [](const FaultColumn& column) { return column.name == QLatin1String("bytes"); });
    SimFaults refused;
    refused.refuseSave = true;
    columns.append({QStringLiteral("nosave"), refused});
    SimFaults factory;
    factory.factoryAfterRestart = true;
    columns.append({QStringLiteral("factory"), factory});
    return columns;
}

QList<FaultColumn> commandColumns() {
    QList<FaultColumn> columns;
    for (const auto& [name, command] : kStepCommands) {
        SimFaults hang;
        hang.hangAtCommand = command;
        columns.append({QStringLiteral("hang:") + name, hang});
        SimFaults close;
        close.closeAtCommand = command;
        columns.append({QStringLiteral("cls:") + name, close});
    }
    return columns;
}

const QString kIni = QStringLiteral("[DIAGNOSTICS_TEST_PAGE]\nEtherNetLanTest=True\n"
                                    "ADSLSyncronizationTest=True\nPPPConnectionTest=True\n"
                                    "InternetConnectionTest=True\n"
                                    "InternetConnectionTestPingAaddres=8.8.8.8\n\n"
                                    "[TEST_ISP_SETTINGS_PAGE]\nPPPConnectionTest=True\n"
                                    "InternetConnectionTest=True\n"
                                    "InternetConnectionTestPingAaddres=8.8.8.8\n");

const QString kAccount = QStringLiteral("jane@quokka.net");
const QString kAccountPassword = QStringLiteral("wombat-42");
const SecurityInput kSecurity{QStringLiteral("s3cret"), QStringLiteral("s3cret"),
                              QStringLiteral("Burrow"), QStringLiteral("wombat-2026")};

struct Cell {
    FaultColumn column;
    int faultFrom = Diagnosis; // the step before which the fault is switched on
    bool started = false;
    bool endedAtRefusedLogon = false;
    QString closing; // the plain message; empty when the success message shows
    bool claimed = false;
    bool kept = false;
};

bool holds(const QJsonObject& state) {
    const QJsonObject wan = state[QStringLiteral("pppoe")][QStringLiteral("wanlink")].toObject();
    const QJsonObject wireless = state.value(QStringLiteral("wireless")).toObject();
    const QJsonArray endpoints =
        state[QStringLiteral("voip")][QStringLiteral("endpoints")].toArray();
    return wan.value(QStringLiteral("username")).toString() == kAccount &&
           wan.value(QStringLiteral("password")).toString() == kAccountPassword &&
           wireless.value(QStringLiteral("essid")).toString() == kSecurity.networkName &&
           wireless.value(QStringLiteral("pskKey")).toString() == kSecurity.key &&
           state.value(QStringLiteral("adminPassword")).toString() == kSecurity.newPassword &&
           endpoints.size() == 2 &&
           endpoints[0][QStringLiteral("loginName")].toString() == QLatin1String("0291110001") &&
           endpoints[1][QStringLiteral("loginName")].toString() == QLatin1String("0291110002");
}

// One installation as the pages run it; a user who goes on past every failure (the hidden
// keys, Skip and then No), so that the closing has to tell.
void installation(RouterStepsFixture& steps, Cell& cell) {
    RouterSession& session = steps.router.session;
    RecordingProgress& progress = steps.router.progress;
    AppContext& context = steps.context;
    QObject keyringReceiver;
    RouterChanges changes;
    const auto faultAt = [&](int step) {
        if (step == cell.faultFrom)
            steps.router.sim.setFaults(cell.column.faults);
    };
    faultAt(Diagnosis);
    DiagnosisRun diagnosis(context, session, steps.RouterLogonResult);
    if (diagnosis.run(readDiagnosisSettings(context.setupIni)).logonRefused) {
        cell.endedAtRefusedLogon = true; // WizardPasswordRefused, and the program ends
        return;
    }
    faultAt(Account);
    recordAccountStore(changes, SaveISPInfo(session, progress, kAccount, kAccountPassword),
                       kAccount, kAccountPassword);
    faultAt(IspTest);
    IspTestRun(context, session, steps.RouterLogonResult)
        .run(readIspTestSettings(context.setupIni));
    faultAt(PhoneLines);
    VoipSubmitInput voip;
    voip.line1 = {true, QStringLiteral("0291110001"), QStringLiteral("line-one")};
    voip.line2 = {true, QStringLiteral("0291110002"), QStringLiteral("line-two")};
    voip.rtpPort = QStringLiteral("5004");
    recordPhoneLines(changes,
                     SubmitVoipLines(session, progress, steps.presenter, steps.records, voip));
    faultAt(SecurityEntry);
    LoadWirelessInfo(session, steps.records.WirelessSettings);
    faultAt(Security);
    recordSecurityStores(changes,
                         ApplySecurity(context, session, progress, steps.records.WirelessSettings,
                                       kSecurity, &keyringReceiver),
                         kSecurity);
    faultAt(Save);
    RunConfigurationSave(session, &progress);
    faultAt(Restart);
    cell.closing =
        RestartAndConfirmKept(session, progress, parseRouterAddress(steps.router.sim.address()),
                              QStringLiteral("kelpy"), changes);
    cell.claimed = cell.closing.isEmpty();
}

void runCell(Cell& cell) {
    RouterStepsFixture steps(1000);
    // A router that comes back at once: how long it stays away is not what this looks at.
    cell.started =
        steps.start(0.02) &&
        steps.reset(kIni, QJsonObject{{"wireless", QJsonObject{{"essid", "RV650-4D5E"},
                                                               {"pskKey", "factory1"}}}});
    if (!cell.started)
        return;
    steps.router.pacer.spendRepeatsUpTo(20);
    installation(steps, cell);
    steps.router.session.close();
    steps.router.sim.waitForListening(2000);
    steps.router.sim.waitUntilCaughtUp(10000);
    // Kept: saved, and what the router came back with after its restart.
    cell.kept = holds(steps.router.sim.savedState()) && holds(steps.router.sim.state());
    steps.router.sim.stop();
}

// "ok": the success message, and the router kept everything; "failed": a plain message that
// says what it did not keep; WRONG: success for what the router did not keep, or a failure
// under a fault that stops nothing.
QString judge(const Cell& cell, QString* why) {
    if (!cell.started) {
        *why = QStringLiteral("the router did not start or took no logon");
        return QStringLiteral("WRONG");
    }
    if (cell.endedAtRefusedLogon)
        return QStringLiteral("ended");
    if (cell.claimed && !cell.kept) {
        *why = QStringLiteral("the success message for what the router did not keep");
        return QStringLiteral("WRONG");
    }
    if (cell.claimed)
        return QStringLiteral("ok");
    if (kHarmless.contains(cell.column.name)) {
        *why = QStringLiteral("failed without a fault that stops it: ") + cell.closing;
        return QStringLiteral("WRONG");
    }
    return QStringLiteral("failed");
}

void printRow(const QString& name, const QList<Cell>& cells) {
    printCellRow(name, cells, 5, [](const Cell& cell) {
        QString why;
        return judge(cell, &why);
    });
}

void runRow(const QString& name, int faultFrom, const QList<FaultColumn>& columns) {
    QList<Cell> cells;
    for (const FaultColumn& column : columns) {
        Cell cell;
        cell.column = column;
        cell.faultFrom = faultFrom;
        cells.append(cell);
    }
    runCellsOnThreads(cells, 12, runCell);
    printRow(name, cells);
    QVERIFY2(wrongCells(cells, judge).isEmpty(), "cells not as they must be");
}

} // namespace

// The wizard's whole installation, from the diagnosis to the check after the restart, with
// every fault of the simulator switched on at each of its router steps, and with the router
// hanging or dropping the session at each step's first command: the success message comes
// only for what the router kept.
class TestInstallationMatrix : public QObject {
    Q_OBJECT

private slots:
    void faultFromStep_data();
    void faultFromStep();
    void routerHangsOrDropsAtEachStep();
};

void TestInstallationMatrix::faultFromStep_data() {
    QTest::addColumn<int>("step");
    for (int step = Diagnosis; step <= Restart; ++step)
        QTest::newRow(qPrintable(kStepNames.at(step))) << step;
}

void TestInstallationMatrix::faultFromStep() {
    QFETCH(int, step);
    runRow(QStringLiteral("installation, every fault from the step \"%1\" on")
               .arg(kStepNames.at(step)),
           step, stepColumns());
}

void TestInstallationMatrix::routerHangsOrDropsAtEachStep() {
    runRow(QStringLiteral("installation, the router hangs or drops the session at a step"),
           Diagnosis, commandColumns());
}

QTEST_GUILESS_MAIN(TestInstallationMatrix)
#include "test_installationmatrix.moc"
