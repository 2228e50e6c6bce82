// The office, organisation and personal-data steps of a spouses' set filing separately, and the
// PIT-11 wizard's forms step with its two windows, the children step and one child's deductions
// window for spouses, saved as PNG pictures: zrzut_kreatorow folder
// (FISKANO_HOME at the sources, for the dictionaries).

#include "platform/core/KontrolkiWidoku.h"
#include "platform/gui/Aplikacja.h"
#include "platform/runtime/Pliki.h"
#include "set/FormularzZestawienie.h"
#include "forms/data/FormularzDane.h"
#include "returns/pit37/Pit37.h"
#include "app/globalne/ZmienneProgramu.h"
#include "wizards/filling/KreatorDO.h"
#include "wizards/filling/KreatorDzieci.h"
#include "wizards/filling/PrzegladarkaDzieci.h"
#include "wizards/filling/KreatorOPP.h"
#include "wizards/filling/KreatorPit11.h"
#include "wizards/filling/PrzegladarkaPit11.h"
#include "wizards/filling/KreatorUS.h"
#include "wizards/filling/Slowniki.h"
#include "forms/data/GlobalneDanych.h"

#include <cstdio>
#include <string>

// Takes the output folder from argv[1] and returns 2 without it. It returns 0 only when all eight
// pictures were saved.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Użycie: zrzut_kreatorow katalog\n");
        return 2;
    }
    // The application must exist before any window. The inner block ends before ZniszczAplikacje,
    // so z and the wizards are destroyed while it still exists.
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
        // Points the dictionaries at the sample folder, so the organisation step lists only the
        // two rows written above.
        UstawKatalogiSlownikow("", lista);
        FormularzZestawienie z;
        z.lInicjalizacja = false;
        z.nSklada = 3;
        z.lPit37[1] = true;
        z.aDaneOsobowe[1][3] = "Kowalski";
        z.aDaneOsobowe[1][4] = "Jan";
        z.aDaneOsobowe[1][21] = "Warszawa";
        // The wizards read this active set. It is reset to null before z leaves the block.
        oAktywneZestawienie = &z;
        // Returns a callback for one wizard, keeping nazwa by value. The callback processes events
        // so the window is drawn, saves it only if the wizard has a window, counts each saved
        // picture, then cancels so init() returns.
        auto zrzut = [&](const char* nazwa) {
            return [&, nazwa](Kreator& k) {
                PrzetworzZdarzenia();
                if (k.okno() && ZrzutKontrolki(*k.okno()).ZapiszPng(PolaczSciezke(katalog, nazwa))) ++zapisane;
                k.nacisnijAnuluj();
            };
        };
        // The callback is registered before each init(), which runs that wizard.
        testy::PoprowadzKreator(zrzut("kreator-us.png"));
        KreatorUS().init();
        testy::PoprowadzKreator(zrzut("kreator-opp.png"));
        KreatorOPP().init();
        testy::PoprowadzKreator(zrzut("kreator-do.png"));
        KreatorDO().init();

        // The PIT-11 wizard with two forms of the taxpayer, and both windows over its grid.
        Wartosc d11 = Tablica{}, d40 = Tablica{};
        UzupelnijDanePit11(d11);
        UzupelnijDanePit40A11A(d40);
        // The first form's first row holds 84000 and 3000, and 84000 − 3000 = 81000 goes in the
        // third slot, so the figures shown agree.
        d11.Elementy()[0].Elementy()[0].Elementy()[0] = 84000.0;
        d11.Elementy()[0].Elementy()[0].Elementy()[1] = 3000.0;
        d11.Elementy()[0].Elementy()[0].Elementy()[2] = 81000.0;
        d11.Elementy()[0].Elementy()[0].Elementy()[4] = 6120.0;
        d40.Elementy()[0].Elementy()[0].Elementy()[0] = 36000.0;
        d40.Elementy()[0].Elementy()[0].Elementy()[1] = 2400.0;
        // The taxpayer gets two forms: the first carries d11 in its third slot, the second carries
        // d40 in its fourth.
        z.aPit11[1] = {Tablica{"Zakład Pracy Sp. z o.o.", 1, d11, Tablica{}}, Tablica{"ZUS", 2, Tablica{}, d40}};
        // Installs an observer for the next modal window and returns the one it replaced. The
        // observer saves the window and destroys it, so the call that opened it can return.
        auto zrzutOkna = [&](const char* nazwa) {
            return UstawObserwatoraOknaModalnego([&, nazwa](OknoModalne& o) {
                PrzetworzZdarzenia();
                if (ZrzutKontrolki(o).ZapiszPng(PolaczSciezke(katalog, nazwa))) ++zapisane;
                o.destroy();
            });
        };
        testy::PoprowadzKreator([&](Kreator& k) {
            k.nacisnijDalej();
            PrzetworzZdarzenia();
            if (k.okno() && ZrzutKontrolki(*k.okno()).ZapiszPng(PolaczSciezke(katalog, "kreator-pit11.png"))) ++zapisane;
            for (const auto& e : k.oKrok->elementy())
                if (auto* g = dynamic_cast<PrzegladarkaPit11*>(e.get())) {
                    // The first observer captures the window opened by cell (1,4). The second
                    // replaces it for cell (2,4). The original observer is restored afterwards, so
                    // later windows are left alone.
                    auto poprzedni = zrzutOkna("okno-pit11.png");
                    g->wybierzKomorke(1, 4);
                    zrzutOkna("okno-pit40a11a.png");
                    g->wybierzKomorke(2, 4);
                    UstawObserwatoraOknaModalnego(poprzedni);
                }
            k.nacisnijAnuluj();
        });
        KreatorPit11().init();

        // The children of the spouses, each with a PIT-37, and the first child's window.
        Rejestracja_pit37();
        XbpBitmapYes = {9, 0.75};
        z.lPit37[2] = true;
        z.aDaneOsobowe[2][3] = "Kowalska";
        z.aDaneOsobowe[2][4] = "Anna";
        // One PIT-37 data object is made for each spouse, persons 1 and 2.
        for (int p = 1; p <= 2; ++p) z.aFormularzDane.push_back(std::make_shared<FormularzDane>(&z, p, "PIT37"));
        // Two empty child rows are filled in. The second child has no PESEL and is marked as
        // disabled.
        z.aDzieci.assign(2, FormularzZestawienie::PustyWierszDzieci());
        z.aDzieci[0].cImie = "Zofia";
        z.aDzieci[0].cNazwisko = "Kowalska";
        z.aDzieci[0].cPESEL = "18230512349";
        z.aDzieci[0].cDataUrodzenia = "05032018";
        z.aDzieci[1].cImie = "Piotr";
        z.aDzieci[1].cNazwisko = "Kowalski";
        z.aDzieci[1].cDataUrodzenia = "17092021";
        z.aDzieci[1].lNiepelnosprawne = true;
        testy::PoprowadzKreator([&](Kreator& k) {
            k.nacisnijDalej();
            PrzetworzZdarzenia();
            if (k.okno() && ZrzutKontrolki(*k.okno()).ZapiszPng(PolaczSciezke(katalog, "kreator-dzieci.png"))) ++zapisane;
            for (const auto& e : k.oKrok->elementy())
                if (auto* g = dynamic_cast<PrzegladarkaDzieci*>(e.get())) {
                    auto poprzedni = zrzutOkna("okno-dzieci.png");
                    // Opens the first child's deductions window from cell (1,7).
                    g->wybierzKomorke(1, 7);
                    UstawObserwatoraOknaModalnego(poprzedni);
                }
            k.nacisnijAnuluj();
        });
        KreatorDzieci().init();
        // Cleared before z is destroyed. The sample table is deleted so the temporary folder holds
        // no list.
        oAktywneZestawienie = nullptr;
        UsunPlik(PolaczSciezke(lista, "OPP.DBF"));
    }
    ZniszczAplikacje();
    // Eight pictures: three steps, the PIT-11 step with its two windows, and the children step
    // with its window.
    return zapisane == 8 ? 0 : 1;
}
