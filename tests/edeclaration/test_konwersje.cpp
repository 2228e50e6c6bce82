// Identifiers, dates and codes in document form; the office and country look-ups on the shipped
// dictionaries.

#include "edeclaration/Konwersje.h"
#include "edeclaration/Slownik.h"

#include <gtest/gtest.h>

using K = EDeklaracjaKonwersje;

namespace {
// Checks the conversions between typed text and document form: tax identifiers, dates, office and
// country codes, and the filing purpose. The office and country look-ups run on the dictionaries
// shipped with the program. Szukanie is one look-up case: the typed name, the expected code and,
// where a remark is expected, a piece of text it must contain. SprawdzSzukania runs each case
// through both entries, Rozpoznaj, which returns a value and a remark, and Przygotuj, which
// returns the code alone, and expects the same code from both.
struct Szukanie {
    const char* nazwa;
    std::string kod;
    std::string uwaga; // empty: none; otherwise a piece of it
};
// Each name through both entries: the code alone and the code with its remark.
void SprawdzSzukania(const std::vector<Szukanie>& przypadki, WynikKonwersji (*rozpoznaj)(const std::string&),
                     std::string (*przygotuj)(const std::string&)) {
    for (const Szukanie& p : przypadki) {
        const auto w = rozpoznaj(p.nazwa);
        EXPECT_EQ(w.cWartosc, p.kod) << p.nazwa;
        EXPECT_EQ(przygotuj(p.nazwa), p.kod) << p.nazwa;
        // An empty uwaga demands no remark at all; otherwise a substring is enough, so long texts
        // such as candidate lists need not be written out in full.
        if (p.uwaga.empty())
            EXPECT_EQ(w.cUwaga, "") << p.nazwa;
        else
            EXPECT_NE(w.cUwaga.find(p.uwaga), std::string::npos) << p.nazwa << ": " << w.cUwaga;
    }
}
} // namespace

TEST(Konwersje, Identyfikatory) {
    struct P {
        std::string wejscie, nip;
    };
    // Dashes and inner spaces are removed, surrounding spaces are trimmed, a PL prefix stays
    // joined to the digits, and blank input gives an empty string.
    for (const P& p : std::vector<P>{{"526-000-12-46", "5260001246"},
                                     {"  ", ""},
                                     {"PL 526 000 12 46", "PL5260001246"},
                                     {" 526-00-01-246 ", "5260001246"}})
        EXPECT_EQ(K::PrzygotujNIP(p.wejscie), p.nip) << p.wejscie;
    // The numeric overload writes the number as plain digits with no decimals, and zero gives
    // empty text.
    EXPECT_EQ(K::PrzygotujNIP(5260001246.0), "5260001246");
    EXPECT_EQ(K::PrzygotujNIP(0.0), "");

    struct S {
        std::string c;
        bool nip, pesel, regon;
    };
    // Each string goes through all three checks. The nine-digit and 14-digit strings pass only
    // REGON, a letter fails all three, and spaces around a valid NIP are accepted.
    for (const S& s : std::vector<S>{
             {" 5260001246 ", true, false, false},
             {"5260001247", false, false, false}, // wrong check digit
             {"526000124", false, false, true},
             {"52600012a6", false, false, false},
             {"44051401458", false, true, false},
             {"44051401459", false, false, false},
             {"12345678901234", false, false, true},
             {"", false, false, false}})
        EXPECT_EQ(std::make_tuple(K::SprawdzNIP(s.c), K::SprawdzPESEL(s.c), K::SprawdzREGON(s.c)),
                  std::make_tuple(s.nip, s.pesel, s.regon))
            << s.c;

    EXPECT_EQ(K::RozpoznajNIP("526-000-12-46").cUwaga, "");
    // A NIP with a bad check digit gives no value, and the remark quotes it in cleaned form,
    // without dashes.
    const auto zly = K::RozpoznajNIP("526-000-12-47");
    EXPECT_EQ(zly.cWartosc, "");
    EXPECT_NE(zly.cUwaga.find("5260001247"), std::string::npos);
    // A bad PESEL gives no value and a remark, while empty input gives no remark.
    EXPECT_EQ(K::RozpoznajPESEL(" 44051401459 ").cWartosc, "");
    EXPECT_FALSE(K::RozpoznajPESEL("44051401459").cUwaga.empty());
    EXPECT_EQ(K::RozpoznajPESEL("").cUwaga, "");
}

TEST(Konwersje, Daty) {
    struct P {
        std::string wejscie, wynik;
    };
    // Day, month and year may be separated by dots, slashes, spaces or dashes, or run together as
    // eight digits. Day and month are padded to two digits and the date is checked against the
    // calendar, leap years included. A two-digit year, a missing part or an extra part gives empty
    // text.
    for (const P& p : std::vector<P>{
             {"31.12.2024", "2024-12-31"},
             {"31/12/2024", "2024-12-31"},
             {"31 12 2024", "2024-12-31"},
             {"31-12-2024", "2024-12-31"},
             {"31122024", "2024-12-31"},
             {" 1.2.2024 ", "2024-02-01"}, // zero-padded, never 2024-2-1
             {"31.12.2024 ", "2024-12-31"},
             {"15031980", "1980-03-15"},
             {"29.02.2024", "2024-02-29"},
             {"2024-12-31", "31-12-2024"}, // a document date gives the day-first text back
             {"29.02.2023", ""},
             {"31.04.2024", ""},
             {"30022024", ""},
             {"12.2024", ""},
             {"2024", ""},
             {"", ""},
             {"1.2.24", ""},
             {"a.b.2024", ""},
             {"1.2.3.2024", ""}})
        EXPECT_EQ(K::PrzygotujDate(p.wejscie), p.wynik) << p.wejscie;

    struct S {
        std::string c;
        bool ok;
    };
    // Only the form YYYY-MM-DD with padded parts passes, after trimming; 0999 is rejected, so
    // years have a lower bound.
    for (const S& s : std::vector<S>{{"2024-12-31", true},
                                     {" 2024-12-31 ", true},
                                     {"2024-13-45", false},
                                     {"2023-02-29", false},
                                     {"0999-01-01", false},
                                     {"2024-1-1", false},
                                     {"2024/12/31", false}})
        EXPECT_EQ(K::SprawdzDate(s.c), s.ok) << s.c;

    // An impossible date gives no value, and the remark quotes the input as typed.
    EXPECT_EQ(K::RozpoznajDate("30.02.2024").cWartosc, "");
    EXPECT_NE(K::RozpoznajDate("30.02.2024").cUwaga.find("30.02.2024"), std::string::npos);
    EXPECT_EQ(K::RozpoznajDate("").cUwaga, ""); // a missing date is the caller's remark
}

TEST(Konwersje, UrzedySkarboweZeSlownika) {
    // Matching ignores case and accepts part of a name. A name that fits several offices gives no
    // code and a remark listing them, while the bare "Urząd Skarbowy" counts as not recognised.
    SprawdzSzukania({
             {"URZĄD SKARBOWY W BOLESŁAWCU", "0202", ""},
             {"Urząd Skarbowy w Bolesławcu", "0202", ""},
             {"bolesławcu", "0202", ""},
             {"Drugi Urząd Skarbowy w Białymstoku", "2004", ""},
             {"Urząd Skarbowy w Atlantydzie", "", TEKST_NIEROZPOZNANY_URZAD},
             {"", "", TEKST_NIEROZPOZNANY_URZAD},
             {"Urząd Skarbowy", "", TEKST_NIEROZPOZNANY_URZAD},
             {"Urząd Skarbowy w Białymstoku", "", "pasuje do kilku urzędów (PIERWSZY URZĄD SKARBOWY W BIAŁYMSTOKU; DRUGI"}},
                    &K::RozpoznajUrzad, &K::PrzygotujKodUrzedu);
    // Unknown and empty codes both decode to TEKST_NIEZNANY_URZAD, and SprawdzKodUrzedu rejects
    // "202" as well as "0".
    EXPECT_EQ(K::ZdekodujKodUrzedu("0202"), "URZĄD SKARBOWY W BOLESŁAWCU");
    EXPECT_EQ(K::ZdekodujKodUrzedu("0"), TEKST_NIEZNANY_URZAD);
    EXPECT_EQ(K::ZdekodujKodUrzedu(""), TEKST_NIEZNANY_URZAD);
    EXPECT_TRUE(K::SprawdzKodUrzedu("0202"));
    EXPECT_FALSE(K::SprawdzKodUrzedu("0"));
    EXPECT_FALSE(K::SprawdzKodUrzedu("202"));
    // Every office of the dictionary is found by its own name, so the names a wizard offers from it
    // always give their code.
    for (const auto& k : K::SlownikUrzedow()->Krotki()) EXPECT_EQ(K::PrzygotujKodUrzedu(k.cWartosc), k.cKlucz) << k.cWartosc;
    // A lower bound on the number of entries catches a dictionary that loads empty or cut short.
    EXPECT_GT(K::SlownikUrzedow()->Krotki().size(), 370u);
}

TEST(Konwersje, KrajeZeSlownika) {
    // Case and surrounding spaces are ignored, empty input means Poland, the spaced and hyphenated
    // forms both give GW, and an exact name beats longer names that contain it.
    SprawdzSzukania({
             {"Polska", "PL", ""},
             {"  polska ", "PL", ""},
             {"", "PL", ""},
             {"Niemcy", "DE", ""},
             {"gwinea", "GN", ""}, // the exact name wins over the names that hold it
             {"Gwinea Bissau", "GW", ""},
             {"GWINEA-BISSAU", "GW", ""},
             {"Bośnia i Hercegowina", "BA", ""},
             {"Atlantyda", "", TEKST_NIEROZPOZNANY_KRAJ},
             {"Nowa", "", "pasuje do kilku krajów"}},
                    &K::RozpoznajKraj, &K::PrzygotujKodKraju);
    for (const auto& k : K::SlownikKrajow()->Krotki()) EXPECT_EQ(K::PrzygotujKodKraju(k.cWartosc), k.cKlucz) << k.cWartosc;
    EXPECT_EQ(K::ZdekodujKodKraju("DE"), "NIEMCY");
    EXPECT_EQ(K::ZdekodujKodKraju("PL"), "POLSKA");
    EXPECT_EQ(K::ZdekodujKodKraju("??"), TEKST_NIEZNANY_KRAJ);
    EXPECT_EQ(K::ZdekodujKodKraju("QQ"), "");
    EXPECT_TRUE(K::SprawdzKodKraju("QQ"));
    EXPECT_FALSE(K::SprawdzKodKraju("??"));
    EXPECT_FALSE(K::SprawdzKodKraju(""));
}

TEST(Konwersje, CelZlozeniaISlownikiRazNaPrzebieg) {
    EXPECT_EQ(K::ZdekodujCelZlozenia("1"), "Złożenie deklaracji");
    EXPECT_EQ(K::ZdekodujCelZlozenia("2"), "Korekta deklaracji");
    // Any code other than 1 and 2, empty included, decodes to "Nie podano" and fails the check.
    for (const char* c : {"3", "0", ""}) {
        EXPECT_EQ(K::ZdekodujCelZlozenia(c), "Nie podano") << c;
        EXPECT_FALSE(K::SprawdzCelZlozenia(c)) << c;
    }
    EXPECT_TRUE(K::SprawdzCelZlozenia("2"));
    // The pointers taken before and after UpewnijSieZeSaSlowniki must match, so each dictionary is
    // loaded once and reused for the whole run.
    const SLOWNIK* u = K::SlownikUrzedow();
    const SLOWNIK* k = K::SlownikKrajow();
    K::UpewnijSieZeSaSlowniki();
    EXPECT_EQ(K::SlownikUrzedow(), u);
    EXPECT_EQ(K::SlownikKrajow(), k);
    ASSERT_TRUE(u && k);
    EXPECT_EQ(u->Nazwa(), "KODUS");
    EXPECT_EQ(k->Nazwa(), "KRAJ");
}
