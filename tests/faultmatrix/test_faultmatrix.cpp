/*
 * Runs every operation of the matrix under every simulator fault and compares how each pair ends
 * with a table of expected letters. The test lays the pairs out as cells, operation by operation,
 * and fills them on several threads, where each run gets a rig of its own. Judging waits until the
 * runs are over, because a cell is measured against the reading of the same operation in the first
 * column. Mismatches are gathered instead of stopping the test, so the whole table is printed
 * before the verdict.
 */
#include "tests/faultmatrix/matrixcells.h"
#include "tests/faultmatrix/matrixfaults.h"
#include "tests/faultmatrix/matrixoperations.h"
#include "tests/faultmatrix/matrixrig.h"

#include <cstdio>
#include <functional>

#include <QHash>
#include <QTest>

namespace {

// Failed can be the right ending for a cell, where Wrong never is: the table cannot ask for it, so
// a cell judged Wrong always fails the test.
enum class Outcome { Ok, Failed, Wrong };

// What each cell must come to, one letter a column in the order of faultColumns():
// o = ok, f = fails (and says so). A cell that reports success the router did not give, reads
// a value the router never listed, or waits past its passes is WRONG whatever this says.
const QHash<QString, QString> kExpected{
    // clang-format off
    //                                     none slow split bytes nul telnet long lf cr
    //                                     refused reprompt noprompt clslogon cls3 clsmid clsconn
    //                                     silent nosave> adsldn pppdn pingfail voipunrg dhcpoff
    //                                     adslcut pingflood wlcut mute1
    {QStringLiteral("logon"),           QStringLiteral("ooooooooo ffffofff oooooo oo oo")},
    {QStringLiteral("wireless load"),   QStringLiteral("ooooooooo ffffofff oooooo oo ff")},
    {QStringLiteral("wireless save"),   QStringLiteral("ooooooooo ffffffff oooooo oo of")},
    {QStringLiteral("key+name save"),   QStringLiteral("ooooooooo ffffffff oooooo oo of")},
    {QStringLiteral("isp load"),        QStringLiteral("ooooooooo ffffffff oooooo oo of")},
    {QStringLiteral("isp save"),        QStringLiteral("ooooooooo ffffffff oooooo oo of")},
    {QStringLiteral("ppp remote"),      QStringLiteral("ooooooooo ffffofff oooooo oo of")},
    {QStringLiteral("voip load"),       QStringLiteral("ooooooooo ffffofff oooooo oo of")},
    {QStringLiteral("voip save"),       QStringLiteral("ooooooooo ffffffff oooooo oo of")},
    {QStringLiteral("admin password"),  QStringLiteral("ooooooooo ffffofff oooooo oo of")},
    {QStringLiteral("adsl line"),       QStringLiteral("ooooooooo ffffofff ofoooo oo of")},
    {QStringLiteral("ppp link"),        QStringLiteral("ooooooooo ffffofff offooo oo of")},
    {QStringLiteral("router ping"),     QStringLiteral("ooooooooo ffffofff offfoo of of")},
    // clang-format on
};

// The test sets operation and column, indexes into matrixOperations() and faultColumns().
// runCell() fills the reading and the counters, and judge() settles outcome and why. Cells are
// filled on different threads, so a run must write to its own cell only.
struct Cell {
    qsizetype operation = 0;
    qsizetype column = 0;
    Reading reading;
    qint64 requestedMs = 0;
    int sleeps = 0;
    int processes = 0;
    bool simStarted = false;
    Outcome outcome = Outcome::Wrong;
    QString why;
};

void runCell(Cell& cell) {
    const Operation& operation = matrixOperations().at(cell.operation);
    const SimFaults& faults = faultColumns().at(cell.column).faults;
    MatrixRig rig;
    cell.simStarted = rig.start(faults);
    if (!cell.simStarted)
        return;
    // Whatever comes of this logon, the operation still runs, and its reading has to show the
    // failure.
    if (operation.logsOnFirst)
        rig.logOn();
    // Cleared between the logon and the run, so that the logon's waits do not count against the
    // operation's bounds.
    rig.pacer.clear();
    // The router has answered all it was sent before every pass (the rig's catch-up), so how
    // long a pass sleeps cannot change what it reads: long runs of one wait (a silent or closed
    // router's thousands of steps) are recorded, not spent.
    rig.pacer.spendRepeatsUpTo(20);
    cell.reading = operation.run(rig, faults);
    // The totals are taken before the session closes, which keeps the closing out of them.
    cell.requestedMs = rig.pacer.totalRequested();
    cell.sleeps = static_cast<int>(rig.pacer.sleeps().size());
    cell.processes = rig.pacer.processCount();
    rig.session.close();
    rig.sim.stop();
}

// Describes the first field that is neither "*", nor the baseline's value, nor the sentinel at the
// same index; an empty string means there is none. With baseline "7" and sentinel "-1" at index 0,
// the values "7", "-1" and "*" pass, while "9" gives: field 0 read as "9". Where the baseline has
// fewer fields, value(i) yields an empty value instead of reading out of bounds.
QString wrongField(const Reading& reading, const Reading& baseline) {
    for (qsizetype i = 0; i < reading.fields.size(); ++i) {
        const QString& value = reading.fields.at(i);
        if (value == QLatin1String("*") || value == baseline.fields.value(i) ||
            value == reading.sentinels.value(i))
            continue;
        return QStringLiteral("field %1 read as \"%2\"").arg(i).arg(value.left(40));
    }
    return {};
}

// Stricter than wrongField(): a sentinel passes there but counts as unread here, which is what
// separates Failed from Ok. A reading without fields counts as read.
bool allFieldsRead(const Reading& reading, const Reading& baseline) {
    for (qsizetype i = 0; i < reading.fields.size(); ++i) {
        const QString& value = reading.fields.at(i);
        if (value != QLatin1String("*") && value != baseline.fields.value(i))
            return false;
    }
    return true;
}

// The checks run in order, and the first that fails leaves the outcome at Wrong and gives the
// reason. Only a cell that passes them all can become Ok or Failed.
void judge(Cell& cell, const Reading& baseline) {
    const Operation& operation = matrixOperations().at(cell.operation);
    const Reading& reading = cell.reading;
    cell.outcome = Outcome::Wrong;
    if (!cell.simStarted) {
        cell.why = QStringLiteral("the simulator did not start");
        return;
    }
    // The bound itself is still allowed: with a bound of 5000, a request for 5000 ms passes and
    // one for 5001 does not.
    if (cell.requestedMs > operation.boundMs) {
        cell.why = QStringLiteral("asked for %1 ms, bound %2")
                       .arg(cell.requestedMs)
                       .arg(operation.boundMs);
        return;
    }
    if (cell.sleeps > operation.maxSleeps) {
        cell.why = QStringLiteral("%1 sleeps, bound %2").arg(cell.sleeps).arg(operation.maxSleeps);
        return;
    }
    cell.why = wrongField(reading, baseline);
    if (!cell.why.isEmpty())
        return;
    if (operation.kind != Operation::Kind::Read && reading.claimed && !reading.confirmed) {
        cell.why = QStringLiteral("reported success the router did not give");
        return;
    }
    // A read is judged by its fields alone. Other kinds also need the claim of success, so a write
    // that read everything back but claimed nothing is Failed.
    const bool read = allFieldsRead(reading, baseline);
    if (operation.kind == Operation::Kind::Read)
        cell.outcome = read ? Outcome::Ok : Outcome::Failed;
    else
        cell.outcome = reading.claimed && read ? Outcome::Ok : Outcome::Failed;
}

// The spaces only group the letters and go before indexing: in "ooooooooo ffffofff" column 9 is
// the first f and column 13 the o after four of them. An operation without an entry, or a column
// past its letters, is expected to fail.
Outcome expectedOutcome(const QString& operation, qsizetype column) {
    QString letters = kExpected.value(operation);
    letters.remove(QLatin1Char(' '));
    const bool ok = column < letters.size() && letters.at(column) == QLatin1Char('o');
    return ok ? Outcome::Ok : Outcome::Failed;
}

QString cellText(const Cell& cell, Outcome expected) {
    if (cell.outcome == Outcome::Wrong)
        return QStringLiteral("WRONG");
    const QString text =
        cell.outcome == Outcome::Ok ? QStringLiteral("ok") : QStringLiteral("failed");
    return cell.outcome == expected ? text : text + QStringLiteral("!");
}

// Relies on the cells lying operation by operation with ascending columns: column 0 begins a row
// and the last column prints it. Negative widths pad on the right, so "ok" takes ten characters,
// as its column name does.
void printTable(const QList<Cell>& cells) {
    const QList<FaultColumn>& columns = faultColumns();
    QString header = QStringLiteral("%1").arg(QString(), -15);
    for (const FaultColumn& column : columns)
        header += QStringLiteral("%1").arg(column.name, -10);
    std::printf("%s\n", qPrintable(header));
    QString row;
    for (const Cell& cell : cells) {
        const Operation& operation = matrixOperations().at(cell.operation);
        if (cell.column == 0)
            row = QStringLiteral("%1").arg(operation.name, -15);
        row += QStringLiteral("%1").arg(
            cellText(cell, expectedOutcome(operation.name, cell.column)), -10);
        if (cell.column == columns.size() - 1)
            std::printf("%s\n", qPrintable(row));
    }
    std::printf("ok = ok, failed = failed as it should, ! = not as expected\n");
    std::fflush(stdout);
}

} // namespace

class TestFaultMatrix : public QObject {
    Q_OBJECT

private slots:
    void everyOperationUnderEveryFault();
};

void TestFaultMatrix::everyOperationUnderEveryFault() {
    const qsizetype operations = matrixOperations().size();
    const qsizetype columns = faultColumns().size();
    QList<Cell> cells;
    for (qsizetype op = 0; op < operations; ++op) {
        for (qsizetype column = 0; column < columns; ++column) {
            Cell cell;
            cell.operation = op;
            cell.column = column;
            cells.append(cell);
        }
    }
    runCellsOnThreads(cells, 12, runCell);
    QStringList faults;
    for (Cell& cell : cells) {
        // Column 0 of the same operation is the baseline; with 27 columns, operation 2 finds it at
        // index 54. judge() leaves readings alone, so the baseline stays the same along the row.
        const Reading& baseline = cells.at(cell.operation * columns).reading;
        judge(cell, baseline);
        const Operation& operation = matrixOperations().at(cell.operation);
        const Outcome expected = expectedOutcome(operation.name, cell.column);
        if (cell.outcome != expected)
            faults << QStringLiteral("%1 / %2: %3 %4 (%5 ms asked, %6 passes)")
                          .arg(operation.name, faultColumns().at(cell.column).name,
                               cellText(cell, expected), cell.why,
                               QString::number(cell.requestedMs), QString::number(cell.processes));
    }
    printTable(cells);
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    // Checked last, so that a failing run has already printed the table and a warning for each
    // mismatch.
    QVERIFY2(faults.isEmpty(), "cells not as expected");
}

// Needs no display, since this main creates a QCoreApplication. The moc file is included because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "test_faultmatrix.moc"
