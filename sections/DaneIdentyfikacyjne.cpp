/*
 * Draws and fills the identification and address rows of a personal-data section from two row
 * tables, so a frame and its field always share x and width. Drawing lowers y by 80 before each
 * row and numbers the frames through nPoz. Placing fields drops 75, inserts each row and steps 80,
 * then adds the 75 back, so both end 80 per row lower. PIT-37 gets the wide layout for every row,
 * PIT/O only for the short identification row, and every other form gets the narrow one.
 */
#include "sections/DaneIdentyfikacyjne.h"

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "sections/Konwencje.h"

#include <vector>

namespace {
struct Ramka {
    const char* cPodpis;
    double x, szer; // wide layout; the narrow one moves the first frame of a row 70 to the right
    int nTyp;
    int nDl;
};
using Wiersz = std::vector<Ramka>;

const Wiersz kIdentyfikacja = {
    {". Nazwisko", 165, 670, PoleTekst, 40},
    {". Pierwsze imię", 835, 600, PoleTekst, 40},
    {". Data urodzenia (dzień-miesiąc-rok)", 1435, 495, PoleData, 100},
};
const std::vector<Wiersz> kAdres = {
    {{". Kraj", 165, 520, PoleTekst, 50}, {". Województwo", 685, 625, PoleTekst, 50}, {". Powiat", 1310, 620, PoleTekst, 50}},
    {{". Gmina", 165, 535, PoleTekst, 50},
     {". Ulica", 700, 830, PoleTekst, 50},
     {". Nr domu", 1530, 200, PoleTekst, 50},
     {". Nr lokalu", 1730, 200, PoleTekst, 50}},
    {{". Miejscowość", 165, 1185, PoleTekst, 50}, {". Kod pocztowy", 1350, 580, PoleTekst, 7}},
};
constexpr double kWezszy = 70;

// The frame's x and width in the layout.
std::pair<double, double> Miejsce(const Wiersz& w, size_t i, bool lSzeroki) {
    const Ramka& r = w[i];
    // The narrow layout keeps the right edge: Nazwisko at 165, 670 wide, becomes 235, 600 wide,
    // and still ends at 835.
    if (i == 0 && !lSzeroki) return {r.x + kWezszy, r.szer - kWezszy};
    return {r.x, r.szer};
}

// Frames of one row with their lower edge at nY.
void RysujWiersz(Formularz& f, const Wiersz& w, double nY, int& nPoz, bool lSzeroki) {
    for (size_t i = 0; i < w.size(); ++i) {
        const auto [x, szer] = Miejsce(w, i, lSzeroki);
        sekcje::RamkaNumerowana(f, x, nY, szer, 80, nPoz, w[i].cPodpis);
    }
}

// Fields of one row with their rectangles' lower edge at nY.
void PolaWiersza(Formularz& f, const Wiersz& w, double nY, int& nPole, bool lSzeroki, bool lEdytowalne) {
    for (size_t i = 0; i < w.size(); ++i) {
        const auto [x, szer] = Miejsce(w, i, lSzeroki);
        sekcje::WstawPole(f, nPole, sekcje::PoleWRamce(x, szer, nY, w[i].nTyp, w[i].nDl, lEdytowalne));
    }
}

// The identification row's fields: 75 down to the fields, then the row's 80 in all.
void PolaIdentyfikacji(Formularz& f, double& nY, int& nPole, bool lSzeroki, std::optional<bool> lEdytowalne) {
    nY -= 75;
    PolaWiersza(f, kIdentyfikacja, nY, nPole, lSzeroki, lEdytowalne.value_or(true));
    // The net change is 80, the same as the drawing's single step.
    nY -= 80;
    nY += 75;
}

// A missing form name compares as an empty text, so it matches neither name.
bool Jest(const std::optional<std::string>& cFormularz, const char* cNazwa) { return cFormularz.value_or("") == cNazwa; }
} // namespace

// Draws only the identification row.
void FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(Formularz& f, double& nY, int& nPoz,
                                                const std::optional<std::string>& cFormularz) {
    nY -= 80;
    RysujWiersz(f, kIdentyfikacja, nY, nPoz, Jest(cFormularz, "PIT/O"));
}

void FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(Formularz& f, double& nY, int& nPole,
                                                     const std::optional<std::string>& cFormularz,
                                                     std::optional<bool> lEdytowalne) {
    PolaIdentyfikacji(f, nY, nPole, Jest(cFormularz, "PIT/O"), lEdytowalne);
}

// Draws the identification row, then the three address rows; with PIT-37 both use the wide layout.
void FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(Formularz& f, double& nY, int& nPoz, const std::optional<std::string>& cFormularz) {
    nY -= 80;
    RysujWiersz(f, kIdentyfikacja, nY, nPoz, Jest(cFormularz, "PIT-37"));
    FORMULARZWYSWIETLDANEADRESOWE(f, nY, nPoz, cFormularz);
}

void FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(Formularz& f, double& nY, int& nPole,
                                               const std::optional<std::string>& cFormularz,
                                               std::optional<bool> lEdytowalne) {
    PolaIdentyfikacji(f, nY, nPole, Jest(cFormularz, "PIT-37"), lEdytowalne);
    FORMULARZDODAJPOLADANYCHADRESOWYCH(f, nY, nPole, cFormularz, lEdytowalne);
}

void FORMULARZWYSWIETLDANEADRESOWE(Formularz& f, double& nY, int& nPoz, const std::optional<std::string>& cFormularz) {
    const bool lSzeroki = Jest(cFormularz, "PIT-37");
    for (const Wiersz& w : kAdres) {
        nY -= 80;
        RysujWiersz(f, w, nY, nPoz, lSzeroki);
    }
}

// From y 1000, the three rows' fields go at 925, 845 and 765, and y ends at 760, as after the
// drawing's three steps of 80.
void FORMULARZDODAJPOLADANYCHADRESOWYCH(Formularz& f, double& nY, int& nPole, const std::optional<std::string>& cFormularz,
                                        std::optional<bool> lEdytowalne) {
    const bool lSzeroki = Jest(cFormularz, "PIT-37");
    nY -= 75;
    for (const Wiersz& w : kAdres) {
        PolaWiersza(f, w, nY, nPole, lSzeroki, lEdytowalne.value_or(true));
        nY -= 80;
    }
    nY += 75;
}
