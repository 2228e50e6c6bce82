/*
 * Tests the new-set wizard window OknoNowegoZestawu by scripting user moves.
 * testy::PoprowadzKreator is given a callback before init runs; inside it, Poprowadz applies a
 * list of moves and records each step shown. After init, the tests check the active set's kind,
 * its joint-filing option, the single-parent flag and its forms. They also check the calls to the
 * four Serializator services that UslugiPlikuZestawu replaces with recorders.
 */
#include "wizards/composition/OknoNowegoZestawu.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "platform/gui/Aplikacja.h"
#include "platform/testing/DialogiTestowe.h"
#include "set/FormularzZestawienie.h"
#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include <gtest/gtest.h>

#include <regex>

namespace {
// One move of the user in the window: answer a yes/no step and press Next, choose rows of the
// tree (a path of identifiers from the top), press Next, Back or Finish.
struct Ruch {
    // Tak and Nie answer the step and press Next; Wiersz clicks a tree row; Spacja selects a row
    // and presses key 32. sciezka is read only for Wiersz and Spacja.
    enum Rodzaj { Tak, Nie, Wiersz, Spacja, Dalej, Wstecz } rodzaj;
    std::vector<std::string> sciezka;
};
Ruch Tak() { return {Ruch::Tak, {}}; }
Ruch Nie() { return {Ruch::Nie, {}}; }
Ruch Wybierz(std::vector<std::string> s) { return {Ruch::Wiersz, std::move(s)}; }
Ruch Spacja(std::vector<std::string> s) { return {Ruch::Spacja, std::move(s)}; }
Ruch Dalej() { return {Ruch::Dalej, {}}; }
Ruch Wstecz() { return {Ruch::Wstecz, {}}; }

// Looks up each id under the row found before it, starting from the top with a null parent. Any id
// not found gives nullptr, and an empty path also gives nullptr.
WierszPomocnikaKreatoraZestawienia* Element(PomocnikKreatoraZestawienia& d, const std::vector<std::string>& sciezka) {
    WierszPomocnikaKreatoraZestawienia* e = nullptr;
    for (const auto& id : sciezka) {
        e = d.element(id, e);
        if (!e) return nullptr;
    }
    return e;
}

// Runs the moves; on a yes/no step Tak and Nie also press Next. Gives the steps shown, in order.
std::vector<std::string> Poprowadz(Kreator& k, const std::vector<Ruch>& ruchy) {
    // A reference dynamic_cast throws std::bad_cast if the wizard is not this window.
    auto& okno = dynamic_cast<OknoNowegoZestawu&>(k);
    // The first entry is the step shown before any move.
    std::vector<std::string> kroki{k.krokPokazany()};
    for (const Ruch& r : ruchy) {
        switch (r.rodzaj) {
        case Ruch::Tak:
        case Ruch::Nie:
            EXPECT_TRUE(k.odpowiedz(r.rodzaj == Ruch::Tak)) << k.krokPokazany();
            EXPECT_TRUE(k.nacisnijDalej());
            break;
        case Ruch::Wiersz:
        case Ruch::Spacja: {
            PomocnikKreatoraZestawienia* d = okno.drzewo();
            EXPECT_NE(d, nullptr) << "nie ma drzewa na kroku " << k.krokPokazany();
            // Stopping here returns no final "otwarte"/"zamknięte" marker, so the case's step list
            // cannot match.
            if (!d) return kroki;
            WierszPomocnikaKreatoraZestawienia* e = Element(*d, r.sciezka);
            EXPECT_NE(e, nullptr) << r.sciezka.back();
            if (!e) return kroki;
            if (r.rodzaj == Ruch::Wiersz) {
                d->kliknij(*e);
            } else {
                d->zaznacz(*e);
                // Events are processed between selecting and pressing the key, so the key reaches
                // the selected row.
                PrzetworzZdarzenia();
                d->wcisnijKlawisz(32);
            }
            PrzetworzZdarzenia();
            // A tree move does not change the step, so nothing is recorded for it.
            continue;
        }
        case Ruch::Dalej: EXPECT_TRUE(k.nacisnijDalej()); break;
        case Ruch::Wstecz: EXPECT_TRUE(k.nacisnijWstecz()); break;
        }
        // Finishing closes the wizard; the loop stops instead of asking a closed window for its
        // step.
        if (!k.istnieje()) break;
        kroki.push_back(k.krokPokazany());
    }
    if (k.istnieje()) kroki.push_back("otwarte");
    else kroki.push_back("zamknięte");
    return kroki;
}

std::vector<std::string> Formularze(const FormularzZestawienie& z) {
    std::vector<std::string> w;
    // Each form as its code plus its nSklada, or "-" when that optional is empty.
    for (const auto& f : z.aFormularzDane) w.push_back(f->cFormularz + " " + (f->nSklada ? std::to_string(*f->nSklada) : "-"));
    return w;
}

// The set-file services the window calls after creating the forms, recorded.
class UslugiPlikuZestawu {
public:
    static constexpr const char* Nazwy[] = {NazwyUslug::SerializatorStworzMenu, NazwyUslug::SerializatorZmienNazwe,
                                            NazwyUslug::SerializatorOtworzFormularze,
                                            NazwyUslug::SerializatorDataUtworzenia};
    UslugiPlikuZestawu() {
        for (const char* n : Nazwy)
            RejestrujUsluge(n, [this, n](const Tablica& a) {
                // Records the service name plus the text of the first argument in parentheses, so
                // an empty text gives "()" as in "Serializator:zmienNazwe()".
                wywolania.push_back(std::string(n) + (a.empty() ? "" : "(" + a[0].Tekst() + ")"));
                return Wartosc(true);
            });
    }
    // Removes all four services, so a later case or test registers them afresh.
    ~UslugiPlikuZestawu() {
        for (const char* n : Nazwy)
            UsunUsluge(n);
    }
    std::vector<std::string> wywolania;
};

struct Przypadek {
    const char* opis;
    std::vector<Ruch> ruchy;
    std::vector<std::string> kroki;
    int nSklada;
    int nOpcja;
    bool lSamotnie;
    std::vector<std::string> formularze;
};
} // namespace

TEST(OknoNowegoZestawu, KazdaDrogaDoZestawu) {
    const std::string P = "PojedycznejOsoby", S = "SamotnieDziecko", W = "Wspolnie", J = "WspolnieJak",
                      F = "zaawansowanyWyborFormularzy";
    // Wstecz returns to earlier steps and appears again in the step list; the back-and-forth cases
    // show that answers given later replace earlier ones.
    const std::vector<Przypadek> przypadki = {
        {"jedna osoba, nie wychowuje samotnie dzieci",
         {Tak(), Nie(), Wybierz({"PIT37"}), Dalej()}, {P, S, F, "zamknięte"}, 1, 1, false, {"PIT37 1"}},
        {"jedna osoba wychowująca samotnie dzieci",
         {Tak(), Tak(), Wybierz({"PIT36"}), Dalej()}, {P, S, F, "zamknięte"}, 1, 1, true, {"PIT36 1"}},
        {"małżonkowie wspólnie, z wnioskiem z art. 6 ust. 2",
         {Nie(), Tak(), Tak(), Wybierz({"PIT37"}), Dalej()}, {P, W, J, F, "zamknięte"}, 2, 1, false, {"PIT37 1"}},
        {"małżonkowie wspólnie, jak wdowy i wdowcy; PIT-38 małżonka",
         {Nie(), Tak(), Nie(), Wybierz({"PIT36"}), Wybierz({"MALZONEK", "PIT38"}), Dalej()},
         {P, W, J, F, "zamknięte"}, 2, 2, false, {"PIT36 1", "PIT38 2"}},
        {"małżonkowie osobno: zeznanie ma tylko małżonek",
         {Nie(), Nie(), Wybierz({"MALZONEK", "PIT37"}), Dalej()}, {P, W, F, "zamknięte"}, 3, 1, false, {"PIT37 2"}},
        {"wspólnie, a tylko PIT-38 podatnika (DSF-1 i zeznania małżonka też się liczą)",
         {Nie(), Tak(), Tak(), Wybierz({"PODATNIK", "PIT38"}), Dalej()}, {P, W, J, F, "zamknięte"}, 2, 1, false,
         {"PIT38 1"}},
        {"samotny rodzic, potem małżeństwo: flaga samotnego rodzica znika",
         {Tak(), Tak(), Wstecz(), Wstecz(), Nie(), Tak(), Tak(), Wybierz({"PIT37"}), Dalej()},
         {P, S, F, S, P, W, J, F, "zamknięte"}, 2, 1, false, {"PIT37 1"}},
        {"wybór w drzewie: rodzaj zestawu zmieniony w drzewie, zeznanie dodane i usunięte, spacja",
         {Tak(), Nie(), Wybierz({"SKLADA"}), Wybierz({"SKLADA"}), Wybierz({"PODATNIK", "PIT36"}),
          Wybierz({"PODATNIK", "PIT36"}), Wybierz({"MALZONEK", "PIT39"}), Spacja({"PODATNIK", "DSF1"}), Dalej()},
         {P, S, F, "zamknięte"}, 3, 1, false, {"DSF1 1", "PIT39 2"}},
        {"PIT-36L jednej osoby, potem wspólnie w drzewie: własny PIT-36L podatnika zostaje",
         {Tak(), Nie(), Wybierz({"PIT36L"}), Wybierz({"SKLADA"}), Dalej()}, {P, S, F, "zamknięte"}, 2, 1, false,
         {"PIT36L 1"}},
        // Back to the tree writes the answers into the set again: one person, as answered.
        {"wspólnie w drzewie bez zeznania: strona Koniec i powrót",
         {Tak(), Nie(), Wybierz({"SKLADA"}), Dalej(), Wstecz(), Wybierz({"PIT37"}), Dalej()},
         {P, S, F, "Koniec", F, "zamknięte"}, 1, 1, false, {"PIT37 1"}},
    };
    // Fresh service recorders and a fresh window for each case; the driving callback is set before
    // init, so the moves run inside init.
    for (const auto& c : przypadki) {
        UslugiPlikuZestawu uslugi;
        std::vector<std::string> kroki;
        testy::PoprowadzKreator([&](Kreator& k) { kroki = Poprowadz(k, c.ruchy); });
        OknoNowegoZestawu okno;
        okno.init();
        FormularzZestawienie* z = AktywneZestawienie();
        ASSERT_NE(z, nullptr) << c.opis;
        EXPECT_EQ(kroki, c.kroki) << c.opis;
        EXPECT_EQ(z->nSklada, c.nSklada) << c.opis;
        EXPECT_EQ(z->nOpcjaWspolnegoRozliczania, c.nOpcja) << c.opis;
        EXPECT_EQ(z->lWychowujeSamotnieDzieci, c.lSamotnie) << c.opis;
        EXPECT_EQ(Formularze(*z), c.formularze) << c.opis;
        EXPECT_TRUE(okno.lStworzonoFormularze) << c.opis;
        EXPECT_TRUE(z->Zainicjalizowany()) << c.opis;
        // Exactly four calls in this order; the creation date comes from the real clock, so only
        // its format is matched.
        ASSERT_EQ(uslugi.wywolania.size(), 4u) << c.opis;
        EXPECT_EQ(uslugi.wywolania[0], "Serializator:stworzMenu");
        EXPECT_EQ(uslugi.wywolania[1], "Serializator:zmienNazwe()");
        EXPECT_EQ(uslugi.wywolania[2], "Serializator:otworzFormularze");
        EXPECT_TRUE(std::regex_match(uslugi.wywolania[3],
                                     std::regex(R"(Serializator:Dane:dataUtworzenia\(\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d\))")))
            << uslugi.wywolania[3];
    }
}

// With no form chosen, Next leads to a final "Koniec" page with Back enabled. Finish closes the
// window without creating forms, leaving an uninitialised, empty set and no service calls.
TEST(OknoNowegoZestawu, BezZeznaniaStronaKoniecZamykaBezFormularzy) {
    UslugiPlikuZestawu uslugi;
    std::vector<std::string> linie;
    bool wsteczWlaczone = false;
    testy::PoprowadzKreator([&](Kreator& k) {
        Poprowadz(k, {Tak(), Nie()});
        ASSERT_TRUE(k.nacisnijDalej());
        ASSERT_EQ(k.krokPokazany(), "Koniec");
        linie = k.oKrok->linie();
        wsteczWlaczone = k.aPrzycisk(1).isEnabled();
        EXPECT_TRUE(k.oKrok->jestKoncowy());
        EXPECT_TRUE(k.nacisnijZakoncz());
    });
    OknoNowegoZestawu okno;
    okno.init();
    EXPECT_EQ(linie, (std::vector<std::string>{
                         "Przykro mi, ale niestety nie wybrano żadnego formularza na podstawie którego można by stworzyć",
                         "zestawienie rozliczenia rocznego.",
                         "Może powinieneś cofnąć się o krok, za pomocą przycisku Wstecz i wybrać formularz?"}));
    EXPECT_TRUE(wsteczWlaczone) << "z tej strony można wrócić do drzewa";
    EXPECT_FALSE(okno.lStworzonoFormularze);
    ASSERT_NE(AktywneZestawienie(), nullptr);
    EXPECT_FALSE(AktywneZestawienie()->Zainicjalizowany());
    EXPECT_TRUE(AktywneZestawienie()->aFormularzDane.empty());
    EXPECT_TRUE(uslugi.wywolania.empty());
}

// For an existing set, each yes/no step starts from the set's own answers: nSklada 2 with option 1
// gives false, true, true. The same set object gets the forms.
TEST(OknoNowegoZestawu, KonfiguracjaIstniejacegoZestawuZaczynaOdJegoOdpowiedzi) {
    auto z = std::make_unique<FormularzZestawienie>();
    z->nSklada = 2;
    z->nOpcjaWspolnegoRozliczania = 1;
    z->lPit37[1] = true;
    FormularzZestawienie* przygotowany = z.get();
    UstawAktywneZestawienie(std::move(z));
    UslugiPlikuZestawu uslugi;
    std::vector<Wartosc> odpowiedzi;
    testy::PoprowadzKreator([&](Kreator& k) {
        for (const char* krok : {"PojedycznejOsoby", "Wspolnie", "WspolnieJak"}) {
            EXPECT_EQ(k.krokPokazany(), krok);
            odpowiedzi.push_back(k.oKrok->odpowiedz());
            k.nacisnijDalej();
        }
        EXPECT_EQ(k.krokPokazany(), "zaawansowanyWyborFormularzy");
        k.nacisnijDalej();
    });
    OknoNowegoZestawu okno;
    okno.init(true, false);
    EXPECT_EQ(odpowiedzi, (std::vector<Wartosc>{false, true, true}));
    EXPECT_EQ(AktywneZestawienie(), przygotowany) << "ten sam zestaw, nie nowy";
    EXPECT_TRUE(okno.lStworzonoFormularze);
    EXPECT_EQ(Formularze(*przygotowany), (std::vector<std::string>{"PIT37 1"}));
    // The caller asked not to open the forms.
    EXPECT_EQ(std::count(uslugi.wywolania.begin(), uslugi.wywolania.end(), "Serializator:otworzFormularze"), 0);
}

// Registering the window provides SerializatorNowy. With forms open, the command asks first: "no"
// keeps the old set and returns false. "Yes" followed by Cancel leaves a new, uninitialised set
// and also returns false.
TEST(OknoNowegoZestawu, NowyZKlawiaturyIWstazkiUruchamiaOkno) {
    UsunUsluge(NazwyUslug::SerializatorNowy);
    ZarejestrujOknoNowegoZestawu();
    ASSERT_TRUE(UslugaDostepna(NazwyUslug::SerializatorNowy));
    // A set with forms is closed only when the user agrees, while the set file cannot save it.
    auto z = std::make_unique<FormularzZestawienie>();
    z->lPit37[1] = true;
    z->StworzFormularze();
    FormularzZestawienie* stary = z.get();
    UstawAktywneZestawienie(std::move(z));
    DialogiTestu().Odpowiedz(false);
    EXPECT_EQ(UslugaPolecenia(NazwyUslug::SerializatorNowy), Wartosc(false));
    EXPECT_EQ(AktywneZestawienie(), stary);

    DialogiTestu().Odpowiedz(true);
    testy::PoprowadzKreator([](Kreator& k) {
        EXPECT_EQ(k.tytul(), "Nowe zestawienie deklaracji");
        k.nacisnijAnuluj();
    });
    EXPECT_EQ(UslugaPolecenia(NazwyUslug::SerializatorNowy), Wartosc(false));
    ASSERT_NE(AktywneZestawienie(), nullptr);
    EXPECT_NE(AktywneZestawienie(), stary);
    EXPECT_FALSE(AktywneZestawienie()->Zainicjalizowany()) << "zamknięte okno zostawia pusty nowy zestaw";

    // The set-file commands call the window by name.
    testy::PoprowadzKreator([](Kreator& k) { Poprowadz(k, {Tak(), Nie(), Wybierz({"PIT39"}), Dalej()}); });
    // The window service called by name runs the wizard and returns true once it has created the
    // chosen forms.
    EXPECT_EQ(Usluga(NazwyUslug::OknoNowegoZestawu), Wartosc(true));
    EXPECT_EQ(Formularze(*AktywneZestawienie()), (std::vector<std::string>{"PIT39 1"}));
    // Both services are removed so no registration outlives this test.
    UsunUsluge(NazwyUslug::SerializatorNowy);
    UsunUsluge(NazwyUslug::OknoNowegoZestawu);
}
