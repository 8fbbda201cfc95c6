#pragma once

#include <functional>

// The help-desk hover protocol of a dialog, as two callbacks: the caller shows the help topic of
// a control's help number while the pointer is on it, and its default hint when the pointer
// leaves. Unset outside help-desk mode. The hint window sits a layer above this folder, so the
// caller binds these to its HelpHover (showTopic, showDefaultHint).
struct HelpHoverCallbacks {
    std::function<void(int helpNumber)> enter;
    std::function<void()> leave;
};
