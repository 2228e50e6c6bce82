/*
 * Guides the entry of one person's PIT-11 and PIT-40A/11A forms and sums them into a PIT-36 or
 * PIT-37 of the set. init lists the persons who may be chosen. DlaKogo picks one of them directly
 * or asks, LiczbaFormularzy asks for the count and DaneFormularzy shows the grid. Each step
 * registers its ID and a callback that rebuilds it, and later steps read earlier values back
 * through oKrok->dozor with that ID and a field key. Koniec calls Zapisz, which hands the grid's
 * rows to ZapiszWiersze; it sums the cells into a 17 by 7 table, merges and redirects the sums by
 * PozycjeDlaFormularza's tables, writes them with wpisz and recomputes the return.
 */
#include "wizards/filling/KreatorPit11.h"

#include "forms/data/FormularzDane.h"
#include "set/FormularzZestawienie.h"
#include "wizards/filling/PrzegladarkaPit11.h"

#include <algorithm>
#include <memory>

namespace {
// Key of the count field within its step; DaneFormularzy reads the count back under it, together
// with the count step's ID.
const char* const KluczLiczby = "Liczba formularzy";
// Key of the grid within the data step; Zapisz reads the edited rows back under it.
const char* const KluczPrzegladarki = "Przeglądarka formularzy";

// A table of nRows by nCols cells of x.
template <typename T> std::vector<std::vector<T>> Tabela(size_t nWierszy, size_t nKolumn, T x) {
    return std::vector<std::vector<T>>(nWierszy, std::vector<T>(nKolumn, x));
}

// A sum stays nil until a numeric cell reaches it, so a cell no form supplied is never written:
// nil plus 100 gives 100, while a non-number leaves the sum as it was.
void Dodaj(std::optional<double>& s, const Wartosc& x) {
    if (!x.JestLiczba()) return;
    s = s.value_or(0.0) + x.Liczba();
}

// Indexes count from 1, as the Wartosc subscript does elsewhere here; callers shape the data first
// with UzupelnijDanePit11 or UzupelnijDanePit40A11A.
const Wartosc& Komorka(const Wartosc& aDane, int n, int k, int w) {
    return aDane[static_cast<size_t>(n)][static_cast<size_t>(k)][static_cast<size_t>(w)];
}
} // namespace

bool KreatorPit11::init() {
    FormularzZestawienie* z = ZestawDoZapisu();
    if (!z) return false;
    aDlaKogo_.clear();
    // Only with nSklada 3 is the spouse (list 2) checked for a return of their own; otherwise list
    // 1 alone is looked at.
    const int nOstatnia = z->nSklada == 3 ? 2 : 1;
    for (int p = 1; p <= nOstatnia; ++p)
        if (z->lPit37[p] || z->lPit36[p]) aDlaKogo_.push_back(p);
    // Spouses filing jointly: both can be chosen, their forms go into the one joint return.
    if (z->nSklada == 2 && !aDlaKogo_.empty()) aDlaKogo_.push_back(aDlaKogo_.front());
    Kreator::init("Wprowadzanie danych na podstawie PIT-11, PIT-40A/11A", {545, 450}, nullptr, "PIT-11, PIT-40A/11A",
                  true);
    Start();
    EVENTLOOP(*this);
    return true;
}

void KreatorPit11::Start() { DlaKogo(); }

// Nobody with a return gives NieMaJak; one person skips the choice page and goes straight to that
// person's count.
void KreatorPit11::DlaKogo() {
    if (aDlaKogo_.empty()) {
        NieMaJak();
        return;
    }
    if (aDlaKogo_.size() == 1) {
        if (aDlaKogo_.front() == 1) LiczbaFormularzyPodatnika();
        else LiczbaFormularzyMalzonka();
        return;
    }
    oKrok->ustawID("DlaKogo");
    oKrok->ustawObecny([this] { DlaKogo(); });
    oKrok->dodajLinie("Dla kogo chcesz uzupełnić formularze PIT-11, PIT-40A/11A?");
    oKrok->dodajTakNie("&Podatnika", "&Małżonka", 'P', 'M');
    oKrok->utworz();
    // Yes is the taxpayer (list 1), No the spouse (list 2).
    oKrok->ustawDalej([this](const Wartosc& lTak) {
        if (lTak.Logiczna()) LiczbaFormularzyPodatnika();
        else LiczbaFormularzyMalzonka();
    });
}

void KreatorPit11::NieMaJak() {
    oKrok->ustawID("NieMaJak");
    oKrok->ustawObecny([this] { NieMaJak(); });
    oKrok->ustawKoniec();
    oKrok->dodajLinie("Nie jest potrzebne wypełnianie PIT-11, PIT-40A/11A dla bieżącego zestawienia formularzy.");
    oKrok->utworz();
    // With button 1 disabled, the step's continuation only destroys the window.
    aPrzycisk(1).disable();
    oKrok->ustawDalej([this](const Wartosc&) { destroy(); });
}

// Each person's steps are bound here: the list number, the word for the prompt, the step ID and
// the callback that rebuilds the step.
void KreatorPit11::LiczbaFormularzyPodatnika() {
    LiczbaFormularzy(1, "podatnika", "LiczbaFormularzyPodatnika", [this] { LiczbaFormularzyPodatnika(); },
                     [this] { DaneFormularzyPodatnika(); });
}

void KreatorPit11::LiczbaFormularzyMalzonka() {
    LiczbaFormularzy(2, "małżonka", "LiczbaFormularzyMalzonka", [this] { LiczbaFormularzyMalzonka(); },
                     [this] { DaneFormularzyMalzonka(); });
}

// The data step gets the count step's ID so it can read the count, and Koniec gets the data step's
// ID so Zapisz can read the grid.
void KreatorPit11::DaneFormularzyPodatnika() {
    DaneFormularzy(1, "podatnika", "DaneFormularzyPodatnika", "LiczbaFormularzyPodatnika",
                   [this] { DaneFormularzyPodatnika(); }, [this] { Koniec(1, "DaneFormularzyPodatnika"); });
}

void KreatorPit11::DaneFormularzyMalzonka() {
    DaneFormularzy(2, "małżonka", "DaneFormularzyMalzonka", "LiczbaFormularzyMalzonka",
                   [this] { DaneFormularzyMalzonka(); }, [this] { Koniec(2, "DaneFormularzyMalzonka"); });
}

void KreatorPit11::LiczbaFormularzy(int nKto, const std::string& cKogo, const std::string& cIdKroku,
                                    std::function<void()> bObecny, std::function<void()> bDalej) {
    FormularzZestawienie* z = ZestawDoZapisu();
    // The number of rows stored for the person; 0 without a set.
    const int n = z ? static_cast<int>(z->aPit11[nKto].size()) : 0;
    oKrok->ustawID(cIdKroku);
    oKrok->ustawObecny(std::move(bObecny));
    oKrok->dodajLinie("Proszę podać liczbę formularzy PIT-11, PIT-40A/11A dla " + cKogo + ":");
    const int h = drawingArea().currentSize().wysokosc;
    auto oLiczba = std::make_shared<POLEOBROTOWE>(drawingArea(), PunktOkna{350, h - 110}, RozmiarOkna{150, 20});
    oLiczba->create();
    // At least one form, never fewer than those stored; the field starts at that bound.
    oLiczba->ustaw(std::max(1, n), 99);
    oKrok->dodajElement(oLiczba);
    oKrok->dodajDoPol(KluczLiczby, oLiczba);
    oKrok->utworz();
    // The continuation is moved into the lambda; the step's value passed to it is not used.
    oKrok->ustawDalej([b = std::move(bDalej)](const Wartosc&) { b(); });
    SETAPPFOCUS(*oLiczba);
}

void KreatorPit11::DaneFormularzy(int nKto, const std::string& cKogo, const std::string& cIdKroku,
                                  const std::string& cIdKrokuLiczby, std::function<void()> bObecny,
                                  std::function<void()> bDalej) {
    FormularzZestawienie* z = ZestawDoZapisu();
    oKrok->ustawID(cIdKroku);
    oKrok->ustawObecny(std::move(bObecny));
    oKrok->dodajLinie("Wypełnij wszystkie formularze " + cKogo + ":");
    show();
    auto oPrzegladarka = std::make_shared<PrzegladarkaPit11>(drawingArea(), PunktOkna{10, 60}, RozmiarOkna{530, 300});
    oPrzegladarka->create();
    // The count typed at the previous step sets the grid's length, which may then differ from the
    // stored list's length.
    oPrzegladarka->ustawIlosc(static_cast<int>(oKrok->dozor(cIdKrokuLiczby, KluczLiczby).Liczba()));
    // A deep copy: the windows edit the copy's arrays, the set keeps its own until the end.
    Tablica aKopia;
    if (z)
        for (const Tablica& w : z->aPit11[nKto]) aKopia.push_back(Wartosc(w).Kopia());
    oPrzegladarka->UstawDana(aKopia);
    oKrok->dodajElement(oPrzegladarka);
    oKrok->dodajDoPol(KluczPrzegladarki, oPrzegladarka);
    oKrok->utworz();
    oKrok->ustawDalej([b = std::move(bDalej)](const Wartosc&) { b(); });
    SETAPPFOCUS(*oPrzegladarka);
}

// Zapisz runs while the step is built, before its text is chosen; success disables button 1, a
// failure keeps it enabled.
void KreatorPit11::Koniec(int nKto, const std::string& cIdKroku) {
    oKrok->ustawID("Koniec");
    oKrok->ustawObecny([this, nKto, cIdKroku] { Koniec(nKto, cIdKroku); });
    oKrok->ustawKoniec();
    const bool lOk = Zapisz(nKto, cIdKroku);
    oKrok->dodajLinie(lOk ? "Pomyślnie wpisano dane do zestawienia formularzy."
                          : "Nie udało się wprowadzić danych do zestawienia formularzy.");
    oKrok->utworz();
    if (lOk) aPrzycisk(1).disable();
    oKrok->ustawDalej([this](const Wartosc&) { destroy(); });
}

// False, with nothing changed, when there is no set, no step or ZapiszWiersze refuses; only
// success refreshes the form.
bool KreatorPit11::Zapisz(int nKto, const std::string& cIdKroku) {
    FormularzZestawienie* z = ZestawDoZapisu();
    if (!z || !oKrok) return false;
    if (!ZapiszWiersze(*z, nKto, oKrok->dozor(cIdKroku, KluczPrzegladarki))) return false;
    OdswiezFormularz();
    return true;
}

// Rows are the 17 rows of the sums table, numbered from 1. Columns 1, 2, 5, 6 and 7 get positions,
// columns 3 and 4 stay 0, and 0 means no position of its own. A name other than PIT36 or PIT37
// leaves every position 0, with no shift and no merges.
KreatorPit11::TablicePozycji KreatorPit11::PozycjeDlaFormularza(const std::string& cFormularz) {
    TablicePozycji t;
    t.aPozycjeSum = Tabela<int>(17, 7, 0);
    t.aPozycjeSkladek = Tabela<int>(2, 1, 0);
    t.aPozycjeZwolnionych = Tabela<int>(4, 1, 0);
    // Row of the sums -> positions of revenue, costs, advance, second revenue, second costs.
    struct Wiersz {
        int nWiersz, p1, p2, p5, p6, p7;
    };
    auto wpisz = [&t](const std::vector<Wiersz>& w) {
        for (const auto& r : w) {
            // E.g. PIT36 row 1 gives the cells 77, 78, 0, 0, 81, 82, 83.
            auto& a = t.aPozycjeSum[static_cast<size_t>(r.nWiersz - 1)];
            a[0] = r.p1;
            a[1] = r.p2;
            a[4] = r.p5;
            a[5] = r.p6;
            a[6] = r.p7;
        }
    };
    if (cFormularz == "PIT36") {
        wpisz({{1, 77, 78, 81, 82, 83},
               {4, 124, 0, 128, 0, 0},
               {5, 98, 99, 102, 103, 104},
               {9, 105, 106, 109, 110, 111},
               {10, 129, 0, 128, 0, 0},
               {12, 130, 0, 128, 0, 0},
               {15, 124, 125, 128, 0, 0},
               {16, 84, 0, 86, 0, 0},
               {17, 124, 0, 128, 0, 0}});
        // Only the first contribution row has a position; the second stays 0 and wpisz skips it.
        t.aPozycjeSkladek[0][0] = 200;
        t.aPozycjeZwolnionych = {{67}, {69}, {71}, {73}};
        // The spouse's positions in a joint return lie this far on: PIT36 position 77 becomes 135.
        t.nPrzesuniecie = 58;
        // Merges run in this order, so row 8 goes into 7 before 7 goes into 6.
        t.aScalenia = {{2, 1}, {3, 1}, {8, 7}, {7, 6}, {6, 5}, {11, 10}, {14, 13}, {13, 12}};
    } else if (cFormularz == "PIT37") {
        wpisz({{1, 52, 53, 56, 57, 58},
               {4, 76, 0, 80, 0, 0},
               {5, 62, 63, 66, 67, 68},
               {9, 69, 70, 73, 74, 75},
               {10, 81, 0, 80, 0, 0},
               {12, 82, 0, 80, 0, 0},
               {15, 76, 77, 80, 0, 0},
               {16, 59, 0, 61, 0, 0},
               {17, 76, 0, 80, 0, 0}});
        t.aPozycjeSkladek[0][0] = 122;
        t.aPozycjeZwolnionych = {{42}, {44}, {46}, {48}};
        t.nPrzesuniecie = 35;
        t.aScalenia = {{2, 1}, {3, 1}, {8, 7}, {7, 6}, {6, 5}, {11, 10}, {13, 12}, {14, 12}};
    }
    return t;
}

bool KreatorPit11::ZapiszWiersze(FormularzZestawienie& z, int nKto, const Wartosc& aWierszePrzegladarki) {
    if (!aWierszePrzegladarki.JestTablica() || (nKto != 1 && nKto != 2)) return false;
    // Separate returns (nSklada 3) each own their return; otherwise both persons' forms go into
    // list 1's return.
    const int nWlasciciel = z.nSklada == 3 ? nKto : 1;
    FormularzDane* oFD = nullptr;
    // A PIT-36 is taken before a PIT-37 when the owner has both.
    if (z.lPit36[nWlasciciel]) oFD = z.ZnajdzFormularz(nWlasciciel, std::string("PIT36"));
    else if (z.lPit37[nWlasciciel]) oFD = z.ZnajdzFormularz(nWlasciciel, std::string("PIT37"));
    if (!oFD) return false;

    std::vector<Tablica> aLista;
    Sumy aSumy = Tabela<std::optional<double>>(17, 7, std::nullopt);
    // The contributions' row of the summing sheet belongs to the transfer: always written. The
    // exempt revenue is written only when a PIT-11 supplied it.
    Sumy aSkladki = Tabela<std::optional<double>>(2, 1, 0.0);
    Sumy aZwolnione = Tabela<std::optional<double>>(4, 1, std::nullopt);
    // Each row is given its shape before its elements 1 to 4 are kept for the list.
    for (Wartosc wiersz : aWierszePrzegladarki.Elementy()) {
        UzupelnijWierszPit11(wiersz);
        aLista.push_back(Tablica{wiersz[1], wiersz[2], wiersz[3], wiersz[4]});
        Tablica& e = wiersz.Elementy();
        // Element 2 gives the kind. The value 2 is handled as a PIT-40A/11A with its data in
        // element 4 (e[3]); any other value is handled as a PIT-11 with its data in element 3
        // (e[2]). A row with empty data is still kept in the list but adds nothing.
        if (wiersz[2].Liczba() == 2) {
            if (e[3].Elementy().empty()) continue;
            UzupelnijDanePit40A11A(e[3]);
            const Wartosc& d = e[3];
            // Its two rows k add cells 1 and 2 into sums rows 15 and 16, columns 1 and 5: k = 2, j
            // = 2 lands in aSumy[15][4].
            for (int k = 1; k <= 2; ++k) {
                for (int j = 1; j <= 2; ++j)
                    Dodaj(aSumy[static_cast<size_t>(15 + k - 1)][static_cast<size_t>((j - 1) * 4)], Komorka(d, 1, k, j));
                Dodaj(aSkladki[static_cast<size_t>(k - 1)][0], Komorka(d, 2, k, 1));
            }
        } else {
            if (e[2].Elementy().empty()) continue;
            UzupelnijDanePit11(e[2]);
            const Wartosc& d = e[2];
            // Only the cells the window has a field for: the rest were never the user's.
            for (int k = 1; k <= 15; ++k)
                for (int j = 1; j <= 7; ++j)
                    if (PoleZrodlaPit11(k, j))
                        Dodaj(aSumy[static_cast<size_t>(k - 1)][static_cast<size_t>(j - 1)], Komorka(d, 1, k, j));
            // Part 2 of each form holds the two contributions, part 3 the four exempt revenues.
            for (int k = 1; k <= 2; ++k) Dodaj(aSkladki[static_cast<size_t>(k - 1)][0], Komorka(d, 2, k, 1));
            for (int k = 1; k <= 4; ++k) Dodaj(aZwolnione[static_cast<size_t>(k - 1)][0], Komorka(d, 3, k, 1));
        }
    }
    // The list is replaced under nKto, not the owner, so in a joint return each spouse keeps their
    // own rows.
    z.aPit11[nKto] = std::move(aLista);

    TablicePozycji t = PozycjeDlaFormularza(oFD->cFormularz);
    // Applied in table order; zsumuj decides which cells move.
    for (const auto& [nZ, nDo] : t.aScalenia) zsumuj(aSumy, nZ, nDo);
    // The second pair goes into the first where the return has no position of its own for it.
    for (size_t i = 0; i < aSumy.size(); ++i)
        for (size_t j : {5u, 6u}) {
            auto& s = aSumy[i];
            // Column 6 goes into 1 and column 7 into 2 only when both cells hold values; a nil
            // first cell leaves the second pair where it is. E.g. PIT36 row 4 with 200 in column 1
            // and 100 in column 6 gives 300 in column 1.
            if (s[j] && s[j - 5] && t.aPozycjeSum[i][j] == 0) *s[j - 5] += *s[j];
        }
    // Whatever has no position of its own goes to the line of other sources.
    for (size_t i = 0; i < aSumy.size(); ++i) {
        if (i == 14) continue;
        for (size_t j = 0; j < 7; ++j)
            if (aSumy[i][j] && t.aPozycjeSum[i][j] == 0) aSumy[14][j] = aSumy[14][j].value_or(0.0) + *aSumy[i][j];
    }
    // A spouse in a joint return writes to shifted positions: PIT37 row 1 column 1 goes to 52 + 35
    // = 87 and the first contribution to 123; positions that are 0 stay 0.
    if (nKto == 2 && z.nSklada == 2) {
        offset(t.aPozycjeSum, t.nPrzesuniecie);
        offset(t.aPozycjeSkladek, 1);
        offset(t.aPozycjeZwolnionych, 1);
    }
    wpisz(*oFD, t.aPozycjeSum, aSumy);
    // Contributions go to sub-position 3 of their position.
    wpisz(*oFD, t.aPozycjeSkladek, aSkladki, 3);
    wpisz(*oFD, t.aPozycjeZwolnionych, aZwolnione);
    // The return is recomputed from the written positions.
    oFD->Oblicz();
    return true;
}

// Moves row nZ into row nDo (both counted from 1) cell by cell, only where both hold a value, and
// leaves 0 behind. E.g. row 8 = 100 and row 7 = 50 give 150 and 0. When row 7 is nil, row 8 keeps
// its 100 and later falls to row 15 if it has no position.
void KreatorPit11::zsumuj(Sumy& aTabela, int nZ, int nDo) {
    auto& z = aTabela[static_cast<size_t>(nZ - 1)];
    auto& d = aTabela[static_cast<size_t>(nDo - 1)];
    for (size_t c = 0; c < aTabela.front().size(); ++c)
        if (z[c] && d[c]) {
            *d[c] += *z[c];
            z[c] = 0.0;
        }
}

// Shifts every position in place; 0 stays 0, so an unpositioned cell stays unpositioned.
KreatorPit11::Pozycje& KreatorPit11::offset(Pozycje& aTabela, int nPrzesuniecie) {
    for (auto& w : aTabela)
        for (int& p : w)
            if (p > 0) p += nPrzesuniecie;
    return aTabela;
}

// Cells that share a position and sub-position are added up before any write, so each position is
// written once: PIT36 rows 4, 10, 12, 15 and 17 all take column 5 to 128. Writes follow the order
// in which positions were first met, and nSub above 0 uses PSub.
void KreatorPit11::wpisz(FormularzDane& oFD, const Pozycje& aWpisujDo, const Sumy& aWartosci, int nSub) {
    struct Zapis {
        int nPoz, nSub;
        double nSuma;
    };
    std::vector<Zapis> aZapisy;
    for (size_t i = 0; i < aWpisujDo.size(); ++i)
        for (size_t j = 0; j < aWpisujDo[i].size(); ++j) {
            const int nPoz = aWpisujDo[i][j];
            const std::optional<double>& x = aWartosci[i][j];
            if (!x || nPoz == 0) continue;
            auto it = std::find_if(aZapisy.begin(), aZapisy.end(), [&](const Zapis& p) { return p.nPoz == nPoz && p.nSub == nSub; });
            if (it == aZapisy.end()) it = aZapisy.insert(aZapisy.end(), Zapis{nPoz, nSub, 0.0});
            it->nSuma += *x;
        }
    for (const Zapis& p : aZapisy) {
        if (p.nSub > 0) oFD.PSub(p.nPoz, p.nSub, p.nSuma);
        else oFD.P(p.nPoz, p.nSuma);
    }
}
