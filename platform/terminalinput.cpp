/*
 * Hides what is typed on the terminal while a TerminalEchoOff object lives, then restores the
 * earlier settings. `m_saved` is set only after the change succeeded, so the destructor leaves an
 * unchanged terminal alone.
 */
#include "platform/terminalinput.h"

#include <termios.h>
#include <unistd.h>

struct TerminalEchoOff::Saved {
    termios settings{};
};

bool StandardInputIsTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

TerminalEchoOff::TerminalEchoOff() {
    auto saved = std::make_unique<Saved>();
    if (!StandardInputIsTerminal() || tcgetattr(STDIN_FILENO, &saved->settings) != 0)
        return;
    termios quiet = saved->settings;
    // The line still ends with Enter; only the characters are not shown.
    quiet.c_lflag &= ~tcflag_t(ECHO);
    // ECHONL still shows the line break, so later output starts on a new line.
    quiet.c_lflag |= ECHONL;
    // TCSAFLUSH also discards input typed but not yet read.
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0)
        m_saved = std::move(saved);
}

TerminalEchoOff::~TerminalEchoOff() {
    if (m_saved)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved->settings);
}
