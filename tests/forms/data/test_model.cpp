/*
 * Tests how FormularzDane is built from its registered entry and how its basic operations behave.
 * This covers the members construction keeps per form code, exact code matching, and what an
 * unregistered code yields. It also covers field mapping and lookup, joining values, the
 * computation hook and the refresh flag, the run and print hooks, swapping two positions, and the
 * visible value and control of a single FormularzDanePole. Each test registers its own codes
 * through FormularzTestowy, whose initialiser runs when a FormularzDane of that code is built.
 */
#include "PomocDanych.h"

#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {

// Construction: the code reaches its own initialiser, and what construction sets afterwards.
struct PrzypadekInit {
    const char* kod;
    std::optional<int> kto;
    std::optional<int> nr;
    std::optional<std::string> doKodu;
    // These are what the built object must hold, with std::nullopt where construction drops the
    // given input.
    std::optional<int> oczekKto;
    std::optional<int> oczekNr;
    std::optional<std::string> oczekDo;
    std::string oczekInfo;
};

TEST(FormularzDane, InitUstawiaCzlonkiPoInicjalizatorze) {
    // Which members survive depends on the code. PITB keeps all three, PITD and PIT2K keep none,
    // PITZ loses its copy number, PIT37 keeps only its filer, and PITZG also ends with an empty
    // cInfo.
    const PrzypadekInit przypadki[] = {
        {"PITB", 1, 2, "PIT36L", 1, 2, "PIT36L", "z inicjalizatora"},
        {"PITZG", 2, 3, "PIT38", 2, 3, std::nullopt, ""},
        {"PITD", 2, 1, "PIT37", std::nullopt, std::nullopt, std::nullopt, "z inicjalizatora"},
        {"PIT2K", 1, 1, "PIT36", std::nullopt, std::nullopt, std::nullopt, "z inicjalizatora"},
        {"PITZ", 1, 4, "PIT36", 1, std::nullopt, "PIT36", "z inicjalizatora"},
        {"PIT28B", 1, 2, "PIT28", 1, 2, std::nullopt, "z inicjalizatora"},
        {"PIT37", 2, 5, "X", 2, std::nullopt, std::nullopt, "z inicjalizatora"},
        {"ORDZU", 1, 1, "PIT37", 1, std::nullopt, "PIT37", "z inicjalizatora"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kod);
        // The sentinels prove that the initialiser ran and overwrote them with what it saw.
        std::optional<int> nrWInicjalizatorze = -1;
        std::optional<std::string> doWInicjalizatorze = "?";
        FormularzTestowy f(p.kod, [&](FormularzDane& fd) {
            nrWInicjalizatorze = fd.nZalacznikNr;
            doWInicjalizatorze = fd.cZalacznikDo;
            fd.cInfo = "z inicjalizatora";
            fd.UstalLiczbePol(3);
        });
        ZestawTestowy z;
        FormularzDane& fd = z.Dodaj(p.kto, p.kod, p.nr, p.doKodu);
        EXPECT_EQ(fd.nSklada, p.oczekKto);
        EXPECT_EQ(fd.nZalacznikNr, p.oczekNr);
        EXPECT_EQ(fd.cZalacznikDo, p.oczekDo);
        EXPECT_EQ(fd.cInfo, p.oczekInfo);
        EXPECT_EQ(fd.LiczbaPol(), 3);
        EXPECT_FALSE(nrWInicjalizatorze.has_value()) << "the initialiser must not see the copy number";
        // Only ORD-ZU gets its parent code before its initialiser runs.
        EXPECT_EQ(doWInicjalizatorze, std::string(p.kod) == "ORDZU" ? p.doKodu : std::nullopt);
    }
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
}

TEST(FormularzDane, KodyPorownywaneDokladnie) {
    // Registering PIT36 next to PIT36L checks that the longer code does not reach the shorter
    // code's initialiser.
    int pit36 = 0, pit36l = 0;
    FormularzTestowy a("PIT36", [&](FormularzDane& fd) { ++pit36; fd.UstalLiczbePol(1); });
    FormularzTestowy b("PIT36L", [&](FormularzDane& fd) { ++pit36l; fd.UstalLiczbePol(2); });
    ZestawTestowy z;
    EXPECT_EQ(z.Dodaj(1, "PIT36L").LiczbaPol(), 2);
    EXPECT_EQ(pit36, 0);
    EXPECT_EQ(pit36l, 1);
    ASSERT_NE(ZnajdzWpisFormularzaWgRodzaju(12), nullptr);
    EXPECT_EQ(ZnajdzWpisFormularzaWgRodzaju(12)->cKod, "PIT36L");
}

TEST(FormularzDane, NiezarejestrowanyKodToKomunikatIPustyObiekt) {
    FormularzTestowy f("PIT37", Pozycje({1, 1}));
    ZestawTestowy z;
    // A lowercase code, an unknown code, and a known code not registered in this test each show
    // one failure dialog naming the code. Each also yields a form with zero positions on which
    // reads give 0 or empty, writes do nothing, and hooks leave lUaktualniany false.
    for (const char* kod : {"pit37", "PIT99", "PIT36"}) {
        DialogiTestu().Wyczysc();
        FormularzDane& fd = z.Dodaj(1, kod);
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
                  std::vector<std::string>{"Nieobsługiwany formularz " + std::string(kod) + " dla danych formularza"});
        EXPECT_EQ(fd.LiczbaPol(), 0);
        EXPECT_TRUE(fd.Nieobslugiwany());
        EXPECT_EQ(fd.W(1), 0);
        EXPECT_EQ(fd.Pole(1), "");
        fd.P(1, 5); // writes into nothing, and does not crash
        fd.Oblicz().Uruchom().ZmienionoDodatkoweSumatory(true);
        EXPECT_FALSE(fd.lUaktualniany);
    }
}

TEST(FormularzDane, DodajPoleIWyszukiwanie) {
    FormularzTestowy f("TEST1", [](FormularzDane& fd) {
        fd.UstalLiczbePol(12);
        // When the decimals and nSumator are left out, they default to 2 and 0, as the checks of
        // position 5 show.
        fd.DodajPole(3, 1, 1);      // shown
        fd.DodajPole(5, 2, 7);
        fd.DodajPole(10, 1, 1, 0, -1); // kept with the form only, same field
        fd.DodajPole(10, 2, 8, 0, 4);
    });
    ZestawTestowy z;
    FormularzDane& fd = z.Dodaj(1, "TEST1");
    const FormularzDanePole& p = fd.aPole[5][1];
    EXPECT_EQ(p.nIlMPPrzecinku, 2);
    EXPECT_EQ(p.nSumator, 0);
    EXPECT_EQ(p.cZawartosc, "");
    EXPECT_EQ(p.cOgraniczenie, "");
    EXPECT_EQ(fd.aPole[10][1].nSumator, -1);
    EXPECT_EQ(fd.aPole[10][2].nIlMPPrzecinku, 0);

    // Page 1 field 1 resolves to position 3, not to value 10.1 that shares the field, while page 2
    // field 8 gives 10.2. An unmapped field gives 0, 0 and nullptr.
    EXPECT_EQ(fd.ZnajdzNrPola(1, 1), 3);
    EXPECT_EQ(fd.ZnajdzNrSubPola(1, 1), 1);
    EXPECT_EQ(fd.ZnajdzPole(1, 1), &fd.aPole[3][1]);
    EXPECT_EQ(fd.ZnajdzNrPola(2, 8), 10);
    EXPECT_EQ(fd.ZnajdzNrSubPola(2, 8), 2);
    EXPECT_EQ(fd.ZnajdzPole(9, 9), nullptr);
    EXPECT_EQ(fd.ZnajdzNrPola(9, 9), 0);
    EXPECT_EQ(fd.ZnajdzNrSubPola(9, 9), 0);

    fd.T(3, "x");
    // Position 4 lies within the count but has no values, so it reads as empty with count 0.
    // Positions 0, 13 and -1 are out of range, and values 0 and 2 of position 3 read empty while
    // the count stays 1.
    const struct { int poz, sub; int liczba; const char* pole; } odczyty[] = {
        {3, 1, 1, "x"}, {4, 1, 0, ""}, {0, 1, 0, ""}, {13, 1, 0, ""}, {3, 2, 1, ""}, {3, 0, 1, ""}, {-1, 1, 0, ""},
    };
    for (const auto& o : odczyty) {
        SCOPED_TRACE(testing::Message() << o.poz << "." << o.sub);
        EXPECT_EQ(fd.Pole(o.poz, o.sub), o.pole);
        EXPECT_EQ(fd.PoleLiczbaSub(o.poz), o.liczba);
    }
}

TEST(FormularzDane, PoleWszystkieLaczyNiepusteJednaSpacja) {
    // Each value is trimmed and the non-empty ones are joined with one space, while inner spaces
    // are kept, so " a ", "" and "b  c" give "a b  c".
    const struct { std::vector<std::string> tresci; std::string wynik; } przypadki[] = {
        {{" a ", "", "b  c"}, "a b  c"},
        {{"", "", ""}, ""},
        {{"  x"}, "x"},
        {{"1", "2", "3"}, "1 2 3"},
    };
    for (const auto& p : przypadki) {
        FormularzTestowy f("TEST1", Pozycje({static_cast<int>(p.tresci.size())}));
        ZestawTestowy z;
        FormularzDane& fd = z.Dodaj(1, "TEST1");
        for (size_t j = 0; j < p.tresci.size(); ++j) fd.TSub(1, static_cast<int>(j + 1), p.tresci[j]);
        EXPECT_EQ(fd.PoleWszystkie(1), p.wynik);
        EXPECT_EQ(fd.PoleWszystkie(0), "");
        EXPECT_EQ(fd.PoleWszystkie(2), "");
    }
}

TEST(FormularzDane, ObliczIFlagaUaktualniania) {
    struct Wywolanie { int poz, sub; bool uzupelniaj, uaktualniany; };
    std::vector<Wywolanie> wywolania;
    FormularzTestowy f("TEST1", [&](FormularzDane& fd) {
        fd.UstalLiczbePol(12);
        // The hook records the position, the value, the fill flag and whether lUaktualniany was
        // set during the call.
        fd.KorzystajZ([&](FormularzDane& d, int poz, int sub, bool uz) { wywolania.push_back({poz, sub, uz, d.lUaktualniany}); },
                      {});
    });
    ZestawTestowy z;
    FormularzDane& fd = z.Dodaj(1, "TEST1");

    fd.Oblicz();
    fd.Oblicz(12, 1);
    z.lTrybEksperta = true;
    fd.Oblicz(12, 2);
    z.lTrybEksperta = false;
    fd.lUaktualniany = true;
    fd.Oblicz();
    EXPECT_TRUE(fd.lUaktualniany) << "a refresh already under way keeps its flag";
    fd.lUaktualniany = false;

    // A full Oblicz passes position 0 and value 1, fills values, and sets lUaktualniany only
    // during the call. Oblicz of one value leaves the flag clear, and expert mode passes false for
    // filling. A call made while the flag was already set is expected to keep it set.
    ASSERT_EQ(wywolania.size(), 4u);
    EXPECT_EQ(wywolania[0].poz, 0);
    EXPECT_EQ(wywolania[0].sub, 1);
    EXPECT_TRUE(wywolania[0].uaktualniany);
    EXPECT_TRUE(wywolania[0].uzupelniaj);
    EXPECT_FALSE(wywolania[1].uaktualniany);
    EXPECT_EQ(wywolania[1].poz, 12);
    EXPECT_FALSE(wywolania[2].uzupelniaj) << "expert mode: the computation fills nothing";
    EXPECT_EQ(wywolania[2].sub, 2);
    EXPECT_FALSE(fd.lUaktualniany);

    // Pozycje registers an empty hook, so Oblicz here changes neither the flag nor the value.
    FormularzTestowy g("TEST2", Pozycje({1}));
    FormularzDane& bez = z.Dodaj(1, "TEST2");
    bez.T(1, "7");
    bez.Oblicz();
    EXPECT_FALSE(bez.lUaktualniany);
    EXPECT_EQ(bez.Pole(1), "7");
}

TEST(FormularzDane, HakiUruchomieniaIDrukowania) {
    int uruchomienia = 0;
    std::vector<bool> sumatory;
    FormularzTestowy f("TEST1", [&](FormularzDane& fd) {
        fd.UstalLiczbePol(1);
        fd.KorzystajZ({}, [&](FormularzDane&) { ++uruchomienia; },
                      [&](FormularzDane&, bool l) { sumatory.push_back(l); });
    });
    ZestawTestowy z;
    StronyTestowe strony;
    InterfejsStron* poprzedni = UstawSilnikStron(&strony);
    FormularzDane& fd = z.Dodaj(1, "TEST1");

    struct Wydruk : InterfejsWydruku {
        int dodane = 0;
        bool DrukujFormularz() override { return ++dodane > 0; }
    } wydruk;
    // Each of the three run calls fires the run hook once. UruchomIDrukuj prints through the page
    // engine with lPomijaj true, UruchomIDodajDoWydruku hands the form to wydruk, and each call
    // returns fd for chaining.
    fd.Uruchom().UruchomIDrukuj().UruchomIDodajDoWydruku(wydruk).ZmienionoDodatkoweSumatory(true);
    EXPECT_EQ(uruchomienia, 3);
    EXPECT_EQ(strony.wydrukiBezPytania, 1);
    EXPECT_EQ(wydruk.dodane, 1);
    EXPECT_EQ(sumatory, std::vector<bool>{true});
    UstawSilnikStron(poprzedni);
}

TEST(FormularzDane, ZamienZawartoscTylkoWspolneWartosci) {
    FormularzTestowy f("TEST1", [](FormularzDane& fd) {
        fd.UstalLiczbePol(33);
        // Position 32 has three values with 0 decimals, and position 33 has two values on page 2
        // with nSumator 5.
        for (int j = 1; j <= 3; ++j) fd.DodajPole(32, 1, j, 0);
        for (int j = 1; j <= 2; ++j) fd.DodajPole(33, 2, j, 2, 5);
    });
    ZestawTestowy z;
    FormularzDane& fd = z.Dodaj(1, "TEST1");
    fd.TSub(32, 1, "a1"); fd.TSub(32, 2, "a2"); fd.TSub(32, 3, "a3");
    fd.TSub(33, 1, "b1"); fd.TSub(33, 2, "b2");
    fd.OgrSub(32, 1, 10);
    // Only values both positions have, 1 and 2, swap contents, so 32.3 keeps a3. Caps, nSumator
    // and field numbers stay with their values.
    fd.ZamienZawartosc(32, 33);
    EXPECT_EQ(fd.PoleWszystkie(32), "b1 b2 a3");
    EXPECT_EQ(fd.PoleWszystkie(33), "a1 a2");
    EXPECT_EQ(fd.aPole[32][1].cOgraniczenie, "10") << "caps stay where they are";
    EXPECT_EQ(fd.aPole[33][1].nSumator, 5);
    EXPECT_EQ(fd.aPole[32][1].nPole, 1);
}

TEST(FormularzDanePole, ZawartoscWidoczna) {
    // The cap text is shown only when the content reads as a number above it. So 150.00 over
    // 100.00 and 12abc over 10.00 show the cap, while equal, lower, negative and empty contents
    // show as they are.
    const struct { const char* tresc; const char* ogr; const char* widoczna; } przypadki[] = {
        {"150.00", "100.00", "100.00"},
        {"80.00", "100.00", "80.00"},
        {"", "0.00", ""},
        {"100.00", "100.00", "100.00"},
        {"-5.00", "0.00", "-5.00"},
        {"150.00", "", "150.00"},
        {"12abc", "10.00", "10.00"},
    };
    for (const auto& p : przypadki) {
        FormularzDanePole w(1, 1);
        w.cZawartosc = p.tresc;
        w.cOgraniczenie = p.ogr;
        EXPECT_EQ(w.ZawartoscWidoczna(), p.widoczna) << p.tresc << " / " << p.ogr;
    }
}

TEST(FormularzDanePole, KontrolkaPrzezSilnikStron) {
    FormularzDanePole w(2, 3);
    // With no page engine, Kontrolka returns nullptr. With an engine, it asks the engine for the
    // value's page and field, and StronyTestowe gives the same address for the same slot.
    InterfejsStron* poprzedni = UstawSilnikStron(nullptr);
    EXPECT_EQ(w.Kontrolka(), nullptr);
    StronyTestowe strony;
    strony.sloty = {5, 5};
    UstawSilnikStron(&strony);
    EXPECT_EQ(w.Kontrolka(), strony.Kontrolka(2, 3));
    EXPECT_NE(w.Kontrolka(), nullptr);
    UstawSilnikStron(poprzedni);
}

} // namespace
