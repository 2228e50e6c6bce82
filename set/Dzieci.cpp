// The child relief: the children's rows, their stored form, and the computation of each person's
// proposal, due share and deductible part, with the per-person totals.

#include "set/FormularzZestawienie.h"
#include "set/UslugiPitO.h"

#include "platform/shared/Funkcje.h"

#include <algorithm>

// ---------------------------------------------------------------- PIT/O services

namespace {
// Each service lives in a function-local static created on first use; an empty function means the
// service has not been set.
FunkcjaPitODzieci& LimitPitO() {
    static FunkcjaPitODzieci f;
    return f;
}
FunkcjaPitODzieci& WpisanePitO() {
    static FunkcjaPitODzieci f;
    return f;
}
} // namespace

void UstawLimitNaDzieciPitO(FunkcjaPitODzieci f) { LimitPitO() = std::move(f); }
void UstawWpisaneOdliczenieZTytuluDzieciPitO(FunkcjaPitODzieci f) { WpisanePitO() = std::move(f); }

// Without a set service the limit is 0, and since K is capped by the limit, no person can then
// deduct anything.
double LIMITNADZIECIPOLICZPITO(FormularzZestawienie& z, int nKto, const std::string& cZwrot) {
    return LimitPitO() ? LimitPitO()(z, nKto, cZwrot) : 0.0;
}

// 0 when no service is set, so that nDoZwrotu is then the whole due share.
double WPISANEODLICZENIEZTYTULUDZIECIPITO(FormularzZestawienie& z, int nKto, const std::string& cZwrot) {
    return WpisanePitO() ? WpisanePitO()(z, nKto, cZwrot) : 0.0;
}

// ---------------------------------------------------------------- rows

WierszDzieci::WierszDzieci() {
    // Both persons start with all twelve months claimed; MiesiaceZ keeps this default for stored
    // month values that are not logical.
    for (int p = 1; p <= 2; ++p)
        for (bool& m : aMiesiace[p]) m = true;
}

namespace {
// Stored as {computed, typed or NIL}; KwotaZ reads a NIL back as nullopt, meaning the user typed
// nothing.
Wartosc Kwota(const KwotaUlgi& k) {
    return Tablica{k.nWyliczona, k.nWpisana ? Wartosc(*k.nWpisana) : Wartosc()};
}
KwotaUlgi KwotaZ(const Wartosc& w) {
    KwotaUlgi k;
    if (w[1].JestLiczba()) k.nWyliczona = w[1].Liczba();
    if (w[2].JestLiczba()) k.nWpisana = w[2].Liczba();
    return k;
}
Wartosc Miesiace(const Tablica1<bool, 12>& m) {
    Tablica t;
    for (bool l : m) t.push_back(l);
    return t;
}
Tablica1<bool, 12> MiesiaceZ(const Wartosc& w) {
    Tablica1<bool, 12> m;
    // A month value that is not logical reads as claimed, the same as in a new row.
    for (int i = 1; i <= 12; ++i) m[i] = w[static_cast<size_t>(i)].JestLogiczna() ? w[static_cast<size_t>(i)].Logiczna() : true;
    return m;
}
double LiczbaZ(const Wartosc& w) { return w.JestLiczba() ? w.Liczba() : 0.0; }
std::string TekstZ(const Wartosc& w) { return w.JestTekst() ? w.Tekst() : std::string(); }
} // namespace

Wartosc WierszDzieci::Tablica() const {
    return ::Tablica{cImie,
                     cNazwisko,
                     cPESEL,
                     cDataUrodzenia,
                     Miesiace(aMiesiace[1]),
                     Miesiace(aMiesiace[2]),
                     Kwota(aUlgaDziecka),
                     Kwota(aUlgaOsoby[1]),
                     Kwota(aUlgaOsoby[2]),
                     nNalezna[1],
                     nNalezna[2],
                     nOdliczona[1],
                     nOdliczona[2],
                     lNiepelnosprawne};
}

std::optional<WierszDzieci> WierszDzieci::ZTablicy(const Wartosc& w) {
    // Non-arrays and arrays of more than 14 values are refused; months 5 and 6 are read only when
    // present, so a short array keeps every month claimed, and element 14 counts only when it is a
    // logical true.
    if (!w.JestTablica() || w.Dlugosc() > 14) return std::nullopt;
    WierszDzieci r;
    r.cImie = TekstZ(w[1]);
    r.cNazwisko = TekstZ(w[2]);
    r.cPESEL = TekstZ(w[3]);
    r.cDataUrodzenia = TekstZ(w[4]);
    if (w.Dlugosc() >= 5) r.aMiesiace[1] = MiesiaceZ(w[5]);
    if (w.Dlugosc() >= 6) r.aMiesiace[2] = MiesiaceZ(w[6]);
    r.aUlgaDziecka = KwotaZ(w[7]);
    r.aUlgaOsoby[1] = KwotaZ(w[8]);
    r.aUlgaOsoby[2] = KwotaZ(w[9]);
    r.nNalezna[1] = LiczbaZ(w[10]);
    r.nNalezna[2] = LiczbaZ(w[11]);
    r.nOdliczona[1] = LiczbaZ(w[12]);
    r.nOdliczona[2] = LiczbaZ(w[13]);
    r.lNiepelnosprawne = w[14].JestLogiczna() && w[14].Logiczna();
    return r;
}

Wartosc WynikiUlgiNaDzieci::Tablica() const {
    // Only the refunds and the due shares carry data, at positions 3 and 6; the other places hold
    // fixed zeros and NILs, and ZTablicy reads back just those two pairs.
    return ::Tablica{::Tablica{0, 0},
                     ::Tablica{Wartosc(), Wartosc()},
                     ::Tablica{nDoZwrotu[1], nDoZwrotu[2]},
                     ::Tablica{0, 0},
                     ::Tablica{Wartosc(), Wartosc()},
                     ::Tablica{nNalezna[1], nNalezna[2]},
                     Wartosc()};
}

WynikiUlgiNaDzieci WynikiUlgiNaDzieci::ZTablicy(const Wartosc& w) {
    WynikiUlgiNaDzieci r;
    for (int p = 1; p <= 2; ++p) {
        r.nDoZwrotu[p] = LiczbaZ(w[3][static_cast<size_t>(p)]);
        r.nNalezna[p] = LiczbaZ(w[6][static_cast<size_t>(p)]);
    }
    return r;
}

FormularzZestawienie& FormularzZestawienie::UstalLiczbeDzieci(int n) {
    // A negative n counts as 0; shrinking drops rows from the end, growing appends empty rows with
    // every month claimed, and the rows kept keep their data.
    const size_t cel = static_cast<size_t>(std::max(n, 0));
    if (aDzieci.size() > cel) aDzieci.resize(cel);
    while (aDzieci.size() < cel) aDzieci.push_back(PustyWierszDzieci());
    return *this;
}

// ---------------------------------------------------------------- the computation

namespace {
// The monthly amount by the child's place in the list (1 first).
double KwotaMiesieczna(int nKolejnosc) {
    // Places beyond the fourth take the fourth amount; e.g. a third child claimed for all 12
    // months gives 12 × 166.67 = 2000.04.
    static const double kwoty[] = {92.67, 92.67, 166.67, 225.00};
    return kwoty[std::clamp(nKolejnosc, 1, 4) - 1];
}

int LiczbaMiesiecy(const Tablica1<bool, 12>& m) { return static_cast<int>(std::count(m.begin(), m.end(), true)); }
} // namespace

FormularzZestawienie& FormularzZestawienie::ObliczOdliczeniaDzieci() { return ObliczOdliczeniaDzieci(aDzieci, &aDzieciUZ); }

FormularzZestawienie& FormularzZestawienie::ObliczOdliczeniaDzieci(std::vector<WierszDzieci>& aWiersze,
                                                                  WynikiUlgiNaDzieci* aWyniki) {
    // osob is the number of persons taking part, 1 only when nSklada is 1; osobno marks nSklada 3,
    // where each person has a separate return and a separate limit.
    const int osob = nSklada == 1 ? 1 : 2;
    const bool osobno = nSklada == 3;
    // With no children the totals are reset to zero and there are no rows to change.
    if (aWiersze.empty()) {
        if (aWyniki) *aWyniki = {};
        return *this;
    }

    // The return whose PIT/O holds each person's relief: in a set of one person or a joint set
    // both take the taxpayer's.
    ParaOsob<std::string> zwrot;
    // A person whose chosen return is neither PIT-36 nor PIT-37 gets an empty code, and so keeps a
    // limit and a typed deduction of 0.
    for (int p = 1; p <= 2; ++p) {
        const int wg = osobno ? p : 1;
        zwrot[p] = lPit36[wg] ? "PIT36" : lPit37[wg] ? "PIT37" : "";
    }
    ParaOsob<double> limitStart{}, wpisane{};
    for (int p = 1; p <= osob; ++p) {
        if (zwrot[p].empty()) continue;
        limitStart[p] = LIMITNADZIECIPOLICZPITO(*this, p, zwrot[p]);
        wpisane[p] = WPISANEODLICZENIEZTYTULUDZIECIPITO(*this, p, zwrot[p]);
    }
    // The limit a person draws on: the person's own with nSklada 3, otherwise the shared one in
    // slot 1.
    auto slot = [osobno](int p) { return osobno ? p : 1; };

    ParaOsob<double> przeniesienie{};
    // A second pass runs only with nSklada 3, when some limit and some carried-over amount both
    // remain; the first pass's carry-over then shifts the shares between the persons.
    for (int przebieg = 1; przebieg <= 2; ++przebieg) {
        if (aWyniki) aWyniki->nDoZwrotu = aWyniki->nNalezna = {};
        // Each pass starts again from the full limits; only the carry-over goes from one pass to
        // the next.
        ParaOsob<double> limit = limitStart;
        ParaOsob<double> poprzednie = przeniesienie;
        przeniesienie = {};
        int kolejnosc = 1;

        for (WierszDzieci& w : aWiersze) {
            const double miesieczna = KwotaMiesieczna(kolejnosc);
            ParaOsob<double> a{};
            int miesiaceDziecka = 0;
            // A month counts once for the child when any taking person claims it, so two persons
            // claiming the same month count it once.
            for (int m = 1; m <= 12; ++m) {
                bool ktos = false;
                for (int p = 1; p <= osob; ++p) ktos = ktos || w.aMiesiace[p][m];
                if (ktos) ++miesiaceDziecka;
            }
            for (int p = 1; p <= osob; ++p) {
                w.aUlgaOsoby[p].nWyliczona = LiczbaMiesiecy(w.aMiesiace[p]) * miesieczna;
                // An amount the user typed takes the place of the computed one.
                a[p] = w.aUlgaOsoby[p].nWpisana.value_or(w.aUlgaOsoby[p].nWyliczona);
            }
            w.aUlgaDziecka.nWyliczona = miesiaceDziecka * miesieczna;
            const double C = w.aUlgaDziecka.nWpisana.value_or(w.aUlgaDziecka.nWyliczona);
            // The child's cap: its relief C, limited by the limit still available (both persons'
            // together with nSklada 3) and not below 0.
            const double limitDziecka = std::max(0.0, std::min(osobno ? limit[1] + limit[2] : limit[1], C));

            ParaOsob<double> s{};
            // Shares in proportion to the persons' amounts, e.g. a 600 and 200 give 0.75 and 0.25;
            // when both amounts are zero each gets half.
            auto udzialyWspolne = [&] {
                const double suma = a[1] + a[2];
                s[1] = suma != 0 ? a[1] / suma : 0.5;
                s[2] = suma != 0 ? a[2] / suma : 0.5;
            };
            if (osob == 1) {
                s[1] = 1;
            } else if (osobno) {
                // Each share weighs the person's remaining limit together with what the other
                // person carried over.
                const double T = limit[1] + limit[2] + poprzednie[1] + poprzednie[2];
                if (T != 0) {
                    s[1] = (limit[1] + poprzednie[2]) / T;
                    s[2] = (limit[2] + poprzednie[1]) / T;
                } else {
                    udzialyWspolne();
                }
            } else {
                udzialyWspolne();
            }
            // E is the shortfall when the child's relief is below what both persons claim
            // together, 0 otherwise; e.g. C 1000 with a 700 and 500 gives E −200.
            const double E = osob == 1 ? 0.0 : std::min(0.0, C - (a[1] + a[2]));

            ParaOsob<double> S{}, D{}, K{};
            for (int p = 1; p <= osob; ++p) {
                const int inna = 3 - p;
                // Each person bears the shortfall by the other person's share: continuing the
                // example with shares of 0.5, S is 700 − 100 = 600 and 500 − 100 = 400.
                S[p] = std::max(0.0, a[p] + E * (1 - s[p]));
                // D adds what the other person carried over and subtracts the person's own
                // carry-over; K caps the deduction by the person's amount, the limit drawn on and
                // the child's cap.
                D[p] = S[p] + (osob == 2 ? poprzednie[inna] - poprzednie[p] : 0.0);
                K[p] = std::min({a[p], limit[slot(p)], limitDziecka});
            }
            // With separate returns, unless both persons are over their caps, a person's excess
            // over the cap moves to the other, checked for person 1 first and then for person 2.
            if (osobno && !(D[1] > K[1] && D[2] > K[2])) {
                for (int p = 1; p <= 2; ++p)
                    if (D[p] > K[p]) {
                        const double roznica = D[p] - K[p];
                        D[p] -= roznica;
                        D[3 - p] += roznica;
                    }
            }
            for (int p = 1; p <= osob; ++p) {
                // The final clamp keeps both D and S within K.
                D[p] = std::min(D[p], K[p]);
                S[p] = std::min(S[p], K[p]);
            }
            if (osob == 2)
                for (int p = 1; p <= 2; ++p) poprzednie[3 - p] -= D[p] - S[p];

            ParaOsob<double> U{};
            if (osob == 1) {
                U[1] = a[1];
            } else {
                // The due share starts from the deductions and splits the rest of C evenly, the
                // first half rounded to 2 places; e.g. D 300 and 200 with C 1000 leave R 500,
                // giving 550 and 450.
                U = D;
                const double R = C - (U[1] + U[2]);
                const double polowa = ZAOKRAGLIJ(R / 2, 2);
                U[1] += polowa;
                U[2] += R - polowa;
                // A share above the person's amount spills over to the other person, who is in
                // turn capped by their own amount.
                if (U[1] > a[1]) {
                    U[2] += U[1] - a[1];
                    U[1] = a[1];
                    U[2] = std::min(U[2], a[2]);
                } else if (U[2] > a[2]) {
                    U[1] += U[2] - a[2];
                    U[2] = a[2];
                    U[1] = std::min(U[1], a[1]);
                }
            }
            // In a joint return both deductions come out of the one tax: the spouse's is capped
            // by what the taxpayer's left of it, so that together they never exceed it.
            if (nSklada == 2) D[2] = std::min(D[2], std::max(0.0, limit[1] - D[1]));

            for (int p = 1; p <= osob; ++p) {
                w.nNalezna[p] = U[p];
                w.nOdliczona[p] = D[p];
                if (aWyniki) {
                    aWyniki->nDoZwrotu[p] += U[p];
                    aWyniki->nNalezna[p] += U[p];
                }
                // The deduction uses up the limit it drew on, not below 0, and the part due but
                // not deducted adds to the person's carry-over for the next pass.
                limit[slot(p)] = std::max(0.0, limit[slot(p)] - D[p]);
                przeniesienie[p] += U[p] - D[p];
            }
            // Every place past the fourth uses the fourth amount.
            kolejnosc = std::min(kolejnosc + 1, 4);
        }

        if (aWyniki)
            for (int p = 1; p <= osob; ++p) aWyniki->nDoZwrotu[p] = std::max(0.0, aWyniki->nDoZwrotu[p] - wpisane[p]);
        const bool jeszcze = osobno && limit[1] + limit[2] != 0 && przeniesienie[1] + przeniesienie[2] != 0;
        if (!jeszcze) break;
    }
    return *this;
}
