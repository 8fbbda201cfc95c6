/*
 * Every kind of start goes through record(), which notes the call and then takes the oldest queued
 * answer, or success when none is left.
 */
#include "tests/support/recordingshell.h"

ShellStart RecordingShell::record(Kind kind, const QString& file, const QStringList& arguments) {
    m_calls.append({kind, file, arguments});
    return m_results.isEmpty() ? ShellStart{true, {}} : m_results.takeFirst();
}

ShellStart RecordingShell::open(const QString& file, const QStringList& arguments) {
    return record(Kind::Open, file, arguments);
}

ShellStart RecordingShell::openElevated(const QString& file, const QStringList& arguments) {
    return record(Kind::OpenElevated, file, arguments);
}

ShellStart RecordingShell::startAndWait(const QString& file, const QStringList& arguments) {
    const ShellStart result = record(Kind::StartAndWait, file, arguments);
    // A start that failed has no running time, so the hook is skipped.
    if (result.started && m_duringWait)
        m_duringWait();
    return result;
}
