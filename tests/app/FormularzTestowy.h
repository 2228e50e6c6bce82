#pragma once
// The test form of the page tests opened in the main window as a form's opening function opens
// it: the old strip cleared, the framework prepared, a new strip, the form's pages, the layout,
// page 1 shown.

#include "tests/forms/page/PomocStron.h"

inline void OtworzFormularzTestowy(int nStron, const std::string& nazwa = "PIT-37") {
    ZakonczenieFormularza();
    if (ZFormularz) ZFormularz->usunWszystkie();
    InicjalizacjaFormularza();
    TWORZGRUPEZAKLADEK();
    ZFormularz->formularz(nazwa, nStron);
    ZbudujStronyTestowe(ZFormularz, nStron);
    ZFormularz->utworzono();
    ZFormularz->dostosuj();
    F[1]->Aktywuj(ZFormularz, ZFormularz->zakladka(1));
}
