#pragma once

#include "platform/pacer.h"
#include "platform/realpacer.h"

// The real Pacer with every sleep divided by ROUTEWISE_PACE_DIVISOR, a test aid: end-to-end
// runs against a simulator spend a fraction of the router's waits. Never below 1 ms, so the
// router's answers still arrive between passes.
class ScaledPacer final : public Pacer {
public:
    explicit ScaledPacer(int divisor)
        : m_divisor(divisor) {}

    void processMessages() override { m_real.processMessages(); }
    void sleep(int milliseconds) override;
    void sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) override;

private:
    RealPacer m_real;
    int m_divisor;
};
