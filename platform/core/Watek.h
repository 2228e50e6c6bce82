#pragma once
// EXTENDEDTHREAD of the core library, the worker with start and end hooks. The program runs on the
// GUI thread alone, so this stand-in runs its hooks there, synchronously: start() runs atStart and
// leaves the worker active; terminate() ends it and runs atEnd. Its own body does nothing, and it
// never ends by itself, so nothing else ever touches the windows or tables the hooks change.

#include "platform/runtime/Wartosc.h"

#include <functional>

class EXTENDEDTHREAD {
public:
    std::function<void()> atStart;
    std::function<void()> atEnd;
    Wartosc cargo;

    bool active() const { return active_; }
    // False when the worker runs already. An error of the start hook reaches the caller.
    bool start();
    // Ends a running worker and runs its end hook, which may itself ask the worker to terminate:
    // that call only returns.
    void terminate();

private:
    bool active_ = false;
    bool konczy_ = false;
};
