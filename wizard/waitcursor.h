#pragma once

// The hourglass of one router step: shown from construction until restore() or the end of the
// scope, whichever comes first, so every way out of a handler gives the normal cursor back.
class WaitCursor final {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void restore();

private:
    bool m_shown = true;
};
