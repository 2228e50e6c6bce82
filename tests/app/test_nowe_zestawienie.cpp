// Ctrl+N in the main loop composes a new set in the new-set window.

#include "app/PetlaGlowna.h"
#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "platform/core/Kreator.h"
#include "set/FormularzZestawienie.h"
#include "wizards/composition/OknoNowegoZestawu.h"
#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include "platform/gui/Aplikacja.h"

#include <gtest/gtest.h>

TEST(NoweZestawienie, CtrlNOtwieraOknoITworzyZestaw) {
    // The window's own "Serializator:Nowy" stands in only where no other is registered.
    UsunUsluge(NazwyUslug::SerializatorNowy);
    ZarejestrujOknoNowegoZestawu();
    UstawAktywneZestawienie(nullptr);
    std::string tytul;
    testy::PoprowadzKreator([&](Kreator& k) {
        tytul = k.tytul();
        k.odpowiedz(true);
        k.nacisnijDalej();
        k.nacisnijDalej(); // not raising children alone
        auto* d = dynamic_cast<OknoNowegoZestawu&>(k).drzewo();
        ASSERT_NE(d, nullptr);
        d->kliknij(*d->element("PIT37"));
        PrzetworzZdarzenia();
        k.nacisnijDalej();
    });
    ZdarzeniePetli z;
    z.rodzaj = RodzajZdarzenia::Klawisz;
    z.klawisz = KodyKlawiszy::CtrlN;
    ObsluzZdarzenieGlowne(z);
    EXPECT_EQ(tytul, "Nowe zestawienie deklaracji");
    ASSERT_NE(AktywneZestawienie(), nullptr);
    ASSERT_EQ(AktywneZestawienie()->aFormularzDane.size(), 1u);
    EXPECT_EQ(AktywneZestawienie()->aFormularzDane[0]->cFormularz, "PIT37");
    UsunUsluge(NazwyUslug::SerializatorNowy);
    UsunUsluge(NazwyUslug::OknoNowegoZestawu);
    UstawAktywneZestawienie(nullptr);
}
