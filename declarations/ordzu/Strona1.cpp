// The one page of ORD-ZU (variant 3): its builder, its painting and its change handler.

#include "declarations/ordzu/OrdZu.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "sections/Konwencje.h"
#include "sections/NipPesel.h"

#include <memory>

namespace {

// One value box of the subjects' section. Boxes with lDrugiPodmiot belong to subject 2 and are
// editable only when the page is built with lDwa.
struct PoleStronyOrdZu {
    double x, y, szer; // the value box; the background box is 10 to the left and 20 wider
    int nTyp;
    bool lDrugiPodmiot;
};

// Fields 7 to 14: the subjects' names, dates of birth and REGON.
constexpr PoleStronyOrdZu PolaPodmiotow[] = {
    {255, 2135, 810, PoleTekst, false}, {1105, 2135, 805, PoleTekst, false},
    {255, 2055, 810, PoleData, false},  {1105, 2055, 805, PoleTekst, false},
    {255, 1925, 810, PoleTekst, true},  {1105, 1925, 805, PoleTekst, true},
    {255, 1845, 810, PoleData, true},   {1105, 1845, 805, PoleTekst, true},
};

// Every box is 50 high, with its background drawn 10 further left and 20 wider. For example, x 255
// and width 810 give a background at 245 that is 830 wide.
std::unique_ptr<CPole> PoleOrdZu(double x, double y, double szer, int nTyp, bool lEdytowalne) {
    return std::make_unique<CPole>(Punkt{x, y}, Rozmiar{szer, 50}, Punkt{x - 10, y}, Rozmiar{szer + 20, 50}, "", nTyp,
                                   200.0, false, lEdytowalne, 0);
}

// Draws four caption boxes in two columns and two rows 80 apart: i 0 at (235, y), i 1 at (1085,
// y), i 2 at (235, y-80), i 3 at (1085, y-80). Captions are numbered from nPierwsza, so subject 1
// gets 5 to 8 and subject 2 gets 9 to 12.
void PodpisyPodmiotu(Formularz& oF, double y, int nPierwsza) {
    static const char* const Tytuly[] = {"Nazwa pełna */ Nazwisko **", "Nazwa skrócona */ Pierwsze imię **",
                                         "Data urodzenia **", "REGON *"};
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 == 0 ? 235 : 1085;
        const double szer = i % 2 == 0 ? 850 : 845;
        oF.FPole({x, y - 80 * (i / 2)}, {szer, 80}, std::to_string(nPierwsza + i) + ". " + Tytuly[i]);
    }
}

} // namespace

// Paints only the static background, meaning frames, captions and texts. The values are the fields
// that ZrobOrdZU creates.
void RysujOrdZU(Formularz& oF) {
    REZERE(oF);
    oF.Prost({165, 2655}, {1930, 2735});
    oF.ProstR({1265, 2575}, {1930, 2735}, FormSzary);
    oF.Linia({1790, 2575}, {1790, 2735});
    double nY = 2735;
    int nPoz = 1;
    FORMULARZWYSWIETLNIPPESEL_2PODMIOTY(oF, nY, nPoz);
    oF.Tekst({1275, 2705}, 0, 36, "3. Nr dokumentu");
    oF.Tekst({1800, 2705}, 0, 36, "4. Status");
    oF.Tekst({175, 2510}, 0, 70, "ORD-ZU");
    oF.Tekst({475, 2460}, 0, 60, "UZASADNIENIE PRZYCZYN KOREKTY DEKLARACJI");
    oF.Prost({165, 2350}, {1930, 2420});
    oF.Prost({165, 300}, {1930, 2350});
    // Reset to the top of the main frame, so the separator's place does not depend on what the
    // header helper did with nY.
    nY = 2350;
    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, nY);
    oF.Tekst({175, 2285}, 1745, 56, "A. DANE IDENTYFIKACYJNE");
    oF.Tekst({250, 2260}, 1650, 30,
             "* - dotyczy podatników/płatników niebędących osobami fizycznymi     ** - dotyczy "
             "podatników/płatników będących osobami fizycznymi");
    oF.Linia({165, 2260}, {1930, 2260});
    oF.Tekst({175, 2205}, 1745, 55, "A.1. DANE IDENTYFIKACYJNE PODMIOTU 1");
    PodpisyPodmiotu(oF, 2130, 5);
    oF.Linia({165, 2050}, {1930, 2050});
    oF.Tekst({175, 1995}, 1745, 55, "A.2. DANE IDENTYFIKACYJNE PODMIOTU 2");
    PodpisyPodmiotu(oF, 1920, 9);
    // The bottom of subject 2's captions: 1920 minus the second row's 80 gives 1840.
    nY = 1840;
    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, nY);
    oF.Tekst({175, 1775}, 1745, 56, "B. UZASADNIENIE PRZYCZYN ZŁOŻENIA KOREKTY");
    // Caption 13 covers the area where the nine text lines sit, from y 300 to 1775.
    oF.FPole({235, 300}, {1695, 1475}, "13. Treść uzasadnienia");
    // The form's own page-number box.
    oF.Prost({1580, 230}, {1930, 268});
    oF.Tekst({1650, 225}, 90, 50, "ORD-ZU", true);
    oF.Tekst({1750, 230}, 0, 30, "(3)");
    oF.Linia({1820, 230}, {1820, 270});
    oF.Tekst({1850, 225}, 0, 50, "1/1");
}

std::unique_ptr<Formularz> ZrobOrdZU(FKGrupaZakladek* oGrupa, KanwaStrony* oZakladka, bool lDwa) {
    auto s = std::make_unique<Formularz>(OrdZu::LiczbaPol, 2100, 2950, 800, 1123, oGrupa, oZakladka, "rys");
    Formularz& f = *s;
    double nY = 2735;
    int nPole = 1;
    FORMULARZDODAJPOLADANYCHNIPPESEL_2PODMIOTY(f, nY, nPole, lDwa);
    for (const PoleStronyOrdZu& p : PolaPodmiotow)
        sekcje::WstawPole(f, nPole, PoleOrdZu(p.x, p.y, p.szer, p.nTyp, !p.lDrugiPodmiot || lDwa));
    for (int k = 1; k <= OrdZu::LiczbaLinii; ++k) {
        // Line k sits at 1700 - 50(k-1): k 1 is at 1700 and k 9 at 1300. The lines are 50 high, so
        // they touch.
        auto linia = PoleOrdZu(255, 1700 - 50 * (k - 1), 1655, PoleTekst, true);
        // The nine lines are one text: a paste spreads over them, 100 characters a line.
        linia->UstalPoleGlowne(OrdZu::PierwszePoleLinii);
        sekcje::WstawPole(f, nPole, std::move(linia));
    }
    f.Tlo = RysujOrdZU;
    // The page's handler drops the canvas and calls without forcing (lWymus false).
    f.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaOrdZU(nStrona, nPole, Z); };
    return s;
}

// Returns while page 1 is not built. NIP/PESEL handling runs before the data change, and fields
// are redrawn only when ZmianaWFormularzu returns true.
void ZmianaOrdZU(int nr, int nPole, FKGrupaZakladek*, bool lWymus) {
    if (!F.Zawiera(1) || !F[1]) return;
    ZMIANAFORMULARZNIPPESEL_2PODMIOTY(*F[1], nPole);
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nr, nPole, lWymus)) return;
    F[1]->PrzerysujPola(lWymus, nPole);
}
