// The shipped dictionary tables against their sources, and the loading of an organisation list.

#include "wizards/filling/Slowniki.h"

#include "platform/company/Zbiory.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Each call returns the same folder under the test temporary directory for a given name and
// creates it if needed, so tests that use different names never share files.
std::string Tymczasowy(const std::string& nazwa) {
    std::string k = PolaczSciezke(::testing::TempDir(), "slowniki_" + nazwa);
    UtworzKatalog(k);
    return k;
}

// Every record of a table, its text fields trimmed, in order.
std::vector<std::vector<std::string>> Rekordy(const std::string& sciezka) {
    std::vector<std::vector<std::string>> w;
    // A table that fails to open gives the same empty result as a table with no records.
    const int obszar = OTWORZZBIOR(sciezka, true, true);
    if (obszar == 0) return w;
    for (DbGoTop(); !Eof(); DbSkip()) {
        std::vector<std::string> r;
        // Fields are numbered from 1 to FCount(). Trimming makes padded character fields compare
        // equal to the plain strings the tests expect.
        for (int i = 1; i <= FCount(); ++i) r.push_back(ALLTRIM(FieldGet(i).Tekst()));
        w.push_back(r);
    }
    ZAMKNIJZBIOR();
    return w;
}

TEST(Slowniki, WysylaneTabeleZgadzajaSieZeZrodlami) {
    const std::string k = Tymczasowy("zrodla");
    std::string blad;
    // Builds all three tables from the sources into the test folder. On failure the reason in blad
    // is printed with the assertion.
    ASSERT_TRUE(ZbudujSlowniki(k, blad)) << blad;
    for (const char* t : {"KODUS.DBF", "DS.DBF", "OPP.DBF"}) {
        // The shipped table and the freshly built one must match record by record, in the same
        // order; the table name is printed on a mismatch.
        const auto wysylane = Rekordy(PolaczSciezke(KatalogSlownikow(), t));
        EXPECT_EQ(wysylane, Rekordy(PolaczSciezke(k, t))) << t;
    }
    const auto ds = Rekordy(PolaczSciezke(KatalogSlownikow(), "DS.DBF"));
    ASSERT_EQ(ds.size(), 61u);
    int dzialy = 0;
    // Counts the rows whose first field is neither "0" nor "-". With 61 rows and 46 counted,
    // exactly 15 rows carry one of those two markers.
    for (const auto& r : ds) dzialy += r[0] != "0" && r[0] != "-";
    EXPECT_EQ(dzialy, 46);
    EXPECT_GT(Rekordy(PolaczSciezke(KatalogSlownikow(), "KODUS.DBF")).size(), 300u);
    // The shipped organisation table has no records.
    EXPECT_TRUE(Rekordy(PolaczSciezke(KatalogSlownikow(), "OPP.DBF")).empty());
}

// One input text for WierszeWykazuOPP, the rows expected from it as KRS, name and place, and the
// expected count of skipped rows.
struct PrzypadekWykazu {
    const char* opis;
    const char* tekst;
    std::vector<std::vector<std::string>> wiersze;
    int pominiete;
};

// Worked cases: "12346" is padded to the ten digits "0000012346". A quoted name keeps its doubled
// quotes as one quote and its semicolon. Title lines before the header, CRLF endings and extra
// columns are tolerated. A KRS with a letter, an empty name and an empty KRS each count as one
// skipped row. Eleven digits is one skipped row. A header without the expected columns gives no
// rows and 2 skipped.
const std::vector<PrzypadekWykazu> Wykazy = {
    {"format programu", "KRS;NAZWA;MIEJSCOWOSC\n0000012345;Fundacja A;Kraków\n12346;\"Stowarzyszenie \"\"B\"\"; oddział\";Łódź\n",
     {{"0000012345", "Fundacja A", "Kraków"}, {"0000012346", "Stowarzyszenie \"B\"; oddział", "Łódź"}}, 0},
    {"wykaz opublikowany z tytułem", "Wykaz OPP;;\n;;\nLP;KRS;NIP;Nazwa OPP;Województwo;Powiat;Gmina;Miejscowość\r\n"
                                     "1;0000000001;123;Fundacja C;mazowieckie;x;y;Warszawa\r\n",
     {{"0000000001", "Fundacja C", "Warszawa"}}, 0},
    {"KRS z literami i bez nazwy", "KRS;NAZWA;MIEJSCOWOSC\n00000A1234;Zła;X\n0000000002;;Y\n0000000003;Dobra;Z\n;Bez numeru;Q\n",
     {{"0000000003", "Dobra", "Z"}}, 3},
    {"za długi KRS", "KRS;NAZWA\n12345678901;Za długi\n", {}, 1},
    {"brak kolumn", "NUMER;NAZWA\n0000000001;Fundacja\n", {}, 2},
};

class WczytanieWykazu : public ::testing::TestWithParam<PrzypadekWykazu> {};

TEST_P(WczytanieWykazu, WierszeIPominiete) {
    const auto& p = GetParam();
    // Starts at -1 so the check fails if the function never writes the count.
    int pominiete = -1;
    EXPECT_EQ(WierszeWykazuOPP(p.tekst, pominiete), p.wiersze);
    EXPECT_EQ(pominiete, p.pominiete);
}
INSTANTIATE_TEST_SUITE_P(Wykazy, WczytanieWykazu, ::testing::ValuesIn(Wykazy));

TEST(Slowniki, ZlyPlikZostawiaStaryWykaz) {
    const std::string k = Tymczasowy("wczytanie");
    const std::string tabela = PolaczSciezke(k, "OPP.DBF");
    const std::string dobry = PolaczSciezke(k, "dobry.csv"), zly = PolaczSciezke(k, "zly.csv");
    // "1" and "2" become two organisations and "X" is skipped, which gives the message checked
    // below.
    ZapiszPlik(dobry, "KRS;NAZWA;MIEJSCOWOSC\n1;Fundacja A;Kraków\n2;Fundacja B;Gdańsk\nX;Zła;\n");
    ZapiszPlik(zly, "KRS;NAZWA\nabc;Zła\n");

    auto w = WczytajWykazOPP(dobry, tabela);
    EXPECT_TRUE(w.lZastapiono);
    EXPECT_EQ(w.cKomunikat, "Wczytano organizacji: 2, pominięto wierszy: 1.");
    const auto przed = Rekordy(tabela);
    ASSERT_EQ(przed.size(), 2u);

    // Both a file with only invalid rows and a missing file must report failure and leave the
    // table exactly as the good file left it.
    for (const std::string& plik : {zly, PolaczSciezke(k, "nie_ma.csv")}) {
        w = WczytajWykazOPP(plik, tabela);
        EXPECT_FALSE(w.lZastapiono) << plik;
        EXPECT_NE(w.cKomunikat.find("Wykaz pozostaje bez zmian."), std::string::npos) << w.cKomunikat;
        EXPECT_EQ(Rekordy(tabela), przed) << plik;
    }
}

TEST(Slowniki, GotowoscTabeli) {
    const std::string k = Tymczasowy("gotowosc");
    // Covers a table without the required field, one with no records, a file that is not a table
    // and a missing name. Only DOBRA has both the field and a record.
    UtworzZbiorDbf(PolaczSciezke(k, "BEZPOL.DBF"), {{"NAZWA", 'C', 10}}, {{Wartosc("a")}});
    UtworzZbiorDbf(PolaczSciezke(k, "PUSTA.DBF"), {{"WARTOSC", 'C', 10}}, {});
    UtworzZbiorDbf(PolaczSciezke(k, "DOBRA.DBF"), {{"WARTOSC", 'C', 10}}, {{Wartosc("a")}});
    ZapiszPlik(PolaczSciezke(k, "ZEPSUTA.DBF"), "to nie jest tabela");
    // Makes k the only folder searched, so each name resolves to the files made here.
    UstawKatalogiZbiorow({k});
    EXPECT_FALSE(SlownikGotowy("BEZPOL", {"WARTOSC"}));
    EXPECT_FALSE(SlownikGotowy("PUSTA", {"WARTOSC"}));
    EXPECT_FALSE(SlownikGotowy("ZEPSUTA", {"WARTOSC"}));
    EXPECT_FALSE(SlownikGotowy("BRAK", {"WARTOSC"}));
    EXPECT_TRUE(SlownikGotowy("DOBRA", {"WARTOSC"}));
    // Called with its default arguments once the checks that needed k are done.
    UstawKatalogiSlownikow();
}

} // namespace
