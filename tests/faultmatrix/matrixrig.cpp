/*
 * Joins a simulated router, a pacer and a session for one cell. The constructor fixes the pacing;
 * start must succeed before logOn, which needs the running simulator's address and password.
 */
#include "tests/faultmatrix/matrixrig.h"

#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "tests/support/simpacing.h"

#include <QJsonValue>

MatrixRig::MatrixRig(Pacing pacing)
    : pacer(pacing == Pacing::Fast ? 1 : 1000) {
    session.setFastWaits(pacing != Pacing::CaughtUp);
    if (pacing == Pacing::CaughtUp)
        catchUpBeforeEveryPass(pacer, sim);
}

bool MatrixRig::start(const SimFaults& faults) {
    if (!sim.start())
        return false;
    sim.setFaults(faults);
    return true;
}

bool MatrixRig::logOn() {
    TTestResults result;
    RouterLogon(session, stateText(QStringLiteral("adminPassword")),
                parseRouterAddress(sim.address()), result);
    return result.logonOk;
}

// Flags become "true" or "false" and whole numbers their digits; any other value that is not a
// string gives an empty one.
QString MatrixRig::stateText(const QString& path) const {
    const QJsonValue value = sim.stateValue(path);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(value.toInt());
    return value.toString();
}
