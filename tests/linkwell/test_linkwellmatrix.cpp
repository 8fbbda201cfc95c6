#include "linkwell/routerreading.h"
#include "linkwell/savesequence.h"
#include "tests/faultmatrix/matrixcells.h"
#include "tests/faultmatrix/matrixfaults.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/linkwell/recordingmessages.h"

#include <cstdio>

#include <QJsonArray>
#include <QTest>

namespace {

// The save's router steps, each named by its first command: a router that hangs there, or
// drops the session there, is one column each.
const QList<std::pair<QString, QString>> kSteps = {
    {QStringLiteral("internet"), QStringLiteral("pppoe set transport wanlink enabled")},
    {QStringLiteral("site"), QStringLiteral("pppoe set transport wanlinkLinkwell enabled")},
    {QStringLiteral("routes"), QStringLiteral("ip add route")},
    {QStringLiteral("firewall"), QStringLiteral("security add interface")},
    {QStringLiteral("lan"), QStringLiteral("ip set interface iplan")},
    {QStringLiteral("newlogon"), QStringLiteral("system info")},
    {QStringLiteral("dhcp"), QStringLiteral("dhcpserver enable")},
    {QStringLiteral("save"), QStringLiteral("system config save")},
    {QStringLiteral("restart"), QStringLiteral("system restart")},
    {QStringLiteral("readback"), QStringLiteral("ip show interface")},
};

// Faults that change only how replies travel, or conditions the save does not touch: under
// them the save must succeed.
const QStringList kHarmless = {
    QStringLiteral("none"),     QStringLiteral("slow"),    QStringLiteral("split"),
    QStringLiteral("bytes"),    QStringLiteral("nul"),     QStringLiteral("telnet"),
    QStringLiteral("long"),     QStringLiteral("lf"),      QStringLiteral("cr"),
    QStringLiteral("adsldn"),   QStringLiteral("pppdn"),   QStringLiteral("pingfail"),
    QStringLiteral("voipunrg"), QStringLiteral("adslcut"), QStringLiteral("pingflood"),
    QStringLiteral("wlcut"),    QStringLiteral("lanclose")};

QList<FaultColumn> saveColumns() {
    QList<FaultColumn> columns = faultColumns();
    // A router that closes the sessions of its old address rather than leaving them silent.
    SimFaults lanClose;
    lanClose.closeOnLanMove = true;
    columns.append({QStringLiteral("lanclose"), lanClose});
    // A save refused with an error line of the router's own, and a restart that brings back the
    // factory settings whatever was saved.
    SimFaults refusedSave;
    refusedSave.refuseSave = true;
    columns.append({QStringLiteral("refsave"), refusedSave});
    SimFaults factory;
    factory.factoryAfterRestart = true;
    columns.append({QStringLiteral("factory"), factory});
    for (const auto& [step, command] : kSteps) {
        SimFaults hang;
        hang.hangAtCommand = command;
        columns.append({QStringLiteral("hang:") + step, hang});
        SimFaults close;
        close.closeAtCommand = command;
        columns.append({QStringLiteral("cls:") + step, close});
    }
    return columns;
}

const QString kNewLan = QStringLiteral("127.0.0.0/24");

struct Cell {
    bool cardMoved = true;
    FaultColumn column;
    bool started = false;
    SaveOutcome outcome = SaveOutcome::NotSaved;
    QList<LinkwellMessages::Kind> kinds;
    QStringList texts;
    bool kept = false;
    qint64 requestedMs = 0;
};

// What the router keeps (its saved state) holds all that the save wrote.
bool routerKept(const QJsonObject& saved, const SaveSettings& s) {
    const QJsonObject lan = saved[QStringLiteral("interfaces")][QStringLiteral("iplan")].toObject();
    const QJsonObject pppoe = saved.value(QStringLiteral("pppoe")).toObject();
    const QJsonObject wan = pppoe.value(QStringLiteral("wanlink")).toObject();
    const QJsonObject site = pppoe.value(QStringLiteral("wanlinkLinkwell")).toObject();
    const QJsonObject dhcp = saved.value(QStringLiteral("dhcpServer")).toObject();
    const QJsonArray ranges = dhcp.value(QStringLiteral("ranges")).toArray();
    return lan.value(QStringLiteral("ipaddress")).toString() == QLatin1String("127.0.0.2") &&
           lan.value(QStringLiteral("netmask")).toString() == QLatin1String("255.255.255.0") &&
           wan.value(QStringLiteral("username")).toString() == s.internetUserName &&
           wan.value(QStringLiteral("password")).toString() == s.internetPassword &&
           site.value(QStringLiteral("username")).toString() == s.siteUserName &&
           site.value(QStringLiteral("password")).toString() == s.sitePassword &&
           dhcp.value(QStringLiteral("enabled")).toBool() && ranges.size() == 1 &&
           ranges[0][QStringLiteral("start")].toString() == QLatin1String("127.0.0.100") &&
           ranges[0][QStringLiteral("end")].toString() == QLatin1String("127.0.0.199") &&
           saved.value(QStringLiteral("routes")).toArray().size() == s.sites.size();
}

void runCell(Cell& cell) {
    LinkwellRouter router(1000);
    // A router that comes back at once: how long it stays away is not what this looks at.
    cell.started = router.start(
        patchOf({{QStringLiteral("pppoe/wanlinkLinkwell/username"), QStringLiteral("old-site")}}),
        0.02);
    if (!cell.started || !router.logOn())
        return;
    if (!cell.cardMoved)
        router.backend.adapters().clear();
    router.sim.setFaults(cell.column.faults);
    router.pacer.spendRepeatsUpTo(20);
    SaveSettings settings = siteMoveSettings(router.address(), kNewLan);
    RecordingMessages messages;
    ScriptedLoopExit exit;
    cell.outcome =
        SaveAllSettings(router.session, router.progress, messages, router.pc, exit, settings);
    cell.kinds = messages.kinds;
    cell.texts = messages.texts;
    cell.requestedMs = router.pacer.totalRequested();
    router.session.close();
    router.sim.waitUntilCaughtUp(10000);
    cell.kept = routerKept(router.sim.savedState(), settings);
    router.sim.stop();
}

// "ok": saved and said so; "failed": not seen kept and told so; WRONG: "saved" for what the
// router did not keep, a save that ended without a word, or one that should have succeeded.
QString judge(const Cell& cell, QString* why) {
    if (!cell.started) {
        *why = QStringLiteral("the router did not start or took no logon");
        return QStringLiteral("WRONG");
    }
    const QString success =
        QStringLiteral("The router has been successfully updated with the new settings.\r\n") +
        (cell.cardMoved ? QString()
                        : QStringLiteral("No network card of this PC was moved into the new "
                                         "range.\r\n")) +
        QStringLiteral("This application will now exit.");
    const bool claimed = cell.texts.contains(success);
    if (claimed != (cell.outcome == SaveOutcome::Saved)) {
        *why = QStringLiteral("the outcome and the message disagree");
        return QStringLiteral("WRONG");
    }
    if (claimed && !cell.kept) {
        *why = QStringLiteral("said saved, the router did not keep it: ") + cell.texts.join(' ');
        return QStringLiteral("WRONG");
    }
    if (cell.texts.size() != 1) {
        *why = QStringLiteral("%1 messages").arg(cell.texts.size());
        return QStringLiteral("WRONG");
    }
    if (claimed)
        return QStringLiteral("ok");
    if (kHarmless.contains(cell.column.name)) {
        *why = QStringLiteral("failed without a fault that stops it: ") + cell.texts.first();
        return QStringLiteral("WRONG");
    }
    return QStringLiteral("failed");
}

void printRow(const QString& name, const QList<Cell>& cells) {
    printCellRow(name, cells, 4, [](const Cell& cell) {
        QString why;
        return judge(cell, &why);
    });
    // What the user read in each cell, first line, when asked for.
    if (qEnvironmentVariableIsSet("LINKWELL_MATRIX_MESSAGES")) {
        for (const Cell& cell : cells)
            std::printf("    %-14s %s\n", qPrintable(cell.column.name),
                        qPrintable(cell.texts.value(0).section(QStringLiteral("\r\n"), 0, 0)));
    }
    std::fflush(stdout);
}

void runRow(bool cardMoved) {
    QList<Cell> cells;
    for (const FaultColumn& column : saveColumns()) {
        Cell cell;
        cell.cardMoved = cardMoved;
        cell.column = column;
        cells.append(cell);
    }
    runCellsOnThreads(cells, 12, runCell);
    printRow(cardMoved ? QStringLiteral("linkwell save, a card of this PC moved")
                       : QStringLiteral("linkwell save, no card of this PC moved"),
             cells);
    QVERIFY2(wrongCells(cells, judge).isEmpty(), "cells not as they must be");
}

} // namespace

// Linkwell's whole save under every fault of the simulator, and with the router hanging or
// dropping the session at each of its steps: it says "saved" only for what the router kept, and
// every other end is told.
class TestLinkwellMatrix : public QObject {
    Q_OBJECT

private slots:
    void saveWithACardMoved() { runRow(true); }
    void saveWithNoCardMoved() { runRow(false); }
};

QTEST_GUILESS_MAIN(TestLinkwellMatrix)
#include "test_linkwellmatrix.moc"
