// The set's side of the link to Tobrix: the return chosen from the company's tables, the fill
// through the import, the status texts of the linked copies and the next identifier.

#include "PomocZestawu.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "platform/company/Zbiory.h"
#include "platform/testing/DialogiTestowe.h"
#include "set/PolaczenieTX.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Lista = std::vector<std::string>;

// One row of the WSPOLNIK table as Firma writes it. In ZwrotWybranyZTabelFirmy, the partner with
// pit5l 1 (Jan) is expected to get PIT36 and the one with pit5l 2 (Anna) PIT36L.
struct Wspolnik {
    const char* imie;
    const char* nazwisko;
    const char* nip;
    const char* pesel;
    double pit5l;
};

// A company data folder with its year folder and, when given, FIRMA and WSPOLNIK tables.
std::string Firma(const std::string& nazwa, std::optional<std::pair<bool, bool>> firma, const std::vector<Wspolnik>& wspolnicy,
                  bool lZWspolnikami = true) {
    // Each call needs its own nazwa so that cases do not share tables, hence the "f1", "f2"… names
    // built in the loop below.
    const std::string katalog = KatalogTymczasowyTestu() + "/" + nazwa;
    std::filesystem::create_directories(katalog + "/2024");
    if (firma) {
        // FIRMA gets a single row whose two logical fields come from the pair: first RYCZALT, then
        // RYCZALT_N.
        EXPECT_TRUE(UtworzZbiorDbf(katalog + "/2024/Firma.DBF", {{"RYCZALT", 'L', 1}, {"RYCZALT_N", 'L', 1}},
                                   {{Wartosc(firma->first), Wartosc(firma->second)}}));
    }
    // Passing false leaves the WSPOLNIK table out altogether, which differs from writing it with
    // no rows; the "bez" case below relies on that.
    if (lZWspolnikami) {
        std::vector<std::vector<Wartosc>> wiersze;
        for (const Wspolnik& w : wspolnicy)
            wiersze.push_back({Wartosc(w.imie), Wartosc(w.nazwisko), Wartosc(w.nip), Wartosc(w.pesel), Wartosc(w.pit5l)});
        // The column order must follow the value order pushed into each row above, because values
        // are matched to columns by position.
        EXPECT_TRUE(UtworzZbiorDbf(katalog + "/2024/wspolnik.dbf",
                                   {{"IMIE", 'C', 20}, {"NAZWISKO", 'C', 30}, {"NIP", 'C', 13}, {"PESEL", 'C', 11},
                                    {"PIT5L", 'N', 1}},
                                   wiersze));
    }
    return katalog;
}

const std::vector<Wspolnik> Wspolnicy = {
    {"Jan", "Nowak", "1111111111", "80010112345", 1},
    {"Anna", "Kowalska", "2222222222", "85020254321", 2},
};

// Lists person 1's chosen returns in the fixed order PIT36L, PIT36, PIT28, each followed by a
// space; for example lPit36L[1] and lPit28[1] give "PIT36L PIT28 ". It also checks that every
// chosen return carries its matching TX flag.
std::string Zwroty(const FormularzZestawienie& z) {
    std::string t;
    if (z.lPit36L[1]) t += "PIT36L ";
    if (z.lPit36[1]) t += "PIT36 ";
    if (z.lPit28[1]) t += "PIT28 ";
    EXPECT_EQ(z.lPit36L[1], z.lPit36LTX[1]);
    EXPECT_EQ(z.lPit36[1], z.lPit36TX[1]);
    EXPECT_EQ(z.lPit28[1], z.lPit28TX[1]);
    return t;
}

TEST(PolaczenieTX, ZwrotWybranyZTabelFirmy) {
    struct Przypadek {
        const char* opis;
        std::optional<std::pair<bool, bool>> firma; // RYCZALT, RYCZALT_N; none: no FIRMA table
        const char* pesel;                           // of the partner asked for
        const char* zwroty;
    };
    // true,true gives PIT28 alone; false,true adds PIT28 to the partner's own return; false,false
    // gives only the partner's return. With no FIRMA table the result matches false,false. Anna's
    // PESEL leads to PIT36L and Jan's to PIT36.
    const Przypadek przypadki[] = {
        {"ryczałt", std::pair{true, true}, "85020254321", "PIT28 "},
        {"liniowy i ryczałt obok", std::pair{false, true}, "85020254321", "PIT36L PIT28 "},
        {"skala i ryczałt obok", std::pair{false, true}, "80010112345", "PIT36 PIT28 "},
        {"liniowy", std::pair{false, false}, "85020254321", "PIT36L "},
        {"skala", std::pair{false, false}, "80010112345", "PIT36 "},
        {"bez tabeli FIRMA", std::nullopt, "85020254321", "PIT36L "},
    };
    int n = 0;
    for (const Przypadek& p : przypadki) {
        const std::string katalog = Firma("f" + std::to_string(++n), p.firma, Wspolnicy);
        FormularzZestawienie z;
        // A leftover import message that must be empty afterwards, showing that initialisation
        // clears the set before filling it.
        z.cInfoImportowania = "z poprzedniego";
        EXPECT_TRUE(z.ZainicjujZintegrowanyZTX("UID", katalog, "", "", "", p.pesel));
        EXPECT_EQ(Zwroty(z), p.zwroty) << p.opis;
        EXPECT_EQ(z.cTXUID, "UID");
        EXPECT_EQ(z.cTXKatalogDanych, katalog);
        EXPECT_EQ(z.cTXWspolnikPESEL, p.pesel);
        EXPECT_EQ(z.cInfoImportowania, "") << "the set was cleared first";
    }
    // No WSPOLNIK table, or a partner nobody matches: no return at all.
    FormularzZestawienie z;
    // FIRMA is present but WSPOLNIK is not, and only names are given, so no partner and no return
    // can be chosen.
    EXPECT_TRUE(z.ZainicjujZintegrowanyZTX("UID", Firma("bez", std::pair{true, false}, {}, false), "Jan", "Nowak", "", ""));
    EXPECT_EQ(Zwroty(z), "");
    EXPECT_TRUE(z.ZainicjujZintegrowanyZTX("UID", Firma("obcy", std::pair{true, false}, Wspolnicy), "Ewa", "Zięba",
                                           "9999999999", "99999999999"));
    EXPECT_EQ(Zwroty(z), "");
    // The set still counts as linked even though no return was chosen.
    EXPECT_TRUE(z.CzyJestTX());
}

TEST(PolaczenieTX, WspolnikPoPeselNipAPotemNazwisku) {
    const std::string katalog = Firma("w", std::pair{false, false}, Wspolnicy);
    struct Przypadek {
        const char *imie, *nazwisko, *nip, *pesel;
        long rekord;
        bool poNazwisku;
    };
    // PESEL is checked first: Jan Nowak with Anna's PESEL resolves to record 2. An unmatched PESEL
    // falls back to NIP. Names alone match after trimming, compare case-sensitively, and set
    // lTylkoPoNazwisku. nRekord is 1-based, and 0 means no match.
    const Przypadek przypadki[] = {
        {"Jan", "Nowak", "2222222222", "85020254321", 2, false}, // PESEL before the name
        {"", "", "1111111111", "00000000000", 1, false},          // PESEL of nobody, NIP matches
        {" Anna ", "Kowalska ", "", "", 2, true},                 // trimmed names
        {"Anna", "kowalska", "", "", 0, false},                   // compared exactly
        {"", "", "", "", 0, false},
    };
    for (const Przypadek& p : przypadki) {
        const WspolnikTX w = ZnajdzWspolnikaTX(katalog, p.imie, p.nazwisko, p.nip, p.pesel);
        EXPECT_EQ(w.nRekord, p.rekord) << p.imie << "/" << p.pesel;
        EXPECT_EQ(w.lTylkoPoNazwisku, p.poNazwisku) << p.imie << "/" << p.pesel;
    }
    // A folder that does not exist gives record 0 and is not treated as an error.
    EXPECT_EQ(ZnajdzWspolnikaTX(KatalogTymczasowyTestu() + "/nie-ma", "Jan", "Nowak", "", "").nRekord, 0);
}

TEST(PolaczenieTX, WspolnikTylkoPoNazwiskuWymagaZgody) {
    const std::string katalog = Firma("n", std::pair{false, false}, Wspolnicy);
    const WspolnikTX anna = ZnajdzWspolnikaTX(katalog, "Anna", "Kowalska", "", "");
    FormularzZestawienie z;
    // The next question is answered "no". NIP 3333333333 matches nobody, so only the name links
    // Anna.
    DialogiTestu().Odpowiedz(false);
    EXPECT_TRUE(z.ZainicjujZintegrowanyZTX("UID", katalog, "Anna", "Kowalska", "3333333333", ""));
    EXPECT_EQ(Zwroty(z), "") << "declined: nothing is taken";
    // Exactly one question is asked, and its text is the one PytanieOWspolnikaTX builds for the
    // found partner.
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie), (Lista{PytanieOWspolnikaTX(anna)}));

    // Recorded dialogs are cleared, so the count at the end covers only the second initialisation
    // and the fill.
    DialogiTestu().Wyczysc();
    DialogiTestu().Odpowiedz(true);
    EXPECT_TRUE(z.ZainicjujZintegrowanyZTX("UID", katalog, "Anna", "Kowalska", "3333333333", ""));
    EXPECT_EQ(Zwroty(z), "PIT36L ");
    // The fill that follows takes the partner confirmed without asking again.
    z.StworzFormularze();
    EXPECT_TRUE(z.AutomatycznieWypelnijDlaTX("UID", katalog, "Anna", "Kowalska", "3333333333", ""));
    // Still one question after the fill: the partner confirmed during initialisation is reused
    // without asking again.
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie).size(), 1u);
}

// The import as services that record their calls.
class ImportTestowy {
public:
    // Registers a recorder under each of the four import service names. Each call appends the
    // service name and then its arguments: text becomes "<katalog>" so temporary paths stay out of
    // the expectations, a logical value becomes T or F, and anything else becomes a truncated
    // integer. Each call returns an empty Wartosc.
    ImportTestowy() {
        for (const char* n : Nazwy())
            RejestrujUsluge(n, [this, n](const Tablica& a) {
                std::string t = n;
                for (const Wartosc& w : a)
                    t += " " + (w.JestTekst() ? std::string("<katalog>") : w.JestLogiczna() ? (w.Logiczna() ? "T" : "F")
                                                                                               : std::to_string(static_cast<int>(w.Liczba())));
                wywolania.push_back(t);
                return Wartosc();
            });
    }
    // The services capture this, so they must be removed before the object goes away, or later
    // calls would reach a destroyed recorder.
    ~ImportTestowy() {
        for (const char* n : Nazwy()) UsunUsluge(n);
    }
    static std::vector<const char*> Nazwy() {
        return {NazwyUslug::ImportowaniePrzygotujDlaKatalogu, NazwyUslug::ImportowanieWczytajDaneFirmy,
                NazwyUslug::ImportowanieImportujRyczaltWg, NazwyUslug::ImportowanieImportujKPIRWg};
    }
    // The recorded calls, in the order the code under test made them.
    Lista wywolania;
};

TEST(PolaczenieTX, WypelnienieTylkoZwrotowWybranychIZostawionych) {
    FormularzeTestowe formularze;
    // RYCZALT false and RYCZALT_N true, so Anna's PESEL selects both PIT36L and PIT28.
    const std::string katalog = Firma("i", std::pair{false, true}, Wspolnicy);
    struct Przypadek {
        const char* opis;
        int sklada; // chosen in the new-set window
        Lista wywolania;
    };
    // Both cases expect the same four calls in the same order: prepare the folder, read the
    // company data, then the ryczałt import and the KPIR import. A joint set (sklada 2) is
    // therefore filled just like a set of one.
    const Przypadek przypadki[] = {
        {"liniowy z ryczałtem obok", 1,
         {"Importowanie:przygotujDlaKatalogu <katalog>", "Importowanie:wczytajDaneFirmy",
          "Importowanie:importujRyczaltWg 0 <katalog> 2 T", "Importowanie:importujKPIRWg 0 <katalog> 2 1"}},
        // Either spouse of a joint set may keep an own PIT-36L: it is filled as in a set of one.
        {"wspólnie: własny PIT-36L zostaje", 2,
         {"Importowanie:przygotujDlaKatalogu <katalog>", "Importowanie:wczytajDaneFirmy",
          "Importowanie:importujRyczaltWg 0 <katalog> 2 T", "Importowanie:importujKPIRWg 0 <katalog> 2 1"}},
    };
    for (const Przypadek& p : przypadki) {
        ImportTestowy import;
        FormularzZestawienie z;
        // Initialisation chooses the returns before nSklada is changed. StworzFormularze must run
        // before the fill so that there are forms to fill.
        z.ZainicjujZintegrowanyZTX("UID", katalog, "", "", "", "85020254321");
        z.nSklada = p.sklada;
        z.StworzFormularze();
        EXPECT_TRUE(z.AutomatycznieWypelnijDlaTX("UID", katalog, "", "", "", "85020254321"));
        EXPECT_EQ(import.wywolania, p.wywolania) << p.opis;
        EXPECT_TRUE(z.lPit36L[1]) << p.opis;
    }
    // A partner nobody matches: nothing is imported.
    ImportTestowy import;
    FormularzZestawienie z;
    // With an unmatched PESEL and no prior initialisation, the fill still returns true but calls
    // no import service.
    EXPECT_TRUE(z.AutomatycznieWypelnijDlaTX("UID", katalog, "", "", "", "00000000000"));
    EXPECT_TRUE(import.wywolania.empty());
}

TEST(PolaczenieTX, BezImportuMowiZeNicNieZaimportowano) {
    FormularzeTestowe formularze;
    // RYCZALT true, RYCZALT_N false. No ImportTestowy is set up in this test.
    const std::string katalog = Firma("b", std::pair{true, false}, Wspolnicy);
    FormularzZestawienie z;
    z.ZainicjujZintegrowanyZTX("UID", katalog, "", "", "", "80010112345");
    z.StworzFormularze();
    EXPECT_TRUE(z.AutomatycznieWypelnijDlaTX("UID", katalog, "", "", "", "80010112345"));
    // The fill still returns true and leaves exactly one notification, TEKST_BRAK_IMPORTU_TX.
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie), (Lista{TEKST_BRAK_IMPORTU_TX}));
}

TEST(PolaczenieTX, KatalogDanychTylkoDlaPowiazanego) {
    FormularzZestawienie z;
    // Ignored while cTXUID is empty; the folder is stored only once the set is linked.
    z.UaktualnijKatalogDanychDlaTX("/d");
    EXPECT_EQ(z.cTXKatalogDanych, "");
    z.cTXUID = "A";
    z.UaktualnijKatalogDanychDlaTX("/d");
    EXPECT_EQ(z.cTXKatalogDanych, "/d");
}

TEST(PolaczenieTX, NadajKolejnyTXUID) {
    // A trailing "_digits" is increased as a decimal string: leading zeros keep the width (A_0099
    // → A_0100), a carry adds a digit (ABC_9 → ABC_10), and values beyond 64 bits also work. Any
    // other ending, including a bare "_", gets "_1" appended. An empty identifier stays empty.
    const std::pair<const char*, const char*> przypadki[] = {
        {"ABC", "ABC_1"},     {"ABC_1", "ABC_2"},   {"A_B_3", "A_B_4"},     {"ABC_9", "ABC_10"},
        {"ABC_7x", "ABC_7x_1"}, {"ABC_x", "ABC_x_1"}, {"ABC_", "ABC__1"},   {"A_0099", "A_0100"},
        {"X_99999999999999999999", "X_100000000000000000000"}, {"", ""},
    };
    for (const auto& [przed, po] : przypadki) {
        FormularzZestawienie z;
        z.cTXUID = przed;
        z.NadajKolejnyTXUID();
        EXPECT_EQ(z.cTXUID, po) << przed;
    }
}

// A stub e-declaration whose only state is whether it counts as sent and confirmed. The two
// building calls do nothing and return the stub itself.
struct EDeklaracjaStanu : InterfejsEDeklaracji {
    bool potwierdzona;
    explicit EDeklaracjaStanu(bool p) : potwierdzona(p) {}
    InterfejsEDeklaracji& StworzWszystko(const std::string&, const std::string&) override { return *this; }
    InterfejsEDeklaracji& UstalNazwe(const std::string&, const std::string&) override { return *this; }
    bool CzyWyslanaIPotwierdzona() const override { return potwierdzona; }
};

TEST(PolaczenieTX, OkreslInformacjeTX) {
    // The returns with their purpose-of-filing positions.
    FormularzeTestowe formularze({"PIT36", "PIT37", "PIT28", "PIT39"});
    std::vector<std::unique_ptr<FormularzTestowy>> zwroty;
    for (const char* kod : {"PIT36", "PIT37", "PIT28", "PIT39"})
        zwroty.push_back(std::make_unique<FormularzTestowy>(kod, Pozycje(std::vector<int>(10, 1))));
    struct Przypadek {
        const char* opis;
        std::function<void(FormularzZestawienie&)> sklad;
        std::vector<bool> edeklaracje; // confirmed or not
        const char* opisTX;
    };
    // Returns are listed in a fixed order. "(korekta)" is added when the purpose position holds
    // "2": position 7 for PIT37 and 6 for PIT39, while PIT36's position 7 does not count. With
    // nSklada 2 the text starts "Wspólnie z małżonkiem", with 3 it starts "Indywidualnie", and the
    // spouse's returns follow "Małżonek". Any unconfirmed e-declaration gives "do wysyłki"; all
    // confirmed gives "wysłaną i potwierdzoną"; singular or plural follows the count. With no
    // e-declarations there is no suffix.
    const Przypadek przypadki[] = {
        {"jedna osoba, PIT-37 do wysyłki", [](FormularzZestawienie& z) { z.lPit37[1] = true; }, {false},
         "PIT-37. Z e-deklaracją do wysyłki."},
        {"wspólnie PIT-37 i PIT-38 małżonka",
         [](FormularzZestawienie& z) {
             z.nSklada = 2;
             z.lPit37[1] = z.lPit38[2] = true;
         },
         {}, "Wspólnie z małżonkiem PIT-37. Małżonek PIT-38."},
        {"osobno PIT-37 każdego, jedna potwierdzona",
         [](FormularzZestawienie& z) {
             z.nSklada = 3;
             z.lPit37 = {true, true};
         },
         {true, false}, "Indywidualnie PIT-37. Małżonek PIT-37. Z e-deklaracjami do wysyłki."},
        {"korekta PIT-37 i wszystkie potwierdzone",
         [](FormularzZestawienie& z) {
             z.lPit36[1] = z.lPit37[1] = z.lPit28[1] = z.lPit39[1] = true;
             z.StworzFormularze();
             z.ZnajdzFormularz(1, "PIT37")->T(7, "2");
             z.ZnajdzFormularz(1, "PIT39")->T(6, "2");
             z.ZnajdzFormularz(1, "PIT36")->T(7, "2"); // not PIT-36's purpose position
         },
         {true, true}, "PIT-36, PIT-37 (korekta), PIT-28, PIT-39 (korekta). Z wysłanymi i potwierdzonymi e-deklaracjami."},
        {"jedna potwierdzona", [](FormularzZestawienie& z) { z.lPit38[1] = true; }, {true},
         "PIT-38. Z wysłaną i potwierdzoną e-deklaracją."},
        {"jedna osoba: zwroty małżonka się nie liczą",
         [](FormularzZestawienie& z) { z.lPit38[2] = true; }, {}, ""},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie z;
        p.sklad(z);
        for (bool b : p.edeklaracje) z.aEDeklaracje.push_back(std::make_shared<EDeklaracjaStanu>(b));
        // The code is stored unchanged, while the detail text is trimmed of surrounding spaces.
        z.OkreslInformacjeTX("100", "  Wysłana e-deklaracja ");
        EXPECT_EQ(z.cTXOpis, p.opisTX) << p.opis;
        EXPECT_EQ(z.cTXKodInformacji, "100");
        EXPECT_EQ(z.cTXInformacjaSzczegolowa, "Wysłana e-deklaracja");
    }
    FormularzZestawienie z;
    z.cTXKodInformacji = "200";
    z.cTXInformacjaSzczegolowa = "x";
    // Called without arguments, the code resets to "000" and the detail text is cleared.
    z.OkreslInformacjeTX();
    EXPECT_EQ(z.cTXKodInformacji, "000");
    EXPECT_EQ(z.cTXInformacjaSzczegolowa, "");
}

} // namespace
