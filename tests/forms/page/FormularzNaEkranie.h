#pragma once
// The page framework made ready for a form opened on screen by a test, and taken down after it.

#include "forms/input/Wejscie.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"

inline void PrzygotujFormularzNaEkranie() {
    FORMULARZEINIT();
    STWORZBITMAPYFORMULARZY();
    ZainstalujWejscieStron();
}

inline void ZamknijFormularzNaEkranie() {
    ZakonczenieFormularza();
    ZwolnijGrupyZakladek();
    ZFormularz = nullptr;
}
