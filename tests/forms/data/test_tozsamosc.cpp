/*
 * Checks how a form's data derives its identity from the set it belongs to: its friendly full and
 * short names, its e-declaration identifier, who files it, whether it is filed jointly, and which
 * e-declaration class is built for it. Each test registers its kinds through FormularzTestowy,
 * sets the set's nSklada on a ZestawTestowy, and reads every answer from the FormularzDane that
 * Dodaj returns. EDeklaracjaTestowa stands in for the builder, so a test can see which builder was
 * chosen and how it was called.
 */
#include "PomocDanych.h"

#include "forms/data/InterfejsEDeklaracji.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {

// Both overrides write the same fields and return the object itself, so after creation only the
// last call and its two arguments can be seen.
struct EDeklaracjaTestowa : InterfejsEDeklaracji {
    std::string klasa, wywolanie, nazwa, drugi;
    explicit EDeklaracjaTestowa(std::string k) : klasa(std::move(k)) {}
    InterfejsEDeklaracji& StworzWszystko(const std::string& n, const std::string& id) override {
        wywolanie = "StworzWszystko";
        nazwa = n;
        drugi = id;
        return *this;
    }
    InterfejsEDeklaracji& UstalNazwe(const std::string& n, const std::string& pelna) override {
        wywolanie = "UstalNazwe";
        nazwa = n;
        drugi = pelna;
        return *this;
    }
};

// One row per case: the set's nSklada, the person, the code, the attachment number and the parent
// code, then the expected full name, short name and identifier. Optional fields left empty reach
// Dodaj as nullopt.
struct PrzypadekNazw {
    int skladaZestaw;
    std::optional<int> kto;
    const char* kod;
    std::optional<int> nr;
    std::optional<std::string> doKodu;
    const char* pelna;
    const char* krotka;
    const char* id;
};

TEST(Tozsamosc, NazwyIIdentyfikatory) {
    // The ORDZU row gives its parent code with trailing spaces, and the expected names have none.
    // The unknown code TEST1 names itself and still gets its person number in the identifier.
    const PrzypadekNazw przypadki[] = {
        // the taxpayer's PIT-37 of spouses filing jointly
        {2, 1, "PIT37", {}, {}, "Pit-37", "Pit-37", "PIT37 1"},
        // the spouse's second PIT/B of PIT-36 in a set of spouses filing separately
        {3, 2, "PITB", 2, "PIT36", "Pit/B małżonka załącznik nr 2 do PIT36", "Pit/B", "PITB 2 zal.2 do PIT36"},
        {3, 1, "PITB", 1, "PIT36L", "Pit/B podatnika załącznik nr 1 do PIT36L", "Pit/B", "PITB 1 zal.1 do PIT36L"},
        // one person: no person word ever
        {1, 1, "PITO", 3, "PIT37", "Pit/O załącznik nr 3 do PIT37", "Pit/O", "PITO 1 zal.3 do PIT37"},
        {1, 2, "PIT36", {}, {}, "Pit-36", "Pit-36", "PIT36 2"},
        // PIT/D counts as joint and has no person of its own
        {3, 2, "PITD", {}, {}, "Pit/D", "Pit/D", "PITD"},
        {3, 2, "PIT28", {}, {}, "Pit-28 małżonka", "Pit-28", "PIT28 2"},
        {2, 2, "PIT36", {}, {}, "Pit-36", "Pit-36", "PIT36 2"},
        {2, 2, "PIT38", {}, {}, "Pit-38 małżonka", "Pit-38", "PIT38 2"},
        {3, 1, "PIT28B", 2, {}, "Pit-28/B podatnika załącznik nr 2", "Pit-28/B", "PIT28B 1 zal.2"},
        {1, 1, "ORDZU", {}, "PIT37  ", "Ord-ZU do PIT37", "Ord-ZU", "ORDZU 1 do PIT37"},
        {1, 1, "TEST1", {}, {}, "TEST1", "TEST1", "TEST1 1"},
    };
    // The form and the set are built inside the loop, so each row starts from a fresh registration
    // and set.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pelna);
        FormularzTestowy f(p.kod, Pozycje({1}));
        ZestawTestowy z;
        z.nSklada = p.skladaZestaw;
        FormularzDane& fd = z.Dodaj(p.kto, p.kod, p.nr, p.doKodu);
        EXPECT_EQ(fd.PobierzNazweDeklaracjiPrzyjazna(), p.pelna);
        EXPECT_EQ(fd.PobierzNazweDeklaracjiPrzyjaznaKrotka(), p.krotka);
        EXPECT_EQ(fd.PobierzNazweIDEDeklaracji(), p.id);
        // Zestawienie hands back the very set the form was added to.
        EXPECT_EQ(fd.Zestawienie(), &z);
    }
}

// With nSklada 3 and nPitDKogo 3, PIT/D and PIT-2K report 3 whatever person they were added with
// (2 and 1), while PIT-37 reports its own 2. Joint filing of PIT-37 follows the set: false at 3,
// true at 2.
TEST(Tozsamosc, KtoSkladaIWspolnie) {
    FormularzTestowy d("PITD", Pozycje({1}));
    FormularzTestowy k("PIT2K", Pozycje({1}));
    FormularzTestowy p("PIT37", Pozycje({1}));
    FormularzTestowy o("PITO", Pozycje({1}));
    ZestawTestowy z;
    z.nSklada = 3;
    z.nPitDKogo = 3;
    FormularzDane& pitd = z.Dodaj(2, "PITD");
    FormularzDane& pit2k = z.Dodaj(1, "PIT2K");
    FormularzDane& pit37 = z.Dodaj(2, "PIT37");
    FormularzDane& pito = z.Dodaj(2, "PITO", 1, "PIT37");
    EXPECT_EQ(pitd.KtoSklada(), 3);
    EXPECT_EQ(pit2k.KtoSklada(), 3);
    EXPECT_EQ(pit37.KtoSklada(), 2);
    EXPECT_TRUE(pitd.CzySkladanyWspolnie());
    EXPECT_FALSE(pit37.CzySkladanyWspolnie());
    z.nSklada = 2;
    EXPECT_TRUE(pit37.CzySkladanyWspolnie());
    // The PIT/O attached to PIT-37 counts as joint as soon as the set's nSklada is 2.
    EXPECT_TRUE(pito.CzySkladanyWspolnie());
    pit37.nSklada.reset();
    EXPECT_EQ(pit37.KtoSklada(), 1) << "a missing person counts as the taxpayer";

    // A form with no set and no person still answers 1, so KtoSklada does not need a set to work.
    FormularzDane bezZestawu(nullptr, std::nullopt, "PITD");
    EXPECT_EQ(bezZestawu.KtoSklada(), 1);
}

TEST(Tozsamosc, StworzEDeklaracjeWybieraKlaseIWywolanie) {
    // Builds a registry modifier whose StworzEDeklaracje returns an EDeklaracjaTestowa tagged with
    // the given class name.
    auto fabryka = [](const char* klasa) {
        return [klasa](WpisFormularza& w) {
            w.StworzEDeklaracje = [klasa](FormularzDane&) { return std::make_shared<EDeklaracjaTestowa>(klasa); };
        };
    };
    FormularzTestowy pit37("PIT37", Pozycje({1}), fabryka("EDeklaracjaPit37"));
    FormularzTestowy dsf("DSF1", Pozycje({1}), fabryka("EDeklaracjaDsf1"));
    FormularzTestowy pitb("PITB", Pozycje({1}), fabryka("EDeklaracjaPitB"));
    // PIT/O chooses its class by the return it belongs to.
    FormularzTestowy pito("PITO", Pozycje({1}), [](WpisFormularza& w) {
        w.StworzEDeklaracje = [](FormularzDane& fd) {
            return std::make_shared<EDeklaracjaTestowa>(fd.cZalacznikDo == "PIT28" ? "EDeklaracjaPitO28" : "EDeklaracjaPitO3x");
        };
    });
    FormularzTestowy bez("TEST1", Pozycje({1}));
    ZestawTestowy z;
    z.nSklada = 3;

    // In these rows the returns (PIT37, DSF1) are built with StworzWszystko, taking the full
    // friendly name and the identifier. The attachments (PITB, PITO) are built with UstalNazwe,
    // taking the short name twice.
    const struct { std::optional<int> kto; const char* kod; std::optional<int> nr; std::optional<std::string> doKodu;
                   const char* klasa; const char* wywolanie; const char* nazwa; const char* drugi; } przypadki[] = {
        {2, "PIT37", {}, {}, "EDeklaracjaPit37", "StworzWszystko", "Pit-37 małżonka", "PIT37 2"},
        {1, "DSF1", {}, {}, "EDeklaracjaDsf1", "StworzWszystko", "DSF-1 podatnika", "DSF1 1"},
        {2, "PITB", 2, "PIT36", "EDeklaracjaPitB", "UstalNazwe", "Pit/B", "Pit/B"},
        {1, "PITO", 1, "PIT28", "EDeklaracjaPitO28", "UstalNazwe", "Pit/O", "Pit/O"},
        {1, "PITO", 1, "PIT36L", "EDeklaracjaPitO3x", "UstalNazwe", "Pit/O", "Pit/O"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.klasa);
        auto e = std::dynamic_pointer_cast<EDeklaracjaTestowa>(z.Dodaj(p.kto, p.kod, p.nr, p.doKodu).StworzEDeklaracje());
        ASSERT_TRUE(e);
        EXPECT_EQ(e->klasa, p.klasa);
        EXPECT_EQ(e->wywolanie, p.wywolanie);
        EXPECT_EQ(e->nazwa, p.nazwa);
        EXPECT_EQ(e->drugi, p.drugi);
    }
    // None of the successful builds may show a dialog.
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());

    // TEST1 was registered without StworzEDeklaracje, so the call returns null and shows one
    // failure dialog that names the code.
    EXPECT_EQ(z.Dodaj(1, "TEST1").StworzEDeklaracje(), nullptr);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), std::vector<std::string>{"Brak e-deklaracji dla TEST1"});
}

TEST(Tozsamosc, NazwyPrzyjazneWszystkichKodow) {
    const struct { const char* kod; const char* nazwa; } nazwy[] = {
        {"PIT2K", "Pit-2K"}, {"PITD", "Pit/D"}, {"PIT36", "Pit-36"}, {"PIT36L", "Pit-36L"}, {"PIT37", "Pit-37"},
        {"PIT38", "Pit-38"}, {"PIT39", "Pit-39"}, {"PITO", "Pit/O"}, {"PITIP", "Pit/IP"}, {"PIT28", "Pit-28"},
        {"PIT28B", "Pit-28/B"}, {"PITB", "Pit/B"}, {"PITM", "Pit/M"}, {"PITZ", "Pit/Z"}, {"PITZG", "Pit/ZG"},
        {"ORDZU", "Ord-ZU"}, {"PITBR", "Pit/BR"}, {"PITMIT", "Pit/MIT"}, {"PITDS", "Pit/DS"}, {"DSF1", "DSF-1"},
        {"pit37", "pit37"}, {"", ""},
    };
    // The lowercase "pit37" and the empty code come back unchanged, which shows the translation
    // matches codes exactly and falls back to its input.
    for (const auto& n : nazwy) EXPECT_EQ(FormularzZestawienieBaza::TlumaczNazweNaPrzyjazna(n.kod), n.nazwa);
}

} // namespace
