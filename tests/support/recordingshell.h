#pragma once

#include "platform/shell.h"

#include <functional>

#include <QList>

// Records what would have been started and answers from a script; with the script empty
// every start succeeds. Nothing is started.
class RecordingShell final : public Shell {
    Q_OBJECT

public:
    enum class Kind { Open, OpenElevated, StartAndWait };
    struct Call {
        Kind kind;
        QString file;
        QStringList arguments;
    };

    ShellStart open(const QString& file, const QStringList& arguments) override;
    ShellStart openElevated(const QString& file, const QStringList& arguments) override;
    ShellStart startAndWait(const QString& file, const QStringList& arguments) override;

    // The next answers, in order.
    void queueResult(const ShellStart& result) { m_results.append(result); }
    void queueFailure(const QString& errorText) { queueResult({false, errorText}); }
    // Runs inside startAndWait, standing for the time the started program runs.
    void setDuringWait(std::function<void()> duringWait) { m_duringWait = std::move(duringWait); }

    const QList<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    ShellStart record(Kind kind, const QString& file, const QStringList& arguments);

    QList<Call> m_calls;
    QList<ShellStart> m_results;
    std::function<void()> m_duringWait;
};
