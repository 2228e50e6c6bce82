// The word search of the dictionary, its own file, and what it reads from a schema.

#include "edeclaration/Slownik.h"
#include "platform/runtime/Pliki.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each call makes sure one fixed folder under the system temp directory exists; create_directories
// leaves an existing folder alone, so every test and every run shares it and a file of the same
// name is overwritten.
std::string Katalog() {
    auto k = std::filesystem::temp_directory_path() / "fiskano_test_slownik";
    std::filesystem::create_directories(k);
    return k.string();
}

// Writes the given text to a file of that name in the shared folder and returns its path, so each
// test hands the dictionary a real file.
std::string Plik(const std::string& nazwa, const std::string& tresc) {
    const std::string p = PolaczSciezke(Katalog(), nazwa);
    ZapiszPlik(p, tresc);
    return p;
}

// The expectations below depend on these fragments counting for nothing: "Urząd Skarbowy w" alone
// finds nothing, and "delta wschód" still reaches "Delta-Wschód".
const std::vector<std::string> POMIJANE = {" w ", " we ", "Urząd", "Skarbowy", "-"};

} // namespace

TEST(Slownik, SzukanieSlow) {
    const std::string plik = Plik("us.xml",
                                  "<Slownik><Wartosc klucz=\"K1\">Urząd Skarbowy w Alfie</Wartosc>"
                                  "<Wartosc klucz=\"K2\">Urząd Skarbowy w Becie</Wartosc>"
                                  "<Wartosc klucz=\"K3\">Pierwszy Urząd Skarbowy w Gammie</Wartosc>"
                                  "<Wartosc klucz=\"K4\">Drugi Urząd Skarbowy w Gammie</Wartosc>"
                                  "<Wartosc klucz=\"K5\">Urząd Skarbowy Delta-Wschód</Wartosc></Slownik>");
    EDeklaracjaSlownik s(plik, POMIJANE);
    struct P {
        const char* tekst;
        WynikSzukania::Stan stan;
        std::string klucz;
    };
    // Each case gives a query, the state Szukaj must report and the key ZnajdzKlucz must return; a
    // key is expected only for Znaleziony, and the empty string otherwise.
    for (const P& p : std::vector<P>{
             {"alfie", WynikSzukania::Znaleziony, "K1"},
             {"ALFIE", WynikSzukania::Znaleziony, "K1"},
             {"Alfie Omega", WynikSzukania::Znaleziony, "K1"}, // a word too many
             {"Urząd Skarbowy w", WynikSzukania::Nieznany, ""},
             {"Omega", WynikSzukania::Nieznany, ""},
             {"Pierwszy Urząd Skarbowy w Gammie", WynikSzukania::Znaleziony, "K3"},
             {"Gammie", WynikSzukania::Niejednoznaczny, ""}, // two offices equally: not guessed
             {"delta wschód", WynikSzukania::Znaleziony, "K5"},
             {"Urząd Skarbowy Delta-Wschód", WynikSzukania::Znaleziony, "K5"}}) {
        const auto w = s.Szukaj(p.tekst);
        EXPECT_EQ(w.nStan, p.stan) << p.tekst;
        EXPECT_EQ(s.ZnajdzKlucz(p.tekst), p.klucz) << p.tekst;
    }
    // Both Gamma offices are candidates, in the order they appear in the file.
    EXPECT_EQ(s.Szukaj("Gammie").aKandydaci, (std::vector<std::string>{"K3", "K4"}));
    // Text search ignores case ("ALFIE" finds K1), but lookup by key does not: "k2" gives the
    // empty string.
    EXPECT_EQ(s.ZnajdzWartosc("K2"), "Urząd Skarbowy w Becie");
    EXPECT_EQ(s.ZnajdzWartosc("k2"), "");
}

TEST(Slownik, KluczePorownywaneDokladnieIPustaWartosc) {
    // Built without a skip list, so every word of a value counts.
    EDeklaracjaSlownik s(Plik("kody.xml", "<Slownik><Wartosc klucz=\"1\">Jeden</Wartosc>"
                                          "<Wartosc klucz=\"2\"></Wartosc></Slownik>"));
    // Keys are compared as strings, so "01" does not find "1".
    EXPECT_EQ(s.ZnajdzWartosc("01"), "");
    EXPECT_EQ(s.ZnajdzWartosc("1"), "Jeden");
    // An entry without words is a candidate for every search, but an exact match wins.
    EXPECT_EQ(s.ZnajdzKlucz("jeden"), "1");
    // "dwa" matches no word of "Jeden", so only the wordless entry "2" is left as a candidate and
    // is found.
    EXPECT_EQ(s.ZnajdzKlucz("dwa"), "2");
}

TEST(Slownik, ZapisIOdczytWlasnegoPliku) {
    // Each enumeration with documentation becomes one entry: its value is the key and its first
    // documentation text is the value. So A gives "ALFA" and "inna" is ignored, while C gives "CE
    // & DE" with the entity decoded.
    const std::string schemat = Plik("schemat.xsd",
                                     "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><xsd:simpleType name=\"T\">"
                                     "<xsd:restriction base=\"xsd:string\">"
                                     "<xsd:enumeration value=\"A\"><xsd:annotation><xsd:documentation>ALFA</xsd:documentation>"
                                     "<xsd:documentation>inna</xsd:documentation></xsd:annotation></xsd:enumeration>"
                                     "<xsd:enumeration value=\"B\"/>"
                                     "<xsd:enumeration value=\"C\"><xsd:annotation><xsd:documentation>CE &amp; DE</xsd:documentation>"
                                     "</xsd:annotation></xsd:enumeration></xsd:restriction></xsd:simpleType></xsd:schema>");
    EDeklaracjaSlownik s(schemat);
    ASSERT_EQ(s.Krotki().size(), 2u); // an enumeration without documentation adds nothing
    EXPECT_EQ(s.ZnajdzWartosc("A"), "ALFA");
    EXPECT_EQ(s.ZnajdzWartosc("C"), "CE & DE");

    const std::string kopia = PolaczSciezke(Katalog(), "kopia.xml");
    // The shared folder outlives earlier runs, so the copy is removed first; otherwise the reread
    // could pass on a stale file.
    UsunPlik(kopia);
    s.Zapisz(kopia);
    EDeklaracjaSlownik z(kopia);
    ASSERT_EQ(z.Krotki().size(), 2u);
    // Writing and reading back keeps both the order and the contents of the entries.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(z.Krotki()[i].cKlucz, s.Krotki()[i].cKlucz);
        EXPECT_EQ(z.Krotki()[i].cWartosc, s.Krotki()[i].cWartosc);
    }

    // A missing file leaves the dictionary empty and unread, and lookups return the empty string.
    EDeklaracjaSlownik pusty(PolaczSciezke(Katalog(), "nie-ma-takiego.xml"));
    EXPECT_FALSE(pusty.Wczytany());
    EXPECT_EQ(pusty.ZnajdzKlucz("ALFA"), "");
    const std::string nic = PolaczSciezke(Katalog(), "nic.xml");
    UsunPlik(nic);
    // Saving a dictionary that was never read writes no file at all.
    pusty.Zapisz(nic);
    EXPECT_FALSE(PlikIstnieje(nic));
}

TEST(Slownik, SlownikiProgramuZeSchematow) {
    // Dictionaries are opened by name from the program's own schemas; an unknown name gives
    // nullptr.
    EXPECT_EQ(SLOWNIK::Otworz("NIEZNANY"), nullptr);
    auto kraje = SLOWNIK::Otworz("KRAJ");
    ASSERT_NE(kraje, nullptr);
    EXPECT_EQ(kraje->ZnajdzWartosc("PL"), "POLSKA");
    EXPECT_GT(kraje->Krotki().size(), 240u);
}
