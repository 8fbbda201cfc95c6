#pragma once

#include <functional>

// The help-desk hover protocol of a dialog: the caller shows the help topic of a control's
// help number while the pointer is on it, and its default hint when the pointer leaves.
// Unset outside help-desk mode.
struct HelpHover {
    std::function<void(int helpNumber)> enter;
    std::function<void()> leave;
};
