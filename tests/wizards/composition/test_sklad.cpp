/*
 * Tests three wizards that edit the active tax set: DolaczFormularz adds a form, OdlaczFormularz
 * detaches the form on screen, and KreatorDodajUsunMalzonka changes how the set is filed. Each
 * case installs a fresh set through Zestaw and, where needed, opens a form through
 * StojakiFormularzy. It then runs the wizard directly, through an action or through a service,
 * scripting its steps with testy::PoprowadzKreator and its questions with DialogiTestu.
 * UslugiZestawu logs which serializer services a wizard calls. Tests compare that log, the forms
 * left in the set and the list of opened forms, clearing the shared logs at the start of each
 * case.
 */
#include "wizards/composition/DolaczFormularz.h"
#include "wizards/composition/KreatorDodajUsunMalzonka.h"
#include "wizards/composition/OdlaczFormularz.h"

#include "Stojaki.h"
#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "platform/runtime/Akcje.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using Ustawienia = std::function<void(FormularzZestawienie&)>;

// A set with its forms made from the flags the setup gives.
FormularzZestawienie& Zestaw(int nSklada, const Ustawienia& u) {
    // Flags from u are applied before StworzFormularze, so the set's form data objects are made to
    // match them.
    auto z = std::make_unique<FormularzZestawienie>();
    z->nSklada = nSklada;
    u(*z);
    z->StworzFormularze();
    // Ownership moves to the active set; the returned reference is to that object, not to the
    // moved-from local.
    UstawAktywneZestawienie(std::move(z));
    KtoSklada = 0;
    return *AktywneZestawienie();
}

// Only captions are compared here; identifiers and hints are checked separately.
std::vector<std::string> Podpisy(const std::vector<FormularzDoDodania>& l) {
    std::vector<std::string> w;
    for (const auto& f : l) w.push_back(f.cPodpis);
    return w;
}

// The set-file services the wizards call, recorded.
struct UslugiZestawu {
    // Both serializer services are registered under their own names, and each call appends that
    // name and returns true. The lambda holds this and the destructor unregisters both, so the
    // recorder must outlive every wizard call it is meant to log.
    UslugiZestawu() {
        for (const char* n : {NazwyUslug::SerializatorStworzMenu, NazwyUslug::SerializatorOtworzFormularze})
            RejestrujUsluge(n, [this, n](const Tablica&) {
                wywolania.push_back(n);
                return Wartosc(true);
            });
    }
    ~UslugiZestawu() {
        UsunUsluge(NazwyUslug::SerializatorStworzMenu);
        UsunUsluge(NazwyUslug::SerializatorOtworzFormularze);
    }
    std::vector<std::string> wywolania;
};

// Sets every form, attachment flag and count the tests use for one taxpayer, which leaves the
// add-form list with nothing but the "Brak możliwości dodania formularza" entry.
void Wszystko(FormularzZestawienie& z) {
    z.lPit28[1] = z.lPit36[1] = z.lPit36L[1] = z.lPit38[1] = z.lPit39[1] = z.lDsf1[1] = true;
    z.lPitD = z.lPit2K = true;
    z.nPit28Pit28B[1] = z.nPit28PitO[1] = z.nPit36PitO[1] = z.nPit36LPitO[1] = 1;
    z.lPitM[1] = z.lPit36PitZ[1] = z.lPit36LPitZ[1] = z.lPit36LPitIP[1] = true;
    z.nPit36LPitB[1] = z.nPit36LPitBR[1] = z.nPit36LPitMIT[1] = z.nPit36LPitDS[1] = z.nPitZG[1] = 1;
}
} // namespace

// The list depends on filing kind and on the forms present. Suffixes name the person for married
// sets and the host return for attachments, and in the joint case each attachment to PIT-36
// appears once per spouse, taxpayer first.
TEST(DolaczFormularz, ListaFormularzyDoDodania) {
    const std::string B = " (dołączana do PIT-36)";
    struct P {
        const char* opis;
        int nSklada;
        Ustawienia u;
        std::vector<std::string> lista;
    };
    const std::vector<P> przypadki = {
        {"jedna osoba z PIT-37", 1, [](FormularzZestawienie& z) { z.lPit37[1] = true; },
         {"Deklaracja PIT-28", "Deklaracja PIT-36L", "Deklaracja PIT-38", "Deklaracja PIT-39", "Deklaracja DSF-1",
          "Deklaracja PIT/D (dołączana do PIT-37)", "Deklaracja PIT/O (dołączana do PIT-37)"}},
        {"osobno: podatnik PIT-38, małżonek PIT-37", 3,
         [](FormularzZestawienie& z) { z.lPit38[1] = z.lPit37[2] = true; },
         {"Deklaracja PIT-28 (podatnik)", "Deklaracja PIT-28 (małżonek)", "Deklaracja PIT-36 (podatnik)",
          "Deklaracja PIT-36L (podatnik)", "Deklaracja PIT-36L (małżonek)", "Deklaracja PIT-37 (podatnik)",
          "Deklaracja PIT-38 (małżonek)", "Deklaracja PIT-39 (podatnik)", "Deklaracja PIT-39 (małżonek)",
          "Deklaracja DSF-1 (podatnik)", "Deklaracja DSF-1 (małżonek)", "Deklaracja PIT/D (dołączana do PIT-37 małżonka)",
          "Deklaracja PIT/O (małżonek) (dołączana do PIT-37)", "Deklaracja PIT/ZG (podatnik)"}},
        {"wspólnie z PIT-36: PIT-28 i PIT-36L każdemu, załączniki PIT-36 na przemian", 2,
         [](FormularzZestawienie& z) { z.lPit36[1] = true; },
         {"Deklaracja PIT-28 (podatnik)", "Deklaracja PIT-28 (małżonek)", "Deklaracja PIT-36L (podatnik)",
          "Deklaracja PIT-36L (małżonek)", "Deklaracja PIT-38 (podatnik)", "Deklaracja PIT-38 (małżonek)",
          "Deklaracja PIT-39 (podatnik)", "Deklaracja PIT-39 (małżonek)", "Deklaracja DSF-1 (podatnik)",
          "Deklaracja DSF-1 (małżonek)", "Deklaracja PIT/D (dołączana do PIT-36)",
          "Deklaracja PIT/O (podatnik) (dołączana do PIT-36)", "Deklaracja PIT/M (podatnik)", "Deklaracja PIT/M (małżonek)",
          "Deklaracja PIT/B (podatnik)" + B, "Deklaracja PIT/B (małżonek)" + B, "Deklaracja PIT/BR (podatnik)" + B,
          "Deklaracja PIT/BR (małżonek)" + B, "Deklaracja PIT/IP (podatnik)" + B, "Deklaracja PIT/IP (małżonek)" + B,
          "Deklaracja PIT/MIT (podatnik)" + B, "Deklaracja PIT/MIT (małżonek)" + B, "Deklaracja PIT/DS (podatnik)" + B,
          "Deklaracja PIT/DS (małżonek)" + B, "Deklaracja PIT/Z (podatnik)" + B, "Deklaracja PIT/Z (małżonek)" + B,
          "Deklaracja PIT/ZG (podatnik)", "Deklaracja PIT/ZG (małżonek)"}},
        {"PIT-36 i PIT-36L: załączniki działalności tylko do PIT-36L, PIT/Z do obu", 1,
         [](FormularzZestawienie& z) {
             // Starts from everything, then removes PIT/Z from both returns and PIT/B from
             // PIT-36L, so exactly those three entries are offered; PIT/B to PIT-36 stays off the
             // list.
             Wszystko(z);
             z.lPit36PitZ[1] = z.lPit36LPitZ[1] = false;
             z.nPit36LPitB[1] = 0;
         },
         {"Deklaracja PIT/Z" + B, "Deklaracja PIT/B (dołączana do PIT-36L)", "Deklaracja PIT/Z (dołączana do PIT-36L)"}},
        {"nic do dodania", 1, Wszystko, {"Brak możliwości dodania formularza"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FormularzZestawienie& z = Zestaw(p.nSklada, p.u);
        const auto lista = DolaczFormularz::FormularzeDoDodania(z);
        EXPECT_EQ(Podpisy(lista), p.lista);
        for (const auto& f : lista) {
            // A hint is expected exactly on entries whose identifier starts with PIT28 or PIT36L
            // in a joint set (nSklada 2); rfind at position 0 tests only the prefix. In the joint
            // case a PIT36L entry must carry a hint, while its PIT-38 entries must not.
            const bool lWarunek = p.nSklada == 2 && (f.cIdentyfikator.rfind("PIT28", 0) == 0 || f.cIdentyfikator.rfind("PIT36L", 0) == 0);
            EXPECT_EQ(f.cPodpowiedz.empty(), !lWarunek) << f.cPodpis;
        }
    }
}

// Each id is paired with the set field it must change. dolacz returns an empty string on success
// and only rebuilds the menu, and uruchomFormularz with the same id then opens the added form,
// logged as the string in otwarte.
TEST(DolaczFormularz, IdentyfikatorDodajeIOtwiera) {
    struct P {
        const char* id;
        int nSklada;
        Ustawienia u;
        std::function<bool(const FormularzZestawienie&)> dodany;
        std::vector<std::string> otwarte;
    };
    const std::vector<P> przypadki = {
        {"PITO237", 3, [](FormularzZestawienie& z) { z.lPit38[1] = z.lPit37[2] = true; },
         [](const FormularzZestawienie& z) { return z.nPit37PitO[2] == 1; }, {"PITO 1 2 #1"}},
        {"PITD136", 1, [](FormularzZestawienie& z) { z.lPit36[1] = true; },
         [](const FormularzZestawienie& z) { return z.lPitD && z.nPitDKogo == 1 && z.nPitDGdzie == 2; }, {"PITD 0"}},
        {"PIT2K", 1, [](FormularzZestawienie& z) { z.lPit36[1] = z.lPitD = true; },
         [](const FormularzZestawienie& z) { return z.lPit2K; }, {"PIT2K 0"}},
        {"PITBL1", 1, [](FormularzZestawienie& z) { z.lPit36L[1] = true; },
         [](const FormularzZestawienie& z) { return z.nPit36LPitB[1] == 1; }, {"PITB 0 1 #1"}},
        {"PITIP2", 2, [](FormularzZestawienie& z) { z.lPit36[1] = true; },
         [](const FormularzZestawienie& z) { return z.lPit36PitIP[2]; }, {"PITIP 1 1"}},
        {"PIT382", 2, [](FormularzZestawienie& z) { z.lPit37[1] = true; },
         [](const FormularzZestawienie& z) { return z.lPit38[2]; }, {"PIT38 1"}},
        {"PITZG1", 1, [](FormularzZestawienie& z) { z.lPit38[1] = true; },
         [](const FormularzZestawienie& z) { return z.nPitZG[1] == 1; }, {"PITZG 0 #1"}},
    };
    // The opener and the service log span all cases, so both are cleared per case.
    StojakiFormularzy stojaki;
    UslugiZestawu uslugi;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.id);
        FormularzZestawienie& z = Zestaw(p.nSklada, p.u);
        stojaki.otwarte.clear();
        uslugi.wywolania.clear();
        // A new wizard per case; dolacz and uruchomFormularz are called without running the
        // wizard's steps.
        DolaczFormularz k;
        EXPECT_EQ(k.dolacz(p.id), "");
        EXPECT_TRUE(p.dodany(z));
        EXPECT_EQ(uslugi.wywolania, std::vector<std::string>{NazwyUslug::SerializatorStworzMenu});
        EXPECT_EQ(k.uruchomFormularz(p.id), "");
        EXPECT_EQ(stojaki.otwarte, p.otwarte);
    }
    // An unknown or empty id yields an error message quoting it in parentheses, and the set's form
    // count stays the same.
    DolaczFormularz k;
    const size_t ile = AktywneZestawienie()->aFormularzDane.size();
    EXPECT_EQ(k.dolacz("PITX1"), "Nieprawidłowy identyfikator formularza podatkowego (PITX1).");
    EXPECT_EQ(k.uruchomFormularz(""), "Nieprawidłowy identyfikator formularza podatkowego ().");
    EXPECT_EQ(AktywneZestawienie()->aFormularzDane.size(), ile);
}

// The PIT-38 opened before the run is no longer on screen when the wizard reaches Koniec, although
// the set already holds the spouse's PIT/O. The chosen form opens only after Finish, once the
// action returns.
TEST(DolaczFormularz, KreatorDolaczaIOtwieraPoZakonczeniu) {
    StojakiFormularzy stojaki;
    UslugiZestawu uslugi;
    ZarejestrujKreatorySkladu();
    FormularzZestawienie& z = Zestaw(3, [](FormularzZestawienie& z) { z.lPit38[1] = z.lPit37[2] = true; });
    stojaki.Otworz("PIT38", 0);
    const std::string c = "Deklaracja PIT/O (małżonek) (dołączana do PIT-37)";
    // The script is handed over before the action runs the wizard; it picks the caption and goes
    // from WyborFormularza to Koniec with one press of Next.
    testy::PoprowadzKreator([&](Kreator& k) {
        EXPECT_EQ(k.krokPokazany(), "WyborFormularza");
        EXPECT_TRUE(k.wypelnij(Wartosc(c)));
        EXPECT_TRUE(k.nacisnijDalej());
        EXPECT_EQ(k.krokPokazany(), "Koniec");
        EXPECT_EQ(k.oKrok->linie(), std::vector<std::string>{c + " została pomyślnie dodana."});
        EXPECT_FALSE(k.aPrzycisk(1).isEnabled());
        // The set has the form already, the tree shows it, nothing is open.
        EXPECT_EQ(z.nPit37PitO[2], 1);
        EXPECT_FALSE(JestFormularz);
        EXPECT_TRUE(stojaki.otwarte.empty());
        EXPECT_TRUE(k.nacisnijZakoncz());
    });
    Akcja("DolaczFormularz").Wykonaj();
    // Only after Finish does the added form open, and it becomes the active form data.
    EXPECT_EQ(stojaki.otwarte, std::vector<std::string>{"PITO 1 2 #1"});
    EXPECT_EQ(oAktywnyFormularzDane, z.ZnajdzFormularz(2, "PITO"));
}

// Cancelling before Next changes nothing and leaves the open form on screen. After Next the chosen
// form is already in the set and stays there, while the form on screen is closed. With Wszystko
// there is nothing to add, so Next leads to a two-line notice.
TEST(DolaczFormularz, ZamkniecieKreatoraPrzedIPoDalej) {
    StojakiFormularzy stojaki;
    UslugiZestawu uslugi;
    struct P {
        const char* opis;
        int nSklada;
        Ustawienia u;
        bool lDalej;      // Next pressed before the window is closed
        bool lZakoncz;    // Finish, else Cancel
        std::vector<std::string> linie;
        size_t nDodanych; // forms the set gained
        bool lOtwarty;    // a form on screen afterwards
    };
    const std::vector<P> przypadki = {
        {"zamknięcie przed Dalej nic nie zmienia", 1, [](FormularzZestawienie& z) { z.lPit37[1] = true; }, false, false,
         {}, 0, true},
        {"zamknięcie po Dalej zostawia formularz w zestawie", 1, [](FormularzZestawienie& z) { z.lPit37[1] = true; }, true,
         false, {"Deklaracja PIT-28 została pomyślnie dodana."}, 1, false},
        {"nic do dodania: Zakończ zamyka formularz i nic nie otwiera", 1, Wszystko, true, true,
         {"Kreator zakończył swoje działanie nie wnosząc żadnych zmian.", "Brak formularza podatkowego do dodania."}, 0,
         false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FormularzZestawienie& z = Zestaw(p.nSklada, p.u);
        // The last case's set has no PIT-37, so PIT-36 is opened instead.
        stojaki.Otworz(z.lPit37[1] ? "PIT37" : "PIT36", 0);
        const size_t przed = z.aFormularzDane.size();
        std::vector<std::string> linie;
        testy::PoprowadzKreator([&](Kreator& k) {
            if (p.lDalej) {
                EXPECT_TRUE(k.nacisnijDalej());
                // With no choice made, Next adds the first offered form; for a single PIT-37 set
                // that is PIT-28, as the expected line shows.
                linie = k.oKrok->linie();
            }
            EXPECT_TRUE(p.lZakoncz ? k.nacisnijZakoncz() : k.nacisnijAnuluj());
        });
        // init runs the wizard, which the script drives to its end before the checks below.
        DolaczFormularz().init();
        // The first case never presses Next, so it has no lines to compare.
        if (!p.linie.empty()) {
            EXPECT_EQ(linie, p.linie);
        }
        EXPECT_EQ(z.aFormularzDane.size(), przed + p.nDodanych);
        EXPECT_EQ(JestFormularz, p.lOtwarty);
        EXPECT_TRUE(stojaki.otwarte.empty());
    }
}

// A refusal shows a message and returns false; otherwise the question is asked and true is
// returned whatever the answer. After a yes the form leaves the set and the wizard opens the
// return it belonged to, or for attachments a remaining copy: PIT/B copy 2 of 3 leaves the count
// at 2 and opens "PITB 0 0 #2".
TEST(OdlaczFormularz, KazdyRodzajFormularza) {
    struct Otwarcie {
        const char* kod;
        int nKto;
        std::optional<int> nArgument;
        int nKopia;
    };
    struct P {
        const char* opis;
        int nSklada;
        Ustawienia u;
        Otwarcie otwarty;
        std::optional<bool> odpowiedz;   // none: no question expected
        std::string komunikat;           // the question or the refusal
        std::optional<bool> wynik;
        std::vector<std::string> otwarte;
        std::function<bool(const FormularzZestawienie&)> poOdlaczeniu;
        // Refusals set this false because a refusal does not rebuild the menu.
        bool lMenu = true;
    };
    const std::string P37 = "Czy jesteś pewien, że chcesz odłączyć ";
    const std::vector<P> przypadki = {
        {"ostatnie zeznanie osoby", 1, [](FormularzZestawienie& z) { z.lPit37[1] = true; }, {"PIT37", 0, {}, 1}, {},
         "Nie można odłączyć formularza PIT-37", false, {}, [](const FormularzZestawienie& z) { return z.lPit37[1]; }, false},
        {"ORD-ZU", 1, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit37OrdZU[1] = true; }, {"ORDZU", 0, {}, 1}, {},
         "Nie można odłączyć formularza ORD-ZU. Określ cel złożenia zeznania na pierwszej stronie formularza.", false, {},
         [](const FormularzZestawienie& z) { return z.lPit37OrdZU[1]; }, false},
        {"odpowiedź Nie", 3, [](FormularzZestawienie& z) { z.lPit37[2] = z.lPit38[2] = z.lPit38[1] = true; },
         {"PIT38", 1, {}, 1}, false, P37 + "PIT-38?", true, {}, [](const FormularzZestawienie& z) { return z.lPit38[2]; }},
        {"osobno: PIT-38 małżonka, otwiera się jego PIT-37", 3,
         [](FormularzZestawienie& z) { z.lPit37[2] = z.lPit38[2] = z.lPit38[1] = true; }, {"PIT38", 1, {}, 1}, true,
         P37 + "PIT-38?", true, {"PIT37 1"}, [](const FormularzZestawienie& z) { return !z.lPit38[2] && z.lPit38[1]; }},
        {"wspólnie: własny PIT-38 małżonka, otwiera się wspólny PIT-37", 2,
         [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit38[2] = true; }, {"PIT38", 1, {}, 1}, true, P37 + "PIT-38?",
         true, {"PIT37 0"}, [](const FormularzZestawienie& z) { return !z.lPit38[2] && z.lPit37[1]; }},
        {"PIT/O 2 z 2 do PIT-37", 1, [](FormularzZestawienie& z) { z.lPit37[1] = true; z.nPit37PitO[1] = 2; },
         {"PITO", 0, 2, 2}, true, P37 + "PIT/O?", true, {"PIT37 0", "UZUPELNIJPIT37"},
         [](const FormularzZestawienie& z) { return z.nPit37PitO[1] == 1; }},
        {"PIT/B 2 z 3 do PIT-36: otwiera się ta, która zajęła jej miejsce", 1,
         [](FormularzZestawienie& z) { z.lPit36[1] = true; z.nPit36PitB[1] = 3; }, {"PITB", 0, 0, 2}, true, P37 + "PIT/B?",
         true, {"PIT36 0", "PITB 0 0 #2"}, [](const FormularzZestawienie& z) { return z.nPit36PitB[1] == 2; }},
        {"ostatnia z trzech PIT/B: otwiera się poprzednia", 1,
         [](FormularzZestawienie& z) { z.lPit36[1] = true; z.nPit36PitB[1] = 3; }, {"PITB", 0, 0, 3}, true, P37 + "PIT/B?",
         true, {"PIT36 0", "PITB 0 0 #2"}, [](const FormularzZestawienie& z) { return z.nPit36PitB[1] == 2; }},
        {"jedyna PIT/B do PIT-36L", 1, [](FormularzZestawienie& z) { z.lPit36L[1] = true; z.nPit36LPitB[1] = 1; },
         {"PITB", 0, 1, 1}, true, P37 + "PIT/B?", true, {"PIT36L 0"},
         [](const FormularzZestawienie& z) { return z.nPit36LPitB[1] == 0; }},
        {"PIT/D przy PIT-37 małżonka: otwiera się ten PIT-37", 3,
         [](FormularzZestawienie& z) {
             z.lPit38[1] = z.lPit37[2] = z.lPitD = z.lPit2K = true;
             z.nPitDKogo = 2;
             z.nPitDGdzie = 3;
         },
         {"PITD", 0, {}, 1}, true, P37 + "PIT/D?", true, {"PIT37 1", "UZUPELNIJPIT37"},
         [](const FormularzZestawienie& z) { return !z.lPitD && !z.lPit2K; }},
        {"PIT/D, którego zeznania już nie ma: kolejność stała", 3,
         [](FormularzZestawienie& z) {
             z.lPit38[1] = z.lPit37[2] = z.lPitD = true;
             z.nPitDKogo = 1;
             z.nPitDGdzie = 2;
         },
         {"PITD", 0, {}, 1}, true, P37 + "PIT/D?", true, {"PIT38 0", "UZUPELNIJPIT38"},
         [](const FormularzZestawienie& z) { return !z.lPitD; }},
        {"PIT/ZG do PIT-38", 1, [](FormularzZestawienie& z) { z.lPit38[1] = true; z.nPitZG[1] = 1; }, {"PITZG", 0, 0, 1},
         true, P37 + "PIT/ZG?", true, {"PIT38 0", "UZUPELNIJPIT38"},
         [](const FormularzZestawienie& z) { return z.nPitZG[1] == 0; }},
        {"PIT/BR do PIT-36L", 1,
         [](FormularzZestawienie& z) { z.lPit36L[1] = true; z.nPit36LPitB[1] = z.nPit36LPitBR[1] = 1; },
         {"PITBR", 0, 1, 1}, true, P37 + "PIT/BR?", true, {"PIT36L 0"},
         [](const FormularzZestawienie& z) { return z.nPit36LPitBR[1] == 0 && z.nPit36LPitB[1] == 1; }},
        {"DSF-1: zamknięte i odłączone, potem zeznanie podstawowe", 1,
         [](FormularzZestawienie& z) { z.lPit37[1] = z.lDsf1[1] = true; }, {"DSF1", 0, {}, 1}, true, P37 + "DSF-1?", true,
         {}, [](const FormularzZestawienie& z) { return !z.lDsf1[1]; }},
    };
    StojakiFormularzy stojaki;
    UslugiZestawu uslugi;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FormularzZestawienie& z = Zestaw(p.nSklada, p.u);
        // The form is opened first so it is the active form data the wizard works on; its pointer
        // is kept to see whether that object leaves the set.
        stojaki.Otworz(p.otwarty.kod, p.otwarty.nKto, p.otwarty.nArgument, p.otwarty.nKopia);
        ASSERT_NE(oAktywnyFormularzDane, nullptr);
        ASSERT_EQ(oAktywnyFormularzDane->cFormularz, p.otwarty.kod);
        FormularzDane* przed = oAktywnyFormularzDane;
        uslugi.wywolania.clear();
        DialogiTestu().Wyczysc();
        // With no answer queued, the dialog only shows the refusal.
        if (p.odpowiedz) DialogiTestu().Odpowiedz(*p.odpowiedz);
        const auto wynik = OdlaczFormularz().init();
        EXPECT_EQ(wynik, p.wynik);
        // Every case shows exactly one dialog, the question or the refusal.
        ASSERT_EQ(DialogiTestu().Pokazane().size(), 1u);
        EXPECT_EQ(DialogiTestu().Pokazane()[0].tekst, p.komunikat);
        EXPECT_EQ(stojaki.otwarte, p.otwarte);
        EXPECT_TRUE(p.poOdlaczeniu(z));
        // Only a yes detaches; after a no or a refusal the same object must still be in the set.
        const bool lOdlaczony = p.odpowiedz.value_or(false);
        bool lWZestawie = false;
        for (const auto& f : z.aFormularzDane) lWZestawie |= f.get() == przed;
        EXPECT_EQ(lWZestawie, !lOdlaczony);
        std::vector<std::string> oczekiwane;
        // The menu is rebuilt in every case but the refusals; detaching DSF-1 also calls the
        // open-forms service, logged before the menu call.
        if (p.lMenu) oczekiwane.push_back(NazwyUslug::SerializatorStworzMenu);
        if (std::string(p.otwarty.kod) == "DSF1") oczekiwane.insert(oczekiwane.begin(), NazwyUslug::SerializatorOtworzFormularze);
        EXPECT_EQ(uslugi.wywolania, oczekiwane);
    }
}

// The question names the attachments that hold data; here PIT/O goes along with PIT-36L.
TEST(OdlaczFormularz, PytanieWymieniaZalacznikiZDanymi) {
    StojakiFormularzy stojaki;
    UslugiZestawu uslugi;
    FormularzZestawienie& z = Zestaw(1, [](FormularzZestawienie& z) {
        z.lPit37[1] = z.lPit36L[1] = true;
        z.nPit36LPitO[1] = 1;
    });
    FormularzDane* pitO = z.ZnajdzFormularz(1, "PITO");
    ASSERT_NE(pitO, nullptr);
    // The field at position 1 is added only if missing, so TSub has a place to write and MaDane
    // sees data.
    if (!pitO->aPole.Zawiera(1)) {
        FormularzDane::Pozycja poz;
        poz.push_back(FormularzDanePole(1, 1));
        pitO->aPole.push_back(poz);
    }
    pitO->TSub(1, 1, "12");
    ASSERT_TRUE(FormularzZestawienie::MaDane(*pitO));
    stojaki.Otworz("PIT36L", 0);
    DialogiTestu().Wyczysc();
    DialogiTestu().Odpowiedz(true);
    EXPECT_EQ(OdlaczFormularz().init(), true);
    ASSERT_EQ(DialogiTestu().Pokazane().size(), 1u);
    EXPECT_EQ(DialogiTestu().Pokazane()[0].tekst, "Czy jesteś pewien, że chcesz odłączyć PIT-36L?\r\n\r\nRazem z nim zostaną odłączone: " +
                                                      pitO->PobierzNazweDeklaracjiPrzyjazna());
    // Detaching PIT-36L takes its PIT/O along, and the remaining PIT-37 is opened.
    EXPECT_EQ(z.ZnajdzFormularz(1, "PITO"), nullptr);
    EXPECT_EQ(stojaki.otwarte, std::vector<std::string>{"PIT37 0"});
}

// With no form on screen, init returns nullopt, shows no dialog and calls no service.
TEST(OdlaczFormularz, BezOtwartegoFormularzaNicNieRobi) {
    UslugiZestawu uslugi;
    Zestaw(1, [](FormularzZestawienie& z) { z.lPit37[1] = true; });
    oAktywnyFormularzDane = nullptr;
    DialogiTestu().Wyczysc();
    EXPECT_EQ(OdlaczFormularz().init(), std::nullopt);
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    EXPECT_TRUE(uslugi.wywolania.empty());
}

// Runs the filing-way wizard four times on one set: joint to separate, back to joint, joint again
// with no change and no warning step, then joint under another basis, which keeps nSklada 2 and
// sets option 2.
TEST(KreatorDodajUsunMalzonka, SposobRozliczania2Na4Na2) {
    StojakiFormularzy stojaki;
    UslugiZestawu uslugi;
    ZarejestrujKreatorySkladu();
    FormularzZestawienie& z = Zestaw(2, [](FormularzZestawienie& z) { z.lPit37[1] = z.lPit38[2] = true; });
    // w2 and w4 are the choice texts passed to wypelnij; choosing w4 gives nSklada 3 in the first
    // run.
    const std::string w2 = KreatorDodajUsunMalzonka::typSposobuRozliczania(2), w4 = KreatorDodajUsunMalzonka::typSposobuRozliczania(4);
    struct P {
        std::string wybor;
        std::vector<std::string> kroki;
        std::vector<std::string> linie;
        int nSklada;
        int nOpcja;
    };
    // Option 1 is set before the runs, so only the last run changes it.
    z.nOpcjaWspolnegoRozliczania = 1;
    const std::vector<P> przebiegi = {
        {w4, {"WyborSposobu", "Ostrzezenie", "Koniec"}, {"Zmieniono sposób rozliczania na:", "    " + w4}, 3, 1},
        {w2, {"WyborSposobu", "Ostrzezenie", "Koniec"}, {"Zmieniono sposób rozliczania na:", "    " + w2}, 2, 1},
        {w2, {"WyborSposobu", "Koniec"}, {"Nie dokonano zmian."}, 2, 1},
        {KreatorDodajUsunMalzonka::typSposobuRozliczania(3), {"WyborSposobu", "Ostrzezenie", "Koniec"},
         {"Zmieniono sposób rozliczania na:", "    Małżeństwo wspólnie (zgodnie z art. 6a. ust. 1 ustawy)"}, 2, 2},
    };
    for (const auto& p : przebiegi) {
        SCOPED_TRACE(p.wybor);
        // PIT-37 is reopened each run because a change closes the open form.
        stojaki.Otworz("PIT37", 0);
        uslugi.wywolania.clear();
        std::vector<std::string> kroki, linie;
        testy::PoprowadzKreator([&](Kreator& k) {
            kroki.push_back(k.krokPokazany());
            EXPECT_TRUE(k.wypelnij(Wartosc(p.wybor)));
            // Next is pressed until Koniec or until the wizard is gone, logging each step, so a
            // run without change records only two steps.
            while (k.istnieje() && k.krokPokazany() != "Koniec") {
                EXPECT_TRUE(k.nacisnijDalej());
                kroki.push_back(k.krokPokazany());
            }
            linie = k.oKrok->linie();
            EXPECT_FALSE(k.aPrzycisk(1).isEnabled());
            EXPECT_TRUE(k.nacisnijZakoncz());
        });
        // Calling the service runs the wizard, driven by the script above.
        Usluga(NazwyUslug::KreatorDodajUsunMalzonka);
        EXPECT_EQ(kroki, p.kroki);
        EXPECT_EQ(linie, p.linie);
        EXPECT_EQ(z.nSklada, p.nSklada);
        EXPECT_EQ(z.nOpcjaWspolnegoRozliczania, p.nOpcja);
        // A change shows two summary lines, while "Nie dokonano zmian." alone means nothing
        // changed.
        const bool lZmiana = p.linie.size() == 2;
        // A change closes the open form, rebuilds the tree and opens the main return.
        EXPECT_EQ(JestFormularz, !lZmiana);
        const std::vector<std::string> uslugiZmiany = {NazwyUslug::SerializatorStworzMenu,
                                                       NazwyUslug::SerializatorOtworzFormularze};
        // Only a change calls the serializer, the menu first and then the open-forms service.
        EXPECT_EQ(uslugi.wywolania, lZmiana ? uslugiZmiany : std::vector<std::string>{});
        // The spouse's forms stay in the set whatever the way.
        EXPECT_NE(z.ZnajdzFormularz(2, "PIT38"), nullptr);
    }
}
