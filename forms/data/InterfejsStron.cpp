/*
 * Keeps the installed page engine in one file-level pointer, which stays null until
 * UstawSilnikStron installs one.
 */
#include "forms/data/InterfejsStron.h"

namespace {
InterfejsStron* silnik = nullptr;
}

InterfejsStron* SilnikStron() { return silnik; }

InterfejsStron* UstawSilnikStron(InterfejsStron* s) {
    InterfejsStron* poprzedni = silnik;
    silnik = s;
    return poprzedni;
}
