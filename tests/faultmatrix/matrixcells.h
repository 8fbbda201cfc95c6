#pragma once

#include <atomic>
#include <cstdio>

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QThread>

// Runs `run` on every cell on `workers` threads of their own; each cell brings its own router,
// so the cells share nothing but the index of the next one to take.
template <typename Cell, typename Run>
void runCellsOnThreads(QList<Cell>& cells, int workers, Run run) {
    std::atomic<qsizetype> next{0};
    QList<QThread*> threads;
    for (int i = 0; i < workers; ++i) {
        threads.append(QThread::create([&cells, &next, &run] {
            for (qsizetype at = next++; at < cells.size(); at = next++)
                run(cells[at]);
        }));
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
}

// Prints the row's name, then each cell's column and `verdict(cell)`, `perLine` cells a line.
template <typename Cell, typename Verdict>
void printCellRow(const QString& name, const QList<Cell>& cells, int perLine, Verdict verdict) {
    std::printf("%s\n", qPrintable(name));
    QString line;
    int inLine = 0;
    for (const Cell& cell : cells) {
        line += QStringLiteral("%1%2").arg(cell.column.name, -14).arg(verdict(cell), -8);
        if (++inLine == perLine) {
            std::printf("  %s\n", qPrintable(line));
            line.clear();
            inLine = 0;
        }
    }
    if (!line.isEmpty())
        std::printf("  %s\n", qPrintable(line));
    std::fflush(stdout);
}

// The cells `judge` calls WRONG, each as "column: why", each also written out as a warning.
template <typename Cell, typename Judge>
QStringList wrongCells(const QList<Cell>& cells, Judge judge) {
    QStringList wrong;
    for (const Cell& cell : cells) {
        QString why;
        if (judge(cell, &why) == QLatin1String("WRONG"))
            wrong << cell.column.name + QStringLiteral(": ") + why;
    }
    for (const QString& line : wrong)
        qWarning("%s", qPrintable(line));
    return wrong;
}
