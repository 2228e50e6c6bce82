// The new-set window at its forms-choice step, a taxpayer filing PIT-37 alone, saved as a PNG
// picture.

#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/Aplikacja.h"
#include "set/FormularzZestawienie.h"
#include "wizards/composition/OknoNowegoZestawu.h"
#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Użycie: zrzut_nowego_zestawu plik.png\n");
        return 2;
    }
    UtworzAplikacje(argc, argv);
    bool zapisany = false;
    {
        const std::string plik = argv[1];
        testy::PoprowadzKreator([&](Kreator& k) {
            auto& okno = dynamic_cast<OknoNowegoZestawu&>(k);
            k.odpowiedz(true);
            k.nacisnijDalej();
            k.odpowiedz(false);
            k.nacisnijDalej();
            if (PomocnikKreatoraZestawienia* d = okno.drzewo()) {
                if (auto* e = d->element("PIT37")) d->kliknij(*e);
                PrzetworzZdarzenia();
            }
            PrzetworzZdarzenia();
            zapisany = k.okno() && ZrzutKontrolki(*k.okno()).ZapiszPng(plik);
            k.nacisnijAnuluj();
        });
        OknoNowegoZestawu okno;
        okno.init();
        UstawAktywneZestawienie(nullptr);
    }
    ZniszczAplikacje();
    return zapisany ? 0 : 1;
}
