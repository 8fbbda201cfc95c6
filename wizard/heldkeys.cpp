#include "wizard/heldkeys.h"

#include <Qt>

void HeldKeys::pressed(int key, quint32 symbol) {
    set(key, symbol, true);
}

void HeldKeys::released(int key, quint32 symbol) {
    set(key, symbol, false);
}

void HeldKeys::set(int key, quint32 symbol, bool down) {
    if (key == Qt::Key_Shift && symbol == kShiftLeftSymbol)
        m_leftShift = down;
    else if (key == Qt::Key_F8)
        m_f8 = down;
}
