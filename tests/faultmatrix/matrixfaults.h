#pragma once

#include "sim/simfaults.h"

#include <QList>
#include <QString>

// One column of the matrix: a short name for the table and the simulator's faults.
struct FaultColumn {
    QString name;
    SimFaults faults;
};

// Every fault switch of the simulator, one column each (and a column without any first).
const QList<FaultColumn>& faultColumns();
