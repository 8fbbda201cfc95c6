#pragma once

#include <QString>
#include <QStringList>

// What one command line makes the router print and do. The session adds the prompt and
// carries out the action.
struct Reply {
    enum class Action { None, Logout, Save, Restart };

    QStringList lines;
    Action action = Action::None;

    static Reply ok(QStringList lines = {}) { return {std::move(lines), Action::None}; }
    static Reply error(const QString& text) { return {{QStringLiteral("Error: ") + text}, {}}; }
};
