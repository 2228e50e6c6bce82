// Summing sheets: the sheet page itself, the choice of its kind's code, and the painting of the
// grids the forms' sheets share.

#include "forms/input/Sumator.h"

#include "forms/input/Pomoc.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "platform/runtime/Tekst.h"

#include <algorithm>
#include <map>
#include <memory>

// Emptied and resized to 8, 8 and 14 entries by ZrobSumatorWgRodzaju before each kind's builder
// runs, so the painting always reads what the last builder put there.
Lista1<std::optional<int>> sumatortypy;
Lista1<std::string> sumatornazwy;
Lista1<std::string> sumatornazwywierszy;

namespace {

// The calculator kinds' code keyed by sheet number, filled by RejestrujSumatorKalkulatora; the
// function-local static exists from its first use.
std::map<int, SumatoryFormularza>& Kalkulatory() {
    static std::map<int, SumatoryFormularza> m;
    return m;
}

// Kinds 96 to 99 inclusive take their code from this registry and never from the open form.
bool RodzajKalkulatora(int nTyp) { return nTyp >= 96 && nTyp <= 99; }

// The code of a sheet kind: the calculators by the kind itself, every other kind by the open form.
std::optional<SumatoryFormularza> ObslugaRodzaju(int nTyp) {
    if (RodzajKalkulatora(nTyp)) {
        auto it = Kalkulatory().find(nTyp);
        if (it == Kalkulatory().end()) return std::nullopt;
        return it->second;
    }
    // Without an open form kind, or without a registry entry for it, a non-calculator kind has no
    // code.
    if (!TypFormularza) return std::nullopt;
    const WpisFormularza* w = ZnajdzWpisFormularzaWgRodzaju(*TypFormularza);
    if (!w) return std::nullopt;
    return w->Sumatory;
}

// The sheet made last. It outlives its closing: the page under it and FSum keep naming it until
// the next sheet is made.
std::shared_ptr<Formularz>& OstatniSumator() {
    // Holding the shared pointer here keeps the raw pointer returned by ZrobSumatorWgRodzaju valid
    // until the next sheet replaces it.
    static std::shared_ptr<Formularz> s;
    return s;
}

void Napis(Sumator& s, Punkt pos, double szer, double wys, const std::string& t, bool doPrawej = false,
           bool wysrodkuj = false) {
    // Text that is blank after trimming draws nothing, so empty caption slots cost no call.
    if (ALLTRIM(t).empty()) return;
    s.Tekst(pos, szer, wys, t, doPrawej, wysrodkuj);
}

// Grey over the whole sheet, its size taken in form units.
void Szare(Sumator& s) { s.ProstR({0, 0}, {s.SzerJednostki(), s.WysJednostki()}, FormSzary); }

// The open form's notes for this kind of sheet, from its registry entry.
void Notatki(Sumator& s, double T) {
    const WpisFormularza* w = TypFormularza ? WpisRodzajuWgNumeru(*TypFormularza) : nullptr;
    if (!w) return;
    for (const NotatkaSumatora& n : w->aNotatkiSumatorow) {
        if (n.nTypSum != s.TypSum) continue;
        double y = T + (n.lPodSiatka ? s.addYY : 0) - 35;
        for (const std::string& linia : n.aLinie) {
            Napis(s, {10, y}, n.nSzerokosc, 36, linia);
            y -= 25;
        }
    }
}

// Indexes outside the list give a static empty string, which Napis then skips.
const std::string& Element(const Lista1<std::string>& l, long long i) {
    static const std::string pusty;
    return l.Zawiera(i) ? l[static_cast<size_t>(i)] : pusty;
}

void SiatkaOgolna(Sumator& s, double W) {
    const int n = s.ilSum, m = s.ilM;
    // T is the caption band's top plus 30. With 3 rows, 2 columns and W = 350: T = 270 and prawa =
    // 1650, and the caption column spans 0 to 950.
    const double T = 60.0 * (m + 1) + 30, prawa = 950 + W * n;
    s.Linia({0, T}, {prawa, T});
    // The page colour goes only behind the cells (950 to prawa, 0 to 60 m); the caption column and
    // band stay grey.
    s.ProstR({950, 0}, {prawa, 60.0 * m}, Kolor(KolorTlaStrony));
    for (int i = 1; i <= n; ++i) {
        const double x = 950 + W * (i - 1);
        s.Linia({x, 0}, {x, T});
        Napis(s, {x, 60.0 * m + 5}, W, 50, Element(sumatornazwy, i), false, true);
    }
    for (int j = 1; j <= m; ++j) {
        s.Linia({0, 60.0 * (j - 1)}, {prawa, 60.0 * (j - 1)});
        // Rows count upward from the lower edge, but the caption list counts from the top, so row
        // j takes caption m + 1 - j: with m = 3 the lowest row shows the third caption.
        Napis(s, {10, 60.0 * (j - 1) + 5}, 930, 50, Element(sumatornazwywierszy, m + 1 - j), true);
    }
    Notatki(s, T);
    s.Prost({0, 0}, {950, 60.0 * m});
    s.Prost({950, 60.0 * m}, {prawa, T});
}

void TekstNaOsobe(Sumator& s) {
    const int m = s.ilM;
    // A 120-unit caption column and a text area reaching 1195. With two rows the upper one (y 70)
    // is labelled "Podatnik" and the lower "Małżonek"; any other count labels only the lowest row.
    s.Linia({120, 0}, {120, 60.0 * m});
    s.ProstR({120, 0}, {1195, 60.0 * m}, Kolor(KolorTlaStrony));
    for (int i = 1; i <= m - 1; ++i) s.Linia({0, 60.0 * i}, {1195, 60.0 * i});
    if (m == 2) {
        Napis(s, {10, 70}, 100, 36, "Podatnik");
        Napis(s, {10, 10}, 100, 36, "Małżonek");
    } else {
        Napis(s, {10, 10}, 100, 36, "Podatnik");
    }
}

} // namespace

// ---- the sheet ----

Sumator::Sumator(int nIlSum, double nPX, double nPY, double nWX, double nWY, double nXX, double nYY, int nIlM,
                 double nAddYY, double nWXX, double nWYY)
    : Formularz(nPX, nPY, nWX, nWY) {
    addYY = nAddYY;
    bitmapa = "rys";
    // The default size for 2 columns and 3 rows with no addYY is 1650 by 270 form units.
    wXX = nWXX == 0 ? 350.0 * nIlSum + 950 : nWXX;
    wYY = nWYY == 0 ? 60.0 * (nIlM + 1) + 30 + nAddYY : nWYY;
    XX = nXX;
    YY = nYY;
    // Clamping happens in form units before the conversion: XX = 1000, wXX = 1650 on a page 2100
    // wide gives XX = 450.
    if (XX + wXX > pX) XX = pX - wXX;
    if (YY + wYY > pY) YY = pY - wYY;
    // Form units become pixels by the page's pixel-per-unit ratio, and then the zoom FormSkala is
    // applied.
    XX = XX * nWX / nPX;
    YY = YY * nWY / nPY;
    wXX = wXX * nWX / nPX;
    wYY = wYY * nWY / nPY;
    XX *= FormSkala;
    YY *= FormSkala;
    wX *= FormSkala;
    wY *= FormSkala;
    wXX *= FormSkala;
    wYY *= FormSkala;
    X = 0;
    Y = 0;
    ilPole = nIlSum * nIlM;
    ilSum = nIlSum;
    ilM = nIlM;
    AktSum = false;
    aktPole = 0;
    aktPoleP = 0;
    JestSum = true;
    // Cells are one per column and row, and the vector is only sized when that product is
    // positive.
    if (ilPole > 0) Pole.resize(static_cast<size_t>(ilPole));
    nrmin = 0;
    nrmax = 0;
    nr = -1;
    Pos = {0, 0};
    PosOst = {0, 0};
}

// The argument is ignored. The target page becomes oFormSum, sized and viewed at the sheet's pixel
// size; the old X and Y are saved in oX and oY and then zeroed, so the sheet is drawn at the
// buffer's origin.
Formularz& Sumator::FormBegin(bool) {
    oPSForm = oFormSum;
    oX = X;
    oY = Y;
    if (oPSForm) {
        oPSForm->UstawRozmiarStrony(wX, wY);
        oPSForm->UstawWidok({0, 0, wX, wY});
    }
    X = 0;
    Y = 0;
    return *this;
}

Sumator& Sumator::destroy() {
    Pole.clear();
    return *this;
}

Sumator& Sumator::Powiaz(int nTyp, int nStrona, int nPole, int nPierwsze) {
    TypSum = nTyp;
    wejsciowe = nPole;
    nrglowny = nStrona;
    nr = -1;
    // Tlo paints only when the page really is a Sumator.
    Tlo = [](Formularz& f) {
        if (auto* s = dynamic_cast<Sumator*>(&f)) RysujSumator(*s);
    };
    // This captures the sheet itself. It forwards only the cell number to ZmianaSumator and
    // ignores the page number and canvases.
    Zmiana = [this](int, int nKomorka, FKGrupaZakladek*, KanwaStrony*) { ZmianaSumator(*this, nKomorka); };
    // The first cell is clamped: 0 gives 1, and 9 on a 6-cell sheet gives 6. A sheet without cells
    // gets 0.
    aktPole = ilPole > 0 ? std::clamp(nPierwsze, 1, ilPole) : 0;
    const CPole* p = PoleNr(aktPole);
    // The caret goes one past the cell's text; with no cell it is 1.
    PoleKursor = p ? static_cast<int>(LEN(p->tresc)) + 1 : 1;
    return *this;
}

// ---- the kinds' code ----

void RejestrujSumatorKalkulatora(int nTyp, SumatoryFormularza obsluga) { Kalkulatory()[nTyp] = std::move(obsluga); }

// Erasing a kind that was never registered changes nothing.
void WyrejestrujSumatorKalkulatora(int nTyp) { Kalkulatory().erase(nTyp); }

namespace wejscie {

Formularz* ZrobSumatorWgRodzaju(int nTyp, int nStrona, int nPole) {
    // The tables are reset even when the kind turns out to have no code and nullptr is returned.
    sumatortypy = {};
    sumatortypy.resize(8);
    sumatornazwy = {};
    sumatornazwy.resize(8);
    sumatornazwywierszy = {};
    sumatornazwywierszy.resize(14);
    std::optional<SumatoryFormularza> o = ObslugaRodzaju(nTyp);
    if (!o || !o->Zrob) return nullptr;
    std::shared_ptr<Formularz> s = o->Zrob(nTyp, nStrona, nPole);
    if (!s) return nullptr;
    // Only a successfully built sheet replaces the last one kept alive.
    OstatniSumator() = s;
    return s.get();
}

std::optional<int> ZakonczSumatorWgRodzaju(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    auto* s = dynamic_cast<Sumator*>(&oSum);
    // A page that is no Sumator has no kind, so there is no close handler.
    if (!s) return std::nullopt;
    std::optional<SumatoryFormularza> o = ObslugaRodzaju(s->TypSum);
    if (!o || !o->Zakoncz) return std::nullopt;
    return o->Zakoncz(oSum, Z, Zz);
}

} // namespace wejscie

void ZmianaSumator(Formularz& oSum, int nPole) {
    auto* s = dynamic_cast<Sumator*>(&oSum);
    // A page that is no Sumator, or a kind without a change handler, ignores the commit.
    if (!s) return;
    std::optional<SumatoryFormularza> o = ObslugaRodzaju(s->TypSum);
    if (o && o->Zmiana) o->Zmiana(oSum, nPole);
}

// ---- painting ----

void RysujSumator(Sumator& s) {
    Szare(s);
    // A calculator paints itself entirely, and the form's grid registry is not consulted.
    if (RodzajKalkulatora(s.TypSum)) {
        std::optional<SumatoryFormularza> o = ObslugaRodzaju(s.TypSum);
        if (o && o->Rysuj) o->Rysuj(s, s.TypSum);
        return;
    }
    const WpisFormularza* w = TypFormularza ? WpisRodzajuWgNumeru(*TypFormularza) : nullptr;
    if (!w || !w->SiatkaSumatorow) return;
    // The open form's registry chooses the grid per sheet kind. Ogolna takes the form's own column
    // width.
    switch (w->SiatkaSumatorow(s.TypSum)) {
    case SiatkaSumatora::Ogolna: SiatkaOgolna(s, w->nSzerokoscKolumnySumatora); break;
    case SiatkaSumatora::OgolnaMala: RYSUJSUMATOROGOLNYMALY(s); break;
    case SiatkaSumatora::TekstNaOsobe: TekstNaOsobe(s); break;
    case SiatkaSumatora::Brak: break;
    }
}

void RYSUJSUMATOROGOLNYMALY(Sumator& s) {
    Szare(s);
    const int n = s.ilSum, m = s.ilM;
    // With 2 columns and 3 rows: cells span 400 to 900, but the rows' lines and the caption frame
    // reach prawa = 1150, and the column lines rise to 240.
    const double prawa = 400 + 250.0 * (n + 1);
    s.ProstR({400, 0}, {400 + 250.0 * n, 60.0 * m}, Kolor(KolorTlaStrony));
    for (int i = 1; i <= n; ++i) {
        const double x = 400 + 250.0 * (i - 1);
        s.Linia({x, 0}, {x, 60.0 * (m + 1)});
        Napis(s, {x, 60.0 * m + 5}, 250, 50, Element(sumatornazwy, i), false, true);
    }
    for (int j = 1; j <= m; ++j) {
        s.Linia({0, 60.0 * (j - 1)}, {prawa, 60.0 * (j - 1)});
        Napis(s, {10, 60.0 * (j - 1) + 5}, 230, 50, Element(sumatornazwywierszy, m + 1 - j), true);
    }
    s.Prost({0, 0}, {400, 60.0 * m});
    s.Prost({400, 60.0 * m}, {prawa, 60.0 * (m + 1)});
}
