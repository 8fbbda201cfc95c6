#pragma once

#include "sim/simfaults.h"
#include "tests/support/closedport.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/simpacing.h"

#include <functional>

#include <QJsonObject>
#include <QList>

// The waits the session asks for: `count` sleeps of `ms`.
inline QList<int> sleepsOf(int ms, int count) {
    return QList<int>(count, ms);
}

// What ConnectRouter asks of the Pacer: two waits of 101 passes of 10 ms.
inline QList<int> connectWaits() {
    return sleepsOf(10, 2 * 101);
}

// Faults by their state-file names, so a test can ask for one the simulator may not know yet.
inline bool simKnowsFault(const QString& name) {
    return faultsToJson(SimFaults{}).contains(name);
}

inline SimFaults faultsNamed(const QJsonObject& json) {
    return faultsFromJson(json);
}

// Passes of 10 ms until `done` holds, at most `passes`: the router answers between them.
inline bool passUntil(Pacer& pacer, const std::function<bool()>& done, int passes = 300) {
    for (int pass = 0; pass < passes; ++pass) {
        if (done())
            return true;
        pacer.processMessages();
        pacer.sleep(10);
    }
    return done();
}

// Runs `hook` inside pass number `pass`, as an event that arrives during a wait would.
class HookedPacer final : public Pacer {
public:
    HookedPacer(Pacer& inner, int pass, std::function<void()> hook)
        : m_inner(inner)
        , m_pass(pass)
        , m_hook(std::move(hook)) {}

    void processMessages() override {
        m_inner.processMessages();
        if (++m_count == m_pass)
            m_hook();
    }
    void sleep(int milliseconds) override { m_inner.sleep(milliseconds); }

private:
    Pacer& m_inner;
    int m_pass;
    std::function<void()> m_hook;
    int m_count = 0;
};
