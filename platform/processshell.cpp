#include "platform/processshell.h"

#include "platform/spawnedchild.h"

#include <cerrno>

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The exit codes with which the elevator says it did not start the program.
constexpr int kElevationDismissed = 126;
constexpr int kElevationRefused = 127;

QString resolveTool(const QString& tool) {
    if (tool.contains(QLatin1Char('/')))
        return QFileInfo(tool).absoluteFilePath();
    return QStandardPaths::findExecutable(tool);
}

QString errorFor(const QString& file, int error) {
    return file + QStringLiteral(": ") + qt_error_string(error);
}

QString elevationErrorText(int exitCode) {
    if (exitCode == kElevationDismissed)
        return QStringLiteral("The request for administrator rights was dismissed.");
    return QStringLiteral("Administrator rights were not granted, or nobody could be asked "
                          "for them.");
}

bool isProgram(const QFileInfo& info) {
    return info.isFile() && info.isExecutable();
}

} // namespace

ProcessShell::ProcessShell(QString elevator, QString opener, QObject* parent)
    : Shell(parent)
    , m_elevator(std::move(elevator))
    , m_opener(std::move(opener)) {}

ProcessShell::Command ProcessShell::commandFor(const QString& file,
                                               const QStringList& arguments) const {
    const QFileInfo info(file);
    if (!info.exists())
        return {{}, {}, errorFor(file, ENOENT)};
    // Always the absolute path: a bare name must never be looked up on the search path.
    if (isProgram(info))
        return {info.absoluteFilePath(), arguments, {}};
    const QString opener = resolveTool(m_opener);
    if (opener.isEmpty())
        return {{}, {}, errorFor(m_opener, ENOENT)};
    // The opener takes the document alone; parameters belong to programs.
    return {opener, {info.absoluteFilePath()}, {}};
}

ShellStart ProcessShell::open(const QString& file, const QStringList& arguments) {
    const Command command = commandFor(file, arguments);
    if (command.program.isEmpty())
        return {false, command.errorText};
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!process.startDetached())
        return {false, file + QStringLiteral(": ") + process.errorString()};
    return {true, {}};
}

ShellStart ProcessShell::openElevated(const QString& file, const QStringList& arguments) {
    // Only a program can be given rights; a document opens as the user.
    if (!isProgram(QFileInfo(file)))
        return open(file, arguments);
    const QString elevator = resolveTool(m_elevator);
    if (elevator.isEmpty())
        return {false, errorFor(m_elevator, ENOENT)};
    QString errorText;
    SpawnedChild* child = SpawnedChild::spawn(
        elevator, QStringList{QFileInfo(file).absoluteFilePath()} + arguments, &errorText, this);
    if (child == nullptr)
        return {false, errorText};
    connect(child, &SpawnedChild::finished, this, [this, child](int exitCode) {
        child->deleteLater();
        if (exitCode == kElevationDismissed || exitCode == kElevationRefused)
            emit elevatedStartFailed(elevationErrorText(exitCode));
    });
    return {true, {}};
}

ShellStart ProcessShell::startAndWait(const QString& file, const QStringList& arguments) {
    const Command command = commandFor(file, arguments);
    if (command.program.isEmpty())
        return {false, command.errorText};
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    QEventLoop loop;
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(command.program, command.arguments);
    if (!process.waitForStarted(-1))
        return {false, file + QStringLiteral(": ") + process.errorString()};
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    return {true, {}};
}
