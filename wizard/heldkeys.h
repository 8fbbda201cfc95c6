#pragma once

#include <QtGlobal>

// Which of the keys the wizard's idle check looks at are held down, from the key events the
// application sees. The left Shift key is told from the right one by its key symbol (XKB's
// Shift_L), which Qt reports as the native virtual key on X11 and on Wayland alike.
class HeldKeys {
public:
    static constexpr quint32 kShiftLeftSymbol = 0xffe1;
    static constexpr quint32 kF8Symbol = 0xffc5;

    // A key went down or up; `key` is Qt's key code, `symbol` the native virtual key.
    void pressed(int key, quint32 symbol);
    void released(int key, quint32 symbol);
    // The window lost the keyboard: nothing counts as held any more.
    void clear() { m_leftShift = m_f8 = false; }

    bool leftShiftAndF8() const { return m_leftShift && m_f8; }

private:
    void set(int key, quint32 symbol, bool down);

    bool m_leftShift = false;
    bool m_f8 = false;
};
