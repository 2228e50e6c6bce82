/*
 * Runs a modal wizard that fills the active FormularzZestawienie. init installs the set, a fresh
 * one unless an existing one is to be configured. Each question step stores its answer under a
 * step ID, and zaawansowanyWyborFormularzy reads those answers back through dozor into the set
 * before it shows the PomocnikKreatoraZestawienia tree. koniec checks the chosen returns and
 * either creates the forms through stworzFormularze, which closes the window and then calls the
 * set-file services, or shows a refusal page. The registered services run the window and report
 * through lStworzonoFormularze whether forms were made.
 */
#include "wizards/composition/OknoNowegoZestawu.h"

#include "app/globalne/Uslugi.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/core/Diagnostyka.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"
#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include <chrono>
#include <ctime>

namespace {
const char* const Tytul = "Nowe zestawienie deklaracji";
// Without the set-file commands the open set cannot be saved first: the user decides.
const char* const PytanieOZamknieciu = "Bieżące zestawienie zostanie zamknięte bez zapisywania.\n"
                                       "Czy chcesz utworzyć nowe zestawienie?";

// What the window asks of the set file after the forms were made; a step whose service is not
// there yet is left out with a line in the trace.
void PoUtworzeniu(const char* nazwa, const Tablica& argumenty = {}) {
    if (UslugaDostepna(nazwa)) Usluga(nazwa, argumenty);
    else Diagnostyka().trace(std::string("Nowe zestawienie: brak usługi ") + nazwa);
}
} // namespace

// Reads the clock in the local time zone through localtime_r; the pattern gives 19 characters, so
// the 32-byte buffer holds the stamp with its terminator.
std::string StempelCzasuZestawu() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm czas{};
    localtime_r(&t, &czas);
    char bufor[32];
    std::strftime(bufor, sizeof bufor, "%Y.%m.%d %H:%M:%S", &czas);
    return bufor;
}

OknoNowegoZestawu::OknoNowegoZestawu() = default;
// The window goes while the tree it holds is still there.
OknoNowegoZestawu::~OknoNowegoZestawu() { destroy(); }

FormularzZestawienie* OknoNowegoZestawu::Zestaw() const { return AktywneZestawienie(); }

OknoNowegoZestawu& OknoNowegoZestawu::init(bool lSkonfiguruj, bool lOtworz) {
    lSkonfigurujIstniejaceZestawienie = lSkonfiguruj;
    lOtworzFormularze = lOtworz;
    // Each run starts with this false, so a caller reading it after init sees only what this run
    // created.
    lStworzonoFormularze = false;
    if (JestFormularz) {
        ZakonczenieFormularza();
        if (ZFormularz) ZFormularz->usunWszystkie();
    }
    Kreator::init(Tytul, {545, 500}, nullptr, Tytul, true);
    // A set to configure that is not there is made anew rather than configured from nothing.
    if (!lSkonfigurujIstniejaceZestawienie || !Zestaw()) {
        // Replacing the active set means an unconfigured run never sees forms of the set open
        // before; the step defaults below are applied only when configuring.
        lSkonfigurujIstniejaceZestawienie = false;
        UstawAktywneZestawienie(std::make_unique<FormularzZestawienie>());
    }
    zaawansowanyWyborFormularzyZPytaniami();
    // Runs the window's event loop until it is closed, so init returns only after the user has
    // finished or left the wizard.
    EVENTLOOPEX(*this);
    return *this;
}

void OknoNowegoZestawu::zaawansowanyWyborFormularzyZPytaniami() { malzenstwo(); }

void OknoNowegoZestawu::malzenstwo() {
    // The step ID is the key under which zaawansowanyWyborFormularzy reads the answer with dozor,
    // so it must be spelt the same in both places; ustawObecny gives the wizard a way to rebuild
    // this step.
    oKrok->ustawID("PojedycznejOsoby");
    oKrok->ustawObecny([this] { malzenstwo(); });
    oKrok->dodajLinie("Czy zeznanie roczne będzie przeznaczone dla małżeństwa (które złoży je wspólnie bądź indywidualnie)");
    oKrok->dodajLinie("czy dla jednej osoby?");
    // Yes means one person: an existing set defaults to yes when nSklada is 1, and the next step
    // branches on the same answer.
    oKrok->dodajTakNie("Zeznanie &pojedynczej osoby", "Zeznanie &małżeństwa", 'P', 'M');
    if (lSkonfigurujIstniejaceZestawienie) oKrok->ustawDomyslnaOdpowiedz(Zestaw()->nSklada == 1);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc& x) {
        if (x.Logiczna()) samotnieDziecko();
        else wspolnie();
    });
}

void OknoNowegoZestawu::samotnieDziecko() {
    oKrok->ustawID("SamotnieDziecko");
    oKrok->ustawObecny([this] { samotnieDziecko(); });
    oKrok->dodajLinie("Czy samotnie wychowujesz dzieci i masz zamiar rozliczać się w sposób przewidziany dla osób");
    oKrok->dodajLinie("samotnie wychowujących dzieci?");
    oKrok->dodajLinie("Jeżeli nie masz miejsca zamieszkania na terytorium Rzeczpospolitej Polskiej, zwróć uwagę na");
    oKrok->dodajLinie("art. 6 ust. 4a ustawy.");
    oKrok->dodajTakNie();
    // ustawNie preselects no; when configuring, the set's own flag is given as the default after
    // it.
    oKrok->ustawNie();
    if (lSkonfigurujIstniejaceZestawienie) oKrok->ustawDomyslnaOdpowiedz(Zestaw()->lWychowujeSamotnieDzieci);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { zaawansowanyWyborFormularzy(); });
}

void OknoNowegoZestawu::wspolnie() {
    oKrok->ustawID("Wspolnie");
    oKrok->ustawObecny([this] { wspolnie(); });
    oKrok->dodajLinie("Czy rozliczacie się wspólnie z małżonkiem, czy indywidualnie?");
    oKrok->dodajTakNie("&Wspólnie", "&Indywidualnie", 'W', 'I');
    // Yes stands for a joint return, matching nSklada 2 of an existing set; only that answer leads
    // on to the question of its legal basis.
    if (lSkonfigurujIstniejaceZestawienie) oKrok->ustawDomyslnaOdpowiedz(Zestaw()->nSklada == 2);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc& x) {
        if (x.Logiczna()) wspolnieJak();
        else zaawansowanyWyborFormularzy();
    });
}

void OknoNowegoZestawu::wspolnieJak() {
    oKrok->ustawID("WspolnieJak");
    oKrok->ustawObecny([this] { wspolnieJak(); });
    for (const char* linia : {
             "Czy rozliczacie się wspólnie z małżonkiem zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2",
             " ustawy czy też w sposób przewidziany dla wdów i wdowców.",
             "",
             "Jeśli istnieje wspólność majątkowa i pozostawaliście w związku małżeńskim przez cały rok",
             "podatkowy, rozliczacie się zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy.",
             "",
             "Jeśli jednak zaistniała jedna z poniższych sytuacji:",
             "  1) związek małżeński został zawarty przed rozpoczęciem roku podatkowego, ale małżonek zmarł",
             "      w trakcie roku podatkowego",
             "  2) pozostawaliście w związku małżeńskim przez cały rok podatkowy, ale małżonek zmarł po",
             "      upływie roku podatkowego przed złożeniem zeznania podatkowego",
             "To należy wybrać sposób rozliczania zgodny z wnioskiem, o którym mowa w art. 6a ust. 1 ustawy.",
             "",
             "W każdej z powyższych opcji, jeżeli co najmniej jeden małżonków zamieszkuje lub zamieszkiwał",
             "   w innym niż Polska państwie członkowskim Unii Europejskiej lub Europejskiego Obszaru",
             "   Gospodarczego albo w Szwajcarii, prosimy o zwrócenie uwagi na art. 6 ust. 3a Ustawy.",
             "",
         })
        oKrok->dodajLinie(linia);
    oKrok->dodajTakNie("zgodnie z wnioskiem, o którym mowa w art. &6 ust. 2 ustawy", "w sposób przewidziany dla wdów i wdowców",
                       '6', 'A');
    // Yes is the art. 6 ust. 2 basis, stored as nOpcjaWspolnegoRozliczania 1; any other answer is
    // read back as 2.
    if (lSkonfigurujIstniejaceZestawienie) oKrok->ustawDomyslnaOdpowiedz(Zestaw()->nOpcjaWspolnegoRozliczania == 1);
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { zaawansowanyWyborFormularzy(); });
}

void OknoNowegoZestawu::zaawansowanyWyborFormularzy() {
    FormularzZestawienie& z = *Zestaw();
    oKrok->ustawID("zaawansowanyWyborFormularzy");
    oKrok->ustawObecny([this] { zaawansowanyWyborFormularzy(); });
    oKrok->dodajLinie("Wybierz formularze");

    // The answers so far go into the set each time this step is built.
    const Wartosc pojedyncza = oKrok->dozor("PojedycznejOsoby");
    // When the first question was never answered, the set keeps its filing variables as they are.
    if (pojedyncza.JestLogiczna()) {
        if (!pojedyncza.Logiczna()) {
            // Raising children alone is a way of filing of one person only.
            z.lWychowujeSamotnieDzieci = false;
            const Wartosc razem = oKrok->dozor("Wspolnie");
            if (razem.JestLogiczna()) {
                if (razem.Logiczna()) {
                    z.nSklada = 2;
                    const Wartosc jak = oKrok->dozor("WspolnieJak");
                    // An unanswered basis counts as the widows' option: joint yes with WspolnieJak
                    // not logical gives nSklada 2 and option 2.
                    z.nOpcjaWspolnegoRozliczania = jak.JestLogiczna() && jak.Logiczna() ? 1 : 2;
                } else {
                    z.nSklada = 3;
                }
            }
        } else {
            z.nSklada = 1;
            const Wartosc samotnie = oKrok->dozor("SamotnieDziecko");
            z.lWychowujeSamotnieDzieci = samotnie.JestLogiczna() && samotnie.Logiczna();
        }
    }

    // The tree is placed against the window's current height: at a height of 500 it starts 30
    // points from the top.
    const int h = currentSize().wysokosc;
    drzewo_ = std::make_shared<PomocnikKreatoraZestawienia>(&z, drawingArea(), nullptr, PunktOkna{10, h - 470},
                                                            RozmiarOkna{520, 353}, nullptr, true);
    drzewo_->create();
    drzewo_->Uaktualnij();
    drzewo_->Show();
    oKrok->dodajElement(drzewo_);
    oKrok->dodajPole(drzewo_);
    // Destroying the step drops the tree, which holds a plain pointer to the set.
    oKrok->bZniszcz = [this] { drzewo_.reset(); };
    oKrok->utworz();
    oKrok->ustawDalej([this](const Wartosc&) { koniec(); });
    SETAPPFOCUS(*drzewo_);
}

bool OknoNowegoZestawu::BrakZeznania(const FormularzZestawienie& z) {
    auto maZeznanie = [&z](int n) {
        return z.lPit28[n] || z.lPit36[n] || z.lPit36L[n] || z.lPit37[n] || z.lPit38[n] || z.lPit39[n] || z.lDsf1[n];
    };
    // Index 1 is the taxpayer and 2 the spouse in each ParaOsob flag; a set kind other than 1 to 3
    // is never refused here.
    switch (z.nSklada) {
    case 1: return !maZeznanie(1);
    // Spouses: a set is refused only when neither of them files anything. In a joint set the
    // spouse's PIT-36 and PIT-37 are the joint return of the taxpayer and are not made.
    case 2: return !maZeznanie(1) && !(z.lPit28[2] || z.lPit36L[2] || z.lPit38[2] || z.lPit39[2] || z.lDsf1[2]);
    case 3: return !maZeznanie(1) && !maZeznanie(2);
    default: return false;
    }
}

void OknoNowegoZestawu::koniec() {
    FormularzZestawienie& z = *Zestaw();
    // Impossible forms are dropped first, so the check below counts only returns that can be made;
    // a couple never keeps the single-parent flag.
    z.UsunNiemozliweFormularze();
    if (z.nSklada != 1) z.lWychowujeSamotnieDzieci = false;
    // With at least one return the forms are created at once and the last page is not shown.
    if (!BrakZeznania(z)) {
        stworzFormularze();
        return;
    }
    oKrok->ustawID("Koniec");
    oKrok->ustawObecny([this] { koniec(); });
    oKrok->ustawKoniec();
    oKrok->dodajLinie("Przykro mi, ale niestety nie wybrano żadnego formularza na podstawie którego można by stworzyć");
    oKrok->dodajLinie("zestawienie rozliczenia rocznego.");
    oKrok->dodajLinie("Może powinieneś cofnąć się o krok, za pomocą przycisku Wstecz i wybrać formularz?");
    oKrok->utworz();
    // Leaving the last page closes the window without creating anything, so lStworzonoFormularze
    // stays false.
    oKrok->ustawDalej([this](const Wartosc&) { destroy(); });
}

void OknoNowegoZestawu::stworzFormularze() {
    Zestaw()->StworzFormularze();
    lStworzonoFormularze = true;
    // The window is closed before the set-file services run; the rename passes an empty name, and
    // the creation stamp is the local time of this call.
    destroy();
    PoUtworzeniu(NazwyUslug::SerializatorStworzMenu);
    PoUtworzeniu(NazwyUslug::SerializatorZmienNazwe, {Wartosc("")});
    if (lOtworzFormularze) PoUtworzeniu(NazwyUslug::SerializatorOtworzFormularze);
    PoUtworzeniu(NazwyUslug::SerializatorDataUtworzenia, {Wartosc(StempelCzasuZestawu())});
}

void ZarejestrujOknoNowegoZestawu() {
    RejestrujUsluge(NazwyUslug::OknoNowegoZestawu, [](const Tablica& a) {
        OknoNowegoZestawu okno;
        // The first argument asks to configure the active set; the second turns off opening the
        // forms only when it is a logical false, so with no second argument the forms open.
        okno.init(a.size() > 0 && a[0].Logiczna(), a.size() < 2 || !a[1].JestLogiczna() || a[1].Logiczna());
        return Wartosc(okno.lStworzonoFormularze);
    });
    // Until the set-file commands are there: the open set is closed as the set file would close
    // it when it can, and a new one composed.
    if (!UslugaDostepna(NazwyUslug::SerializatorNowy))
        RejestrujUsluge(NazwyUslug::SerializatorNowy, [](const Tablica&) {
            FormularzZestawienie* z = AktywneZestawienie();
            // When the set file can close the set, its answer decides; otherwise only an
            // initialised set needs the user's consent to be dropped, and a missing or
            // uninitialised one goes straight to the window.
            if (z && UslugaDostepna(NazwyUslug::SerializatorZamknij)) {
                if (!Usluga(NazwyUslug::SerializatorZamknij).Logiczna()) return Wartosc(false);
            } else if (z && z->Zainicjalizowany() && !PYTANIE(PytanieOZamknieciu)) {
                return Wartosc(false);
            }
            OknoNowegoZestawu okno;
            okno.init();
            return Wartosc(okno.lStworzonoFormularze);
        });
}
