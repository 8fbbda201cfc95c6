#pragma once

#include <atomic>

#include <QList>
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
