// The office, organisation and personal-data steps of a spouses' set filing separately, saved as
// PNG pictures: zrzut_kreatorow folder (FISKANO_HOME at the sources, for the dictionaries).

#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/Aplikacja.h"
#include "platform/runtime/Pliki.h"
#include "set/FormularzZestawienie.h"
#include "wizards/filling/KreatorDO.h"
#include "wizards/filling/KreatorOPP.h"
#include "wizards/filling/KreatorUS.h"
#include "wizards/filling/Slowniki.h"
#include "forms/data/GlobalneDanych.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Użycie: zrzut_kreatorow katalog\n");
        return 2;
    }
    UtworzAplikacje(argc, argv);
    int zapisane = 0;
    {
        const std::string katalog = argv[1];
        UtworzKatalog(katalog);
        // The organisation step over a small list of its own, not the user's.
        const std::string lista = "/tmp/zrzut_kreatorow_opp";
        UtworzKatalog(lista);
        ZapiszTabeleOPP(PolaczSciezke(lista, "OPP.DBF"),
                        {{"0000000001", "Organizacja przykładowa A", "Warszawa"}, {"0000000002", "Organizacja przykładowa B", "Kraków"}});
        UstawKatalogiSlownikow("", lista);
        FormularzZestawienie z;
        z.lInicjalizacja = false;
        z.nSklada = 3;
        z.lPit37[1] = true;
        z.aDaneOsobowe[1][3] = "Kowalski";
        z.aDaneOsobowe[1][4] = "Jan";
        z.aDaneOsobowe[1][21] = "Warszawa";
        oAktywneZestawienie = &z;
        auto zrzut = [&](const char* nazwa) {
            return [&, nazwa](Kreator& k) {
                PrzetworzZdarzenia();
                if (k.okno() && ZrzutKontrolki(*k.okno()).ZapiszPng(PolaczSciezke(katalog, nazwa))) ++zapisane;
                k.nacisnijAnuluj();
            };
        };
        testy::PoprowadzKreator(zrzut("kreator-us.png"));
        KreatorUS().init();
        testy::PoprowadzKreator(zrzut("kreator-opp.png"));
        KreatorOPP().init();
        testy::PoprowadzKreator(zrzut("kreator-do.png"));
        KreatorDO().init();
        oAktywneZestawienie = nullptr;
        UsunPlik(PolaczSciezke(lista, "OPP.DBF"));
    }
    ZniszczAplikacje();
    return zapisane == 3 ? 0 : 1;
}
