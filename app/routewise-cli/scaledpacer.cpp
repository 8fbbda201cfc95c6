#include "app/routewise-cli/scaledpacer.h"

#include <algorithm>

void ScaledPacer::sleep(int milliseconds) {
    if (milliseconds <= 0)
        return;
    m_real.sleep(std::max(1, milliseconds / m_divisor));
}
