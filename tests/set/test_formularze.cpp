/*
 * Tests how a FormularzZestawienie builds, attaches, detaches and looks up its forms, on forms
 * registered by FormularzeTestowe. The set's flags and counters (lPit..., nPit...) drive
 * StworzFormularze, and every attach or detach must keep them in step with aFormularzDane. Results
 * are compared through Opisy, whose strings read person, code, copy number and parent code, with
 * "-" for none; for example, "1 PITO 2 PIT28" is person 1's second PIT/O of PIT-28. Each test
 * builds its own set, so nothing but the registrations is shared between cases.
 */
#include "PomocZestawu.h"

#include "forms/data/GlobalneDanych.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {

using Lista = std::vector<std::string>;

// A set whose persons have PIT-36 and PIT-37 with a PIT/O each, PIT-38, PIT-36L with a PIT/B
// and an ORD-ZU of PIT-37, and the set-wide PIT/D and PIT-2K.
void Skomponuj(FormularzZestawienie& z, int sklada) {
    // PIT/O of PIT-28 is counted without lPit28, so its two copies are created without that
    // return.
    z.nSklada = sklada;
    z.lPit2K = z.lPitD = true;
    for (int p = 1; p <= 2; ++p) {
        z.lPit36[p] = z.lPit37[p] = z.lPit38[p] = z.lPit36L[p] = z.lPit37OrdZU[p] = true;
        z.nPit37PitO[p] = 1;
        z.nPit36LPitB[p] = 1;
    }
    z.nPit28PitO[1] = 2;
}

// nSklada 1 ignores person 2 (11 forms). Joint gives the spouse only PIT-36L, PIT-38 and their
// PIT/B (14 forms). Separate gives both persons everything (18 forms). A second call returns false
// and adds nothing.
TEST(Tworzenie, KolejnoscDlaKazdegoSposobuSkladania) {
    FormularzeTestowe formularze;
    struct Przypadek {
        int sklada;
        Lista oczekiwane;
    };
    const Przypadek przypadki[] = {
        {1,
         {"- PIT2K - -", "- PITD - -", "1 PIT36 - -", "1 PIT37 - -", "1 PITO 1 PIT28", "1 PITO 2 PIT28",
          "1 PITO 1 PIT37", "1 ORDZU - PIT37", "1 PIT36L - -", "1 PIT38 - -", "1 PITB 1 PIT36L"}},
        // joint: the joint returns, every PIT/O and their ORD-ZU for the taxpayer only
        {2,
         {"- PIT2K - -", "- PITD - -", "1 PIT36 - -", "1 PIT37 - -", "1 PITO 1 PIT28", "1 PITO 2 PIT28",
          "1 PITO 1 PIT37", "1 ORDZU - PIT37", "1 PIT36L - -", "1 PIT38 - -", "1 PITB 1 PIT36L", "2 PIT36L - -",
          "2 PIT38 - -", "2 PITB 1 PIT36L"}},
        {3,
         {"- PIT2K - -", "- PITD - -", "1 PIT36 - -", "1 PIT37 - -", "1 PITO 1 PIT28", "1 PITO 2 PIT28",
          "1 PITO 1 PIT37", "1 ORDZU - PIT37", "2 PIT36 - -", "2 PIT37 - -", "2 PITO 1 PIT37", "2 ORDZU - PIT37",
          "1 PIT36L - -", "1 PIT38 - -", "1 PITB 1 PIT36L", "2 PIT36L - -", "2 PIT38 - -", "2 PITB 1 PIT36L"}},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie z;
        Skomponuj(z, p.sklada);
        EXPECT_TRUE(z.StworzFormularze());
        EXPECT_EQ(Opisy(z), p.oczekiwane) << "nSklada " << p.sklada;
        EXPECT_TRUE(z.Zainicjalizowany());
        EXPECT_FALSE(z.StworzFormularze()) << "a second call adds nothing";
        EXPECT_EQ(z.aFormularzDane.size(), p.oczekiwane.size());
    }
}

// PITB and PITD are left unregistered, giving three failure dialogs (PIT/D and two PIT/B). The
// forms are still created in their places and keep code, copy and parent, marked Nieobslugiwany;
// index 3 is the second PIT/B.
TEST(Tworzenie, NiezarejestrowanyFormularzZachowujeTozsamoscIWartosci) {
    FormularzeTestowe formularze({"PITB", "PITD"});
    FormularzZestawienie z;
    z.lPitD = true;
    z.lPit36[1] = true;
    z.nPit36PitB[1] = 2;
    z.StworzFormularze();
    EXPECT_EQ(Opisy(z), (Lista{"- PITD - -", "1 PIT36 - -", "1 PITB 1 PIT36", "1 PITB 2 PIT36"}));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 3u);
    EXPECT_TRUE(z.ZnajdzFormularz(1, "PITB", 2, "PIT36")->Nieobslugiwany());
    EXPECT_EQ(z.ZnajdzFormularz(1, "PITB", 2, "PIT36"), z.aFormularzDane[3].get());
}

// One rule of the attach table: what the set holds first, the call, the flag or counter it
// changes and the form it appends.
struct Dolaczenie {
    const char* opis;
    std::function<void(FormularzZestawienie&)> przedtem;
    // Empty for set-wide forms such as PIT/D and PIT-2K.
    std::optional<int> kto;
    const char* kod;
    // The parent return code; empty for kinds with no parent.
    std::optional<std::string> doKodu;
    // Reads, after the call, the flag or counter the rule should change, or the list size when a
    // rule must refuse.
    std::function<int(const FormularzZestawienie&)> stan;
    int stanPo;
    const char* nowy; // nullptr: refused
};

// Duplicates of single kinds are refused, PIT-2K needs PIT/D, PIT/B needs a parent, copies take
// the next number, codes must match exactly, and ORD-ZU needs the same person's return.
TEST(Dolaczanie, TabelaRegul) {
    FormularzeTestowe formularze;
    auto nic = [](FormularzZestawienie&) {};
    const Dolaczenie przypadki[] = {
        {"PIT-36", nic, 1, "PIT36", {}, [](auto& z) { return int(z.lPit36[1]); }, 1, "1 PIT36 - -"},
        {"PIT-36 again", [](auto& z) { z.DodajFormularz(1, "PIT36"); }, 1, "PIT36", {},
         [](auto& z) { return int(z.aFormularzDane.size()); }, 1, nullptr},
        {"PIT-37 of the spouse", nic, 2, "PIT37", {}, [](auto& z) { return int(z.lPit37[2]); }, 1, "2 PIT37 - -"},
        {"PIT-28/B counts", [](auto& z) { z.DodajFormularz(1, "PIT28B"); }, 1, "PIT28B", {},
         [](auto& z) { return z.nPit28Pit28B[1]; }, 2, "1 PIT28B 2 -"},
        {"PIT-2K without PIT/D", nic, {}, "PIT2K", {}, [](auto& z) { return int(z.lPit2K); }, 0, nullptr},
        {"PIT-2K beside PIT/D", [](auto& z) { z.DodajFormularz({}, "PITD"); }, {}, "PIT2K", {},
         [](auto& z) { return int(z.lPit2K); }, 1, "- PIT2K - -"},
        {"PIT/D twice", [](auto& z) { z.DodajFormularz({}, "PITD"); }, {}, "PITD", {},
         [](auto& z) { return int(z.aFormularzDane.size()); }, 1, nullptr},
        {"PIT/B of PIT-36 without the return", nic, 2, "PITB", "PIT36", [](auto& z) { return z.nPit36PitB[2]; }, 1,
         "2 PITB 1 PIT36"},
        {"PIT/B of PIT-36L, third copy",
         [](auto& z) {
             z.DodajFormularz(1, "PITB", "PIT36L");
             z.DodajFormularz(1, "PITB", "PIT36L");
         },
         1, "PITB", "PIT36L", [](auto& z) { return z.nPit36LPitB[1]; }, 3, "1 PITB 3 PIT36L"},
        {"PIT/B without a parent", nic, 1, "PITB", {}, [](auto& z) { return int(z.aFormularzDane.size()); }, 0,
         nullptr},
        {"PIT/O of PIT-38 is no rule", nic, 1, "PITO", "PIT38", [](auto& z) { return int(z.aFormularzDane.size()); },
         0, nullptr},
        {"PIT/O of PIT-28", nic, 1, "PITO", "PIT28", [](auto& z) { return z.nPit28PitO[1]; }, 1, "1 PITO 1 PIT28"},
        {"PIT/IP has copy 1", nic, 1, "PITIP", "PIT36", [](auto& z) { return int(z.lPit36PitIP[1]); }, 1,
         "1 PITIP 1 PIT36"},
        {"PIT/Z once", [](auto& z) { z.DodajFormularz(1, "PITZ", "PIT36L"); }, 1, "PITZ", "PIT36L",
         [](auto& z) { return int(z.aFormularzDane.size()); }, 1, nullptr},
        {"ORD-ZU without PIT-37", nic, 1, "ORDZU", "PIT37", [](auto& z) { return int(z.lPit37OrdZU[1]); }, 0, nullptr},
        {"ORD-ZU beside PIT-37", [](auto& z) { z.DodajFormularz(1, "PIT37"); }, 1, "ORDZU", "PIT37",
         [](auto& z) { return int(z.lPit37OrdZU[1]); }, 1, "1 ORDZU - PIT37"},
        {"ORD-ZU of the spouse's DSF-1", [](auto& z) { z.DodajFormularz(2, "DSF1"); }, 2, "ORDZU", "DSF1",
         [](auto& z) { return int(z.lDsf1OrdZU[2]); }, 1, "2 ORDZU - DSF1"},
        {"ORD-ZU beside the other person's return", [](auto& z) { z.DodajFormularz(1, "PIT38"); }, 2, "ORDZU",
         "PIT38", [](auto& z) { return int(z.lPit38OrdZU[2]); }, 0, nullptr},
        {"PIT/ZG counts", nic, 2, "PITZG", {}, [](auto& z) { return z.nPitZG[2]; }, 1, "2 PITZG 1 -"},
        {"code in lower case", nic, 1, "pit36", {}, [](auto& z) { return int(z.aFormularzDane.size()); }, 0, nullptr},
        {"code with a blank", nic, 1, "PIT36 ", {}, [](auto& z) { return int(z.aFormularzDane.size()); }, 0, nullptr},
    };
    // Each case starts from an empty set whose forms were already created, so only przedtem and
    // the call under test add forms.
    for (const Dolaczenie& p : przypadki) {
        FormularzZestawienie z;
        z.StworzFormularze();
        p.przedtem(z);
        const size_t przed = z.aFormularzDane.size();
        z.DodajFormularz(p.kto, p.kod, p.doKodu);
        EXPECT_EQ(p.stan(z), p.stanPo) << p.opis;
        if (p.nowy) {
            ASSERT_EQ(z.aFormularzDane.size(), przed + 1) << p.opis;
            EXPECT_EQ(Opis(*z.aFormularzDane.back()), p.nowy) << p.opis;
        } else {
            EXPECT_EQ(z.aFormularzDane.size(), przed) << p.opis;
        }
    }
}

// The rule table and the registry's facts of each kind agree: every parent a kind may have can
// be attached to (returns present), once for a kind held once, in numbered copies for one held
// in copies; detaching the last copy clears it again.
TEST(Dolaczanie, RegulyZgodneZRejestrem) {
    FormularzeTestowe formularze;
    for (const std::string kod : {"PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "PIT28", "DSF1", "PITO", "PITB", "PITBR",
                                   "PITMIT", "PITDS", "PITIP", "PITZ", "ORDZU", "PITZG", "PITM", "PIT28B", "PITD",
                                   "PIT2K"}) {
        const WpisFormularza* w = WpisRodzaju(kod);
        ASSERT_NE(w, nullptr) << kod;
        std::vector<std::optional<std::string>> rodzice(w->aRodzice.begin(), w->aRodzice.end());
        // A kind without parents is tried once, with no parent.
        if (rodzice.empty()) rodzice.push_back(std::nullopt);
        for (const auto& rodzic : rodzice) {
            SCOPED_TRACE(kod + " " + rodzic.value_or("-"));
            FormularzZestawienie z;
            z.StworzFormularze();
            // Every return of person 1, plus PIT/D, is present first, so any parent a kind may
            // need exists.
            for (const char* zwrot : {"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "DSF1"})
                z.DodajFormularz(1, zwrot);
            z.DodajFormularz({}, "PITD");
            const size_t przed = z.WybierzWszystkie({}, kod).size();
            z.DodajFormularz(1, kod, rodzic);
            z.DodajFormularz(1, kod, rodzic);
            const size_t dodane = z.WybierzWszystkie({}, kod).size() - przed;
            const bool kopie = w->nTrzymanie == Trzymanie::KopieNaOsobe || w->nTrzymanie == Trzymanie::KopieNaOsobeIRodzica;
            // A copies kind gains 2; a single kind gains 1 if it was absent, and 0 if it was
            // already there (the returns were added above).
            EXPECT_EQ(dodane, kopie ? 2u : przed == 0 ? 1u : 0u);
            // Person-own kinds are searched under person 1, the others with no person.
            const std::optional<int> osoba = w->lOsobaWlasna ? std::optional<int>(1) : std::nullopt;
            // Three detach attempts cover the up to two added copies and one spare search that
            // finds nothing.
            for (int i = 0; i < 3; ++i)
                if (FormularzDane* f = z.ZnajdzFormularz(osoba, kod, std::nullopt, rodzic)) z.OdlaczFormularzWskazany(*f);
            EXPECT_TRUE(z.WybierzWszystkie({}, kod, std::nullopt, rodzic).empty());
        }
    }
}

// Detaching copy 2 of three renumbers copy 3 to 2 with its data kept, lowers the counter to 2, and
// the next attach gets number 3.
TEST(Odlaczanie, KopiaSrodkowaPrzenumerowujeReszte) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.nPit37PitO[1] = 3;
    z.StworzFormularze();
    z.ZnajdzFormularz(1, "PITO", 3, "PIT37")->T(1, "trzecia");
    z.OdlaczFormularz(1, "PITO", 2, "PIT37");
    EXPECT_EQ(Opisy(z), (Lista{"1 PIT37 - -", "1 PITO 1 PIT37", "1 PITO 2 PIT37"}));
    EXPECT_EQ(z.nPit37PitO[1], 2);
    EXPECT_EQ(z.ZnajdzFormularz(1, "PITO", 2, "PIT37")->Pole(1), "trzecia");
    z.DodajFormularz(1, "PITO", "PIT37");
    EXPECT_EQ(Opis(*z.aFormularzDane.back()), "1 PITO 3 PIT37");
}

// Each case detaches one form from the same set and lists what stays. The PIT/B and PIT/BR forms
// end up after the PIT-28 block in this list. A PIT/B asked for with no parent, or a form the set
// doesn't hold, detaches nothing.
TEST(Odlaczanie, KaskadyIOdmowy) {
    FormularzeTestowe formularze;
    struct Przypadek {
        const char* opis;
        std::function<void(FormularzZestawienie&)> odlacz;
        Lista zostaje;
    };
    // Person 1: PIT-36 with two PIT/B, one PIT/BR, a PIT/O and an ORD-ZU; PIT-28 with a PIT-28/B;
    // PIT/D with PIT-2K. Person 2: PIT-36 with one PIT/B and a PIT/BR.
    auto zestaw = [](FormularzZestawienie& z) {
        z.nSklada = 3;
        z.lPitD = z.lPit2K = true;
        z.lPit36 = {true, true};
        z.nPit36PitB = {2, 1};
        z.nPit36PitBR = {1, 1};
        z.nPit36PitO[1] = 1;
        z.lPit36OrdZU[1] = true;
        z.lPit28[1] = true;
        z.nPit28Pit28B[1] = 1;
        z.StworzFormularze();
    };
    const Przypadek przypadki[] = {
        {"PIT/D takes PIT-2K", [](auto& z) { z.OdlaczFormularz({}, "PITD"); },
         {"1 PIT36 - -", "1 PITO 1 PIT36", "1 ORDZU - PIT36", "2 PIT36 - -", "1 PIT28 - -", "1 PIT28B 1 -",
          "1 PITB 1 PIT36", "1 PITB 2 PIT36", "1 PITBR 1 PIT36", "2 PITB 1 PIT36", "2 PITBR 1 PIT36"}},
        {"the last PIT/B takes the PIT/BR", [](auto& z) { z.OdlaczFormularz(2, "PITB", 1, "PIT36"); },
         {"- PIT2K - -", "- PITD - -", "1 PIT36 - -", "1 PITO 1 PIT36", "1 ORDZU - PIT36", "2 PIT36 - -",
          "1 PIT28 - -", "1 PIT28B 1 -", "1 PITB 1 PIT36", "1 PITB 2 PIT36", "1 PITBR 1 PIT36"}},
        {"a PIT/B with another left keeps the PIT/BR", [](auto& z) { z.OdlaczFormularz(1, "PITB", 1, "PIT36"); },
         {"- PIT2K - -", "- PITD - -", "1 PIT36 - -", "1 PITO 1 PIT36", "1 ORDZU - PIT36", "2 PIT36 - -",
          "1 PIT28 - -", "1 PIT28B 1 -", "1 PITB 1 PIT36", "1 PITBR 1 PIT36", "2 PITB 1 PIT36", "2 PITBR 1 PIT36"}},
        {"a return takes its attachments and ORD-ZU", [](auto& z) { z.OdlaczFormularz(1, "PIT36"); },
         {"- PIT2K - -", "- PITD - -", "2 PIT36 - -", "1 PIT28 - -", "1 PIT28B 1 -", "2 PITB 1 PIT36",
          "2 PITBR 1 PIT36"}},
        {"PIT/B chosen by its parent argument", [](auto& z) { z.OdlaczFormularz(1, "PITB", 1, std::nullopt); },
         {"- PIT2K - -", "- PITD - -", "1 PIT36 - -", "1 PITO 1 PIT36", "1 ORDZU - PIT36", "2 PIT36 - -",
          "1 PIT28 - -", "1 PIT28B 1 -", "1 PITB 1 PIT36", "1 PITB 2 PIT36", "1 PITBR 1 PIT36", "2 PITB 1 PIT36",
          "2 PITBR 1 PIT36"}},
        {"a form not in the set", [](auto& z) { z.OdlaczFormularz(2, "PIT28"); },
         {"- PIT2K - -", "- PITD - -", "1 PIT36 - -", "1 PITO 1 PIT36", "1 ORDZU - PIT36", "2 PIT36 - -",
          "1 PIT28 - -", "1 PIT28B 1 -", "1 PITB 1 PIT36", "1 PITB 2 PIT36", "1 PITBR 1 PIT36", "2 PITB 1 PIT36",
          "2 PITBR 1 PIT36"}},
    };
    for (const Przypadek& p : przypadki) {
        FormularzZestawienie z;
        zestaw(z);
        p.odlacz(z);
        EXPECT_EQ(Opisy(z), p.zostaje) << p.opis;
    }

    // Checks the flags and counters the same cascades leave behind: the spouse's PIT/BR counter
    // drops to 0 while the taxpayer's stays at 1.
    FormularzZestawienie z;
    zestaw(z);
    z.OdlaczFormularz({}, "PITD");
    EXPECT_FALSE(z.lPitD);
    EXPECT_FALSE(z.lPit2K);
    z.OdlaczFormularz(2, "PITB", 1, "PIT36");
    EXPECT_EQ(z.nPit36PitB[2], 0);
    EXPECT_EQ(z.nPit36PitBR[2], 0);
    EXPECT_EQ(z.nPit36PitBR[1], 1);
    z.OdlaczFormularz(1, "PIT36");
    EXPECT_FALSE(z.lPit36[1]);
    EXPECT_EQ(z.nPit36PitB[1], 0);
    EXPECT_EQ(z.nPit36PitBR[1], 0);
    EXPECT_EQ(z.nPit36PitO[1], 0);
    EXPECT_FALSE(z.lPit36OrdZU[1]);
    EXPECT_TRUE(z.lPit36[2]);
    // Added back, the return comes alone.
    z.DodajFormularz(1, "PIT36");
    EXPECT_TRUE(z.WybierzWszystkie(1, "PITB").empty());
}

// FormularzeOdlaczaneZ lists the return first and then what would go with it, without removing
// anything; MaDane turns true for the PIT/O once one of its positions is written.
TEST(Odlaczanie, PytanieOZalacznikiZDanymi) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.lPit37[1] = true;
    z.nPit37PitO[1] = 2;
    z.StworzFormularze();
    std::vector<FormularzDane*> plan = z.FormularzeOdlaczaneZ(1, "PIT37");
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0]->cFormularz, "PIT37");
    EXPECT_FALSE(std::any_of(plan.begin() + 1, plan.end(), [](auto* f) { return FormularzZestawienie::MaDane(*f); }));
    z.ZnajdzFormularz(1, "PITO", 2, "PIT37")->T(2, "x");
    plan = z.FormularzeOdlaczaneZ(1, "PIT37");
    EXPECT_TRUE(std::any_of(plan.begin() + 1, plan.end(), [](auto* f) { return FormularzZestawienie::MaDane(*f); }));
    EXPECT_EQ(z.aFormularzDane.size(), 3u) << "asking removes nothing";
}

// Either spouse of a joint set may file an own PIT-36L: reading the set again must not drop it.
TEST(Odlaczanie, WspolnyZestawZachowujePit36L) {
    FormularzeTestowe formularze;
    for (int sklada : {1, 2, 3}) {
        FormularzZestawienie z;
        z.nSklada = sklada;
        z.lPit36L = {true, true};
        z.StworzFormularze();
        z.ZnajdzFormularz(1, "PIT36L")->T(2, "x");
        const size_t ile = z.aFormularzDane.size();
        z.UsunNiemozliweFormularze();
        EXPECT_TRUE(z.lPit36L[1] && z.lPit36L[2]) << sklada;
        EXPECT_EQ(z.aFormularzDane.size(), ile) << sklada;
        EXPECT_TRUE(FormularzZestawienie::MaDane(*z.ZnajdzFormularz(1, "PIT36L"))) << sklada;
        EXPECT_EQ(z.ZnajdzFormularz(2, "PIT36L") != nullptr, sklada != 1) << "one person's set ignores the spouse's flag";
    }
}

// Detaching copy 1 by reference renumbers the remaining copy of person 1 to 1 and lowers nPitZG[1]
// to 1; the detached object can still be read afterwards. PIT/D is found with person 0.
TEST(Odlaczanie, WskazanyFormularz) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.nSklada = 3;
    z.lPitD = true;
    z.nPitZG = {2, 1};
    z.StworzFormularze();
    FormularzDane* pierwsza = z.ZnajdzFormularz(1, "PITZG", 1);
    z.OdlaczFormularzWskazany(*pierwsza);
    EXPECT_EQ(Opisy(z), (Lista{"- PITD - -", "1 PITZG 1 -", "2 PITZG 1 -"}));
    EXPECT_EQ(z.nPitZG[1], 1);
    EXPECT_EQ(pierwsza->cFormularz, "PITZG") << "the detached form stays a valid object";
    z.OdlaczFormularzWskazany(*z.ZnajdzFormularz(0, "PITD"));
    EXPECT_FALSE(z.lPitD);
}

// Queries are Tablica values of person, code, copy and parent. An empty query gives "- PIT2K - -";
// any person finds set-wide forms; a copy number is ignored for single kinds; arguments of the
// wrong type, or an empty parent string, find nothing. Without copy or parent, PIT-36L's PIT/B is
// returned, not one of PIT-36's.
TEST(Wyszukiwanie, Zapytania) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.lPitD = z.lPit2K = true;
    z.lPit37[1] = true;
    z.lPit36L[1] = true;
    z.nPit36PitB[1] = 2;
    z.nPit36LPitB[1] = 1;
    z.StworzFormularze();
    // PIT-36 comes last in the list, after its PIT/B.
    z.lPit36[1] = true;
    z.StworzFormularz(1, "PIT36");
    struct Przypadek {
        Tablica zapytanie;
        const char* wynik; // nullptr: nothing
    };
    const Przypadek przypadki[] = {
        {{}, "- PIT2K - -"},
        {{1, "PIT37"}, "1 PIT37 - -"},
        {{2, "PIT37"}, nullptr},
        {{1, "PIT37", 5}, "1 PIT37 - -"},
        {{Wartosc(), "PITD"}, "- PITD - -"},
        {{0, "PIT2K"}, "- PIT2K - -"},
        {{2, "PITD"}, "- PITD - -"},
        {{1, "PITB", 2, "PIT36"}, "1 PITB 2 PIT36"},
        {{1, "PITB"}, "1 PITB 1 PIT36L"},
        {{1, "PITB", 1, ""}, nullptr},
        {{2, "PITB", 1, "PIT36"}, nullptr},
        {{"1", "PIT37"}, nullptr},
        {{1, 37}, nullptr},
        {{1, "PIT37", "1"}, nullptr},
        {{1, "PITB", 1, 36}, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        FormularzDane* f = z.ZnajdzFormularz(p.zapytanie);
        if (p.wynik) {
            ASSERT_NE(f, nullptr) << p.wynik;
            EXPECT_EQ(Opis(*f), p.wynik);
        } else {
            EXPECT_EQ(f, nullptr) << (f ? Opis(*f) : "");
        }
    }
    // With no arguments every form matches; a copy of nullopt matches both copies of PIT-36's
    // PIT/B.
    EXPECT_EQ(z.WybierzWszystkie().size(), z.aFormularzDane.size());
    EXPECT_EQ(z.WybierzWszystkie(1, "PITB", std::nullopt, "PIT36").size(), 2u);
    z.OdlaczFormularz(1, "PIT36");
    EXPECT_EQ(z.ZnajdzFormularz(1, "PITB", 1, "PIT36"), nullptr);

    // AktywizujFormularz sets the global oAktywnyFormularzDane, and sets it to nullptr for a form
    // the set doesn't hold.
    z.AktywizujFormularz(1, "PIT37");
    EXPECT_EQ(oAktywnyFormularzDane, z.ZnajdzFormularz(1, "PIT37"));
    z.AktywizujFormularz(1, "PIT39");
    EXPECT_EQ(oAktywnyFormularzDane, nullptr);
}

// One person's set (1) and joint PIT-36 or PIT-37 (2) give the spouse's attachment to person 1.
// Joint PIT-28 and PIT-36L, and separate sets (3), keep person 2. With no person, the result is
// nullopt. The set is reused, since only nSklada matters here.
TEST(Wyszukiwanie, PosiadaczZalacznika) {
    FormularzZestawienie z;
    struct Przypadek {
        int sklada;
        int kto;
        const char* rodzic;
        int posiadacz;
    };
    const Przypadek przypadki[] = {
        {1, 2, "PIT38", 1}, {3, 2, "PIT37", 2}, {2, 2, "PIT37", 1}, {2, 2, "PIT36", 1},
        {2, 2, "PIT28", 2}, {2, 2, "PIT36L", 2}, {2, 1, "PIT38", 1},
    };
    for (const Przypadek& p : przypadki) {
        z.nSklada = p.sklada;
        EXPECT_EQ(z.UstalKtoSkladaDlaZalacznika(p.kto, p.rodzic), p.posiadacz) << p.sklada << p.rodzic;
    }
    z.nSklada = 3;
    EXPECT_EQ(z.UstalKtoSkladaDlaZalacznika(std::nullopt, "PIT37"), std::nullopt);
}

// In a joint set, the spouse's own PIT-28 ORD-ZU is created; detaching it clears lPit28OrdZU[2].
TEST(Wyszukiwanie, OrdZUPit28MalzonkaWeWspolnymZestawie) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    z.nSklada = 2;
    z.lPit28[2] = true;
    z.lPit28OrdZU[2] = true;
    z.StworzFormularze();
    ASSERT_NE(z.ZnajdzFormularz(2, "ORDZU", std::nullopt, "PIT28"), nullptr);
    z.OdlaczFormularz(2, "ORDZU", std::nullopt, "PIT28");
    EXPECT_FALSE(z.lPit28OrdZU[2]);
}

// False for an empty set and for freshly created forms; writing position 2 of the spouse's PIT-38
// makes it true.
TEST(Wyszukiwanie, NumerReferencyjny) {
    FormularzeTestowe formularze;
    FormularzZestawienie z;
    EXPECT_FALSE(z.JestNumerReferencyjny());
    z.nSklada = 3;
    z.lPit37 = {true, true};
    z.lPit38[2] = true;
    z.StworzFormularze();
    EXPECT_FALSE(z.JestNumerReferencyjny());
    z.ZnajdzFormularz(2, "PIT38")->T(2, "ref");
    EXPECT_TRUE(z.JestNumerReferencyjny());
}

} // namespace
