#pragma once

// Every wait of an operation goes through here: one polling pass processes the
// pending window messages, then sleeps. Tests record the passes instead of spending them.
class Pacer {
public:
    virtual ~Pacer() = default;
    virtual void processMessages() = 0;
    virtual void sleep(int milliseconds) = 0;
};
