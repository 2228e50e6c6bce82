// The summing sheets of PIT-37: their rows are values 2 to 11 of the positions they sum.

#include "returns/pit37/Pit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/ZestawienieDanych.h"
#include "forms/input/Sumator.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/shared/Funkcje.h"

#include <memory>

namespace {

// The first position and the number of columns of sheet n; false for a sheet that sums nothing.
bool KolumnySumatora(const FormularzDane& fd, int n, int& nPierwsza, int& nKolumn) {
    // Sheets 10 to 16 belong to the taxpayer and 20 to 26 to the spouse. The last digit picks the
    // group in Pit37's tables, and the spouse's sheets shift the first position by
    // PrzesuniecieMalzonka, so sheets 13 and 23 share a group; numbers ending in 7 to 9 fall
    // through.
    if (n >= 10 && n <= 29 && n % 10 < 7) {
        const int g = n % 10;
        nPierwsza = Pit37::PierwszaPozycjaSumatora[g] + (n >= 20 ? Pit37::PrzesuniecieMalzonka : 0);
        nKolumn = Pit37::KolumnySumatora[g];
        return true;
    }
    // Sheet 1 sums position 122, and also 123 when the set's nSklada is 2; without a set it keeps
    // one column.
    if (n == 1) {
        nPierwsza = 122;
        nKolumn = fd.Zestawienie() && fd.Zestawienie()->nSklada == 2 ? 2 : 1;
        return true;
    }
    return false;
}

} // namespace

// For each summed position, value 1 is the total and values 2 to nSub are the rows. Normally the
// total becomes the row sum. With lPrzelacz, a total that differs from that sum replaces the rows:
// a total of 500 over rows 200 and 100 leaves row 2 at 500 and the rest at 0. Only the plain pass
// recomputes the form.
void PodsumujSumatorPit37(FormularzDane& oFD, int nSumator, bool lPrzelacz) {
    int nPierwsza = 0, nKolumn = 0;
    if (!KolumnySumatora(oFD, nSumator, nPierwsza, nKolumn)) return;
    for (int q = nPierwsza; q < nPierwsza + nKolumn; ++q) {
        const int nSub = oFD.PoleLiczbaSub(q);
        double suma = 0;
        for (int j = 2; j <= nSub; ++j) suma += oFD.WSub(q, j);
        if (lPrzelacz && oFD.WSub(q, 1) != suma) {
            // The amount typed straight into the position becomes the sheet's only row.
            for (int j = 3; j <= nSub; ++j) oFD.PSub(q, j, 0);
            oFD.PSub(q, 2, oFD.WSub(q, 1));
        } else {
            oFD.PSub(q, 1, suma);
        }
    }
    if (!lPrzelacz) ObliczFormularzDanePIT37(oFD, 55, 1, true);
}

// Keeps a total typed into a position whose rows are all zero by copying it into row 2, so a later
// summing does not reset it to 0; rows that hold anything are left alone.
void ZachowajKwotyWpisanePit37(FormularzDane& oFD, int nSumator) {
    int nPierwsza = 0, nKolumn = 0;
    if (!KolumnySumatora(oFD, nSumator, nPierwsza, nKolumn)) return;
    for (int q = nPierwsza; q < nPierwsza + nKolumn; ++q) {
        bool lPuste = true;
        for (int j = 2; j <= oFD.PoleLiczbaSub(q); ++j) lPuste = lPuste && oFD.WSub(q, j) == 0;
        if (lPuste && oFD.WSub(q, 1) != 0 && oFD.PoleLiczbaSub(q) >= 2) oFD.PSub(q, 2, oFD.WSub(q, 1));
    }
}

void PODSUMUJSUMATORPIT37(int nSumator, bool lPrzelacz) {
    if (oAktywnyFormularzDane) PodsumujSumatorPit37(*oAktywnyFormularzDane, nSumator, lPrzelacz);
}

// ---------------------------------------------------------------- the window

namespace {

// The person (1, 2; 0 for sheet 1) and group index of sheet n.
int OsobaSumatora(int n) { return n >= 10 && n <= 19 ? 1 : n >= 20 && n <= 29 ? 2 : 0; }

const char* const NazwyKolumn5[] = {"Przychód", "Koszt", "Dochód", "Strata", "Podatek"};
const char* const NazwyKolumn3[] = {"Przychód", "Dochód", "Podatek"};

// These are the columns computed from the others: Dochód and Strata of five, and Dochód of three.
// ZrobSumatorPit37 makes them read-only and ZMIANASUMATORPIT37 fills them.
bool KolumnaLiczona(int nKolumn, int c) { return nKolumn == 5 ? (c == 3 || c == 4) : nKolumn == 3 && c == 2; }

} // namespace

// Opens the window of sheet n beside field nPole of page nStrona, or returns null when there is no
// data, the sheet sums nothing or its first position is missing. Cell (r, c) shows value r + 1 of
// position nPierwsza + c - 1.
std::shared_ptr<Formularz> ZrobSumatorPit37(int n, int nStrona, int nPole) {
    FormularzDane* fd = oAktywnyFormularzDane;
    int nPierwsza = 0, nKolumn = 0;
    if (!fd || !KolumnySumatora(*fd, n, nPierwsza, nKolumn) || !fd->aPole.Zawiera(nPierwsza)) return nullptr;
    const bool lDodatkowe = oAktywneZestawienie && oAktywneZestawienie->lDodatkoweSumatory;
    // Three rows, unless the set asks for extra sheet rows.
    const int nWierszy = lDodatkowe ? Pit37::WierszeSumatora : 3;
    const bool lDochody = OsobaSumatora(n) != 0;

    const Formularz* strona = F.Zawiera(nStrona) ? F[static_cast<size_t>(nStrona)].get() : nullptr;
    const CPole* pole = strona ? strona->PoleNr(nPole) : nullptr;
    // Row 1 level with the field clicked.
    double y = (pole ? pole->pos.y : 0) - 5 - 60.0 * (nWierszy - 1);
    // Income sheets stay at least 50 from the bottom: a field at 100 with 3 rows gives 100 - 5 -
    // 120 = -25, which is raised to 50.
    if (lDochody && y < 50) y = 50;
    const double x = lDochody ? 280 : 1030;
    // One more than the distance of the clicked field from value 1 of the first position.
    const int nFokus = nPole + 1 - fd->aPole[static_cast<size_t>(nPierwsza)][1].nPole;

    auto s = std::make_shared<Sumator>(nKolumn, 2100, 2950, 800, 1123, x, y, nWierszy, 60, 400 + 250.0 * nKolumn,
                                       (nWierszy + 1) * 60.0);
    for (int c = 1; c <= nKolumn; ++c) {
        sumatornazwy[static_cast<size_t>(c)] = !lDochody ? (c == 1 ? "Podatnik" : "Małżonek")
                                               : nKolumn == 3 ? NazwyKolumn3[c - 1]
                                                              : NazwyKolumn5[c - 1];
        sumatortypy[static_cast<size_t>(c)] = 0;
    }
    if (!lDochody) sumatornazwy[2] = "Małżonek";
    for (int r = 1; r <= nWierszy; ++r) {
        sumatornazwywierszy[static_cast<size_t>(r)] = "Źródło " + StrTrim(r);
        for (int c = 1; c <= nKolumn; ++c) {
            // Row 1 is the top: with 3 rows, rows 1 to 3 sit at 125, 65 and 5.
            const double xk = 420 + 250.0 * (c - 1), yk = 60.0 * (nWierszy - r) + 5;
            s->Pole[static_cast<size_t>((r - 1) * nKolumn + c)] = std::make_unique<CPole>(
                Punkt{xk, yk}, Rozmiar{210, 50}, Punkt{xk - 10, yk}, Rozmiar{230, 50}, fd->Pole(nPierwsza + c - 1, r + 1),
                PoleKwotaZeZnakiem, -1.0, false, lDochody ? !KolumnaLiczona(nKolumn, c) : true, 0, false);
        }
    }
    if (!lDochody && !lDodatkowe) {
        sumatornazwywierszy[1] = "Wprowadzone";
        sumatornazwywierszy[2] = "PIT-11";
    }
    s->Powiaz(n, nStrona, nPole, nFokus);
    return s;
}

// After an edit, keeps the cell's visible text. On income sheets it then refills each row's
// computed cells through nzero: with 5 columns, cell p+3 gets w(p+1) - w(p+2) and cell p+4 the
// opposite, so 1000 and 1200 give -200 and 200.
void ZMIANASUMATORPIT37(Formularz& oSum, int nPole) {
    auto* s = dynamic_cast<Sumator*>(&oSum);
    if (!s || nPole <= 0) return;
    if (CPole* c = s->PoleNr(nPole)) c->poptresc = c->trescwidoczna();
    if (OsobaSumatora(s->TypSum) != 0) {
        const int k = s->ilSum;
        for (int r = 1; r <= s->ilM; ++r) {
            const int p = (r - 1) * k;
            if (k == 3) {
                s->nzero(p + 2, s->w(p + 1));
            } else if (k == 5) {
                s->nzero(p + 3, s->w(p + 1) - s->w(p + 2));
                s->nzero(p + 4, s->w(p + 2) - s->w(p + 1));
            }
        }
    }
    s->PrzerysujPola(true, nPole);
}

// Closes the window: copies each shown cell's entered text into the data values tied to this
// sheet, sums the sheet, loads the data into the form and runs the second page's change handler.
// It then destroys the window and shows the main page again.
int ZAKONCZSUMATORPIT37(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    // Assumes a Sumator, as opened by ZrobSumatorPit37.
    auto& s = static_cast<Sumator&>(oSum);
    const int n = s.TypSum;
    Formularz* strona = F.Zawiera(s.nrglowny) ? F[static_cast<size_t>(s.nrglowny)].get() : nullptr;
    if (strona) strona->AktSum = false;
    if (FormularzDane* fd = oAktywnyFormularzDane) {
        // Only the rows the window shows: a window of 3 rows leaves rows 4 to 10 as they were.
        for (auto& poz : fd->aPole)
            for (FormularzDanePole& w : poz)
                if (w.nSumator == n && w.nPole >= 1 && w.nPole <= s.ilPole)
                    if (const CPole* c = s.PoleNr(w.nPole)) w.cZawartosc = c->trescwpisana();
        PodsumujSumatorPit37(*fd, n);
        fd->DoFormularza();
        const WpisFormularza* wpis = ZnajdzWpisFormularza("PIT37");
        if (wpis && wpis->aStrony.size() >= 2 && wpis->aStrony[1].Zmiana) wpis->aStrony[1].Zmiana(2, 1, Z, true);
    }
    s.destroy();
    if (strona) POKAZ(strona, Z, Zz, true);
    return s.wejsciowe;
}

SumatoryFormularza SumatoryPit37() {
    SumatoryFormularza o;
    o.Zrob = ZrobSumatorPit37;
    o.Zmiana = ZMIANASUMATORPIT37;
    o.Zakoncz = ZAKONCZSUMATORPIT37;
    return o;
}
