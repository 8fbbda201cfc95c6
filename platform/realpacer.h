#pragma once

#include "platform/pacer.h"

class RealPacer final : public Pacer {
public:
    void processMessages() override;
    void sleep(int milliseconds) override;
    void sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) override;
};
