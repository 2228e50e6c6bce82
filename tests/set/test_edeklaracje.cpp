// The set's list of e-declarations and the printing of the whole set, on test forms whose
// e-declaration is the text of their first position.

#include "PomocZestawu.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "forms/page/GlobalneStron.h"
#include "platform/testing/DialogiTestowe.h"
#include "platform/testing/DrukowanieTestowe.h"

#include <gtest/gtest.h>

namespace {

using Lista = std::vector<std::string>;

// What the test forms and their e-declarations did, in order.
struct Dziennik {
    // Filled by the open callback given to KorzystajZ in FormularzeZEDeklaracja, so its order is
    // the order in which printing opened the forms.
    Lista otwarte;      // forms opened for printing, by Opis
    // Each entry is the code followed by the global KtoSklada at the moment the registry's Uruchom
    // ran, so "PIT37 0" also shows that the person was 0 then.
    Lista podstawowe;   // returns opened through the registry ("PIT37 0")
    // Identifiers of the e-declarations whose UsunNumerReferencyjny ran, in call order; duplicates
    // stay, so two entries with one identifier are logged twice.
    Lista usunieteNumery;
    // Counts every call of the compute callback across all forms; the tests reset it before each
    // measured run.
    int obliczenia = 0;
};
// A function-local static, so the capture-free lambdas below all reach the same journal; the
// fixture's constructor resets it to empty.
Dziennik& Log() {
    static Dziennik d;
    return d;
}

// E-declaration whose XML, receipt text and sent state are plain fields the tests set directly;
// only StworzWszystko and UsunNumerReferencyjny touch any other state.
struct EDeklaracjaTestowa : InterfejsEDeklaracji {
    std::string tekst, upo;
    bool potwierdzona = false;
    // The identifier passed here becomes cNazwaID, which Identyfikatory and the journal read back,
    // e.g. "PIT37 1".
    InterfejsEDeklaracji& StworzWszystko(const std::string&, const std::string& id) override {
        cNazwaID = id;
        return *this;
    }
    InterfejsEDeklaracji& UstalNazwe(const std::string&, const std::string&) override { return *this; }
    std::string TekstXML() const override { return tekst; }
    std::string TekstUPO() const override { return upo; }
    bool CzyWyslanaIPotwierdzona() const override { return potwierdzona; }
    // Logs cNazwaID, so a test can tell which entries had their reference number cleared, and how
    // many times.
    InterfejsEDeklaracji& UsunNumerReferencyjny() override {
        Log().usunieteNumery.push_back(cNazwaID);
        return *this;
    }
};

// A dynamic_cast to a reference throws std::bad_cast if the entry is of another type, so a test
// fails loudly instead of writing to the wrong object.
EDeklaracjaTestowa& Testowa(const std::shared_ptr<InterfejsEDeklaracji>& e) { return dynamic_cast<EDeklaracjaTestowa&>(*e); }

// The seven codes that get a StworzEDeklaracje builder below; the comparison is whole and
// case-sensitive.
bool JestGlowny(const std::string& kod) {
    for (const char* k : {"PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "PIT28", "DSF1"})
        if (kod == k) return true;
    return false;
}

// The twenty codes as test forms of three positions that record their openings and computations;
// the main returns build an e-declaration whose document is position 1.
class FormularzeZEDeklaracja {
public:
    // Resets the journal first, so counts and lists from an earlier test do not leak into this
    // one.
    FormularzeZEDeklaracja() {
        Log() = {};
        for (const char* kod : {"PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "PIT28", "DSF1", "PITO", "PITB",
                                "PITBR", "PITMIT", "PITDS", "PITIP", "PITZ", "ORDZU", "PITZG", "PITM", "PIT28B",
                                "PITD", "PIT2K"}) {
            const std::string k = kod;
            // Each form gets three positions; its compute callback counts runs, and its open
            // callback logs the form's Opis.
            auto init = [](FormularzDane& fd) {
                Pozycje({1, 1, 2})(fd);
                fd.KorzystajZ([](FormularzDane&, int, int, bool) { ++Log().obliczenia; },
                              [](FormularzDane& f) { Log().otwarte.push_back(Opis(f)); });
            };
            // The code is copied into k because both the registry entry and the Uruchom lambda
            // outlive this loop iteration.
            f_.push_back(std::make_unique<FormularzTestowy>(kod, init, [k](WpisFormularza& w) {
                w.Uruchom = [k] { Log().podstawowe.push_back(k + " " + std::to_string(KtoSklada)); };
                // Codes that are not main returns leave StworzEDeklaracje unset; that is why PITO
                // later gets the "Brak e-deklaracji dla PITO" failure.
                if (!JestGlowny(k)) return;
                w.StworzEDeklaracje = [](FormularzDane& fd) -> std::shared_ptr<InterfejsEDeklaracji> {
                    auto e = std::make_shared<EDeklaracjaTestowa>();
                    // The XML text is a copy of the form's position taken at build time, so a
                    // later T(1, ...) write makes the form differ from its stored e-declaration,
                    // and the change check sees that.
                    e->tekst = fd.Pole(1, 1);
                    return e;
                };
            }));
        }
    }

private:
    // Keeps the registered test forms alive for as long as the fixture lives.
    std::vector<std::unique_ptr<FormularzTestowy>> f_;
};

// Keeps list order, because the tests compare that order as well as the identifiers.
Lista Identyfikatory(const FormularzZestawienie& z) {
    Lista w;
    for (const auto& e : z.aEDeklaracje) w.push_back(e->cNazwaID);
    return w;
}

// Joint (nSklada 2): only the taxpayer's PIT-37 gets an entry, even with lPit37[2] set, while
// PIT-38 gets one per person. Separate (3): both persons' PIT-36 and PIT-37 come first, then DSF-1
// and PIT-38. With nSklada left unset, person 2 is never reached, and PIT/O and PIT/D have no
// builder, so they get no entry.
TEST(EDeklaracjeZestawu, PelnaBudowaIdzieZakresamiOsob) {
    FormularzeZEDeklaracja formularze;
    struct Przypadek {
        const char* opis;
        std::function<void(FormularzZestawienie&)> sklad;
        Lista oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"wspólnie: PIT-37 jest podatnika, PIT-38 każdego",
         [](FormularzZestawienie& z) {
             z.nSklada = 2;
             z.lPit37 = {true, true};
             z.lPit38 = {true, true};
         },
         {"PIT37 1", "PIT38 1", "PIT38 2"}},
        {"osobno: najpierw PIT-36 i PIT-37 obu osób, potem reszta",
         [](FormularzZestawienie& z) {
             z.nSklada = 3;
             z.lPit36[1] = z.lPit37[1] = true;
             z.lPit37[2] = z.lPit38[2] = true;
             z.lDsf1[1] = true;
         },
         {"PIT36 1", "PIT37 1", "PIT37 2", "DSF1 1", "PIT38 2"}},
        {"jedna osoba: drugi zakres tylko podatnik",
         [](FormularzZestawienie& z) {
             z.lPit28[1] = z.lPit39[1] = true;
             z.nPit28PitO[1] = 1;
             z.lPitD = true;
         },
         {"PIT28 1", "PIT39 1"}},
        {"bez zeznania", [](FormularzZestawienie& z) { z.lPitD = true; }, {}},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie z;
        p.sklad(z);
        z.StworzFormularze();
        z.StworzEDeklaracjeWszystkie();
        EXPECT_EQ(Identyfikatory(z), p.oczekiwane) << p.opis;
        // Every entry must map back to a form whose own identifier is the entry's identifier.
        for (const auto& e : z.aEDeklaracje) EXPECT_EQ(z.ZnajdzFormularzEDeklaracji(e->cNazwaID)->PobierzNazweIDEDeklaracji(), e->cNazwaID);
    }
}

// With nSklada 3 and PIT-37 for both persons, building yields "PIT37 1" and "PIT37 2".
TEST(EDeklaracjeZestawu, PelnaBudowaCzysciNumeryTylkoNaZadanieIOtwieraZeznanie) {
    FormularzeZEDeklaracja formularze;
    FormularzZestawienie z;
    z.nSklada = 3;
    z.lPit37 = {true, true};
    z.StworzFormularze();
    z.StworzEDeklaracjeWszystkie();
    // The first build had no earlier entries, so no reference number was cleared.
    EXPECT_TRUE(Log().usunieteNumery.empty());
    // Building opened the main return once through the registry, with KtoSklada at 0.
    EXPECT_EQ(Log().podstawowe, (Lista{"PIT37 0"}));
    // Copies the vector of shared pointers, so the old entry objects stay alive and can be
    // compared after the rebuild.
    const auto stare = z.aEDeklaracje;
    // With false, the rebuild clears no reference numbers from the entries it replaces.
    z.StworzEDeklaracjeWszystkie(false);
    EXPECT_TRUE(Log().usunieteNumery.empty());
    // With the default argument, each replaced entry's number is cleared, in list order.
    z.StworzEDeklaracjeWszystkie();
    EXPECT_EQ(Log().usunieteNumery, (Lista{"PIT37 1", "PIT37 2"}));
    EXPECT_NE(z.aEDeklaracje[0], stare[0]) << "the old entries are dropped";
    EXPECT_EQ(stare.size(), 2u) << "a caller's old array is unchanged";
}

// The change check on a set of PIT-37 and PIT-38 built, one of them sent with its receipt.
TEST(EDeklaracjeZestawu, SprawdzenieZmianDajeCzteryWyniki) {
    FormularzeZEDeklaracja formularze;
    struct Przypadek {
        const char* opis;
        std::function<void(FormularzZestawienie&)> zmiana;
        int wynik;
        Lista lista;
        std::vector<bool> zmienione;
    };
    // The result is 1 for a changed entry, 2 for appended entries and 3 for both; a detached
    // return's entry stays in the list and counts as neither.
    const Przypadek przypadki[] = {
        {"nic się nie zmieniło", [](FormularzZestawienie&) {}, 0, {"PIT37 1", "PIT38 1"}, {false, false}},
        {"zmiana pozycji wysłanego PIT-37", [](FormularzZestawienie& z) { z.ZnajdzFormularz(1, "PIT37")->T(1, "inna"); },
         1, {"PIT37 1", "PIT38 1"}, {true, false}},
        {"dołączono PIT-39",
         [](FormularzZestawienie& z) { z.DodajFormularz(1, "PIT39"); },
         2, {"PIT37 1", "PIT38 1", "PIT39 1"}, {false, false, false}},
        {"zmiana i dołączenie",
         [](FormularzZestawienie& z) {
             z.ZnajdzFormularz(1, "PIT38")->T(1, "inna");
             z.DodajFormularz(1, "DSF1");
         },
         3, {"PIT37 1", "PIT38 1", "DSF1 1"}, {false, true, false}},
        {"zeznanie opuściło zestaw i zmienił się drugi",
         [](FormularzZestawienie& z) {
             z.OdlaczFormularz(1, "PIT38");
             z.ZnajdzFormularz(1, "PIT37")->T(1, "inna");
         },
         1, {"PIT37 1", "PIT38 1"}, {true, false}},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie z;
        z.lPit37[1] = z.lPit38[1] = true;
        z.StworzFormularze();
        z.ZnajdzFormularz(1, "PIT37")->T(1, "pit37");
        z.ZnajdzFormularz(1, "PIT38")->T(1, "pit38");
        z.StworzEDeklaracjeWszystkie();
        // Entry 0 is "PIT37 1"; it is marked sent, with a receipt, so each case also checks that
        // the change check keeps this very object and its receipt.
        EDeklaracjaTestowa& wyslana = Testowa(z.aEDeklaracje[0]);
        wyslana.upo = "<UPO/>";
        wyslana.potwierdzona = true;
        // A mark left from an earlier check goes when nothing differs now.
        z.aEDeklaracje[1]->lWykrytoZmiane = true;
        // Emptied here, so the final check sees only clears made during
        // SprawdzZmianyWEDeklaracjachIDodajBrakujace.
        Log().usunieteNumery.clear();
        p.zmiana(z);
        // For example, after attaching PIT-39 the missing "PIT39 1" entry is appended at the end,
        // unmarked, and the result is 2.
        EXPECT_EQ(z.SprawdzZmianyWEDeklaracjachIDodajBrakujace(), p.wynik) << p.opis;
        EXPECT_EQ(Identyfikatory(z), p.lista) << p.opis;
        std::vector<bool> zmienione;
        for (const auto& e : z.aEDeklaracje) zmienione.push_back(e->lWykrytoZmiane);
        EXPECT_EQ(zmienione, p.zmienione) << p.opis;
        EXPECT_EQ(z.aEDeklaracje[0].get(), &wyslana) << p.opis << ": the sent entry keeps its state";
        EXPECT_EQ(wyslana.upo, "<UPO/>");
        EXPECT_TRUE(Log().usunieteNumery.empty()) << p.opis << ": the check clears no reference number";
    }
}

// Detaching PIT-38 keeps its entry but flags it as removed: it can't be signed, and its identifier
// finds no form. Attaching the form again makes the entry usable again.
TEST(EDeklaracjeZestawu, WpisFormularzaPozaZestawemJestOznaczony) {
    FormularzeZEDeklaracja formularze;
    FormularzZestawienie z;
    z.lPit37[1] = z.lPit38[1] = true;
    z.StworzFormularze();
    z.StworzEDeklaracjeWszystkie();
    z.OdlaczFormularz(1, "PIT38");
    EXPECT_TRUE(z.CzyFormularzEDeklaracjiUsuniety(*z.aEDeklaracje[1]));
    EXPECT_FALSE(z.MoznaPodpisacIWyslac(*z.aEDeklaracje[1]));
    EXPECT_TRUE(z.MoznaPodpisacIWyslac(*z.aEDeklaracje[0]));
    EXPECT_EQ(z.ZnajdzFormularzEDeklaracji("PIT38 1"), nullptr);
    // Attached again, the form is the entry's again.
    z.DodajFormularz(1, "PIT38");
    EXPECT_TRUE(z.MoznaPodpisacIWyslac(*z.aEDeklaracje[1]));
}

// Rebuilding entry 1 ("PIT37 2") replaces the object in the same slot, drops its change mark and
// clears only that entry's reference number.
TEST(EDeklaracjeZestawu, PrzebudowaJednegoWpisuZostajeNaMiejscu) {
    FormularzeZEDeklaracja formularze;
    FormularzZestawienie z;
    z.nSklada = 3;
    z.lPit37 = {true, true};
    z.lPit38[1] = true;
    z.StworzFormularze();
    z.StworzEDeklaracjeWszystkie();
    const auto stara = z.aEDeklaracje[1];
    stara->lWykrytoZmiane = true;
    z.StworzEDeklaracje(z.ZnajdzFormularz(2, "PIT37"));
    EXPECT_EQ(Identyfikatory(z), (Lista{"PIT37 1", "PIT37 2", "PIT38 1"}));
    EXPECT_NE(z.aEDeklaracje[1], stara);
    EXPECT_FALSE(z.aEDeklaracje[1]->lWykrytoZmiane);
    EXPECT_EQ(Log().usunieteNumery, (Lista{"PIT37 2"}));
    // A null form leaves the list untouched.
    z.StworzEDeklaracje(nullptr);
    EXPECT_EQ(z.aEDeklaracje.size(), 3u);
    // A return without an entry gets one at the end; a form without an e-declaration gets none.
    z.aEDeklaracje.erase(z.aEDeklaracje.begin());
    // With "PIT37 1" erased, rebuilding it appends the new entry at the end instead of restoring
    // the old position.
    z.StworzEDeklaracje(z.ZnajdzFormularz(1, "PIT37"));
    EXPECT_EQ(Identyfikatory(z), (Lista{"PIT37 2", "PIT38 1", "PIT37 1"}));
    z.DodajFormularz(1, "PITO", std::string("PIT37"));
    // PITO has no builder, so a failure dialog is shown and the list stays at three entries.
    z.StworzEDeklaracje(z.ZnajdzFormularz(1, "PITO"));
    EXPECT_EQ(z.aEDeklaracje.size(), 3u);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), (Lista{"Brak e-deklaracji dla PITO"}));
}

// Lookup works by form or by whole identifier; removal drops every entry with that identifier and
// clears each one's number.
TEST(EDeklaracjeZestawu, ZnajdowanieIUsuwanie) {
    FormularzeZEDeklaracja formularze;
    FormularzZestawienie z;
    z.lPit37[1] = z.lPit38[1] = true;
    z.StworzFormularze();
    z.StworzEDeklaracjeWszystkie();
    FormularzDane& pit38 = *z.ZnajdzFormularz(1, "PIT38");
    EXPECT_EQ(z.ZnajdzEDeklaracje(pit38), z.aEDeklaracje[1].get());
    EXPECT_EQ(z.ZnajdzEDeklaracje("PIT37 1"), z.aEDeklaracje[0].get());
    EXPECT_EQ(z.ZnajdzEDeklaracje("PIT37"), nullptr) << "identifiers are compared whole";
    // An identifier held twice (an entry appended by hand) goes with both.
    auto kopia = std::make_shared<EDeklaracjaTestowa>();
    kopia->cNazwaID = "PIT37 1";
    z.aEDeklaracje.push_back(kopia);
    Log().usunieteNumery.clear();
    z.UsunEDeklaracje("PIT37 1");
    EXPECT_EQ(Identyfikatory(z), (Lista{"PIT38 1"}));
    EXPECT_EQ(Log().usunieteNumery, (Lista{"PIT37 1", "PIT37 1"}));
    // An identifier no entry holds removes nothing.
    z.UsunEDeklaracje("PIT39 1");
    EXPECT_EQ(Identyfikatory(z), (Lista{"PIT38 1"}));
    z.UsunEDeklaracje(pit38);
    EXPECT_TRUE(z.aEDeklaracje.empty());
}

// The set holds two forms, PIT-37 and its PIT/O, so each pass adds 2 computations: 1 pass gives 2
// and 3 passes give 6. A count of 0 still computes once (2), and the default argument computes
// like 3 passes (6).
TEST(EDeklaracjeZestawu, ObliczWszystkoPrzebiegi) {
    FormularzeZEDeklaracja formularze;
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.nPit37PitO[1] = 1;
    z.StworzFormularze();
    const struct {
        int przebiegi;
        int obliczenia;
    } przypadki[] = {{1, 2}, {3, 6}, {0, 2}};
    for (const auto& p : przypadki) {
        Log().obliczenia = 0;
        z.ObliczWszystko(p.przebiegi);
        EXPECT_EQ(Log().obliczenia, p.obliczenia) << p.przebiegi;
    }
    Log().obliczenia = 0;
    z.ObliczWszystko();
    EXPECT_EQ(Log().obliczenia, 6);
}

// An empty set has no receipts, and a confirmed entry without receipt text doesn't count either;
// only a non-empty upo makes CzySaUPO true.
TEST(EDeklaracjeZestawu, CzySaUPO) {
    FormularzeZEDeklaracja formularze;
    FormularzZestawienie z;
    EXPECT_FALSE(z.CzySaUPO());
    z.lPit37[1] = z.lPit38[1] = true;
    z.StworzFormularze();
    z.StworzEDeklaracjeWszystkie();
    Testowa(z.aEDeklaracje[0]).potwierdzona = true;
    EXPECT_FALSE(z.CzySaUPO());
    Testowa(z.aEDeklaracje[1]).upo = "<UPO/>";
    EXPECT_TRUE(z.CzySaUPO());
}

// ---- printing the whole set

// A receipt printout of two pages, each begun through the job.
class WydrukUPOTestowy {
public:
    // For each receipt, the service logs the receipt text, then calls the second argument twice
    // and counts a page and draws the text for each true result; two receipts therefore make 4
    // pages.
    WydrukUPOTestowy() {
        RejestrujUsluge(NazwyUslug::WYDRUKUPOEDEKLARACJI, [this](const Tablica& a) {
            wydruki.push_back(a.at(0).Tekst());
            for (int s = 0; s < 2; ++s)
                if (a.at(1).Wykonaj().Logiczna()) {
                    ++strony;
                    PrzestrzenDruku->Tekst(100, 100, a.at(0).Tekst());
                }
            return Wartosc();
        });
    }
    // Unregisters the service, so tests after this one don't print through it.
    ~WydrukUPOTestowy() { UsunUsluge(NazwyUslug::WYDRUKUPOEDEKLARACJI); }
    Lista wydruki;
    int strony = 0;
};

// For each set, the forms are opened in a fixed block order under one printer choice. In the joint
// PIT-36 case, the spouse's PIT/B and PIT/Z follow the taxpayer's attachments and all hang under
// PIT-36. In the last case the order runs PIT-28, PIT-36L, PIT-37, PIT-38, PIT-39, PIT-2K, PIT/D,
// PIT/M, PIT/ZG, DSF-1.
TEST(DrukowanieZestawu, KolejnoscBlokowOsobIKopii) {
    FormularzeZEDeklaracja formularze;
    struct Przypadek {
        const char* opis;
        std::function<void(FormularzZestawienie&)> sklad;
        Lista kolejnosc;
    };
    const Przypadek przypadki[] = {
        {"wspólny PIT-36 z załącznikami obu małżonków",
         [](FormularzZestawienie& z) {
             z.nSklada = 2;
             z.lPit36[1] = z.lPit36OrdZU[1] = true;
             z.nPit36PitO[1] = 1;
             z.nPit36PitB = {2, 2};
             z.lPit36PitZ[2] = true;
         },
         {"1 PIT36 - -", "1 ORDZU - PIT36", "1 PITO 1 PIT36", "1 PITB 1 PIT36", "1 PITB 2 PIT36", "2 PITB 1 PIT36",
          "2 PITB 2 PIT36", "2 PITZ - PIT36"}},
        {"osobno: każdy PIT-36 ze swoimi załącznikami",
         [](FormularzZestawienie& z) {
             z.nSklada = 3;
             z.lPit36 = {true, true};
             z.nPit36PitB = {1, 1};
         },
         {"1 PIT36 - -", "1 PITB 1 PIT36", "2 PIT36 - -", "2 PITB 1 PIT36"}},
        {"bloki w ustalonej kolejności, PIT/M i PIT/ZG po DSF-1 także bez niego",
         [](FormularzZestawienie& z) {
             z.nSklada = 3;
             z.lPit37[1] = z.lPit28[2] = z.lPit39[1] = z.lPit38[2] = z.lDsf1[2] = true;
             z.lPit36L[1] = true;
             z.nPit36LPitB[1] = 1;
             z.lPit2K = z.lPitD = true;
             z.lPitM[1] = true;
             z.nPitZG[1] = 2;
             z.nPit28Pit28B[2] = 1;
         },
         {"2 PIT28 - -", "2 PIT28B 1 -", "1 PIT36L - -", "1 PITB 1 PIT36L", "1 PIT37 - -", "2 PIT38 - -",
          "1 PIT39 - -", "- PIT2K - -", "- PITD - -", "1 PITM - -", "1 PITZG 1 -", "1 PITZG 2 -", "2 DSF1 - -"}},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie z;
        p.sklad(z);
        z.StworzFormularze();
        // Clears the active set before printing.
        UstawAktywneZestawienie(nullptr);
        Log().otwarte.clear();
        Log().podstawowe.clear();
        // Each case chooses the printer again, and Wyczysc resets the question count, so the count
        // of one is checked per set.
        DrukowanieTestu().Wybierz(NaDrukarke());
        z.DrukujWszystkieFormularze();
        EXPECT_EQ(Log().otwarte, p.kolejnosc) << p.opis;
        EXPECT_EQ(DrukowanieTestu().LiczbaPytan(), 1) << p.opis << ": one printer choice for the whole set";
        DrukowanieTestu().Wyczysc();
    }
}

// The ORD-ZU flags of DSF-1 and PIT-38 are set after the forms were created, with no return behind
// them, so printing opens only PIT-37 and launches the main return once, as "PIT37 0".
TEST(DrukowanieZestawu, OrdZuZeznaniaSpozaZestawuNieJestDrukowane) {
    FormularzeZEDeklaracja formularze;
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.StworzFormularze();
    // Flags left behind for returns that are not in the set.
    z.lDsf1OrdZU[1] = z.lPit38OrdZU[1] = true;
    DrukowanieTestu().Wybierz(NaDrukarke());
    z.DrukujWszystkieFormularze();
    EXPECT_EQ(Log().otwarte, (Lista{"1 PIT37 - -"}));
    EXPECT_EQ(Log().podstawowe, (Lista{"PIT37 0"}));
}

// The entries are "PIT37 1", "PIT37 2" and "PIT38 1"; receipts sit on entries 2 and 0, so printing
// in list order prints receipt nr 2 before nr 1.
TEST(DrukowanieZestawu, PotwierdzeniaNaKoncuTegoSamegoZadania) {
    FormularzeZEDeklaracja formularze;
    WydrukUPOTestowy upo;
    FormularzZestawienie z;
    z.nSklada = 3;
    z.lPit37 = {true, true};
    z.lPit38[1] = true;
    z.StworzFormularze();
    z.StworzEDeklaracjeWszystkie();
    Testowa(z.aEDeklaracje[2]).upo = "<UPO nr=\"1\"/>";
    Testowa(z.aEDeklaracje[0]).upo = "<UPO nr=\"2\"/>";

    DrukowanieTestu().Wybierz(NaDrukarke());
    z.DrukujWszystkieFormularze();
    EXPECT_TRUE(upo.wydruki.empty()) << "no receipts unless asked";
    // The test forms draw no pages, so without receipts no job is sent at all.
    EXPECT_TRUE(DrukowanieTestu().Wyslane().empty()) << "the test forms have no pages";

    DrukowanieTestu().Wybierz(NaDrukarke());
    // The argument true adds the receipts; their 2 × 2 pages all go into the one job as sheets.
    z.DrukujWszystkieFormularze(true);
    EXPECT_EQ(upo.wydruki, (Lista{"<UPO nr=\"2\"/>", "<UPO nr=\"1\"/>"})) << "in the order of the list";
    EXPECT_EQ(upo.strony, 4);
    ASSERT_EQ(DrukowanieTestu().Wyslane().size(), 1u);
    EXPECT_EQ(DrukowanieTestu().Wyslane()[0].arkusze.size(), 4u) << "every receipt page a sheet of the one job";
}

// With the printer choice cancelled, no form is opened and the main return is not launched.
TEST(DrukowanieZestawu, AnulowanaDrukarkaNiczegoNieDrukujeINieOtwiera) {
    FormularzeZEDeklaracja formularze;
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.StworzFormularze();
    DrukowanieTestu().Anuluj();
    z.DrukujWszystkieFormularze();
    EXPECT_TRUE(Log().otwarte.empty());
    EXPECT_TRUE(Log().podstawowe.empty());
    // A set whose forms were never created prints nothing and asks nothing.
    FormularzZestawienie pusty;
    // A set whose forms were never created doesn't ask for a printer, so the count stays at the
    // one question from the first set.
    pusty.DrukujWszystkieFormularze();
    EXPECT_EQ(DrukowanieTestu().LiczbaPytan(), 1);
}

// Each case shows which return UruchomPodstawowy launches. PIT-36L beats PIT-28 for the taxpayer,
// but a joint set's spouse-only PIT-36L loses to the taxpayer's PIT-28; PIT-36 beats PIT-37; a
// lone PIT-38 launches nothing. Every log shows person 0, although KtoSklada is 1 before the call.
TEST(DrukowanieZestawu, UruchomPodstawowy) {
    FormularzeZEDeklaracja formularze;
    struct Przypadek {
        int sklada;
        std::function<void(FormularzZestawienie&)> sklad;
        Lista otwarte;
    };
    const Przypadek przypadki[] = {
        {2, [](FormularzZestawienie& z) { z.lPit36L[1] = z.lPit28[1] = true; }, {"PIT36L 0"}},
        {2, [](FormularzZestawienie& z) { z.lPit28[1] = z.lPit36L[2] = true; }, {"PIT28 0"}},
        {1, [](FormularzZestawienie& z) { z.lPit36L[1] = z.lPit28[1] = true; }, {"PIT36L 0"}},
        {1, [](FormularzZestawienie& z) { z.lPit38[1] = true; }, {}},
        {3, [](FormularzZestawienie& z) { z.lPit37 = {true, true}; z.lPit36[2] = true; }, {"PIT37 0"}},
        {1, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit36[1] = true; }, {"PIT36 0"}},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie z;
        z.nSklada = p.sklada;
        p.sklad(z);
        Log().podstawowe.clear();
        KtoSklada = 1;
        z.UruchomPodstawowy();
        EXPECT_EQ(Log().podstawowe, p.otwarte) << p.sklada;
    }
}

} // namespace
