// Pictures of the composition wizards, saved as PNG: by default the new-set window at its
// forms-choice step, a taxpayer filing PIT-37 alone; "wspolnie": the same step for spouses
// filing jointly with PIT-36; "dolacz": the attach wizard's choice step on such a set.

#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/Aplikacja.h"
#include "set/FormularzZestawienie.h"
#include "wizards/composition/DolaczFormularz.h"
#include "wizards/composition/OknoNowegoZestawu.h"
#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Użycie: zrzut_nowego_zestawu plik.png [wspolnie|dolacz]\n");
        return 2;
    }
    UtworzAplikacje(argc, argv);
    bool zapisany = false;
    {
        const std::string plik = argv[1];
        const std::string tryb = argc > 2 ? argv[2] : "";
        if (tryb == "dolacz") {
            auto z = std::make_unique<FormularzZestawienie>();
            z->nSklada = 2;
            z->lPit36[1] = true;
            z->StworzFormularze();
            UstawAktywneZestawienie(std::move(z));
            testy::PoprowadzKreator([&](Kreator& k) {
                PrzetworzZdarzenia();
                zapisany = k.okno() && ZrzutKontrolki(*k.okno()).ZapiszPng(plik);
                k.nacisnijAnuluj();
            });
            DolaczFormularz().init();
            UstawAktywneZestawienie(nullptr);
            ZniszczAplikacje();
            return zapisany ? 0 : 1;
        }
        const bool lWspolnie = tryb == "wspolnie";
        testy::PoprowadzKreator([&](Kreator& k) {
            auto& okno = dynamic_cast<OknoNowegoZestawu&>(k);
            k.odpowiedz(!lWspolnie);
            k.nacisnijDalej();
            if (lWspolnie) {
                k.odpowiedz(true); // jointly
                k.nacisnijDalej();
                k.odpowiedz(true); // on the spouses' request
                k.nacisnijDalej();
            } else {
                k.odpowiedz(false);
                k.nacisnijDalej();
            }
            if (PomocnikKreatoraZestawienia* d = okno.drzewo()) {
                if (auto* e = d->element(lWspolnie ? "PIT36" : "PIT37")) d->kliknij(*e);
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
