#include "sections/Miesiace.h"

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "platform/shared/Funkcje.h"
#include "sections/Konwencje.h"

#include <memory>

namespace {
// Both ends are inclusive.
bool WZakresie(int n, int nOd, int nDo) { return nOd <= n && n <= nDo; }

// ---- the frame with twelve months ----
constexpr double kMiesiacX = 520, kMiesiacSzer = 235;

// The label cell runs from 165 to 520, and six cells of 235 reach 1930; the row is 30 high.
void NaglowkiMiesiecy(Formularz& f, double& nY, const char* const (&naglowki)[6]) {
    f.Prost({165, nY - 30}, {kMiesiacX, nY});
    f.Tekst({165, nY - 30}, kMiesiacX - 165, 36, "Miesiące", false, true);
    for (int k = 0; k < 6; ++k) {
        const double x = kMiesiacX + kMiesiacSzer * k;
        f.Prost({x, nY - 30}, {x + kMiesiacSzer, nY});
        f.Tekst({x, nY - 30}, kMiesiacSzer, 36, naglowki[k], false, true);
    }
    nY -= 30;
}

void KwotyMiesiecy(Formularz& f, double& nY, int& nPoz, const std::string& cPodpis, double H, bool lPelneZlote) {
    f.Prost({165, nY - H}, {kMiesiacX, nY});
    f.Tekst({175, nY - 30}, 319, 36, cPodpis);
    if (lPelneZlote) {
        // These two lines stand where they stand whatever the row height.
        f.Tekst({175, nY - 55}, 319, 36, "(po zaokrągleniu do pełnych");
        f.Tekst({175, nY - 80}, 319, 36, "złotych)");
    }
    for (int k = 0; k < 6; ++k) {
        const double x = kMiesiacX + kMiesiacSzer * k;
        f.Prost({x, nY - H}, {x + kMiesiacSzer, nY});
        // Each cell is captioned with its own position number, six numbers per amount row.
        f.FPole({x, nY - H}, {kMiesiacSzer, H}, sekcje::Numer(nPoz));
        ++nPoz;
    }
    nY -= H;
}

void PolaMiesiecy(Formularz& f, double& nY, int& nPole, bool lEdytowalne, double H, bool lGrosze) {
    // Each amount row's fields begin 30 lower, past the month-header band above it.
    nY -= 30;
    for (int k = 0; k < 6; ++k) {
        const double x = kMiesiacX + kMiesiacSzer * k;
        // The text rectangle stays 75 below the row's top, while the active one grows with H. H 80
        // gives {x + 10, nY - 75} {215, 50}; H 120 gives {x + 10, nY - 115} {215, 90}.
        sekcje::WstawPole(f, nPole,
                          std::make_unique<CPole>(Punkt{x + 20, nY - 75}, Rozmiar{195, 50}, Punkt{x + 10, nY - H + 5},
                                                  Rozmiar{215, H - 30}, "", lGrosze ? PoleKwota : PoleCalkowita, -1.0,
                                                  false, lEdytowalne, 0));
    }
    nY -= H;
}

// ---- the table of advances ----
constexpr double kKolumnaX = 495, kKolumnaSzer = 205;
// Seven headings per half; the first half's seventh entry is never read, since that half has six
// columns.
const char* const kNaglowkiZaliczek[2][7] = {
    {"I", "II", "III / I kwartał", "IV", "V", "VI / II kwartał", nullptr},
    {"VII", "VIII", "IX / III kwartał", "X", "XI", "XII / IV kwartał", "Razem"},
};
const std::vector<std::vector<const char*>> kPodpisyZaliczek = {
    {"Należna zaliczka"},
    {"Należny podatek,", "o którym mowa", "w art. 30g ustawy"},
    {"Zapłacony podatek,", "o którym mowa", "w art. 30g ustawy"},
    {"Zapłacona zaliczka"},
};
int KolumnyPolowy(int nPolowa) { return nPolowa == 0 ? 6 : 7; }
} // namespace

void FORMULARZWYSWIETLRAMKEZMIESIACAMI(Formularz& f, double& nY, int& nPoz, const std::string& cPodpis,
                                       std::optional<bool> lKwartaly, std::optional<double> nWysokosc,
                                       std::optional<bool> lPelneZlote, std::optional<int> nOd, std::optional<int> nDo) {
    const bool lKw = lKwartaly.value_or(false);
    const double H = nWysokosc.value_or(80);
    const bool lZl = lPelneZlote.value_or(true);
    const int od = nOd.value_or(1), doW = nDo.value_or(4);
    static const char* const kPierwsze[6] = {"I", "II", "III", "IV", "V", "VI"};
    static const char* const kPierwszeKw[6] = {"I", "II", "III / I kwartał", "IV", "V", "VI / II kwartał"};
    static const char* const kDrugie[6] = {"VII", "VIII", "IX", "X", "XI", "XII"};
    static const char* const kDrugieKw[6] = {"VII", "VIII", "IX / III kwartał", "X", "XI", "XII / IV kwartał"};
    // Rows are numbered 1 for the first header, 2 for the first amounts, 3 for the second header
    // and 4 for the second amounts. nOd 3 with nDo 4 draws only the second half and adds 6 to
    // nPoz.
    if (WZakresie(1, od, doW)) NaglowkiMiesiecy(f, nY, lKw ? kPierwszeKw : kPierwsze);
    if (WZakresie(2, od, doW)) KwotyMiesiecy(f, nY, nPoz, cPodpis, H, lZl);
    if (WZakresie(3, od, doW)) NaglowkiMiesiecy(f, nY, lKw ? kDrugieKw : kDrugie);
    if (WZakresie(4, od, doW)) KwotyMiesiecy(f, nY, nPoz, cPodpis, H, lZl);
}

void FORMULARZDODAJPOLARAMKIZMIESIACAMI(Formularz& f, double& nY, int& nPole, std::optional<bool> lEdytowalne,
                                        std::optional<double> nWysokosc, std::optional<bool> lGrosze,
                                        std::optional<int> nOd, std::optional<int> nDo) {
    const int od = nOd.value_or(1), doW = nDo.value_or(4);
    // Only amount rows 2 and 4 get fields, six each.
    for (int nWiersz : {2, 4})
        if (WZakresie(nWiersz, od, doW))
            PolaMiesiecy(f, nY, nPole, lEdytowalne.value_or(true), nWysokosc.value_or(80), lGrosze.value_or(true));
}

// nY is taken by value, so the caller's position does not move.
void FORMULARZWYSWIETLPRZ(Formularz& f, double nY) { f.Tekst({1365, nY - 125}, 555, 125, StrTrim(nY), true); }

void NALEZNEZALICZKIRYSUJ(Formularz& f, int& nPoz, double& nY, std::optional<int> nOd, std::optional<int> nDo) {
    const int od = nOd.value_or(1), doW = nDo.value_or(8);
    int nWiersz = 1;
    // A top rule is drawn at nY itself, and nY is not lowered for it.
    f.Linia({165, nY}, {1930, nY});
    for (int h = 0; h < 2; ++h) {
        const int nKolumn = KolumnyPolowy(h);
        // A half's header shows only when that half's first caption row is in range: row 1 for the
        // first half, row 5 for the second.
        if (WZakresie(nWiersz, od, doW)) {
            f.Prost({165, nY - 30}, {kKolumnaX, nY});
            f.Tekst({165, nY - 30}, kKolumnaX - 165, 36, "Miesiące", false, true);
            for (int j = 0; j < nKolumn; ++j) {
                const double x = kKolumnaX + kKolumnaSzer * j;
                f.Prost({x, nY - 30}, {x + kKolumnaSzer, nY});
                f.Tekst({x, nY - 30}, kKolumnaSzer, 36, kNaglowkiZaliczek[h][j], false, true);
            }
            nY -= 30;
        }
        for (const auto& podpis : kPodpisyZaliczek) {
            if (WZakresie(nWiersz, od, doW)) {
                f.Prost({165, nY - 80}, {kKolumnaX, nY});
                // Caption lines are 25 apart: 30, 55 and 80 below the row's top for a three-line
                // caption.
                for (size_t t = 0; t < podpis.size(); ++t) f.Tekst({180, nY - 30 - 25.0 * t}, 320, 36, podpis[t]);
                for (int j = 0; j < nKolumn; ++j) {
                    // A full table numbers 4 × 6 + 4 × 7 = 52 positions.
                    f.FPole({kKolumnaX + kKolumnaSzer * j, nY - 80}, {kKolumnaSzer, 80}, sekcje::Numer(nPoz));
                    ++nPoz;
                }
                nY -= 80;
            }
            // Rows are counted even when skipped, so each row keeps its number whatever the range.
            ++nWiersz;
        }
    }
}

void NALEZNEZALICZKIPOLA(Formularz& f, int& nPole, double& nY, std::optional<bool> lEdytowalne, std::optional<int> nOd,
                         std::optional<int> nDo) {
    const int od = nOd.value_or(1), doW = nDo.value_or(8);
    const bool lEdyt = lEdytowalne.value_or(true);
    int nWiersz = 1;
    for (int h = 0; h < 2; ++h) {
        // Uses the same header test as the painter: nWiersz is 1 or 5 here.
        if (WZakresie(nWiersz, od, doW)) nY -= 30;
        for (size_t r = 0; r < kPodpisyZaliczek.size(); ++r) {
            if (WZakresie(nWiersz, od, doW)) {
                for (int j = 0; j < KolumnyPolowy(h); ++j) {
                    // The "Razem" column is the form's own total: never typed into.
                    const bool lRazem = j == 6;
                    // Uses x + 20 and width 205 - 40 for text, and x + 10 and width 205 - 20 for
                    // the active rectangle, the same insets PoleWRamce applies.
                    sekcje::WstawPole(f, nPole,
                                      std::make_unique<CPole>(Punkt{515 + kKolumnaSzer * j, nY - 75}, Rozmiar{165, 50},
                                                              Punkt{505 + kKolumnaSzer * j, nY - 75}, Rozmiar{185, 50},
                                                              "", PoleCalkowita, -1.0, false, lEdyt && !lRazem, 0));
                }
                nY -= 80;
            }
            ++nWiersz;
        }
    }
}
