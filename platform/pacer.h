#pragma once

#include <functional>

// Every wait of an operation goes through here: one polling pass processes the
// pending window messages, then sleeps. Tests record the passes instead of spending them.
class Pacer {
public:
    // Told how long a sleep may still last (0 at its end); may block up to that long for news,
    // and says whether the sleep can end now.
    using EarlyEnd = std::function<bool(int millisecondsLeft)>;

    virtual ~Pacer() = default;
    virtual void processMessages() = 0;
    virtual void sleep(int milliseconds) = 0;
    // A sleep of at most `milliseconds` that ends as soon as `ended` says so. A pacer that
    // cannot end a sleep part-way spends it whole unless it may end at once.
    virtual void sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) {
        if (!ended(0))
            sleep(milliseconds);
    }
};

// Another pacer whose every sleep ends as soon as `ended` says so; the sleep's length stays its
// bound.
class EarlyEndingPacer final : public Pacer {
public:
    EarlyEndingPacer(Pacer& pacer, EarlyEnd ended)
        : m_pacer(pacer)
        , m_ended(std::move(ended)) {}

    void processMessages() override { m_pacer.processMessages(); }
    void sleep(int milliseconds) override { m_pacer.sleepUnlessEnded(milliseconds, m_ended); }
    void sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) override {
        m_pacer.sleepUnlessEnded(milliseconds, ended);
    }

private:
    Pacer& m_pacer;
    EarlyEnd m_ended;
};
