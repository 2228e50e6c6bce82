// The main window with the three-page test form open as the second of three copies of an
// attachment, saved as a PNG picture.

#include "FormularzTestowy.h"

#include "app/GlowneOkno.h"
#include "app/Moduly.h"
#include "forms/page/WidokOkna.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/Aplikacja.h"
#include "platform/testing/DialogiTestowe.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Użycie: zrzut_widoku_stron plik.png\n");
        return 2;
    }
    UtworzAplikacje(argc, argv);
    int kod = 1;
    {
        OtwartyFormularz dane;
        ZarejestrujModulyProgramu();
        UtworzOknoGlowne(true);
        Okno& o = *OknoGlowne();
        o.setFrameState(3);
        o.setSize({1024, 768});
        PrzetworzZdarzenia();
        OtworzFormularzTestowy(3, "PIT/B");
        ZFormularz->deklaracja(1, 3, [] {}, [] {}, [] {});
        ZFormularz->nastepna();
        PrzetworzZdarzenia();
        kod = ZrzutKontrolki(o).ZapiszPng(argv[1]) ? 0 : 1;
        ZakonczenieFormularza();
        ZniszczOknoGlowne();
    }
    ZniszczAplikacje();
    return kod;
}
