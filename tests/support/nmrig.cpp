/*
 * Sets up a NetworkManager between two network namespaces by handing the work to a bash script,
 * which script() tells the names, subnet and folder through environment variables. start() checks
 * what is needed, makes the folder and has the script bring everything up; afterwards tests reach
 * the result through the bus socket in that folder, with nmcli and ip, or by further script
 * commands. The folder exists only from start() on, and the bus, the log, script() and run() all
 * use it, so start() must come first. EnteredNamespace stands apart: it moves a thread into a
 * namespace by name.
 */
#include "tests/support/nmrig.h"

#include "platform/networkmanagersettings.h"
#include "tests/support/testpaths.h"

#include <cerrno>
#include <cstring>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {

// Interface names are at most 15 characters.
constexpr int kInterfaceNameMax = 15;

// Cuts the prefix to 13 characters so that a two-letter end still fits: "abcdefghijklmno" with
// "pc" gives "abcdefghijklmpc", exactly 15. Prefixes that differ only after the 13th character get
// the same interface names.
QString interfaceName(const QString& prefix, const char* end) {
    return prefix.left(kInterfaceNameMax - 2) + QLatin1String(end);
}

} // namespace

NetworkManagerRig::NetworkManagerRig(QString prefix)
    : NetworkManagerRig(std::move(prefix), Options{}) {}

NetworkManagerRig::NetworkManagerRig(QString prefix, Options options)
    : m_prefix(std::move(prefix))
    , m_options(std::move(options)) {
    // The process id keeps the namespaces of test programs running side by side apart, as
    // namespace names are shared by the whole machine.
    const QString pid = QString::number(getpid());
    m_pcNamespace = m_prefix + QStringLiteral("-pc-") + pid;
    m_routerNamespace = m_prefix + QStringLiteral("-rt-") + pid;
    m_pcInterface = interfaceName(m_prefix, "pc");
    m_routerInterface = interfaceName(m_prefix, "rt");
    // Qt knows connections by name within one process, so this needs no process id, but two rigs
    // alive in one process need different prefixes.
    m_busName = m_prefix + QStringLiteral("-rig-bus");
}

NetworkManagerRig::~NetworkManagerRig() {
    if (m_started) {
        // Let go of the bus before the script takes the rig down. The folder is still there for
        // the script: members are destroyed after this body.
        QDBusConnection::disconnectFromBus(m_busName);
        script({QStringLiteral("down")});
    }
}

bool NetworkManagerRig::start() {
    if (geteuid() != 0) {
        m_skipped = QStringLiteral("a NetworkManager in network namespaces of its own needs root");
        return false;
    }
    for (const char* tool : {"NetworkManager", "dnsmasq", "dbus-daemon", "nmcli", "ip"}) {
        const QString name = QLatin1String(tool);
        // PATH may lack /usr/sbin, where daemons are often installed; script() adds it for the
        // same reason.
        if (QStandardPaths::findExecutable(name).isEmpty() &&
            QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin")}).isEmpty()) {
            m_skipped = QStringLiteral("needs %1 (scripts/install-deps)").arg(name);
            return false;
        }
    }
    // QDir::tempPath() follows TMPDIR, which may lie in a folder that other users cannot enter.
    const QString base = m_options.busForEveryUser ? QStringLiteral("/tmp") : QDir::tempPath();
    m_folder = std::make_unique<QTemporaryDir>(base + QLatin1Char('/') + m_prefix +
                                               QStringLiteral("-rig.XXXXXX"));
    if (!m_folder->isValid()) {
        m_skipped = QStringLiteral("cannot make the rig's folder");
        return false;
    }
    // QTemporaryDir makes its folder for the owner alone. The execute bits let other users reach
    // the bus socket by its path without letting them list the folder.
    if (m_options.busForEveryUser)
        QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ExeGroup |
                                                    QFile::ExeOther);
    // Set before the script runs, so that the destructor also takes down a rig that came up only
    // in part.
    m_started = true;
    // The result is ignored: only "up" decides whether the rig can run.
    script({QStringLiteral("reap"), m_prefix});
    if (!script({QStringLiteral("up")})) {
        m_skipped = QStringLiteral("the NetworkManager rig did not start here: ") + m_lastError;
        return false;
    }
    return true;
}

// Runs one command of nmrig.sh and waits up to 30 seconds for it. m_lastError is replaced only on
// failure, so it keeps the last failing run's message through later successes.
bool NetworkManagerRig::script(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("RIG"), m_folder->path());
    environment.insert(QStringLiteral("PCNS"), m_pcNamespace);
    environment.insert(QStringLiteral("RTNS"), m_routerNamespace);
    environment.insert(QStringLiteral("PCIF"), m_pcInterface);
    environment.insert(QStringLiteral("RTIF"), m_routerInterface);
    environment.insert(QStringLiteral("NET"), m_options.subnet);
    environment.insert(QStringLiteral("AUTH"), m_options.authorisation);
    // Appended, so that the caller's own folders are searched first.
    environment.insert(QStringLiteral("PATH"), environment.value(QStringLiteral("PATH")) +
                                                   QStringLiteral(":/usr/sbin:/sbin"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The daemons it starts keep no pipe of ours open.
    process.setStandardOutputFile(m_folder->filePath(QStringLiteral("script.out")));
    // Opened afresh for each call, so the text read back below is this call's own.
    process.setStandardErrorFile(m_folder->filePath(QStringLiteral("script.err")));
    process.start(QStringLiteral("bash"),
                  QStringList{sourcePath(QStringLiteral("tests/support/nmrig.sh"))} + arguments);
    const bool ok = process.waitForFinished(30000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    QFile errors(m_folder->filePath(QStringLiteral("script.err")));
    if (!ok && errors.open(QIODevice::ReadOnly))
        m_lastError = QString::fromLocal8Bit(errors.readAll()).trimmed();
    return ok;
}

// The first call connects; later ones find the open connection by its name, which Qt keeps until
// the destructor drops it.
QDBusConnection NetworkManagerRig::bus() const {
    QDBusConnection existing(m_busName);
    if (existing.isConnected())
        return existing;
    return QDBusConnection::connectToBus(busAddress(), m_busName);
}

QString NetworkManagerRig::busAddress() const {
    return QStringLiteral("unix:path=") + m_folder->filePath(QStringLiteral("bus.sock"));
}

QString NetworkManagerRig::address(int host) const {
    return m_options.subnet + QLatin1Char('.') + QString::number(host);
}

// The tool gets the rig's bus but stays in the caller's network namespace; to act in another one,
// the arguments must say so, as setCablePlugged() does.
bool NetworkManagerRig::run(const QString& program, const QStringList& arguments) {
    return runWithOutput(program, arguments, nullptr);
}

bool NetworkManagerRig::runWithOutput(const QString& program, const QStringList& arguments,
                                      QByteArray* output) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // libdbus and GDBus read this variable, so nmcli talks to the rig's NetworkManager and not to
    // the machine's.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    const bool ok =
        finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        m_lastError = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // Filled on failure too; the result alone tells whether the output is complete.
    if (output != nullptr)
        *output = process.readAllStandardOutput();
    return ok;
}

bool NetworkManagerRig::nmcli(const QStringList& arguments) {
    return run(QStringLiteral("nmcli"), arguments);
}

QString NetworkManagerRig::nmcliOutput(const QStringList& arguments) {
    QByteArray output;
    if (!runWithOutput(QStringLiteral("nmcli"), arguments, &output))
        return {};
    return QString::fromUtf8(output).trimmed();
}

namespace {

const QString kNmService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kNmConnection = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");

// Anything but a proper reply, such as an error or a timeout, gives empty maps, so callers see a
// failed call as a missing value.
NmConnectionSettings settingMapsOf(const QDBusMessage& reply) {
    NmConnectionSettings maps;
    if (reply.type() == QDBusMessage::ReplyMessage)
        reply.arguments().value(0).value<QDBusArgument>() >> maps;
    return maps;
}

NmConnectionSettings callOnProfile(const QDBusConnection& bus, const QString& path,
                                   const QString& name, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(kNmService, path, kNmConnection, name);
    message.setArguments(arguments);
    return settingMapsOf(bus.call(message));
}

} // namespace

// Finds the profile by its id first, since D-Bus names profiles by object path. Ids need not be
// unique: the first match is the one asked. With "802-1x" and "password", the result is the
// "password" entry of the "802-1x" map.
QString NetworkManagerRig::profileSecret(const QString& id, const QString& setting,
                                         const QString& key) const {
    const QDBusConnection connection = bus();
    const QDBusMessage listing = connection.call(QDBusMessage::createMethodCall(
        kNmService, QStringLiteral("/org/freedesktop/NetworkManager/Settings"),
        QStringLiteral("org.freedesktop.NetworkManager.Settings"),
        QStringLiteral("ListConnections")));
    const auto paths = qdbus_cast<QList<QDBusObjectPath>>(listing.arguments().value(0));
    for (const QDBusObjectPath& path : paths) {
        const NmConnectionSettings settings =
            callOnProfile(connection, path.path(), QStringLiteral("GetSettings"));
        // A profile whose settings could not be read has no id here and is passed over.
        if (settings.value(QStringLiteral("connection")).value(QStringLiteral("id")) != id)
            continue;
        // GetSettings leaves secrets out, so they take a call of their own, limited to the one
        // setting.
        const NmConnectionSettings secrets =
            callOnProfile(connection, path.path(), QStringLiteral("GetSecrets"), {setting});
        return secrets.value(setting).value(key).toString();
    }
    return {};
}

// Works on the router's end of the veth pair: with that down, the PC's end loses its carrier, as
// with a pulled cable, while its own settings stay untouched.
bool NetworkManagerRig::setCablePlugged(bool plugged) {
    return run(QStringLiteral("ip"),
               {QStringLiteral("-n"), m_routerNamespace, QStringLiteral("link"),
                QStringLiteral("set"), m_routerInterface,
                plugged ? QStringLiteral("up") : QStringLiteral("down")});
}

bool NetworkManagerRig::stopRouterDhcp() {
    return script({QStringLiteral("dhcp-down"), QStringLiteral("main")});
}

bool NetworkManagerRig::startRouterDhcp() {
    return script({QStringLiteral("dhcp-up"), routerAddress(), QStringLiteral("main")});
}

// With the default subnet, host 2 starts a server at 192.168.77.2. The "foreign" label keeps it
// apart from the router's "main" one, so each can be stopped alone.
bool NetworkManagerRig::startForeignDhcp(int host) {
    return script({QStringLiteral("dhcp-up"), address(host), QStringLiteral("foreign")});
}

bool NetworkManagerRig::stopForeignDhcp() {
    return script({QStringLiteral("dhcp-down"), QStringLiteral("foreign")});
}

QString NetworkManagerRig::networkManagerLog() const {
    QFile log(m_folder->filePath(QStringLiteral("nm.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // The last 4000 bytes, where a failure is likeliest to show; the first line may be cut.
    return QString::fromLocal8Bit(log.readAll().right(4000));
}

EnteredNamespace::EnteredNamespace(const QString& name) {
    m_original = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    // The folder where "ip netns" keeps its named namespaces.
    const QByteArray path = QFile::encodeName(QStringLiteral("/run/netns/") + name);
    const int target = open(path.constData(), O_RDONLY | O_CLOEXEC);
    // Enter only with the way back in hand; otherwise the thread could not return.
    if (m_original >= 0 && target >= 0)
        m_entered = setns(target, CLONE_NEWNET) == 0;
    // The thread's membership keeps the namespace in use, so this descriptor is no longer needed.
    if (target >= 0)
        ::close(target);
}

EnteredNamespace::~EnteredNamespace() {
    // Going on would run the rest of the program in the wrong network.
    if (m_entered && setns(m_original, CLONE_NEWNET) != 0)
        qFatal("cannot leave the network namespace: %s", strerror(errno));
    if (m_original >= 0)
        ::close(m_original);
}
