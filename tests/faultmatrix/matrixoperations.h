#pragma once

#include "sim/simfaults.h"

#include <QList>
#include <QString>
#include <QStringList>

struct MatrixRig;

// What one operation gave back. Fields hold what it read, as text; "*" where the fault in
// force makes any value right. Sentinels are what the fields held before it ran, so a field
// that still holds its sentinel was not read.
struct Reading {
    bool claimed = false;   // the operation reported success
    bool confirmed = false; // the router really did it, or really is so
    QStringList fields;
    QStringList sentinels;
};

struct Operation {
    enum class Kind {
        Read,  // fills a record; judged by its fields only
        Store, // reports success; the router's state says whether it is true
        Check, // reports a condition; the fault in force says whether it holds
    };
    QString name;
    Kind kind;
    bool logsOnFirst;
    // The most milliseconds its passes may ask of the pacer, whatever the router does.
    qint64 boundMs;
    // The most sleeps (passes) it may ask for.
    int maxSleeps;
    Reading (*run)(MatrixRig& rig, const SimFaults& faults);
};

// Every router operation of the commands layer, and the logon.
const QList<Operation>& matrixOperations();
