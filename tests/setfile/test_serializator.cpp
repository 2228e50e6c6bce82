#include "../set/PomocZestawu.h"

#include "app/globalne/OknoProgramu.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/company/FKBinEksport.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/SerializatorWartosci.h"
#include "platform/testing/DialogiTestowe.h"
#include "setfile/Serializator.h"

#include <gtest/gtest.h>

namespace {

// Window that is never shown and has no handle; it only keeps every title passed to ustawNazwe, so
// a test can read the current title as tytuly.back().
class OknoTestowe : public OknoProgramu {
public:
    std::vector<std::string> tytuly;
    void create(bool) override {}
    bool isVisible() const override { return false; }
    UchwytOkna* Uchwyt() const override { return nullptr; }
    void ustawNazwe(const std::string& n) override { tytuly.push_back(n); }
};

// The program's pieces a set file touches: the window, the recent sets, a fixed clock.
class SetFile : public ::testing::Test {
protected:
    FormularzeTestowe formularze;
    std::shared_ptr<OknoTestowe> okno = std::make_shared<OknoTestowe>();
    std::vector<std::string> ostatnie;
    // Every file a test writes lives under this per-test directory; Plik joins a bare name onto
    // it.
    std::string katalog = KatalogTymczasowyTestu();
    Serializator s;

    // Serializator reaches the window, the recent-sets hook and the header clock through globals,
    // so each one is replaced before the test body runs.
    void SetUp() override {
        GOkno = okno;
        UstawDodawanieDoOstatnich([this](const std::string& p) { ostatnie.push_back(p); });
        // The fixed clock is the source of the "2025.03.01 10:00:00" that the tests expect in
        // dataModyfikacji.
        testy::UstawCzasNaglowka("2025.03.01 10:00:00");
    }
    // Puts every global back and drops the active set, so the next test starts with no window, no
    // hook, a real clock and no set.
    void TearDown() override {
        GOkno.reset();
        UstawDodawanieDoOstatnich({});
        testy::UstawCzasNaglowka(std::nullopt);
        ZabierzAktywneZestawienie();
    }
    // Fills a new set the same way each time, hands ownership to the active-set slot and returns
    // the set now held there.
    FormularzZestawienie& NowyZestaw() {
        auto z = std::make_unique<FormularzZestawienie>();
        Wypelnij(*z);
        UstawAktywneZestawienie(std::move(z));
        return *AktywneZestawienie();
    }
    std::string Plik(const std::string& nazwa) { return katalog + "/" + nazwa; }
};

// Round trip: a save with its notification, two further saves to the same path compared byte for
// byte, then a fresh Serializator reads the file.
TEST_F(SetFile, ZapisIOtwarcie) {
    FormularzZestawienie& z = NowyZestaw();
    const std::string p = Plik("zestaw.pit");
    // A save without the second argument shows exactly one success notification and adds the path
    // once to the recent sets.
    ASSERT_TRUE(s.serializuj(p));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie),
              (std::vector<std::string>{"Pomyślnie zapisano zestaw deklaracji podatkowych."}));
    EXPECT_EQ(s.cPlik, p);
    EXPECT_EQ(s.Dane().Plik, p);
    EXPECT_EQ(s.Dane().dataModyfikacji, "2025.03.01 10:00:00");
    EXPECT_EQ(ostatnie, (std::vector<std::string>{p}));
    ASSERT_TRUE(s.serializuj(p, true));
    const std::string bajty = *CzytajPlik(p);
    // Equal bytes from two consecutive writes show that the output depends only on the set and the
    // fixed clock.
    ASSERT_TRUE(s.serializuj(p, true));
    EXPECT_TRUE(*CzytajPlik(p) == bajty) << "the same set written twice gives the same bytes";

    // The old address is kept to prove that deserializuj installs a new set object rather than
    // refilling the open one.
    FormularzZestawienie* zapisany = &z;
    Serializator drugi;
    DialogiTestu().Wyczysc();
    ASSERT_TRUE(drugi.deserializuj(p));
    EXPECT_TRUE(DialogiTestu().Pokazane().empty()) << "a set of this year opens without a message";
    ASSERT_NE(AktywneZestawienie(), zapisany);
    // After reading, the global oAktywneZestawienie must point at the same object as
    // AktywneZestawienie().
    EXPECT_EQ(oAktywneZestawienie, AktywneZestawienie());
    EXPECT_EQ(drugi.cPlik, p);
    EXPECT_FALSE(drugi.cPlikAutoTX);
    EXPECT_EQ(drugi.Dane().dataModyfikacji, "2025.03.01 10:00:00");
    // The read set is compared with a fresh fill, because the set that was saved is no longer the
    // active one.
    FormularzZestawienie wzor;
    Wypelnij(wzor);
    ExpectRowne(wzor, *AktywneZestawienie());
    // A set that was just read from its file counts as unchanged.
    EXPECT_FALSE(drugi.saZmiany());
}

TEST_F(SetFile, FormularzeWidzaCzytanyZestaw) {
    NowyZestaw();
    const std::string p = Plik("z.pit");
    ASSERT_TRUE(s.serializuj(p, true));
    std::vector<FormularzZestawienieBaza*> widziane;
    // The test form records the global set pointer every time its callback runs while the file is
    // read.
    FormularzTestowy pit37("PIT37", [&widziane](FormularzDane& fd) {
        widziane.push_back(oAktywneZestawienie);
        Pozycje({1, 1, 2})(fd);
    });
    FormularzZestawienie* stary = AktywneZestawienie();
    ASSERT_TRUE(s.deserializuj(p));
    ASSERT_FALSE(widziane.empty());
    // Every recorded pointer must be the new set, so the global has to be switched before the
    // forms are read, not afterwards.
    for (FormularzZestawienieBaza* w : widziane) {
        EXPECT_EQ(w, AktywneZestawienie()) << "the forms being read see the set they belong to";
        EXPECT_NE(w, stary);
    }
}

// Every damaged or foreign file must fail with exactly one failure dialog and leave the open set,
// its file path and its name as they were.
TEST_F(SetFile, UszkodzonyPlikZostawiaOtwartyZestaw) {
    FormularzZestawienie& z = NowyZestaw();
    const std::string dobry = Plik("dobry.pit");
    ASSERT_TRUE(s.serializuj(dobry, true));
    // The rename happens after the save, so the final checks show that the in-memory state
    // survives, not the file's contents.
    s.zmienNazwe("Mój zestaw");
    const std::string bajty = *CzytajPlik(dobry);

    // Builds the "newer version" payload: a filled set is exported, its top-level array decoded,
    // element 1 overwritten with 26, and the array re-encoded element by element with
    // FKBINEKSPORT.
    FormularzZestawienie innyRekord;
    Wypelnij(innyRekord);
    std::string nowszy = innyRekord.Eksportuj();
    {
        Tablica w = DeserializujDane(nowszy).Elementy();
        w[1] = 26;
        FKBINEKSPORT r;
        for (const Wartosc& v : w) r.Zapisz(v);
        nowszy = r.Dane();
    }
    std::string odwrocony = bajty;
    // XOR with 0x20 flips one bit of the middle byte; for a 1000-byte file that is byte 500.
    odwrocony[odwrocony.size() / 2] ^= 0x20;
    std::string magia = bajty;
    magia[0] = 'X';

    const std::string otwarcie = "Wystąpił problem w trakcie otwierania zestawienia deklaracji podatkowych z pliku ";
    struct Przypadek {
        const char* opis;
        std::optional<std::string> zawartosc; // nullopt: no file
        std::string komunikat;
    };
    // An empty komunikat still requires exactly one failure dialog; the text of the newer-version
    // case is checked separately at the end.
    const Przypadek przypadki[] = {
        {"missing", std::nullopt, otwarcie},
        {"empty", std::string(), otwarcie},
        {"truncated", bajty.substr(0, bajty.size() - 7), otwarcie},
        {"flipped byte", odwrocony, otwarcie},
        {"wrong magic", magia, otwarcie},
        {"another value", SerializujWartosc(Tablica{1, 2, 3}), otwarcie},
        {"a bad header", SerializujWartosc(Tablica{Tablica{"FKZestawFormularzy"}, bajty}), otwarcie},
        {"newer version", SerializujWartosc(Tablica{s.Dane().Zapis(), nowszy}), ""},
        {"not a record", SerializujWartosc(Tablica{s.Dane().Zapis(), "tekst"}), ""},
    };
    for (const Przypadek& p : przypadki) {
        const std::string plik = Plik(std::string(p.opis) + ".pit");
        // The "missing" case writes nothing, so its path does not exist.
        if (p.zawartosc) ZapiszPlik(plik, *p.zawartosc);
        // Clearing before each case makes the count of 1 refer to that case alone.
        DialogiTestu().Wyczysc();
        EXPECT_FALSE(s.deserializuj(plik)) << p.opis;
        const auto teksty = DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie);
        ASSERT_EQ(teksty.size(), 1u) << p.opis;
        if (!p.komunikat.empty()) {
            EXPECT_EQ(teksty[0], p.komunikat + plik) << p.opis;
        }
        EXPECT_EQ(AktywneZestawienie(), &z) << p.opis << ": the open set stays";
        EXPECT_EQ(s.cPlik, dobry) << p.opis;
        EXPECT_EQ(s.Dane().Nazwa, "Mój zestaw") << p.opis;
    }
    // Because every iteration clears the dialogs, this count covers only the last case.
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);

    // The newer-version case is run again on its own to pin its exact message.
    ZapiszPlik(Plik("n.pit"), SerializujWartosc(Tablica{s.Dane().Zapis(), nowszy}));
    DialogiTestu().Wyczysc();
    s.deserializuj(Plik("n.pit"));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
              (std::vector<std::string>{"Próba wczytania zestawienia z nowszej wersji programu."}));
}

// The hook set before each failing save makes that save fail. Neither the old file, the path, the
// modification time nor the recent list may change, and the edit made beforehand stays unsaved.
TEST_F(SetFile, NieudanyZapisZostawiaStaryPlik) {
    FormularzZestawienie& z = NowyZestaw();
    const std::string p = Plik("zestaw.pit");
    ASSERT_TRUE(s.serializuj(p, true));
    const std::string stary = *CzytajPlik(p);
    ostatnie.clear();
    // An edit before the failed saves, so that saZmiany is still true at the end.
    z.ZnajdzFormularz(1, "PIT37")->T(1, "zmiana");
    // A new clock time; the check of dataModyfikacji shows that the failed save did not take it.
    testy::UstawCzasNaglowka("2025.03.02 11:00:00");
    testy::PrzerwijNastepnyZapisPo(100);
    // A failing save to another path reports that path in the failure text.
    EXPECT_FALSE(s.serializuj(Plik("inny.pit")));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
              (std::vector<std::string>{"Wystąpił problem w trakcie zapisywania formularzy do pliku " + Plik("inny.pit")}));
    testy::PrzerwijNastepnyZapisPo(100);
    EXPECT_FALSE(s.serializuj(p, true));
    EXPECT_EQ(*CzytajPlik(p), stary) << "a write that fails half-way leaves the old file";
    EXPECT_EQ(s.cPlik, p);
    EXPECT_EQ(s.Dane().dataModyfikacji, "2025.03.01 10:00:00");
    EXPECT_TRUE(ostatnie.empty()) << "only a save that succeeded is a recent set";
    EXPECT_TRUE(s.saZmiany());
}

// saZmiany compares against what is on disk rather than a dirty flag: each edit makes it true,
// undoing the edit makes it false again, and a deleted or unreadable file counts as changed.
TEST_F(SetFile, WykrywanieZmian) {
    FormularzZestawienie& z = NowyZestaw();
    // An empty cTXUID means no link, so there can be no linked-copy changes.
    z.cTXUID.clear();
    EXPECT_TRUE(s.saZmiany()) << "a set never saved";
    EXPECT_FALSE(s.saZmianyTX()) << "no link, no linked-copy changes";
    const std::string p = Plik("zestaw.pit");
    ASSERT_TRUE(s.serializuj(p, true));
    EXPECT_FALSE(s.saZmiany());

    struct Zmiana {
        const char* opis;
        std::function<void()> zmien, cofnij;
    };
    FormularzDane& f = *z.ZnajdzFormularz(2, "PIT38");
    const std::string wartosc = f.Pole(1);
    // Each undo writes back the value Wypelnij put there ("o2-3 ż", an empty PESEL, 2, the stored
    // form value, no name); any other value would leave the set changed.
    const Zmiana zmiany[] = {
        {"a form value", [&] { f.T(1, "inna"); }, [&] { f.T(1, wartosc); }},
        {"a personal text", [&] { z.aDaneOsobowe[2][3] = "X"; }, [&] { z.aDaneOsobowe[2][3] = "o2-3 ż"; }},
        {"a counter", [&] { z.DodajFormularz(1, "PITZG"); }, [&] { z.OdlaczFormularz(1, "PITZG", 1); }},
        {"a PIT-11 row", [&] { z.aPit11[1][0][1] = 3; }, [&] { z.aPit11[1][0][1] = 2; }},
        {"a child", [&] { z.aDzieci[1].cPESEL = "1"; }, [&] { z.aDzieci[1].cPESEL = ""; }},
        {"the name", [&] { s.zmienNazwe("Nowa"); }, [&] { s.zmienNazwe(""); }},
    };
    for (const Zmiana& m : zmiany) {
        m.zmien();
        EXPECT_TRUE(s.saZmiany()) << m.opis;
        m.cofnij();
        EXPECT_FALSE(s.saZmiany()) << m.opis << " undone";
    }
    UsunPlik(p);
    EXPECT_TRUE(s.saZmiany()) << "the file was deleted";
    ZapiszPlik(p, "zepsuty");
    EXPECT_TRUE(s.saZmiany()) << "the file was replaced by an unreadable one";
}

// A save with the third argument true writes a linked copy. It records only cPlikAutoTX and leaves
// cPlik, Dane().Plik, the modification date and the recent list untouched, and afterwards
// czyTylkoTX is true.
TEST_F(SetFile, KopiaPowiazanaIZeStarszychLat) {
    FormularzZestawienie& z = NowyZestaw();
    z.cTXUID = "tx";
    // With cTXUID set and nothing saved yet, saZmianyTX reports changes.
    EXPECT_TRUE(s.saZmianyTX());
    const std::string kopia = Plik("kopia.pit");
    testy::UstawCzasNaglowka("2025.03.05 12:00:00");
    ASSERT_TRUE(s.serializuj(kopia, true, true));
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    EXPECT_EQ(s.cPlikAutoTX, kopia);
    EXPECT_FALSE(s.cPlik);
    EXPECT_EQ(s.Dane().Plik, "");
    EXPECT_EQ(s.Dane().dataModyfikacji, "") << "the set keeps the time of its own last save";
    EXPECT_TRUE(ostatnie.empty()) << "an automatic copy is no recent set";
    EXPECT_TRUE(s.czyTylkoTX());

    Serializator drugi;
    // Reading a linked copy sets cPlikAutoTX only, and the read data has lAutomatycznyZapisTX
    // false.
    ASSERT_TRUE(drugi.deserializuj(kopia));
    EXPECT_EQ(drugi.cPlikAutoTX, kopia);
    EXPECT_FALSE(drugi.cPlik) << "a linked copy is not the set's own file";
    EXPECT_FALSE(drugi.Dane().lAutomatycznyZapisTX);

    // A set of an earlier year is read for its personal data and gets no file of its own.
    AktywneZestawienie()->cRok = "2023";
    const std::string starszy = Plik("2023.pit");
    ASSERT_TRUE(drugi.serializuj(starszy, true));
    Serializator trzeci;
    DialogiTestu().Wyczysc();
    // An earlier-year file reads with one notification, leaves both paths empty and counts as
    // changed, because the open set has no file of its own.
    ASSERT_TRUE(trzeci.deserializuj(starszy));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie),
              (std::vector<std::string>{
                  "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe."}));
    EXPECT_FALSE(trzeci.cPlik);
    EXPECT_FALSE(trzeci.cPlikAutoTX);
    EXPECT_TRUE(trzeci.saZmiany());
}

// Without a set the name falls back to "Zestawienie roczne 2024". With a surname and first name in
// aDaneOsobowe[1] and nSklada 1 it becomes "Kowalski Jan 2024". plik() returns that name until a
// save gives it a path.
TEST_F(SetFile, NazwaITytul) {
    EXPECT_EQ(s.wezNazwe(), "Zestawienie roczne 2024");
    // With no active set, the title is set to an empty string.
    s.ustawNazwe();
    EXPECT_EQ(okno->tytuly.back(), "");
    FormularzZestawienie& z = NowyZestaw();
    z.aDaneOsobowe[1][3] = "Kowalski";
    z.aDaneOsobowe[1][4] = "Jan";
    z.nSklada = 1;
    EXPECT_EQ(s.wezNazwe(), "Kowalski Jan 2024");
    EXPECT_EQ(s.plik(), "Kowalski Jan 2024");
    const std::string p = Plik("k.pit");
    ASSERT_TRUE(s.serializuj(p, true));
    EXPECT_EQ(s.plik(), p);
    // The title is the name followed by the path in parentheses; with no name set, only the
    // parenthesised path remains.
    EXPECT_EQ(okno->tytuly.back(), "(" + p + ")") << "no name: the file in parentheses";
    s.zmienNazwe("Rodzina");
    EXPECT_EQ(okno->tytuly.back(), "Rodzina (" + p + ")");
    EXPECT_EQ(s.wezNazwe(), "Rodzina");
}

// otworzFormularze opens exactly one form per set. With PIT37 and PIT28 both present, PIT37 opens;
// with PIT39 and PIT38, PIT38 opens. The digit is the kto value as passed to the hook.
TEST_F(SetFile, PierwszyFormularz) {
    std::vector<std::string> otwarte;
    UstawOtwieranieFormularza([&](const std::string& kod, int kto) {
        otwarte.push_back(kod + std::to_string(kto));
        return true;
    });
    struct Przypadek {
        std::function<void(FormularzZestawienie&)> zwroty;
        const char* pierwszy;
    };
    const Przypadek przypadki[] = {
        {[](auto& z) { z.lPit37[1] = z.lPit28[1] = true; }, "PIT370"},
        {[](auto& z) { z.lDsf1[1] = true; }, "DSF10"},
        {[](auto& z) { z.lPit36[2] = true; }, "PIT36L0"},
        {[](auto& z) { z.lPit39[1] = z.lPit38[1] = true; }, "PIT380"},
    };
    for (const Przypadek& p : przypadki) {
        auto z = std::make_unique<FormularzZestawienie>();
        // nSklada and the flags must be set before StworzFormularze, which builds the forms from
        // them.
        z->nSklada = 3;
        p.zwroty(*z);
        z->StworzFormularze();
        UstawAktywneZestawienie(std::move(z));
        otwarte.clear();
        s.otworzFormularze();
        EXPECT_EQ(otwarte, (std::vector<std::string>{p.pierwszy}));
    }
    // A set on which StworzFormularze never ran has no forms to open.
    UstawAktywneZestawienie(std::make_unique<FormularzZestawienie>());
    otwarte.clear();
    s.otworzFormularze();
    EXPECT_TRUE(otwarte.empty()) << "a set whose forms do not exist opens nothing";
    // The hook is cleared so that later tests do not record into the destroyed local vector.
    UstawOtwieranieFormularza({});
}

// Ciag ignores Plik and appends dataDrukowania directly, with no separator.
TEST(ZestawFormularzy, Ciag) {
    ZestawFormularzy z;
    EXPECT_EQ(z.Ciag(), "Zestaw formularzy podatkowych");
    z.Plik = "x.pit";
    EXPECT_EQ(z.Ciag(), "Zestaw formularzy podatkowych");
    z.dataDrukowania = "2025.01.01 00:00:00";
    EXPECT_EQ(z.Ciag(), "Zestaw formularzy podatkowych2025.01.01 00:00:00");
    // No fixture fixes the clock here, so this checks the real header time format, e.g.
    // "2025.03.01 10:00:00": 19 characters, '.' at index 4, ':' at index 13.
    EXPECT_EQ(CzasNaglowka().size(), 19u);
    EXPECT_EQ(CzasNaglowka()[4], '.');
    EXPECT_EQ(CzasNaglowka()[13], ':');
}

} // namespace
