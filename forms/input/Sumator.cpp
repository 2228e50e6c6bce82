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

Lista1<std::optional<int>> sumatortypy;
Lista1<std::string> sumatornazwy;
Lista1<std::string> sumatornazwywierszy;

namespace {

std::map<int, SumatoryFormularza>& Kalkulatory() {
    static std::map<int, SumatoryFormularza> m;
    return m;
}

bool RodzajKalkulatora(int nTyp) { return nTyp >= 96 && nTyp <= 99; }

// The code of a sheet kind: the calculators by the kind itself, every other kind by the open form.
std::optional<SumatoryFormularza> ObslugaRodzaju(int nTyp) {
    if (RodzajKalkulatora(nTyp)) {
        auto it = Kalkulatory().find(nTyp);
        if (it == Kalkulatory().end()) return std::nullopt;
        return it->second;
    }
    if (!TypFormularza) return std::nullopt;
    const WpisFormularza* w = ZnajdzWpisFormularzaWgRodzaju(*TypFormularza);
    if (!w) return std::nullopt;
    return w->Sumatory;
}

// The sheet made last. It outlives its closing: the page under it and FSum keep naming it until
// the next sheet is made.
std::shared_ptr<Formularz>& OstatniSumator() {
    static std::shared_ptr<Formularz> s;
    return s;
}

int Typ() { return TypFormularza.value_or(0); }

void Napis(Sumator& s, Punkt pos, double szer, double wys, const std::string& t, bool doPrawej = false,
           bool wysrodkuj = false) {
    if (ALLTRIM(t).empty()) return;
    s.Tekst(pos, szer, wys, t, doPrawej, wysrodkuj);
}

void Szare(Sumator& s) { s.ProstR({0, 0}, {s.SzerJednostki(), s.WysJednostki()}, FormSzary); }

void Notatki(Sumator& s, double T) {
    auto linie = [&](double szer, std::initializer_list<std::pair<double, const char*>> l) {
        for (const auto& [y, t] : l) Napis(s, {10, y}, szer, 36, t);
    };
    if (Typ() == 1 && s.TypSum == 1)
        linie(930, {{T - 35, "W przypadku uzyskania dochodów zza granicy, proszę zapoznać się"},
                    {T - 60, "z objaśnieniami formularza PIT-36, sekcje E i I"},
                    {T - 85, "wyjaśniającymi sposób odliczania podatku zapłaconego za granicą."}});
    if (Typ() == 1 && s.TypSum == 2)
        linie(930, {{T - 35, "Dochody osiągnięte za granicą, o które zwiększona jest podstawa obliczenia"},
                    {T - 60, "podatku do ustalenia stopy procentowej."}});
    if (Typ() == 1 && (s.TypSum == 1 || s.TypSum == 2))
        linie(1470, {{T + s.addYY - 35, "Jeśli nie jesteś pewien w jaki sposób powinieneś uwzględnić dochody uzyskane "
                                        "za granicą, skontaktuj się z doradcą podatkowym."},
                     {T + s.addYY - 60, "W przypadku otrzymywania dochodów z zagranicy, podatnik powinien wypełnić "
                                        "PIT/ZG."}});
    if (Typ() == 3 && s.TypSum == 1)
        linie(930, {{T - 35, "Należy pamiętać, że odliczenie obejmuje wyłącznie odsetki naliczone za okres"},
                    {T - 60, "począwszy od dnia 1 stycznia 2002 r. i zapłacone od tego dnia. Więcej informacji"},
                    {T - 85, "dotyczących odliczenia można znaleźć w objaśnieniach (dostępne w menu Pomoc)."}});
}

const std::string& Element(const Lista1<std::string>& l, long long i) {
    static const std::string pusty;
    return l.Zawiera(i) ? l[static_cast<size_t>(i)] : pusty;
}

void SiatkaOgolna(Sumator& s, double W) {
    const int n = s.ilSum, m = s.ilM;
    const double T = 60.0 * (m + 1) + 30, prawa = 950 + W * n;
    s.Linia({0, T}, {prawa, T});
    s.ProstR({950, 0}, {prawa, 60.0 * m}, Kolor(KolorTlaStrony));
    for (int i = 1; i <= n; ++i) {
        const double x = 950 + W * (i - 1);
        s.Linia({x, 0}, {x, T});
        Napis(s, {x, 60.0 * m + 5}, W, 50, Element(sumatornazwy, i), false, true);
    }
    for (int j = 1; j <= m; ++j) {
        s.Linia({0, 60.0 * (j - 1)}, {prawa, 60.0 * (j - 1)});
        Napis(s, {10, 60.0 * (j - 1) + 5}, 930, 50, Element(sumatornazwywierszy, m + 1 - j), true);
    }
    Notatki(s, T);
    s.Prost({0, 0}, {950, 60.0 * m});
    s.Prost({950, 60.0 * m}, {prawa, T});
}

void TekstNaOsobe(Sumator& s) {
    const int m = s.ilM;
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
    wXX = nWXX == 0 ? 350.0 * nIlSum + 950 : nWXX;
    wYY = nWYY == 0 ? 60.0 * (nIlM + 1) + 30 + nAddYY : nWYY;
    XX = nXX;
    YY = nYY;
    if (XX + wXX > pX) XX = pX - wXX;
    if (YY + wYY > pY) YY = pY - wYY;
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
    if (ilPole > 0) Pole.resize(static_cast<size_t>(ilPole));
    nrmin = 0;
    nrmax = 0;
    nr = -1;
    Pos = {0, 0};
    PosOst = {0, 0};
}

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
    Tlo = [](Formularz& f) {
        if (auto* s = dynamic_cast<Sumator*>(&f)) RysujSumator(*s);
    };
    Zmiana = [this](int, int nKomorka, FKGrupaZakladek*, KanwaStrony*) { ZmianaSumator(*this, nKomorka); };
    aktPole = ilPole > 0 ? std::clamp(nPierwsze, 1, ilPole) : 0;
    const CPole* p = PoleNr(aktPole);
    PoleKursor = p ? static_cast<int>(LEN(p->tresc)) + 1 : 1;
    return *this;
}

// ---- the kinds' code ----

void RejestrujSumatorKalkulatora(int nTyp, SumatoryFormularza obsluga) { Kalkulatory()[nTyp] = std::move(obsluga); }

void WyrejestrujSumatorKalkulatora(int nTyp) { Kalkulatory().erase(nTyp); }

namespace wejscie {

Formularz* ZrobSumatorWgRodzaju(int nTyp, int nStrona, int nPole) {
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
    OstatniSumator() = s;
    return s.get();
}

std::optional<int> ZakonczSumatorWgRodzaju(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    auto* s = dynamic_cast<Sumator*>(&oSum);
    if (!s) return std::nullopt;
    std::optional<SumatoryFormularza> o = ObslugaRodzaju(s->TypSum);
    if (!o || !o->Zakoncz) return std::nullopt;
    return o->Zakoncz(oSum, Z, Zz);
}

} // namespace wejscie

void ZmianaSumator(Formularz& oSum, int nPole) {
    auto* s = dynamic_cast<Sumator*>(&oSum);
    if (!s) return;
    std::optional<SumatoryFormularza> o = ObslugaRodzaju(s->TypSum);
    if (o && o->Zmiana) o->Zmiana(oSum, nPole);
}

// ---- painting ----

void RysujSumator(Sumator& s) {
    Szare(s);
    if (RodzajKalkulatora(s.TypSum)) {
        std::optional<SumatoryFormularza> o = ObslugaRodzaju(s.TypSum);
        if (o && o->Rysuj) o->Rysuj(s, s.TypSum);
        return;
    }
    const int t = Typ();
    const double W = (t == 18 || t == 13 || t == 12) ? 500 : 350;
    if (t == 1 && s.TypSum == 7) {
        TekstNaOsobe(s);
    } else if (t == 1 || t == 3 || t == 18 || t == 13 || t == 12) {
        if (t == 1 && (s.TypSum == 3 || (s.TypSum >= 10 && s.TypSum <= 89)))
            RYSUJSUMATOROGOLNYMALY(s);
        else
            SiatkaOgolna(s, W);
    }
    if (t == 2) RYSUJSUMATOROGOLNYMALY(s);
}

void RYSUJSUMATOROGOLNYMALY(Sumator& s) {
    Szare(s);
    const int n = s.ilSum, m = s.ilM;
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
