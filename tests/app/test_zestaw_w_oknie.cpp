// The set's file commands in the program's main window, offscreen with scripted dialogs: Ctrl+N
// makes a set whose forms fill the tree, a leaf opens its form, Ctrl+S asks for the name, closing
// the window asks about changes, Ctrl+O opens the saved set into the tree again.

#include "FormularzTestowy.h"
#include "Pomoc.h"
#include "tests/forms/data/PomocDanych.h"

#include "app/GlowneOkno.h"
#include "app/Moduly.h"
#include "app/PetlaGlowna.h"
#include "app/globalne/Uslugi.h"
#include "forms/page/WidokOkna.h"
#include "platform/gui/Aplikacja.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/DialogiTestowe.h"
#include "platform/testing/DrukowanieTestowe.h"
#include "set/FormularzZestawienie.h"
#include "setfile/Serializator.h"
#include "setfile/UslugiSerializatora.h"
#include "wizards/composition/OknoNowegoZestawu.h"
#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include <gtest/gtest.h>

#include <optional>

namespace {


struct ProgramZZestawem {
    // The program's own modules register first, so the test's PIT-37 replaces the real one.
    ProgramZZestawem() {
        ZarejestrujModulyProgramu();
        pit37.emplace("PIT37", Pozycje({1, 1}), [this](WpisFormularza& w) {
            w.Uruchom = [this] {
                otwarte.push_back("PIT37(" + std::to_string(KtoSklada) + ")");
                AktywneZestawienie()->AktywizujFormularz(KtoSklada + 1, std::string("PIT37"));
                OtworzFormularzTestowy(2);
                TypFormularza = ZnajdzWpisFormularza("PIT37")->nRodzaj;
            };
        });
        Usluga(NazwyUslug::SerializatorNew);
        UtworzOknoGlowne(true);
        PrzetworzZdarzenia();
    }
    ~ProgramZZestawem() {
        ZakonczenieFormularza();
        ZabierzAktywneZestawienie();
        ZniszczOknoGlowne();
        UtworzPowierzchnieWidoku = nullptr;
        UtworzSuwak = nullptr;
        MiejsceStron = nullptr;
    }
    std::vector<std::string> Drzewo() {
        std::vector<std::string> w;
        for (const auto& e : OknoGlowne()->menuFormularzy().rootItem().getChildItems())
            w.push_back(e->caption + " " + static_cast<MenuFormularzyFormularz&>(*e).info);
        return w;
    }
    std::vector<std::string> otwarte;
    std::optional<FormularzTestowy> pit37;
};

} // namespace

TEST(ZestawWOknie, NowyZapiszZamknijOtworz) {
    ProgramZZestawem p;
    Okno& okno = *OknoGlowne();
    // The new-set window: one person, not a single parent, PIT-37 chosen in its tree.
    testy::PoprowadzKreator([](Kreator& k) {
        EXPECT_TRUE(k.odpowiedz(true));
        EXPECT_TRUE(k.nacisnijDalej());
        EXPECT_TRUE(k.odpowiedz(false));
        EXPECT_TRUE(k.nacisnijDalej());
        PomocnikKreatoraZestawienia* d = dynamic_cast<OknoNowegoZestawu&>(k).drzewo();
        ASSERT_NE(d, nullptr);
        WierszPomocnikaKreatoraZestawienia* e = d->element("PIT37", nullptr);
        ASSERT_NE(e, nullptr);
        d->kliknij(*e);
        PrzetworzZdarzenia();
        EXPECT_TRUE(k.nacisnijDalej());
    });
    ObsluzZdarzenieGlowne(Klawisz(14)); // Ctrl+N
    ASSERT_TRUE(AktywneZestawienie());
    EXPECT_EQ(p.Drzewo(), (std::vector<std::string>{"Pit-37 PIT370"}));
    EXPECT_EQ(p.otwarte, (std::vector<std::string>{"PIT37(0)"})) << "the first return opens by itself";
    EXPECT_TRUE(JestFormularz);
    EXPECT_TRUE(okno.aPrzycisk[0]->isEnabled());

    // Choosing the leaf opens the form through the registry.
    p.otwarte.clear();
    auto lisc = okno.menuFormularzy().rootItem().getChildItems().front();
    okno.menuFormularzy().zaznacz(*lisc);
    EXPECT_EQ(p.otwarte, (std::vector<std::string>{"PIT37(0)"}));

    // Ctrl+P: the shown form's printing (the printer choice cancelled), then the form again.
    p.otwarte.clear();
    DrukowanieTestu().Anuluj();
    ObsluzZdarzenieGlowne(Klawisz(16));
    EXPECT_EQ(DrukowanieTestu().LiczbaPytan(), 1);
    EXPECT_EQ(p.otwarte, (std::vector<std::string>{"PIT37(0)"}));

    const std::string plik = KatalogTymczasowyTestu() + "/okno.pit";
    DialogiTestu().OdpowiedzPlik(plik);
    ObsluzZdarzenieGlowne(Klawisz(19)); // Ctrl+S
    ASSERT_TRUE(PlikIstnieje(plik));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie).back(), "Pomyślnie zapisano zestaw deklaracji podatkowych.");

    // A change, then closing the window: Cancel keeps it open, No closes without saving.
    AktywneZestawienie()->aDaneOsobowe[1][3] = "Zmieniony";
    DialogiTestu().Odpowiedz(OdpowiedzTNA::Anuluj);
    EXPECT_FALSE(Usluga(NazwyUslug::SerializatorZamknij).Logiczna());
    EXPECT_EQ(p.Drzewo().size(), 1u);
    DialogiTestu().Odpowiedz(OdpowiedzTNA::Nie);
    EXPECT_TRUE(Usluga(NazwyUslug::SerializatorZamknij).Logiczna());
    EXPECT_TRUE(p.Drzewo().empty());
    EXPECT_FALSE(JestFormularz);
    EXPECT_FALSE(okno.aPrzycisk[0]->isEnabled());

    // Ctrl+O: the dialog, the set read, its forms in the tree.
    p.otwarte.clear();
    DialogiTestu().OdpowiedzPlik(plik);
    ObsluzZdarzenieGlowne(Klawisz(15)); // Ctrl+O
    ASSERT_TRUE(AktywneZestawienie());
    EXPECT_EQ(AktywneZestawienie()->aDaneOsobowe[1][3], "") << "the change was not saved";
    EXPECT_EQ(p.Drzewo(), (std::vector<std::string>{"Pit-37 PIT370"}));
    EXPECT_EQ(p.otwarte, (std::vector<std::string>{"PIT37(0)"}));
}
