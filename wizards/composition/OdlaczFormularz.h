#pragma once
// The command that detaches the form open on screen from the open set (the detach buttons of the
// main window and of the attachment panel). It asks first, refuses the last return of a person
// and any ORD-ZU, opens another form of the set before the detach (so the form on screen never
// loses its last edit), and rebuilds the forms tree.

#include <optional>

class OdlaczFormularz {
public:
    // nullopt: nothing open, nothing done; false: refused; true: done or declined.
    std::optional<bool> init();
};
