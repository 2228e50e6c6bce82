// The authorization amount from the accounting program's tables the test makes: the default
// data folder first, then the office's companies under the data root; a wrong year, a missing
// field, a damaged table and a foreign office entry are passed over; the waiting window from the
// eleventh folder on; the work area selected before is selected again.

#include "PomocPodpisu.h"

#include "app/globalne/ZmienneProgramu.h"
#include "platform/company/Zbiory.h"
#include "platform/core/OknoOczekiwania.h"
#include "platform/runtime/Pliki.h"

#include <filesystem>

namespace {

struct Firma {
    std::string nip;
    std::optional<double> rok;   // none: the settings table lacks EDEKPODR
    std::optional<double> kwota; // none: the settings table lacks EDEKPODK
    const char* firma = "2024/FIRMA.dbf";
    const char* ustaw = "Tabele/USTAW.dbf";
};

void UtworzFirme(const std::string& k, const Firma& f) {
    const std::string pf = PolaczSciezke(k, f.firma), pu = PolaczSciezke(k, f.ustaw);
    UtworzKatalog(KatalogPliku(pf));
    UtworzKatalog(KatalogPliku(pu));
    ASSERT_TRUE(UtworzZbiorDbf(pf, {{"NAZWA", 'C', 40}, {"NIP", 'C', 13}}, {{"Firma", f.nip}}));
    std::vector<PoleZbioru> pola{{"KOD", 'C', 4}};
    std::vector<Wartosc> wiersz{"A"};
    if (f.rok) {
        pola.push_back({"EDEKPODR", 'N', 4});
        wiersz.push_back(*f.rok);
    }
    if (f.kwota) {
        pola.push_back({"EDEKPODK", 'N', 14, 2});
        wiersz.push_back(*f.kwota);
    }
    ASSERT_TRUE(UtworzZbiorDbf(pu, pola, {wiersz}));
}

class KwotaTest : public PodpisTest {
public:
    std::string program, korzen, stary, staryKorzen;
    void SetUp() override {
        PodpisTest::SetUp();
        stary = KatalogProgramu;
        staryKorzen = KatalogKorzenia;
        program = PolaczSciezke(KatalogTymczasowyTestu(), "program");
        korzen = PolaczSciezke(KatalogTymczasowyTestu(), "dane") + "/";
        UtworzKatalog(PolaczSciezke(program, "Biuro"));
        UtworzKatalog(korzen);
        KatalogProgramu = program;
        KatalogKorzenia = korzen;
    }
    void TearDown() override {
        KatalogProgramu = stary;
        KatalogKorzenia = staryKorzen;
        PodpisTest::TearDown();
    }
    // An office company: its entry in the office list and its folder under the data root.
    void Biurowa(const std::string& nazwa, const Firma& f) {
        UtworzKatalog(PolaczSciezke(PolaczSciezke(program, "Biuro"), nazwa));
        UtworzFirme(PolaczSciezke(korzen, nazwa), f);
    }
    void Domyslna(const Firma& f) { UtworzFirme(PolaczSciezke(program, "Dane"), f); }
};

} // namespace

TEST_F(KwotaTest, PrzypadkiWyszukiwania) {
    // The clock is in 2025: the amount must belong to 2023.
    struct Przypadek {
        const char* opis;
        std::function<void(KwotaTest&)> przygotuj;
        std::string nip;
        double kwota;
    };
    const std::vector<Przypadek> przypadki = {
        {"domyślny folder przed biurem",
         [](KwotaTest& t) {
             t.Domyslna({"1234563218", 2023, 100.5});
             t.Biurowa("a", {"1234563218", 2023, 999});
         },
         "123-456-32-18", 100.5},
        {"NIP w tabeli z kreskami",
         [](KwotaTest& t) { t.Biurowa("a", {"123-456-32-18", 2023, 77}); }, "1234563218", 77},
        {"zły rok pominięty, dalsza firma",
         [](KwotaTest& t) {
             t.Biurowa("a", {"1234563218", 2024, 1});
             t.Biurowa("b", {"5260001246", 2023, 2});
             t.Biurowa("c", {"1234563218", 2023, 3});
         },
         "1234563218", 3},
        {"brak pola kwoty", [](KwotaTest& t) { t.Biurowa("a", {"1234563218", 2023, std::nullopt}); }, "1234563218", 0},
        {"brak pola roku", [](KwotaTest& t) { t.Biurowa("a", {"1234563218", std::nullopt, 5}); }, "1234563218", 0},
        {"nazwy plików innej wielkości liter",
         [](KwotaTest& t) {
             Firma f{"1234563218", 2023, 41};
             f.firma = "2024/firma.DBF";
             f.ustaw = "TABELE/ustaw.dbf";
             t.Biurowa("a", f);
         },
         "1234563218", 41},
        {"uszkodzona tabela pominięta",
         [](KwotaTest& t) {
             t.Biurowa("a", {"1234563218", 2023, 1});
             ZapiszPlik(PolaczSciezke(t.korzen, "a/2024/FIRMA.dbf"), "uszkodzona");
             t.Biurowa("b", {"1234563218", 2023, 2});
         },
         "1234563218", 2},
        {"wpis biura bez folderu danych",
         [](KwotaTest& t) {
             UtworzKatalog(PolaczSciezke(t.program, "Biuro/x"));
             UtworzFirme(PolaczSciezke(t.program, "x"), {"1234563218", 2023, 9});
         },
         "1234563218", 0},
        {"wpis biura prowadzący dowiązaniem poza korzeń",
         [](KwotaTest& t) {
             UtworzKatalog(PolaczSciezke(t.program, "Biuro/obcy"));
             const std::string obcy = PolaczSciezke(t.program, "obcy");
             UtworzFirme(obcy, {"1234563218", 2023, 9});
             std::filesystem::create_directory_symlink(obcy, PolaczSciezke(t.korzen, "obcy"));
         },
         "1234563218", 0},
        {"pusty NIP", [](KwotaTest& t) { t.Domyslna({"", 2023, 5}); }, "--", 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::filesystem::remove_all(program);
        std::filesystem::remove_all(korzen);
        UtworzKatalog(PolaczSciezke(program, "Biuro"));
        UtworzKatalog(korzen);
        p.przygotuj(*this);
        PlanEDeklaracji plan;
        EXPECT_EQ(plan.PobierzKwote(p.nip), p.kwota);
    }
}

// Up to ten folders no waiting window; from the eleventh on one, shown once and gone at the end,
// and none when the search ends before; the work area the caller had selected is selected again.
TEST_F(KwotaTest, OknoOczekiwaniaIObszarRoboczy) {
    const std::string slownik = PolaczSciezke(KatalogTymczasowyTestu(), "slownik.dbf");
    ASSERT_TRUE(UtworzZbiorDbf(slownik, {{"KOD", 'C', 4}}, {{"X"}}));
    const int obszar = OTWORZZBIOR(slownik);
    ASSERT_GT(obszar, 0);
    int nPokazan = 0;
    auto poprzedni = UstawObserwatoraOknaOczekiwania([&](const std::string&) { ++nPokazan; });
    struct Przypadek {
        const char* opis;
        int nFirm;       // office companies besides the default folder
        int nZNipem;     // the one holding the NIP (1 = f01); 0 none
        double kwota;
        int nPokazan;
    };
    for (const Przypadek& p : std::vector<Przypadek>{{"dziesięć folderów", 9, 0, 0, 0},
                                                     {"jedenaście, znaleziony wcześniej", 10, 1, 1, 0},
                                                     {"jedenaście, znaleziony w jedenastym", 10, 10, 10, 1},
                                                     {"dwanaście, nie ma", 11, 0, 0, 1}}) {
        SCOPED_TRACE(p.opis);
        std::filesystem::remove_all(program);
        std::filesystem::remove_all(korzen);
        Domyslna({"5260001246", 2023, 0});
        for (int n = 1; n <= p.nFirm; ++n) {
            char nazwa[8];
            std::snprintf(nazwa, sizeof nazwa, "f%02d", n);
            Biurowa(nazwa, {n == p.nZNipem ? "1234563218" : "5260001246", 2023, double(n)});
        }
        nPokazan = 0;
        PlanEDeklaracji plan;
        EXPECT_EQ(plan.PobierzKwote("1234563218"), p.kwota);
        EXPECT_EQ(nPokazan, p.nPokazan);
        EXPECT_EQ(OKNOOCZEKIWANIA::Otwarte(), 0);
        EXPECT_EQ(Select(), obszar);
    }
    // An empty NIP reads nothing and shows nothing.
    nPokazan = 0;
    EXPECT_EQ(PlanEDeklaracji().PobierzKwote(" - "), 0);
    EXPECT_EQ(nPokazan, 0);
    UstawObserwatoraOknaOczekiwania(poprzedni);
    DbSelectArea(obszar);
    ZAMKNIJZBIOR();
}
