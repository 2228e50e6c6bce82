// Typing on a page of the program: keys from the main window through the main loop to the page
// shown, the field committed when it is left and before the set is saved.

#include "FormularzTestowy.h"

#include "app/GlowneOkno.h"
#include "app/Moduly.h"
#include "app/PetlaGlowna.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

TEST(WejscieProgramu, KlawiszeZOknaDoPolaStrony) {
    OtwartyFormularz dane;
    ZarejestrujModulyProgramu();
    UtworzOknoGlowne(true);
    PrzetworzZdarzenia();
    OtworzFormularzTestowy(3);
    PrzetworzZdarzenia();
    std::vector<std::pair<int, int>> zmiany;
    F[1]->Zmiana = [&](int s, int p, FKGrupaZakladek*, KanwaStrony*) { zmiany.push_back({s, p}); };
    Okno& o = *OknoGlowne();
    UstawObslugeZdarzenGlownych(ObsluzZdarzenieGlowne);
    UstawOknoGlowneAplikacji(o.Uchwyt());
    WyslijDoPetli([&] {
        // The main window gets the focus: the page shown takes the keys.
        testy::WyslijFokus(o.Uchwyt());
        PrzetworzZdarzenia();
        for (const char* k : {"Tab", "End", "Backspace", "ż", "Tab"}) {
            testy::WyslijKlawisz(o.Uchwyt(), k);
            PrzetworzZdarzenia();
        }
        testy::WyslijKlawisz(o.Uchwyt(), "Shift+Tab");
        testy::WyslijKlawisz(o.Uchwyt(), "ą");
        testy::WyslijKlawisz(o.Uchwyt(), "Ctrl+S");
        PrzetworzZdarzenia();
        o.hide();
    });
    UruchomPetleDoUkryciaOkna(o.Uchwyt());
    UstawObslugeZdarzenGlownych(nullptr);
    UstawOknoGlowneAplikacji(nullptr);

    EXPECT_EQ(F[1]->Pole[1]->tresc, "Jan Kowalskżą");
    ASSERT_GE(zmiany.size(), 2u);
    EXPECT_EQ(zmiany[0], (std::pair<int, int>{1, 1})) << "Tab zatwierdza pole";
    EXPECT_EQ(zmiany.back(), (std::pair<int, int>{1, 1})) << "Ctrl+S najpierw zatwierdza edytowane pole";
    EXPECT_EQ(F[1]->aktPole, 1);
    ZakonczenieFormularza();
    ZniszczOknoGlowne();
    UtworzPowierzchnieWidoku = nullptr;
    UtworzSuwak = nullptr;
    MiejsceStron = nullptr;
}
