// The main loop's own handling of keys, the wheel, the focus and posted callbacks, and the loop on
// the platform: keys in the runtime's codes, nested modal loops.

#include "Pomoc.h"
#include "UslugiTestowe.h"
#include "app/PetlaGlowna.h"
#include "platform/gui/Aplikacja.h"
#include "platform/gui/OknoProste.h"
#include "platform/runtime/Akcje.h"
#include "platform/testing/DialogiTestowe.h"

#include <gmock/gmock.h>
#include <algorithm>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// The services of the set-file service and of an open form with its page strip.
void OtwartyFormularz(UslugiTestowe& u, bool formularz, bool zakladki) {
    // Every service is registered whatever the flags, so only the two flags below decide which of
    // them the handler reaches; a call to any of them lands in u.wywolania.
    for (const char* n : {NazwyUslug::SerializatorNowy, NazwyUslug::SerializatorOtworz, NazwyUslug::SerializatorZapisz,
                          NazwyUslug::SerializatorDrukuj, NazwyUslug::ZakladkiNastepna, NazwyUslug::ZakladkiPoprzednia,
                          NazwyUslug::ObslugaKlawiatury, NazwyUslug::UstawFokusNaStronie})
        u.Dodaj(n);
    // The form and page-strip flags are fixed answers, and the handler's queries for them are
    // recorded as well, so the tables compare calls through BezPytan.
    u.Stala(NazwyUslug::JestFormularz, formularz);
    u.Stala(NazwyUslug::ZakladkiIstnieja, zakladki);
}

// Drops only the two query entries and keeps the order of the rest: {"JestFormularz()",
// "Serializator:Drukuj()"} becomes {"Serializator:Drukuj()"}.
std::vector<std::string> BezPytan(const std::vector<std::string>& w) {
    std::vector<std::string> r;
    for (const auto& s : w)
        if (s != "JestFormularz()" && s != "ZFormularz:Istnieje()") r.push_back(s);
    return r;
}
} // namespace

// Ctrl shortcuts (14, 15, 19, 16) reach the set-file service even without a form. With a form open
// the key then also goes to ObslugaKlawiatury, after the shortcut. PgDn and PgUp (65570, 65569)
// turn the page only when both a form and a page strip exist. Without a form, a plain letter
// produces no call.
TEST(PetlaGlowna, KlawiszeTabela) {
    struct {
        int kod;
        bool formularz, zakladki;
        std::vector<std::string> oczekiwane;
    } const przypadki[] = {
        {14, false, false, {"Serializator:Nowy()"}},
        {15, false, false, {"Serializator:Otworz()"}},
        {19, false, false, {"Serializator:Zapisz()"}},
        {16, false, false, {"Serializator:Drukuj()"}},
        {16, true, true, {"Serializator:Drukuj()", "ObslugaKlawiatury(16)"}},
        {65570, false, false, {}},
        {65569, false, false, {}},
        {65570, true, true, {"ZFormularz:nastepna()", "ObslugaKlawiatury(65570)"}},
        {65569, true, true, {"ZFormularz:poprzednia()", "ObslugaKlawiatury(65569)"}},
        {65570, true, false, {"ObslugaKlawiatury(65570)"}},
        {'a', true, true, {"ObslugaKlawiatury(97)"}},
        {'a', false, true, {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.kod << " formularz " << p.formularz << " zakładki " << p.zakladki);
        // Fresh services for each case, so no call recorded in one case counts in the next.
        UslugiTestowe u;
        OtwartyFormularz(u, p.formularz, p.zakladki);
        ObsluzZdarzenieGlowne(Klawisz(p.kod));
        EXPECT_EQ(BezPytan(u.wywolania), p.oczekiwane);
    }
}

// No services are registered here, so the Ctrl+N shortcut finds no Serializator:Nowy and reports
// it in exactly one failure dialog.
TEST(PetlaGlowna, SkrotBezUslugiMowiCoSieStalo) {
    ObsluzZdarzenieGlowne(Klawisz(14));
    EXPECT_THAT(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), ElementsAre(KomunikatBrakuUslugi("Serializator:Nowy")));
    // With no page strip, PgDn calls nothing, so it cannot add a second dialog.
    ObsluzZdarzenieGlowne(Klawisz(65570));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u) << "PgDn bez zakładek nic nie robi";
}

// The wheel moves the position by minus its distance, within 0..dol. From 300, a distance of 120
// gives 180 and a scroll; -120 gives 420. From 0, a distance of 120 clamps back to 0, and from
// 1000, -120 clamps to 1000: the position is unchanged, so no scroll is expected.
TEST(PetlaGlowna, KolkoPrzewijaTylkoGdyPozycjaSieZmienila) {
    struct {
        double pozycja, dol;
        int odleglosc;
        bool przewinieto;
    } const przypadki[] = {{300, 1000, 120, true}, {300, 1000, -120, true}, {0, 1000, 120, false}, {1000, 1000, -120, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.pozycja << " " << p.odleglosc);
        UslugiTestowe u;
        double poz = p.pozycja;
        u.Stala(NazwyUslug::SuwakIstnieje, true);
        // GetData and SetData share poz by reference, and SetData clamps the way a scroll bar
        // does, so the check below sees what the handler wrote.
        u.Dodaj(NazwyUslug::SuwakGetData, [&](const Tablica&) { return Wartosc(poz); });
        u.Dodaj(NazwyUslug::SuwakSetData, [&](const Tablica& a) {
            poz = std::clamp(a[0].Liczba(), 0.0, p.dol);
            return Wartosc(true);
        });
        u.Dodaj(NazwyUslug::SuwakScroll);
        ZdarzeniePetli z;
        z.rodzaj = RodzajZdarzenia::Kolko;
        z.odleglosc = p.odleglosc;
        ObsluzZdarzenieGlowne(z);
        // The scroll call must be the last recorded one, and it is made only when the position
        // really moved.
        EXPECT_EQ(u.wywolania.back() == "oScrV:scroll({NIL,7})", p.przewinieto);
        EXPECT_EQ(poz, std::clamp(p.pozycja - p.odleglosc, 0.0, p.dol));
    }
    // Without a scroll bar the handler stops after the existence query; GetData is registered but
    // must never be called.
    UslugiTestowe bezSuwaka;
    bezSuwaka.Stala(NazwyUslug::SuwakIstnieje, false);
    bezSuwaka.Dodaj(NazwyUslug::SuwakGetData);
    ZdarzeniePetli z;
    z.rodzaj = RodzajZdarzenia::Kolko;
    z.odleglosc = 120;
    ObsluzZdarzenieGlowne(z);
    EXPECT_THAT(bezSuwaka.wywolania, ElementsAre("oScrV:Istnieje()"));
}

TEST(PetlaGlowna, FokusOknaGlownegoPrzechodziNaStrone) {
    for (bool glowne : {true, false})
        for (bool formularz : {true, false}) {
            UslugiTestowe u;
            OtwartyFormularz(u, formularz, true);
            ZdarzeniePetli z;
            z.rodzaj = RodzajZdarzenia::Fokus;
            z.doOknaGlownego = glowne;
            ObsluzZdarzenieGlowne(z);
            // Any call left once the queries are dropped counts as the focus having been passed on
            // to the page.
            bool przekazano = !BezPytan(u.wywolania).empty();
            EXPECT_EQ(przekazano, glowne && formularz) << glowne << formularz;
        }
}

TEST(PetlaGlowna, WywolanieToNazwanaAkcja) {
    std::string dostal;
    // The action receives the event's argument as the first element of its array.
    RejestrujAkcje("test:wywolanie", [&](const Tablica& a) {
        dostal = a[0].Tekst();
        return Wartosc();
    });
    ZdarzeniePetli z;
    z.rodzaj = RodzajZdarzenia::Wywolanie;
    z.akcja = "test:wywolanie";
    z.argument = "ładunek";
    ObsluzZdarzenieGlowne(z);
    EXPECT_EQ(dostal, "ładunek");
    // An event naming an action that is not registered is expected to be ignored without an
    // exception.
    z.akcja = "test:nie-ma";
    EXPECT_NO_THROW(ObsluzZdarzenieGlowne(z));
    // Removed so the registration does not outlive the test and leak into others.
    UsunAkcje("test:wywolanie");
}

TEST(PetlaZdarzen, KodyKlawiszy) {
    struct {
        const char* klawisz;
        int kod;
    } const p[] = {{"Ctrl+N", 14}, {"Ctrl+O", 15}, {"Ctrl+S", 19},  {"Ctrl+P", 16},     {"Ctrl+C", 3},
                   {"Ctrl+V", 22}, {"PgDn", 65570}, {"PgUp", 65569}, {"End", 65571},    {"Home", 65572},
                   {"Left", 65573}, {"Up", 65574},  {"Right", 65575}, {"Down", 65576},  {"Delete", 65582},
                   {"Enter", 13},  {"Ctrl+Enter", 10}, {"Alt+Enter", 327693}, {"Tab", 9}, {"Shift+Tab", 131081},
                   {"Shift+Insert", 196653}, {"Esc", 27}, {"Backspace", 8}, {"Space", 32}, {"a", 97},
                   {",", 44},      {"ż", 0x17C},   {"F1", 65648}};
    // The helper converts the desktop's key names into the codes the loop handler receives; "ż" is
    // expected as its code point 0x17C.
    for (const auto& k : p) EXPECT_EQ(testy::KodKlawiszaONazwie(k.klawisz), k.kod) << k.klawisz;
}

TEST(PetlaZdarzen, PetlaGlownaIZagniezdzonaModalna) {
    std::vector<int> klawisze;
    int fokusy = 0;
    // The handler counts only keys and focus events aimed at the main window; the vector records
    // the order the keys arrived in.
    UstawObslugeZdarzenGlownych([&](const ZdarzeniePetli& z) {
        if (z.rodzaj == RodzajZdarzenia::Klawisz) klawisze.push_back(z.klawisz);
        if (z.rodzaj == RodzajZdarzenia::Fokus && z.doOknaGlownego) ++fokusy;
    });
    OknoProste glowne("Fiskano 2024", 400, 300);
    OknoProste modalne("Kreator", 200, 100);
    glowne.Pokaz();
    UstawOknoGlowneAplikacji(glowne.Uchwyt());
    // The outer callback runs once the main loop is running. The inner callback runs inside the
    // modal loop, where the main handling must not see PgDn. Hiding the modal window ends
    // UruchomPetleModalna, after which PgUp does reach the main handling. Hiding the main window
    // then ends the main loop.
    WyslijDoPetli([&] {
        testy::WyslijKlawisz(glowne.Uchwyt(), "Ctrl+N");
        testy::WyslijFokus(glowne.Uchwyt());
        WyslijDoPetli([&] {
            // Inside the modal window's loop the main loop's handling rests.
            testy::WyslijKlawisz(glowne.Uchwyt(), "PgDn");
            modalne.Ukryj();
        });
        UruchomPetleModalna(modalne.Uchwyt());
        testy::WyslijKlawisz(glowne.Uchwyt(), "PgUp");
        glowne.Ukryj();
    });
    EXPECT_EQ(UruchomPetleDoUkryciaOkna(glowne.Uchwyt()), 0);
    // 14 is Ctrl+N and 65569 is PgUp; the PgDn sent during the modal loop must be absent.
    EXPECT_EQ(klawisze, (std::vector<int>{14, 65569}));
    EXPECT_EQ(fokusy, 1);
    // The handler and the main window are process-wide, so both are cleared for the tests that
    // follow.
    UstawObslugeZdarzenGlownych(nullptr);
    UstawOknoGlowneAplikacji(nullptr);
}
