/*
 * Runs the worker's hooks synchronously, refusing a second start and ignoring a terminate that
 * re-enters from the end hook.
 */
#include "platform/core/Watek.h"

bool EXTENDEDTHREAD::start() {
    if (active_) return false;
    active_ = true;
    if (atStart) atStart();
    return true;
}

void EXTENDEDTHREAD::terminate() {
    if (!active_) return;
    active_ = false;
    if (konczy_ || !atEnd) return;
    konczy_ = true;
    struct Zwolnij {
        bool& b;
        ~Zwolnij() { b = false; }
    } zwolnij{konczy_};
    atEnd();
}
