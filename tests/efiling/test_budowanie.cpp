// Building and change-checking a set's e-declarations from the plan window, on real PIT-37
// returns: the opening, "Stwórz" with its menu, the questions, the linked copy for Tobrix, and the
// check before signing or sending.

#include "PomocPlanu.h"

#include "app/globalne/Uslugi.h"
#include "platform/core/MenuRdzenia.h"
#include "returns/pit37/EDeklaracjaPit37.h"
#include "tests/returns/pit37/PomocPit37.h"

namespace {
using Teksty = std::vector<std::string>;

// Entered pairwise by index into the positions of kPozycje: position 5 row 1 gets "2024", position
// 6 row 1 gets the office name, and so on up to position 56 row 1, which gets "4000".
const Teksty kPit11 = {"2024", "URZĄD SKARBOWY W BOLESŁAWCU", "1", "1", "60000", "3000", "57000", "4000"};
// The list name of the taxpayer's return, used to build the expected rows of the plan list.
const std::string kNazwa = "Pit-37 podatnika";
const std::vector<std::pair<int, int>> kPozycje = {{5, 1}, {6, 1}, {7, 1}, {9, 1}, {52, 1}, {53, 1}, {54, 1}, {56, 1}};

// These texts are compared exactly with what the dialogs showed. This one is asked even when the
// set holds a single e-declaration.
const char* kPytanieWszystkie = "Chcesz stworzyć wszystkie e-deklaracje ponownie. Może to spowodować utratę zawartych w "
                                "nich danych oraz informacji o tym czy zostały wysłane. Czy chcesz kontynuować?";
const char* kPytanieWybrana = "Chcesz stworzyć wybraną e-deklarację ponownie. Może to spowodować utratę zawartych w niej "
                              "danych oraz informacji o tym czy została wysłana. Czy chcesz kontynuować?";
// Shown after the build that a first opening does, followed by the schema check's message.
const char* kStworzono = "Stworzono e-deklaracje na podstawie bieżących formularzy. Jeśli będziesz chciał stworzyć je "
                         "ponownie, wybierz opcję \"Stwórz\".";
// Appended when only a change is found; two hints (all or the selected one) are appended once a
// new form appears.
const std::string kJednaWskazowka = "\r\n\r\nJeśli chcesz przegenerować e-deklaracje, wybierz opcję \"Stwórz\".";
const std::string kDwieWskazowki =
    "\r\n\r\nJeśli chcesz przegenerować wszystkie e-deklaracje, wybierz opcję \"Stwórz\\Wszystkie\".\r\nJeśli chcesz "
    "przegenerować tylko zmienioną e-deklarację, wybierz ją, a następnie opcję \"Stwórz\\Wybraną\".";
const std::string kZmiana = "Wykryto zmianę w formularzu/ach, której nie ma w istniejących e-deklaracjach.";
const std::string kNowy = "Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został dodany).";
} // namespace

class BudowanieTest : public Pit37Otwarty {
protected:
    // Each call to the replaced serializer service is recorded as its first two arguments joined
    // by a space, for example "050 Stworzono wszystkie e-deklaracje".
    std::vector<std::string> kopieTX; // "code text" of every refresh of the linked copy
    std::vector<std::string> okna;    // titles of the modal windows opened
    // Kept so that TearDown can put back the observer that was in place before this test.
    std::function<void(OknoModalne&)> poprzedniObserwator;

    void SetUp() override {
        Pit37Otwarty::SetUp();
        PodlaczEDeklaracjeDoZestawu();
        DaneJanaKowalskiego(z);
        // The office is set on the first person before the copy, so the spouse shares it; only
        // NIP, first name and PESEL are then changed.
        auto& o = z.aDaneOsobowe[1];
        o[2] = "URZĄD SKARBOWY W BOLESŁAWCU";
        z.aDaneOsobowe[2] = o;
        z.aDaneOsobowe[2][1] = "1234563218";
        z.aDaneOsobowe[2][4] = "Anna";
        z.aDaneOsobowe[2][13] = "85070212340";
        // A window opened over the plan (the remarks) is seen and closed, never waited for.
        poprzedniObserwator = UstawObserwatoraOknaModalnego([this](OknoModalne& o) {
            okna.push_back(o.title());
            o.destroy();
        });
        RejestrujUsluge(NazwyUslug::SerializatorZapiszTX, [this](const Tablica& a) {
            kopieTX.push_back(a.at(0).Tekst() + " " + a.at(1).Tekst());
            return Wartosc(false);
        });
    }
    void TearDown() override {
        UstawObserwatoraOknaModalnego(poprzedniObserwator);
        UsunUsluge(NazwyUslug::SerializatorZapiszTX);
        // The e-declaration serializer and the menu choice are reset too, so no later test sees
        // this fixture's hooks.
        UstawSerializatorEDeklaracji({});
        testy::UstawWyborMenu(nullptr);
        Pit37Otwarty::TearDown();
    }
    FormularzDane& Pit37(int kto) {
        // Adds person kto's return, fills the positions from kPit11 and marks the return as
        // present, which the building relies on.
        FormularzDane& fd = z.Dodaj(kto);
        for (size_t i = 0; i < kPozycje.size(); ++i) fd.TSub(kPozycje[i].first, kPozycje[i].second, kPit11[i]);
        z.lPit37[kto] = true;
        return fd;
    }
    // One-based, and at() throws for a number outside the list.
    EDeklaracja& Na(size_t n) { return dynamic_cast<EDeklaracja&>(*z.aEDeklaracje.at(n - 1)); }
    // The set's e-declarations built once, as a first opening does, the dialogs forgotten.
    void ZbudujWszystkie() {
        // The forms are computed first, so the e-declarations are built from current values.
        z.ObliczWszystko();
        z.StworzEDeklaracjeWszystkie();
        // A fatal failure here only ends this helper; the calling test carries on.
        ASSERT_FALSE(z.aEDeklaracje.empty());
    }
    Teksty Pytania() const { return DialogiTestu().Teksty(RodzajDialogu::Pytanie); }
    Teksty Informacje() const { return DialogiTestu().Teksty(RodzajDialogu::Powiadomienie); }
    // The messages shown (information and failures) in order.
    Teksty Komunikaty() const {
        Teksty t;
        for (const auto& d : DialogiTestu().Pokazane())
            if (d.rodzaj == RodzajDialogu::Powiadomienie || d.rodzaj == RodzajDialogu::Niepowodzenie) t.push_back(d.tekst);
        return t;
    }
    // What the schema check of the e-declaration says (the main form's schema may not be shipped).
    std::string Schemat(size_t n) {
        std::string t;
        // Runs the check again, so the expected message is whatever it yields now, whether success
        // or an error.
        Na(n).SprawdzSchemat(true, &t);
        return t;
    }
};

TEST_F(BudowanieTest, PierwszeOtwarcieBudujeInformujeISprawdzaSchemat) {
    Pit37(1);
    PlanTestowy plan;
    plan.init(false);
    ASSERT_EQ(z.aEDeklaracje.size(), 1u);
    EXPECT_TRUE(Na(1).aUwagi.empty());
    EXPECT_EQ(Na(1).oWysylka->nStatus, 0);
    EXPECT_EQ(plan.oLista->numItems(), 1);
    EXPECT_EQ(Komunikaty(), (Teksty{kStworzono, Schemat(1)}));
    // The first build writes the linked copy exactly once.
    EXPECT_EQ(kopieTX, Teksty{"050 Stworzono wszystkie e-deklaracje"});
    plan.destroy();

    // Opened again with the forms unchanged: nothing to say, nothing rebuilt, nothing written.
    DialogiTestu().Wyczysc();
    // The pointer is kept so the test can prove the second opening reused the same object rather
    // than rebuilding it.
    auto* przed = z.aEDeklaracje[0].get();
    PlanTestowy drugi;
    drugi.init(false);
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    EXPECT_EQ(z.aEDeklaracje[0].get(), przed);
    EXPECT_EQ(kopieTX.size(), 1u);
    drugi.destroy();
}

TEST_F(BudowanieTest, ZestawBezZeznaniaNicNieBuduje) {
    PlanTestowy plan;
    plan.init(false);
    EXPECT_TRUE(z.aEDeklaracje.empty());
    // Even with nothing to build, the notice and the linked copy still come, but no schema message
    // follows.
    EXPECT_EQ(Informacje(), Teksty{kStworzono}) << "no schema check without an e-declaration";
    EXPECT_EQ(plan.Podpis(), "Podpisz i wyślij");
    EXPECT_EQ(kopieTX, Teksty{"050 Stworzono wszystkie e-deklaracje"});
    plan.destroy();
}

TEST_F(BudowanieTest, OtwarcieZglaszaZmianyINoweFormularze) {
    struct Przypadek {
        const char* cOpis;
        std::function<void()> zmiana;
        std::string cKomunikat;
        size_t nPo;
        Teksty wiersze;
    };
    // The row a signed e-declaration gets when its form has changed since it was built.
    const std::string kOznaczona = "(podpisana) " + kNazwa + " (wykryto zmianę - użyj przycisku \"Stwórz\" aby utworzyć nową e-deklarację)";
    const std::vector<Przypadek> przypadki = {
        {"a signed return's form changed", [this] { z.aFormularzDane[0]->TSub(52, 1, "61000"); },
         kZmiana + kJednaWskazowka, 1, {kOznaczona}},
        {"the spouse's return added (separately)", [this] { Pit37(2); },
         kNowy + kDwieWskazowki, 2, {"(podpisana) " + kNazwa, ""}},
        {"both",
         [this] {
             Pit37(2);
             z.aFormularzDane[0]->TSub(52, 1, "61000");
         },
         "Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został dodany) oraz wykryto zmianę w "
         "formularzach, której nie ma w istniejących e-deklaracjach." + kDwieWskazowki,
         2, {kOznaczona, ""}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.cOpis);
        // Every case starts from an empty set, so e-declarations built in an earlier case do not
        // carry over.
        z.aFormularzDane.clear();
        z.aEDeklaracje.clear();
        // Spouses filing separately, the spouse's return not there yet.
        z.nSklada = 3;
        z.lPit37[2] = false;
        Pit37(1);
        ZbudujWszystkie();
        auto stara = z.aEDeklaracje[0];
        // Marks the return as signed and gives it a payload, so the test can see that the opening
        // keeps both.
        Na(1).oWysylka->nStatus = 1;
        Na(1).oWysylka->cPodpisanaB64 = "UEQ=";
        p.zmiana();
        DialogiTestu().Wyczysc();
        // Cleared after the build, so only the opening's writes are counted, and none are
        // expected.
        kopieTX.clear();
        PlanTestowy plan;
        plan.init(false);
        // A change and a new form together give exactly one notice, with the combined text.
        EXPECT_EQ(Informacje(), Teksty{p.cKomunikat});
        ASSERT_EQ(z.aEDeklaracje.size(), p.nPo);
        // Nothing rebuilt: the same object, still signed; an added one starts unsigned at the end.
        EXPECT_EQ(z.aEDeklaracje[0], stara);
        EXPECT_EQ(Na(1).oWysylka->nStatus, 1);
        EXPECT_EQ(Na(1).oWysylka->cPodpisanaB64, "UEQ=");
        if (p.nPo == 2) {
            EXPECT_EQ(Na(2).oWysylka->nStatus, 0);
            EXPECT_EQ(Na(2).cNazwaID, "PIT37 2");
        }
        EXPECT_EQ(plan.Wiersz(1), p.wiersze[0]);
        EXPECT_TRUE(kopieTX.empty());
        EXPECT_TRUE(Pytania().empty());
        plan.destroy();
    }
}

TEST_F(BudowanieTest, StworzZJednaPytaIPrzebudowujeTylkoPoTak) {
    // Status 4 with reference AB12 puts the number into field 3 of the form, which a rebuild must
    // clear.
    FormularzDane& fd = Pit37(1);
    ZbudujWszystkie();
    PlanTestowy plan;
    plan.init(false);
    Na(1).oWysylka->nStatus = 4;
    Na(1).oWysylka->cGS_RefID = "AB12";
    Na(1).oWysylka->nGS_Status = 200;
    Na(1).UzupelnijNumerReferencyjny();
    ASSERT_EQ(fd.Pole(3), "AB12");
    auto stara = z.aEDeklaracje[0];
    DialogiTestu().Wyczysc();
    int menu = 0;
    // The menu callback counts its calls; with one e-declaration it must never run.
    testy::UstawWyborMenu([&](XBPCUSTOMMENU&) {
        ++menu;
        return 0;
    });

    // No: nothing changes, nothing is written.
    DialogiTestu().Odpowiedz(false);
    plan.Pasek()->przycisk(1)->wcisnij();
    EXPECT_EQ(menu, 0) << "one e-declaration: no menu";
    EXPECT_EQ(Pytania(), Teksty{kPytanieWszystkie});
    EXPECT_EQ(z.aEDeklaracje[0], stara);
    EXPECT_EQ(Na(1).oWysylka->nStatus, 4);
    EXPECT_EQ(fd.Pole(3), "AB12");
    EXPECT_TRUE(kopieTX.empty());

    // Yes: a new e-declaration, unsigned, the form's reference number gone, the schema checked,
    // the linked copy told.
    DialogiTestu().Wyczysc();
    DialogiTestu().Odpowiedz(true);
    plan.Pasek()->przycisk(1)->wcisnij();
    ASSERT_EQ(z.aEDeklaracje.size(), 1u);
    // A Yes replaces the object, so comparing pointers shows the rebuild happened.
    EXPECT_NE(z.aEDeklaracje[0], stara);
    EXPECT_EQ(Na(1).oWysylka->nStatus, 0);
    EXPECT_EQ(fd.Pole(3), "");
    EXPECT_EQ(Komunikaty(), Teksty{Schemat(1)});
    EXPECT_EQ(kopieTX, Teksty{"050 Stworzono wszystkie e-deklaracje"});
    // The rebuilt row carries no state prefix, and the button offers signing again.
    EXPECT_EQ(plan.Wiersz(1), "Pit-37");
    EXPECT_EQ(plan.Podpis(), "Podpisz i wyślij");
    plan.destroy();
}

TEST_F(BudowanieTest, StworzZMenuWszystkieLubWybrana) {
    z.nSklada = 3;
    Pit37(1);
    FormularzDane& fd2 = Pit37(2);
    ZbudujWszystkie();
    ASSERT_EQ(z.aEDeklaracje.size(), 2u);
    for (size_t n : {1u, 2u}) Na(n).oWysylka->nStatus = 1;
    auto pierwsza = z.aEDeklaracje[0], druga = z.aEDeklaracje[1];
    PlanTestowy plan;
    plan.init(false);
    // The second e-declaration is selected, so "Wybraną" rebuilds only that one.
    plan.oLista->zaznacz(2);

    int wybor = 0;
    Teksty pozycje;
    // The callback records the menu captions and returns the chosen item; 0 means nothing was
    // chosen, so no question is asked.
    testy::UstawWyborMenu([&](XBPCUSTOMMENU& m) {
        pozycje.clear();
        for (int i = 1; i <= m.numItems(); ++i) pozycje.push_back(m.caption(i));
        return wybor;
    });
    struct Przypadek {
        int nWybor;
        bool lTak;
        bool lPierwszaNowa, lDrugaNowa;
        Teksty pytania, kopie;
    };
    // The cases run in order on the same plan. The fourth replaces only the second e-declaration,
    // with the singular text "e-deklarację" in the copy, and the fifth replaces both.
    const std::vector<Przypadek> przypadki = {
        {0, false, false, false, {}, {}},
        {1, false, false, false, {kPytanieWszystkie}, {}},
        {2, false, false, false, {kPytanieWybrana}, {}},
        {2, true, false, true, {kPytanieWybrana}, {"050 Stworzono wszystkie e-deklarację"}},
        {1, true, true, true, {kPytanieWszystkie}, {"050 Stworzono wszystkie e-deklaracje"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nWybor);
        DialogiTestu().Wyczysc();
        kopieTX.clear();
        // Refreshed each round because an earlier case may have replaced the objects.
        pierwsza = z.aEDeklaracje[0];
        druga = z.aEDeklaracje[1];
        wybor = p.nWybor;
        // An answer is queued only when a question is expected, so a stray question would go
        // unanswered and show up in Pytania.
        if (!p.pytania.empty()) DialogiTestu().Odpowiedz(p.lTak);
        plan.stworzWybor(*plan.Pasek()->przycisk(1));
        EXPECT_EQ(pozycje, (Teksty{"~Wszystkie", "W~ybraną"}));
        EXPECT_EQ(Pytania(), p.pytania);
        EXPECT_EQ(z.aEDeklaracje[0] != pierwsza, p.lPierwszaNowa);
        EXPECT_EQ(z.aEDeklaracje[1] != druga, p.lDrugaNowa);
        EXPECT_EQ(kopieTX, p.kopie);
        // The selection stays on the second, now the new one.
        EXPECT_EQ(plan.Wybrany(), 2);
        EXPECT_EQ(Na(2).cNazwaID, fd2.PobierzNazweIDEDeklaracji());
    }
    // The last case rebuilt everything, so the first e-declaration is unsigned again.
    EXPECT_EQ(Na(1).oWysylka->nStatus, 0);
    plan.destroy();
}

TEST_F(BudowanieTest, BezFormularzaProponujeUsuniecieIBlokujeWysylke) {
    z.nSklada = 3;
    Pit37(1);
    Pit37(2);
    ZbudujWszystkie();
    Na(2).oWysylka->nStatus = 1;
    PlanTestowy plan;
    plan.init(false);
    // The spouse's return leaves the set.
    z.aFormularzDane.pop_back();
    z.lPit37[2] = false;
    // The list is refreshed so the row shows that its form was removed.
    plan.uaktualnijListe();
    plan.oLista->zaznacz(2);
    EXPECT_EQ(plan.Wiersz(2), "(podpisana) Pit-37 małżonka (formularz usunięty z zestawienia)");

    DialogiTestu().Wyczysc();
    // Sending is refused while an e-declaration has no form, and the failure message names it by
    // its ID.
    EXPECT_FALSE(plan.CzyMoznaWyslac());
    ASSERT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
    EXPECT_NE(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie)[0].find("PIT37 2"), std::string::npos);

    const std::string pytanie = "Nie znaleziono formularza w zestawieniu, którego dotyczy ta e-deklaracja PIT37 2. Czy "
                                "chcesz usunąć e-deklarację?";
    DialogiTestu().Wyczysc();
    DialogiTestu().Odpowiedz(false);
    // stworzEDeklaracje returns false whether the orphan is kept or removed; only the answer to
    // the deletion question changes the set.
    EXPECT_FALSE(plan.stworzEDeklaracje());
    EXPECT_EQ(Pytania(), Teksty{pytanie});
    EXPECT_EQ(z.aEDeklaracje.size(), 2u);
    DialogiTestu().Wyczysc();
    DialogiTestu().Odpowiedz(true);
    EXPECT_FALSE(plan.stworzEDeklaracje());
    EXPECT_EQ(z.aEDeklaracje.size(), 1u);
    EXPECT_EQ(plan.oLista->numItems(), 1);
    // Once the second row is gone, the selection falls back to the remaining first row.
    EXPECT_EQ(plan.Wybrany(), 1);
    EXPECT_TRUE(kopieTX.empty());
    plan.destroy();
}

TEST_F(BudowanieTest, CzyMoznaWyslacPoZmianieFormularza) {
    struct Przypadek {
        const char* cOpis;
        bool lZmiana;
        std::vector<bool> odpowiedzi;
        bool lWynik;
        int nStatus; // of the selected e-declaration afterwards
        bool lNowa;
        bool lOznaczona;
    };
    // The answers feed the questions in turn: the first answers the update-now question, and the
    // second answers a further question asked only after a Yes.
    const std::vector<Przypadek> przypadki = {
        {"unchanged", false, {}, true, 1, false, false},
        {"changed, not now", true, {false}, false, 1, false, true},
        {"changed, rebuilt", true, {true, true}, true, 0, true, false},
        {"changed, rebuild declined", true, {true, false}, false, 1, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.cOpis);
        z.aFormularzDane.clear();
        z.aEDeklaracje.clear();
        FormularzDane& fd = Pit37(1);
        ZbudujWszystkie();
        Na(1).oWysylka->nStatus = 1;
        auto stara = z.aEDeklaracje[0];
        PlanTestowy plan;
        plan.init(false);
        // Changing a form after the plan opened is what the check before sending must detect.
        if (p.lZmiana) fd.TSub(52, 1, "61000");
        DialogiTestu().Wyczysc();
        kopieTX.clear();
        for (bool o : p.odpowiedzi) DialogiTestu().Odpowiedz(o);
        EXPECT_EQ(plan.CzyMoznaWyslac(), p.lWynik);
        if (!p.odpowiedzi.empty())
            EXPECT_EQ(Pytania().at(0), "Wykryto zmianę w bieżącej e-deklaracji.\r\n\r\nPrzed wysłaniem należy "
                                       "zaktualizować e-deklarację.\r\n\r\nCzy chcesz to zrobić teraz?");
        // As many questions are shown as answers were queued, so no extra question is asked.
        EXPECT_EQ(Pytania().size(), p.odpowiedzi.size());
        EXPECT_EQ(Na(1).oWysylka->nStatus, p.nStatus);
        EXPECT_EQ(z.aEDeklaracje[0] != stara, p.lNowa);
        // The change flag stays set whenever the e-declaration was not rebuilt.
        EXPECT_EQ(Na(1).lWykrytoZmiane, p.lOznaczona);
        // Whoever goes on signs or sends what the list now holds.
        if (p.lWynik) EXPECT_EQ(plan.oWybranaEDeklaracja, z.aEDeklaracje[0]);
        // The linked copy is written only when a rebuild happened.
        EXPECT_EQ(kopieTX.size(), p.lNowa ? 1u : 0u);
        plan.destroy();
    }
}

TEST_F(BudowanieTest, RecznyNumerReferencyjnyWPozycjachFormularza) {
    FormularzDane& fd = Pit37(1);
    ZbudujWszystkie();
    PlanTestowy plan;
    plan.init(false);
    auto& w = *Na(1).oWysylka;
    w.nStatus = 4;
    w.cGS_RefID = "AB12";
    w.nGS_Status = 200;
    Na(1).UzupelnijNumerReferencyjny();
    // GS status 200 on a sent return is written into field 4, next to the reference number in
    // field 3.
    ASSERT_EQ(fd.Pole(4), "200");

    // Another number: shown in poz. 3, the old status gone from poz. 4.
    OknoModalne okno({400, 122}, "Zmiana numeru referencyjnego");
    DialogiTestu().Odpowiedz(true);
    ASSERT_TRUE(plan.zmienNumerReferencyjnyNa("CD34", okno));
    EXPECT_EQ(fd.Pole(3), "CD34");
    EXPECT_EQ(fd.Pole(4), "");
    // Taken back: both positions empty.
    DialogiTestu().Odpowiedz(true);
    // With a confirmation, zmienStanWyslania takes status 4 back to 0 and clears both fields.
    plan.zmienStanWyslania();
    EXPECT_EQ(w.nStatus, 0);
    EXPECT_EQ(fd.Pole(3), "");
    EXPECT_EQ(fd.Pole(4), "");
    // Marked as sent elsewhere: still no number in the form.
    DialogiTestu().Odpowiedz(true);
    // A second confirmed toggle sets status 5, and field 3 stays empty because no number is filled
    // in for that state.
    plan.zmienStanWyslania();
    EXPECT_EQ(w.nStatus, 5);
    EXPECT_EQ(fd.Pole(3), "");
    plan.destroy();
}
