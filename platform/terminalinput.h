#pragma once

#include <memory>

// Standard input is a terminal a person types into (not a pipe or a file).
bool StandardInputIsTerminal();
// Standard error is a terminal a person watches.
bool StandardErrorIsTerminal();

// While it lives, what is typed on a terminal's standard input is not shown; the terminal's
// settings come back when it goes. Does nothing where standard input is no terminal.
class TerminalEchoOff {
public:
    TerminalEchoOff();
    ~TerminalEchoOff();
    TerminalEchoOff(const TerminalEchoOff&) = delete;
    TerminalEchoOff& operator=(const TerminalEchoOff&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved; // null when nothing was changed
};
