/*
 * Builds and runs the NIP/PESEL identifier box. The painter draws an 80-high frame and advances
 * the position number. The field builder adds three consecutive fields: the choice, then the NIP
 * and PESEL fields on one rectangle. A box whose choice is field n therefore has its identifiers
 * at n+1 and n+2, which puts a second box's choice at field 4. After data is loaded or changed,
 * the fill function reads the choice and sets the unchosen identifier to kind -2; the change
 * function also redraws the newly live one.
 */
#include "sections/NipPesel.h"

#include "forms/data/FormularzDane.h"
#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "platform/runtime/Liczby.h"
#include "sections/Konwencje.h"
#include "set/FormularzZestawienie.h"

#include <memory>

namespace {
const UlozenieNipPesel kUlozenieDomyslne{};
// The attachment layouts split the span into two touching frames: 165+883 ends at 1048, where the
// second frame starts, and that one runs to 1930 (the default frame ends at 1265).
const UlozenieNipPesel kUlozenieZal1{165, 883};
const UlozenieNipPesel kUlozenieZal2{1048, 882};
// An abbreviated strike-out note for the narrower attachment frames.
const char* const kUwagaZal = "niepotrz.skreślić";

CPole* Pole(Formularz& f, int n) { return f.PoleNr(n); }
} // namespace

void FORMULARZWYSWIETLNIPPESEL(Formularz& f, double& nY, int& nPoz, std::optional<UlozenieNipPesel> ulozenie) {
    const UlozenieNipPesel u = ulozenie.value_or(kUlozenieDomyslne);
    nY -= 80;
    // A bare frame: the numbered label belongs to the choice field.
    f.FPole({u.x, nY}, {u.szer, 80}, "");
    ++nPoz;
}

void FORMULARZDODAJPOLADANYCHNIPPESEL(Formularz& f, double& nY, int& nPole, std::optional<bool> lEdytowalne, int nNumer,
                                      const std::string& cCzyj, std::optional<UlozenieNipPesel> ulozenie,
                                      std::optional<std::string> cUwaga, std::optional<std::string> cEtykieta) {
    const bool lEdyt = lEdytowalne.value_or(true);
    const UlozenieNipPesel u = ulozenie.value_or(kUlozenieDomyslne);
    const std::string uwaga = cUwaga.value_or("niepotrzebne skreślić");
    const double x = u.x, w = u.szer;

    // The choice field sits 40 above the lowered position. Insertion order matters because the
    // fill and change functions look for the NIP and PESEL at the next two field numbers.
    nY -= 75;
    auto wybor = std::make_unique<CPole>(Punkt{x + 10, nY + 40}, Rozmiar{w - 40, 36}, Punkt{x + 5, nY + 50},
                                         Rozmiar{w - 20, 19}, "", PoleSkreslenie, std::nullopt, false, lEdyt, 0);
    std::string cKoniec = " ";
    if (!uwaga.empty()) cKoniec.append("(").append(uwaga).append(") ");
    cKoniec += cCzyj;
    // The label is kept as five pieces; number 2 for the spouse gives "2. ", "Identyfikator
    // podatkowy NIP", " / ", "numer PESEL", " (niepotrzebne skreślić) małżonka".
    wybor->aNiepotrzebneSkreslic = std::vector<std::string>{std::to_string(nNumer) + ". ",
                                                            cEtykieta.value_or("Identyfikator podatkowy NIP"), " / ",
                                                            "numer PESEL", cKoniec};
    sekcje::WstawPole(f, nPole, std::move(wybor));
    // NIP (length 13) and PESEL (length 11) get the same rectangle at the lowered position; only
    // one of them stays live after filling.
    for (const auto& [typ, dl] : {std::pair{PoleNip, 13}, std::pair{PolePesel, 11}})
        sekcje::WstawPole(f, nPole,
                          std::make_unique<CPole>(Punkt{x + 20, nY}, Rozmiar{w - 40, 50}, Punkt{x + 10, nY},
                                                  Rozmiar{w - 20, 45}, "", typ, dl, true, lEdyt, 0));
    // The call changes nY by 75 + 80 − 75 = 80, the painter's frame height, so painter and field
    // builder keep the same vertical track.
    nY -= 80;
    nY += 75;
}

void UZUPELNIJFORMULARZNIPPESEL(Formularz& f, int n) {
    CPole* wybor = Pole(f, n);
    CPole* nip = Pole(f, n + 1);
    CPole* pesel = Pole(f, n + 2);
    // Nothing changes when any of the three field numbers has no field.
    if (!wybor || !nip || !pesel) return;
    // Any nonzero value means PESEL. The content is rewritten to a single "0" or "1", so later
    // reads see only those two values.
    const bool lPesel = VAL(wybor->tresc) != 0;
    wybor->tresc.assign(1, lPesel ? '1' : '0');
    nip->typ = lPesel ? -2 : PoleNip;
    pesel->typ = lPesel ? PolePesel : -2;
}

void ZMIANAFORMULARZNIPPESEL(Formularz& f, int n, int nZmienione) {
    UZUPELNIJFORMULARZNIPPESEL(f, n);
    // Redraws only when the choice itself changed: "0" redraws field n+1 (NIP), anything else
    // field n+2 (PESEL).
    if (nZmienione != n) return;
    const CPole* wybor = Pole(f, n);
    if (!wybor) return;
    f.PrzerysujPole(VAL(wybor->tresc) == 0 ? n + 1 : n + 2);
}

void FORMULARZWYSWIETLNIPPESEL_1(Formularz& f, double& nY, int& nPoz) { FORMULARZWYSWIETLNIPPESEL(f, nY, nPoz); }

void FORMULARZDODAJPOLADANYCHNIPPESEL_1(Formularz& f, double& nY, int& nPole) {
    FORMULARZDODAJPOLADANYCHNIPPESEL(f, nY, nPole, true, 1, "podatnika");
}

void ZMIANAFORMULARZNIPPESEL_1(Formularz& f, int nZmienione) { ZMIANAFORMULARZNIPPESEL(f, 1, nZmienione); }
void UZUPELNIJFORMULARZNIPPESEL_1(Formularz& f) { UZUPELNIJFORMULARZNIPPESEL(f, 1); }

void FORMULARZWYSWIETLNIPPESEL_2(Formularz& f, double& nY, int& nPoz) {
    FORMULARZWYSWIETLNIPPESEL(f, nY, nPoz);
    FORMULARZWYSWIETLNIPPESEL(f, nY, nPoz);
}

void FORMULARZDODAJPOLADANYCHNIPPESEL_2(Formularz& f, double& nY, int& nPole, std::optional<bool> lMalzonekEdytowalny,
                                        std::optional<std::string> cEtykieta) {
    // The taxpayer's box is always editable and takes the optional label; whether the spouse's box
    // is editable is up to the caller.
    FORMULARZDODAJPOLADANYCHNIPPESEL(f, nY, nPole, true, 1, "podatnika", {}, {}, cEtykieta);
    FORMULARZDODAJPOLADANYCHNIPPESEL(f, nY, nPole, lMalzonekEdytowalny, 2, "małżonka");
}

void ZMIANAFORMULARZNIPPESEL_2(Formularz& f, int nZmienione) {
    ZMIANAFORMULARZNIPPESEL(f, 1, nZmienione);
    // The second box starts three fields after the first, so its choice is field 4.
    ZMIANAFORMULARZNIPPESEL(f, 4, nZmienione);
}

void UZUPELNIJFORMULARZNIPPESEL_2(Formularz& f) {
    UZUPELNIJFORMULARZNIPPESEL(f, 1);
    UZUPELNIJFORMULARZNIPPESEL(f, 4);
}

void FORMULARZWYSWIETLNIPPESEL_2_ZAL(Formularz& f, double& nY, int& nPoz) {
    // Side by side: the first box works on a copy of the vertical position.
    double nYKopia = nY;
    FORMULARZWYSWIETLNIPPESEL(f, nYKopia, nPoz, kUlozenieZal1);
    FORMULARZWYSWIETLNIPPESEL(f, nY, nPoz, kUlozenieZal2);
}

void FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(Formularz& f, double& nY, int& nPole, std::optional<bool> lMalzonekEdytowalny) {
    // As in the painter, the taxpayer's fields use a copy, so both sets start at the same height
    // and only the spouse's call moves nY.
    double nYKopia = nY;
    FORMULARZDODAJPOLADANYCHNIPPESEL(f, nYKopia, nPole, true, 1, "podatnika", kUlozenieZal1, kUwagaZal);
    FORMULARZDODAJPOLADANYCHNIPPESEL(f, nY, nPole, lMalzonekEdytowalny, 2, "małżonka", kUlozenieZal2, kUwagaZal);
}

void FORMULARZWYSWIETLNIPPESEL_2PODMIOTY(Formularz& f, double& nY, int& nPoz) { FORMULARZWYSWIETLNIPPESEL_2(f, nY, nPoz); }

void FORMULARZDODAJPOLADANYCHNIPPESEL_2PODMIOTY(Formularz& f, double& nY, int& nPole, std::optional<bool> lDrugiEdytowalny) {
    FORMULARZDODAJPOLADANYCHNIPPESEL(f, nY, nPole, true, 1, "podmiotu 1");
    FORMULARZDODAJPOLADANYCHNIPPESEL(f, nY, nPole, lDrugiEdytowalny, 2, "podmiotu 2");
}

// Same field numbers as the stacked pair, so change and fill reuse _2.
void ZMIANAFORMULARZNIPPESEL_2PODMIOTY(Formularz& f, int nZmienione) { ZMIANAFORMULARZNIPPESEL_2(f, nZmienione); }
void UZUPELNIJFORMULARZNIPPESEL_2PODMIOTY(Formularz& f) { UZUPELNIJFORMULARZNIPPESEL_2(f); }

std::string NIPLUBPESEL(const FormularzDane& fd, int nKto) {
    const auto* zestaw = dynamic_cast<const FormularzZestawienie*>(fd.Zestawienie());
    // Only persons 1 and 2 of a form backed by a set; anything else gives an empty string.
    if (!zestaw || nKto < 1 || nKto > 2) return "";
    const WierszDanychOsobowych& dane = zestaw->aDaneOsobowe[nKto];
    // Column 14 holds the choice: zero gives column 1, otherwise column 13.
    return VAL(dane[14]) == 0 ? dane[1] : dane[13];
}
