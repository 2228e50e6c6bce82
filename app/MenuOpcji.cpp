/*
 * Builds and shows the options menu as a list of PozycjaMenuOpcji, each with a title, a check
 * mark, an enabled flag and an action. The state of the open set comes from named services through
 * Stan. The expert and extra-totals checks show only when a set exists, and the set-changing items
 * are enabled only for an initialised set. OknoOpcje turns the list into pop-up items, shows them
 * at the button and runs the chosen item's action if that item is enabled.
 */
#include "app/MenuOpcji.h"

#include "app/globalne/Uslugi.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/gui/MenuPodreczne.h"
#include "platform/shared/Dialogi.h"

namespace {
bool Stan(const char* nazwa) { return UslugaJesliJest(nazwa).Logiczna(); }


PozycjaMenuOpcji Pozycja(std::string tytul, std::function<void()> akcja) {
    PozycjaMenuOpcji p;
    p.tytul = std::move(tytul);
    p.akcja = std::move(akcja);
    return p;
}

PozycjaMenuOpcji Separator() {
    PozycjaMenuOpcji p;
    p.separator = true;
    return p;
}
} // namespace

// Does nothing without a set, and uses the stronger question when a return was filed. The order
// matters: the edited field ends, the page tabs go, the forms are cleared, and then the current
// form opens again.
void WyczyscFormularzeZPytaniem() {
    if (!Stan(NazwyUslug::ZestawIstnieje)) return;
    const bool zlozony = Stan(NazwyUslug::ZestawJestNumerReferencyjny);
    if (!PYTANIE(zlozony ? PytanieWyczyscFormularzeZlozone : PytanieWyczyscFormularze)) return;
    // A BladWykonania from any step is written to diagnostics and shown to the user; the steps
    // already done stay done.
    try {
        UslugaJesliJest(NazwyUslug::ZakonczenieFormularza);
        if (Stan(NazwyUslug::ZakladkiIstnieja)) UslugaJesliJest(NazwyUslug::ZakladkiUsunWszystkie);
        Usluga(NazwyUslug::ZestawWyczyscFormularze);
        Usluga(NazwyUslug::UruchomFormularzAktualny);
    } catch (const BladWykonania& e) {
        Diagnostyka().raportujBlad(e);
        NIEPOWODZENIE(e.what());
    }
}

std::vector<PozycjaMenuOpcji> ZbudujMenuOpcji() {
    const bool jestZestaw = Stan(NazwyUslug::ZestawIstnieje);
    // A set that exists but is still initialising counts as not ready.
    const bool gotowy = jestZestaw && Stan(NazwyUslug::ZestawZainicjalizowany);
    std::vector<PozycjaMenuOpcji> m;
    // Toggles the global; the check mark shows its value at the time the menu is built.
    m.push_back(Pozycja("Pokazuj informacje o ograniczeniach", [] { POKAZUJ_INFORMACJE = !POKAZUJ_INFORMACJE; }));
    m.back().zaznaczona = POKAZUJ_INFORMACJE;
    m.push_back(Separator());
    m.push_back(Pozycja("Tryb eksperta", [] { UslugaPolecenia(NazwyUslug::SerializatorPrzelaczTrybEksperta); }));
    m.back().zaznaczona = jestZestaw && Stan(NazwyUslug::ZestawTrybEksperta);
    m.push_back(Pozycja("Dodatkowe sumatory", [] { UslugaPolecenia(NazwyUslug::SerializatorPrzelaczDodatkoweSumatory); }));
    m.back().zaznaczona = jestZestaw && Stan(NazwyUslug::ZestawDodatkoweSumatory);
    m.push_back(Separator());
    m.push_back(Pozycja("Wyczyść formularze", WyczyscFormularzeZPytaniem));
    m.back().wlaczona = gotowy;
    m.push_back(Pozycja("Kopiuj dane adresowe podatnika do małżonka",
                        [] { UslugaPolecenia(NazwyUslug::SerializatorKopiujDaneAdresowe); }));
    m.back().wlaczona = gotowy;
    m.push_back(Separator());
    m.push_back(Pozycja("Zmiana typu rozliczenia (dodaj/usuń małżonka)",
                        [] { UslugaPolecenia(NazwyUslug::KreatorDodajUsunMalzonka); }));
    return m;
}

void OknoOpcje(UchwytOkna* przycisk) {
    std::vector<PozycjaMenuOpcji> m = ZbudujMenuOpcji();
    std::vector<PozycjaMenuPodrecznego> pozycje;
    for (const auto& p : m) pozycje.push_back({p.tytul, p.separator, p.zaznaczona, p.wlaczona});
    // The result is 1-based, so 1 runs m[0] and toggles the info flag. Separators have no action,
    // and 0 or any out-of-range number runs nothing.
    int nr = PokazMenuPodreczne(pozycje, przycisk, 0, 0);
    if (nr >= 1 && nr <= static_cast<int>(m.size()) && m[nr - 1].akcja && m[nr - 1].wlaczona) m[nr - 1].akcja();
}
