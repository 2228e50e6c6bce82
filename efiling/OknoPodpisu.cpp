/*
 * Constructs the three signing windows with their sizes and titles; their controls are left empty
 * for the plan window to create.
 */
#include "efiling/OknoPodpisu.h"

OknoPodpisywania::OknoPodpisywania() : OknoModalne(RozmiarOkna{490, 80}, "Podpisywanie E-Deklaracji") {
    // Closing destroys the window, and the other two windows set the same handler.
    close = [this] {
        destroy();
        return true;
    };
}
OknoPodpisywania::~OknoPodpisywania() = default;

OknoWyboruZapisu::OknoWyboruZapisu() : OknoModalne(RozmiarOkna{400, 92}, "Zapis E-Deklaracji") {
    close = [this] {
        destroy();
        return true;
    };
}
OknoWyboruZapisu::~OknoWyboruZapisu() = default;

OknoDanychUwierzytelniajacych::OknoDanychUwierzytelniajacych()
    : OknoModalne(RozmiarOkna{510, 190}, "Dane uwierzytelniające") {
    lPokazPomoc = false;
    Icon = 63;
    close = [this] {
        destroy();
        return true;
    };
}
OknoDanychUwierzytelniajacych::~OknoDanychUwierzytelniajacych() = default;
