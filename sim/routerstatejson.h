#pragma once

#include "sim/routerstate.h"

#include <QJsonObject>

// The state file's form of RouterState. Keys that a file leaves out keep their factory value,
// so a file may hold only what a test or a demo wants to differ.
QJsonObject stateToJson(const RouterState& state);
RouterState stateFromJson(const QJsonObject& json);

// Merges `patch` into `target`: objects key by key, everything else replaced.
QJsonObject mergeJson(QJsonObject target, const QJsonObject& patch);
