/*
 * Keeps a SimRouter on a worker thread and lets the caller's thread use it through blocking calls:
 * a lambda is queued to the router's event loop and the caller sleeps until it has run. The
 * transcript bypasses that path; it has its own lock and belongs to this object, so it can still
 * be read after stop(). start() first tears down whatever is running, and the destructor stops it
 * too.
 */
#include "sim/simthread.h"

#include "sim/routerstatejson.h"
#include "sim/simrouter.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QThread>

// The caller must not be on the router's thread: a blocking queued call from there would wait for
// itself.
template <typename Function> auto SimThread::onRouter(Function function) const {
    // Before start() and after stop() there is no router: nothing happens, empty answers.
    using Result = decltype(function());
    if constexpr (std::is_void_v<Result>) {
        if (m_router)
            QMetaObject::invokeMethod(m_router, function, Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        if (m_router)
            QMetaObject::invokeMethod(m_router, function, Qt::BlockingQueuedConnection, &result);
        return result;
    }
}

SimThread::SimThread() = default;

SimThread::~SimThread() {
    stop();
}

bool SimThread::start(const SimConfig& config) {
    stop();
    m_transcript.clear();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("rv650sim"));
    m_router = new SimRouter(config, m_transcript);
    m_router->moveToThread(m_thread);
    m_thread->start();
    QString error;
    // The lambda may hold a reference to the local error because onRouter() returns only after it
    // has run.
    const bool started = onRouter([this, &error] { return m_router->start(&error); });
    if (!started) {
        m_error = error;
        stop();
        return false;
    }
    m_port = onRouter([this] { return m_router->port(); });
    return true;
}

void SimThread::stop() {
    if (!m_thread)
        return;
    SimRouter* router = m_router;
    // A QObject has to be destroyed on the thread it lives in, and that thread's loop must still
    // be running to take the call, so the deletion comes before quit().
    QMetaObject::invokeMethod(
        router, [router] { delete router; }, Qt::BlockingQueuedConnection);
    m_router = nullptr;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

QString SimThread::address() const {
    return QStringLiteral("127.0.0.1:") + QString::number(m_port);
}

QStringList SimThread::transcript() const {
    return m_transcript.lines();
}

QList<TranscriptEntry> SimThread::transcriptEntries() const {
    return m_transcript.entries();
}

void SimThread::clearTranscript() {
    m_transcript.clear();
}

void SimThread::setFaults(const SimFaults& faults) {
    onRouter([this, faults] { m_router->setFaults(faults); });
}

SimFaults SimThread::faults() const {
    return onRouter([this] { return m_router->faults(); });
}

QJsonObject SimThread::state() const {
    return onRouter([this] { return m_router->stateJson(); });
}

void SimThread::setState(const QJsonObject& state) {
    onRouter([this, state] { m_router->setStateJson(state); });
}

void SimThread::updateState(const QJsonObject& patch) {
    // Reading, merging and writing back share one lambda, so nothing else the router handles can
    // change the state in between.
    onRouter([this, patch] { m_router->setStateJson(mergeJson(m_router->stateJson(), patch)); });
}

QJsonValue SimThread::stateValue(const QString& path) const {
    QJsonValue value = state();
    for (const QString& key : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        bool isIndex = false;
        const int index = key.toInt(&isIndex);
        // A number is an index only inside an array: in "voip/endpoints/1/loginName" the "1" picks
        // the second endpoint. A missing key or index gives an undefined value, which stays
        // undefined to the end of the path.
        value =
            value.isArray() && isIndex ? value.toArray().at(index) : value.toObject().value(key);
    }
    return value;
}

QJsonObject SimThread::savedState() const {
    return onRouter([this] { return m_router->savedStateJson(); });
}

bool SimThread::isListening() const {
    return onRouter([this] { return m_router->isListening(); });
}

bool SimThread::waitForListening(int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    while (!isListening()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

bool SimThread::waitUntilCaughtUp(int timeoutMs) const {
    if (!m_router)
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    // Between polls the router's loop is free to work. The check precedes the deadline, so a
    // timeout of 0 still gets one.
    while (!onRouter([this] { return m_router->catchUp(); })) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

int SimThread::sessionCount() const {
    return onRouter([this] { return m_router->sessionCount(); });
}
