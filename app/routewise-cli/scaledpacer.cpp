#include "app/routewise-cli/scaledpacer.h"

#include <algorithm>

void ScaledPacer::sleep(int milliseconds) {
    if (milliseconds <= 0)
        return;
    m_real.sleep(std::max(1, milliseconds / m_divisor));
}

void ScaledPacer::sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) {
    m_real.sleepUnlessEnded(milliseconds <= 0 ? 0 : std::max(1, milliseconds / m_divisor), ended);
}
