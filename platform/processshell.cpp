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

bool isProgram(const QFileInfo& info);

// An empty path when the tool is not there to run.
QString resolveTool(const QString& tool) {
    if (!tool.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(tool);
    const QFileInfo info(tool);
    return isProgram(info) ? info.absoluteFilePath() : QString();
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

// The opener's exit code for "no program for this type" (xdg-open: a tool it needs is missing).
constexpr int kOpenerFoundNoProgram = 3;

QString documentErrorText(const QString& document, int openerExitCode) {
    const QString start = QStringLiteral("The document \"%1\" could not be opened").arg(document);
    if (openerExitCode == kOpenerFoundNoProgram)
        return start + QStringLiteral(": no program on this computer opens documents of its "
                                      "type. Install one, or open the file by hand.");
    return start +
           QStringLiteral(" (the desktop's opener ended with code %1).").arg(openerExitCode);
}

QString noOpenerText(const QString& document, const QString& opener) {
    return QStringLiteral("The document \"%1\" could not be opened: this computer has no "
                          "program that opens documents (%2, of the xdg-utils package).")
        .arg(document, opener);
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
        return {{}, {}, noOpenerText(info.absoluteFilePath(), m_opener), true};
    // The opener takes the document alone; parameters belong to programs.
    return {opener, {info.absoluteFilePath()}, {}, true};
}

ShellStart ProcessShell::open(const QString& file, const QStringList& arguments) {
    const Command command = commandFor(file, arguments);
    if (command.program.isEmpty())
        return {false, command.errorText, command.document};
    if (command.document)
        return openDocument(command);
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!process.startDetached())
        return {false, file + QStringLiteral(": ") + process.errorString()};
    return {true, {}};
}

// The opener lives on after this program, and what it says at its end is still heard.
ShellStart ProcessShell::openDocument(const Command& command) {
    QString errorText;
    SpawnedChild* child = SpawnedChild::spawn(command.program, command.arguments, &errorText, this);
    if (child == nullptr)
        return {false, errorText, true};
    const QString document = command.arguments.value(0);
    connect(child, &SpawnedChild::finished, this, [this, child, document](int exitCode) {
        child->deleteLater();
        if (exitCode != 0)
            emit documentOpenFailed(documentErrorText(document, exitCode));
    });
    return {true, {}, true};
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
        return {false, command.errorText, command.document};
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
    if (command.document && process.exitStatus() == QProcess::NormalExit && process.exitCode() != 0)
        return {false, documentErrorText(command.arguments.value(0), process.exitCode()), true};
    return {true, {}};
}
