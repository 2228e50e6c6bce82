// Page 1: its builder, its painting and its change handler.

#include "tests/wzor1/Wzor1.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"

#include <memory>

namespace {
// The frame given after the position and size is 5 units larger on each side: position {700,2090}
// and size {900,50} give a frame at {695,2085} of {910,60}.
std::unique_ptr<CPole> Pole(Punkt pos, Rozmiar size, int typ, std::optional<double> dl, bool edytowalne = true) {
    return std::make_unique<CPole>(pos, size, Punkt{pos.x - 5, pos.y - 5}, Rozmiar{size.szer + 10, size.wys + 10},
                                   "", typ, dl, false, edytowalne, 0);
}

void Tlo(Formularz& f) {
    f.Prost({165, 200}, {1930, 2740});
    f.Tekst({200, 2600}, 0, 50, "WZÓR-1");
    f.Tekst({200, 2100}, 0, 36, "1. Imię");
    f.Tekst({200, 1900}, 0, 36, "2. Przychód");
    f.Tekst({200, 1700}, 0, 36, "3. Koszty");
    f.Tekst({200, 1500}, 0, 36, "4. Dochód");
}

// Redraws field nPole of page nStrona only when an active form exists and reports that the change
// took effect.
void Zmiana(int nStrona, int nPole, FKGrupaZakladek*, KanwaStrony*) {
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole)) return;
    F[static_cast<size_t>(nStrona)]->PrzerysujPola(false, nPole);
}
} // namespace

void ZrobWZOR1_1() {
    auto s = std::make_unique<Formularz>(4, 2100, 2950, 800, 1123, ZFormularz, ZFormularz->zakladka(1), "rys");
    s->Tlo = Tlo;
    s->Zmiana = Zmiana;
    s->Pole[1] = Pole({700, 2090}, {900, 50}, PoleTekst, 40);
    s->Pole[2] = Pole({700, 1890}, {500, 50}, PoleKwota, -1.0);
    s->Pole[3] = Pole({700, 1690}, {500, 50}, PoleKwota, -1.0);
    // Field 4 gets edytowalne false; the test shows its value filled by computation from fields 2
    // and 3.
    s->Pole[4] = Pole({700, 1490}, {500, 50}, PoleKwota, -1.0, false);
    // The page is moved into F at index 1, which Zmiana and the test use.
    F[1] = std::move(s);
}
