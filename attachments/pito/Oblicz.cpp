// The computation of one PIT/O copy: who it belongs to, the return recomputed first, which fields
// take input, the identification shared with the set, the checks, then on copy 1 part B
// (deductions from income) and part C with the children of part E. Later copies carry only
// their gift recipients and the children copy 1 lays out in them.

#include "attachments/pito/PitO.h"

#include "app/globalne/GlobalneFormularzy.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/InterfejsStron.h"
#include "forms/data/RejestrFormularzy.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "platform/shared/Funkcje.h"
#include "sections/Identyfikatory.h"
#include "set/FormularzZestawienie.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The amounts of 2024.
constexpr double ProcentDarowizn = 0.06;
// The internet limit is shared by the owner's PIT/O of every return: CzescB subtracts what copy 1
// of each other return already deducted in the same column.
constexpr double LimitInternetu = 760.0;
constexpr double LimitTermomodernizacji = 53000.0;
// CzescB picks this limit or LimitIKZEDzialalnosc by DochodZDzialalnosciPitO.
constexpr double LimitIKZE = 9388.80;
constexpr double LimitIKZEDzialalnosc = 14083.20;
constexpr double LimitZwiazkow = 840.0;
constexpr double LimitAbolicyjny = 1360.0;
// Under PIT-28 and PIT-36L, subfields 9 and 10 of a child's block are set to 1 only when the set
// holds at least this many children.
constexpr int DzieciRodzinyDuzej = 4;

const std::string CRLF = "\r\n";
// Appended only to notices that are shown while POKAZUJ_INFORMACJE holds.
const std::string WylaczInfo = CRLF + CRLF + "Informację tę możesz wyłączyć w menu Opcje.";

// The positions of the second column; PolaEdytowalne locks them unless the spouses share the copy.
constexpr int KolumnaMalzonka[] = {12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32,
                                   34, 36, 38, 41, 43, 45, 47, 51, 53, 56, 58};
// The order in which copy 1 of the owner's PIT/O of each other return is collected into
// KontekstPitO::inne; the copy's own return is skipped.
constexpr const char* KolejnoscZwrotow[] = {"PIT28", "PIT36", "PIT36L", "PIT37"};
// Index i pairs subfield i+1 of positions 1 and 2 with an element of the personal-data row.
constexpr int ElementyIdentyfikatoraPitO[] = {14, 1, 13}; // choice, NIP, PESEL
// Index i pairs position 5+i (owner) and 8+i (other person) with an element of the personal-data
// row.
constexpr int ElementyOsobyPitO[] = {3, 4, 8};            // surname, first name, date of birth

// The state of one computation, built in ObliczFormularzDanePITO and passed to each step; glowny
// is set only on the full pass and CzescB dereferences it, so it is called only when glowny is
// found.
struct KontekstPitO {
    FormularzDane& fd;
    FormularzZestawienie& z;
    int nPoz, nSub;
    int wlasciciel, druga; // the owner, and the other person
    bool lDwieKolumny;     // spouses filing jointly share one copy of two columns
    std::string kod;       // the return it belongs to
    std::vector<FormularzDane*> inne;  // copy 1 of the owner's PIT/O of each other return
    std::vector<FormularzDane*> kopie; // the copies of this return, copy 1 first
    FormularzDane* glowny = nullptr;
};

bool WKolumnieMalzonka(int p) { return std::find(std::begin(KolumnaMalzonka), std::end(KolumnaMalzonka), p) != std::end(KolumnaMalzonka); }

// Uses the copy's own set, else the active one; if neither is a FormularzZestawienie, one static
// empty set is returned to every such call, so what is written to it stays between calls.
FormularzZestawienie& ZestawieniePitO(const FormularzDane& oFD) {
    if (auto* z = dynamic_cast<FormularzZestawienie*>(oFD.Zestawienie() ? oFD.Zestawienie() : oAktywneZestawienie)) return *z;
    static FormularzZestawienie brak;
    return brak;
}

// Acts only when the page engine exists and this copy is the active one; fields whose nSumator is
// -1 are left untouched.
void PolaEdytowalne(KontekstPitO& k) {
    InterfejsStron* s = SilnikStron();
    if (!s || oAktywnyFormularzDane != &k.fd) return;
    const bool lPierwsza = k.fd.nZalacznikNr.value_or(1) == 1;
    for (int p = 11; p <= 56; ++p) {
        if (p == 42 || p == 43) continue;
        // Amount positions take input only on copy 1, and the second column only when the spouses
        // share the copy.
        const bool lEdytowalne = lPierwsza && (!WKolumnieMalzonka(p) || k.lDwieKolumny);
        for (int j = 1; j <= k.fd.PoleLiczbaSub(p); ++j) {
            const FormularzDanePole& c = k.fd.aPole[static_cast<size_t>(p)][static_cast<size_t>(j)];
            if (c.nSumator != -1) s->UstawEdytowalne(c.nStrona, c.nPole, lEdytowalne);
        }
    }
}

// Two directions: editing an identification position copies the form into the set; any other
// position copies the set back into the form, so the set wins.
void IdentyfikacjaPitO(KontekstPitO& k) {
    FormularzDane& fd = k.fd;
    const int p = k.nPoz;
    const bool lDwieOsoby = k.z.nSklada != 1;
    if (p == 1 || p == 2 || p == 3 || (p >= 5 && p <= 10)) {
        if (p == 1 && fd.WSub(1, 1) == 1 && !ALLTRIM(fd.Pole(1, 3)).empty()) PRZEPISZDATEZPESELU(fd, 1, 3, 7);
        if (p == 2 && fd.WSub(2, 1) == 1 && !ALLTRIM(fd.Pole(2, 3)).empty()) PRZEPISZDATEZPESELU(fd, 2, 3, 10);
        // The owner's identifiers are taken on every edit of these positions, not only position 1.
        for (int i = 0; i < 3; ++i) k.z.aDaneOsobowe[k.wlasciciel][ElementyIdentyfikatoraPitO[i]] = fd.Pole(1, i + 1);
        // The second person is updated only from its own positions and only when the set has two
        // persons.
        if (lDwieOsoby && p == 2)
            for (int i = 0; i < 3; ++i) k.z.aDaneOsobowe[k.druga][ElementyIdentyfikatoraPitO[i]] = fd.Pole(2, i + 1);
        k.z.cRok = fd.Pole(3);
        for (int i = 0; i < 3; ++i) k.z.aDaneOsobowe[k.wlasciciel][ElementyOsobyPitO[i]] = fd.Pole(5 + i);
        if (lDwieOsoby && p >= 8 && p <= 10)
            for (int i = 0; i < 3; ++i) k.z.aDaneOsobowe[k.druga][ElementyOsobyPitO[i]] = fd.Pole(8 + i);
        return;
    }
    // With one person, the second person's fields are written empty.
    for (int i = 0; i < 3; ++i) {
        fd.TSub(1, i + 1, k.z.aDaneOsobowe[k.wlasciciel][ElementyIdentyfikatoraPitO[i]]);
        fd.TSub(2, i + 1, lDwieOsoby ? k.z.aDaneOsobowe[k.druga][ElementyIdentyfikatoraPitO[i]] : std::string());
        fd.T(5 + i, k.z.aDaneOsobowe[k.wlasciciel][ElementyOsobyPitO[i]]);
        fd.T(8 + i, lDwieOsoby ? k.z.aDaneOsobowe[k.druga][ElementyOsobyPitO[i]] : std::string());
    }
    fd.T(3, k.z.cRok);
}

// The choice subfield decides the check: 0 checks the NIP, 1 the PESEL; the second person is
// checked only in a two-person set.
void SprawdzIdentyfikatoryPitO(KontekstPitO& k) {
    FormularzDane& fd = k.fd;
    const bool lDwieOsoby = k.z.nSklada != 1;
    if (k.nPoz == 1 && fd.WSub(1, 1) == 0) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
    if (k.nPoz == 2 && fd.WSub(2, 1) == 0 && lDwieOsoby) FORMULARZDANESPRAWDZNIP(fd, 2, 2);
    if (k.nPoz == 1 && fd.WSub(1, 1) == 1) FORMULARZDANESPRAWDZPESEL(fd, 7, 1, 1, 3);
    if (k.nPoz == 2 && fd.WSub(2, 1) == 1 && lDwieOsoby) FORMULARZDANESPRAWDZPESEL(fd, 10, 2, 1, 3);
}

// Only a warning: it fires for an edited non-zero position in 11 to 58 when copy 1 of any other
// return has a non-zero value there.
void PodwojneOdliczenie(KontekstPitO& k) {
    if (k.nPoz < 11 || k.nPoz > 58 || k.fd.W(k.nPoz) == 0) return;
    const bool lJest = std::any_of(k.inne.begin(), k.inne.end(), [&](FormularzDane* f) { return f->W(k.nPoz) != 0; });
    if (lJest)
        POWIADOMIENIE("Odliczenie w tej pozycji zostało już wprowadzone w innym PIT/O." + CRLF + CRLF +
                      "Te same wydatki nie powinny być odliczane podwójnie, aczkolwiek mogą być rozbite i "
                      "wprowadzone w osobnych PIT/O.");
}

// A person with a business of his own pays into IKZE up to the higher limit.
bool DochodZDzialalnosciPitO(KontekstPitO& k) {
    // PIT-36L, its own or in the owner's set, counts as business income; otherwise the registry
    // entries of PIT-28 and PIT-36 decide through their DochodZDzialalnosci callback.
    if (k.kod == "PIT36L" || k.z.ZnajdzFormularz(k.wlasciciel, "PIT36L")) return true;
    for (const char* kod : {"PIT28", "PIT36"}) {
        FormularzDane* f = k.z.ZnajdzFormularz(k.wlasciciel, std::string(kod));
        const WpisFormularza* w = f ? ZnajdzWpisFormularza(kod) : nullptr;
        if (w && w->DochodZDzialalnosci && w->DochodZDzialalnosci(*f)) return true;
    }
    return false;
}

void LimitNaPowiadomienie(KontekstPitO& k, int p, const std::string& cCo, double nLimit) {
    if (k.nPoz == p && POKAZUJ_INFORMACJE && k.fd.WNOgr(p) > nLimit)
        POWIADOMIENIE("Kwota z poz." + StrTrim(p) + " stanowiąca odliczenie " + cCo + " przekracza limit " + CRLF +
                      ZLOTY(nLimit) + "zł." + WylaczInfo);
}

// Column c is 0 or 1 and shifts every position by c; podstawa is the income from the main return,
// zostalo the income left for deductions, reduced as each position is limited in turn.
void CzescB(KontekstPitO& k, int c) {
    FormularzDane& fd = k.fd;
    const FormularzDane& g = *k.glowny;
    auto G = [&](int p) { return g.W(p); };
    double podstawa = 0, zostalo = 0;
    if (k.kod == "PIT36") {
        podstawa = c == 0 ? G(193) + G(133) : G(194) + G(191);
        zostalo = c == 0 ? G(202) : G(203);
    } else if (k.kod == "PIT36L") {
        // Under PIT-36L and PIT-28 only column 0 gets a base; for c == 1 both values stay 0, so
        // every later limit is 0.
        if (c == 0) podstawa = G(30) + G(35), zostalo = podstawa - (G(39) + G(40));
    } else if (k.kod == "PIT37") {
        podstawa = c == 0 ? G(85) : G(120);
        zostalo = c == 0 ? G(85) - G(122) : G(120) - G(123);
    } else if (k.kod == "PIT28") {
        if (c == 0) podstawa = G(62) + G(73), zostalo = podstawa - (G(96) + G(97));
    }
    // Sets the limit of p, then removes what p holds from the income left, so each later position
    // is limited by what earlier ones left.
    auto odlicz = [&](int p, double nOgr) {
        fd.Ogr(p, nOgr);
        zostalo -= fd.W(p);
    };

    // Example: a base of 50000 gives 3000.00; the five gift positions share it, so 2000 in the
    // first leaves a limit of 1000 for the second.
    const double limit6 = ZAOKRAGLIJ(podstawa * ProcentDarowizn, 2);
    double darowizny = 0;
    for (int p : {11, 13, 15, 17, 19}) {
        p += c;
        // The explanatory limit is attached only to the position being edited; the plain limit is
        // set on all of them.
        if (p == k.nPoz)
            fd.OgrInfo(p, limit6 - darowizny,
                       "Łączna kwota z tytułu darowizn nie może przekroczyć w roku podatkowym 6% dochodu czyli " +
                           StrTrim(limit6, 2) + " zł.");
        fd.Ogr(p, limit6 - darowizny);
        darowizny += fd.W(p);
        zostalo -= fd.W(p);
    }
    // These three positions are limited only by the income left.
    for (int p : {21, 23, 25}) odlicz(p + c, zostalo);

    // A shared amount in subfield 2 of position 27 goes whole into position 27; the second column
    // takes the difference, e.g. 700 shared with 500 kept in 27 gives 200 in 28.
    const std::string internetWspolny = ALLTRIM(fd.Pole(27, 2));
    if (!internetWspolny.empty()) {
        if (c == 0) fd.T(27, internetWspolny);
        else fd.P(28, VAL(internetWspolny) - fd.W(27));
    }
    double gdzieIndziej = 0;
    // Example: 300 already in the other returns leaves 460 of the internet limit here.
    for (FormularzDane* f : k.inne) gdzieIndziej += f->W(27 + c);
    if (27 + c == k.nPoz)
        fd.OgrInfo(27 + c, LimitInternetu - gdzieIndziej,
                   "Łączna kwota z tytułu użytkowania sieci Internet nie może przekroczyć w roku podatkowym " +
                       StrTrim(LimitInternetu) + " zł." +
                       (gdzieIndziej != 0 ? CRLF + CRLF + "W pozostałych dołączonych PIT/O wykorzystano już " +
                                                StrTrim(gdzieIndziej, 2)
                                          : std::string()));
    odlicz(27 + c, std::min(zostalo, LimitInternetu - gdzieIndziej));

    // The statutory limit and the income left together, so the total never exceeds the income.
    LimitNaPowiadomienie(k, 29 + c, "z wydatków na realizację przedsięwzięcia termomodernizacyjnego",
                         LimitTermomodernizacji);
    odlicz(29 + c, std::min(zostalo, LimitTermomodernizacji));
    // The higher limit applies when DochodZDzialalnosciPitO finds business income for the owner.
    const double limitIKZE = DochodZDzialalnosciPitO(k) ? LimitIKZEDzialalnosc : LimitIKZE;
    LimitNaPowiadomienie(k, 31 + c, "z tytułu wysokości wpłat na IKZE", limitIKZE);
    odlicz(31 + c, std::min(zostalo, limitIKZE));
    // The union-fee limit is applied without a notice.
    odlicz(33 + c, std::min(zostalo, LimitZwiazkow));
    for (int p : {35, 37, 40}) odlicz(p + c, zostalo);

    double razem = 0;
    // Positions 42 and 43 hold this total and are never editable.
    for (int p : {11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 40}) razem += fd.W(p + c);
    fd.P(42 + c, razem);
}

// Part C: the tax available comes first, then the children of the set, the copies they need, their
// blocks across the copies, the relief totals and finally the caps that consume the tax.
void CzescC(KontekstPitO& k) {
    FormularzDane& fd = k.fd;
    FormularzZestawienie& z = k.z;
    double podatek = PitO::LIMITNADZIECIPOLICZPITO(z, k.wlasciciel, k.kod);
    z.ObliczOdliczeniaDzieci();
    // Under PIT-28 and PIT-36L the children are listed but no relief is given: the sums, the count
    // and the disabled count are zeroed below.
    const bool lBezUlgi = k.kod == "PIT28" || k.kod == "PIT36L";
    const int nDzieci = static_cast<int>(z.aDzieci.size());

    // Every child has its block: copy 1 adds the copies the children need.
    const size_t nPotrzebne = static_cast<size_t>((nDzieci + PitO::BlokiDzieci - 1) / PitO::BlokiDzieci);
    if (k.kopie.size() < nPotrzebne) {
        while (k.kopie.size() < nPotrzebne) {
            const size_t przed = k.kopie.size();
            // The copies are collected again after each addition; the loop stops when their number
            // does not grow, so a refused addition cannot loop forever.
            z.DodajFormularz(k.wlasciciel, "PITO", k.kod);
            k.kopie.clear();
            PitO::ZBIERZZALICZNIKIPITO(fd, k.kopie);
            if (k.kopie.size() <= przed) break; // the set refused: no more room
        }
    }

    const int nKolumn = k.lDwieKolumny ? 2 : 1;
    double suma[2] = {0, 0};
    int nNiepelnosprawnych = 0;
    int nDziecko = 1;
    // nDziecko runs on across copies, so copy 1 takes the first children and each later copy
    // continues the list.
    for (FormularzDane* kopia : k.kopie)
        for (int b = 0; b < PitO::BlokiDzieci; ++b, ++nDziecko) {
            const int poz = PitO::PierwszyBlokDziecka + b;
            // Subfields 1 to 8 are cleared each time, so a child removed from the set leaves no
            // block behind.
            for (int j = 1; j <= 8; ++j) kopia->TSub(poz, j, "");
            if (nDziecko > nDzieci) {
                if (lBezUlgi) kopia->TSub(poz, 9, ""), kopia->TSub(poz, 10, "");
                continue;
            }
            const WierszDzieci& w = z.aDzieci[static_cast<size_t>(nDziecko - 1)];
            kopia->TSub(poz, 1, w.cPESEL);
            kopia->TSub(poz, 2, w.cImie);
            kopia->TSub(poz, 3, w.cNazwisko);
            kopia->TSub(poz, 4, w.cDataUrodzenia);
            if (w.lNiepelnosprawne) ++nNiepelnosprawnych;
            // Column 0 is the owner, column 1 the other person, filled only when the spouses share
            // the copy.
            for (int c = 0; c < nKolumn; ++c) {
                const int p = c == 0 ? k.wlasciciel : k.druga;
                if (lBezUlgi) {
                    kopia->TSub(poz, 5 + c, "");
                    kopia->PSub(poz, 7 + c, 0);
                    // The 4+ relief belongs to a family of four or more children only.
                    if (nDzieci >= DzieciRodzinyDuzej) kopia->PSub(poz, 9 + c, 1);
                    else kopia->TSub(poz, 9 + c, "");
                } else {
                    const auto& m = w.aMiesiace[p];
                    // The months are the number of true entries in the person's month flags.
                    kopia->TSub(poz, 5 + c, STR(static_cast<double>(std::count(m.begin(), m.end(), true)), 2));
                    kopia->PSub(poz, 7 + c, w.nNalezna[p]);
                }
                // Summed even without relief; zeroed afterwards under PIT-28 and PIT-36L.
                suma[c] += w.nOdliczona[p];
            }
        }
    int nLiczba = nDzieci;
    if (lBezUlgi) suma[0] = suma[1] = 0, nLiczba = 0, nNiepelnosprawnych = 0;

    if (nLiczba != 0) {
        fd.T(48, STR(nLiczba, 2));
        // Position 49 is "1" only for exactly one child who is disabled.
        fd.T(49, nLiczba == 1 && nNiepelnosprawnych == 1 ? "1" : "");
    } else {
        fd.T(48, "");
        fd.T(49, "");
    }
    // The derived relief always: an amount in part 3 (from a stored set) is kept, never used.
    fd.P(50, suma[0]);
    fd.PSub(50, 2, suma[0]);
    fd.P(51, suma[1]);
    fd.PSub(51, 2, suma[1]);

    if ((k.nPoz == 50 || k.nPoz == 51) && nLiczba == 1 && z.nSklada != 1 && POKAZUJ_INFORMACJE)
        POWIADOMIENIE("Jeśli Wasz łączny dochód wynosi ponad 112 000 zł, nie przysługuje Wam odliczenie z tytułu "
                      "wychowywania jednego dziecka i kwota ta powinna wynosić 0 zł." +
                      WylaczInfo);
    const double razem = suma[0] + suma[1];
    // The edited position keeps its amount and the other is limited to the rest: a total of 2000
    // with 1500 typed in 51 limits 50 to 500.
    if (k.nPoz == 51) fd.Ogr(51, razem).Ogr(50, razem - fd.W(51));
    else fd.Ogr(50, razem).Ogr(51, razem - fd.W(50));
    // Recomputed after the caps, and only where relief applies.
    if (!lBezUlgi) z.ObliczOdliczeniaDzieci();

    // The tax is consumed in this order; 52 and 53 are also capped by LimitAbolicyjny. Example:
    // tax 1000 limits 52 to 1000, and 800 there leaves 200 for 53.
    for (int p : {52, 53, 55, 56, 50, 51}) {
        fd.Ogr(p, p == 52 || p == 53 ? std::min(LimitAbolicyjny, podatek) : podatek);
        podatek -= fd.W(p);
    }
    // Position 57 totals the first column and 58 the second.
    fd.P(57, fd.W(44) + fd.W(46) + fd.W(50) + fd.W(52) + fd.W(55));
    fd.P(58, fd.W(45) + fd.W(47) + fd.W(51) + fd.W(53) + fd.W(56));
}

// The positions of copy 1 that hold typed amounts: 11 to 58 without the totals 42, 43, 57, 58 and
// the children positions 48 to 51.
bool PozycjaKwotPierwszej(int p) {
    return p >= 11 && p <= 58 && p != 42 && p != 43 && p != 57 && p != 58 && (p < 48 || p > 51);
}

// Blank after trimming in every subfield; a position without subfields counts as empty.
bool PozycjaPusta(const FormularzDane& fd, int p) {
    for (int j = 1; j <= fd.PoleLiczbaSub(p); ++j)
        if (!ALLTRIM(fd.Pole(p, j)).empty()) return false;
    return true;
}

// A later copy carries no amounts. What a stored set left there goes to copy 1 where its position
// is empty; the rest is named to the user before it goes.
void KopiaDalsza(KontekstPitO& k) {
    FormularzDane& fd = k.fd;
    // With no copy 1, or when this is copy 1, every filled position is reported as lost.
    FormularzDane* pierwsza = k.z.ZnajdzFormularz(k.wlasciciel, "PITO", 1, k.kod);
    std::vector<int> utracone;
    bool lPrzeniesione = false;
    for (int p = 11; p <= 58; ++p) {
        if (!PozycjaKwotPierwszej(p) || PozycjaPusta(fd, p)) continue;
        // Moved only into a copy-1 position that is wholly empty, all subfields together.
        if (pierwsza && pierwsza != &fd && PozycjaPusta(*pierwsza, p)) {
            for (int j = 1; j <= fd.PoleLiczbaSub(p); ++j) pierwsza->TSub(p, j, fd.Pole(p, j));
            lPrzeniesione = true;
        } else {
            utracone.push_back(p);
        }
    }
    if (!utracone.empty()) {
        std::string lista;
        for (int p : utracone) lista += (lista.empty() ? "" : ", ") + StrTrim(p);
        POWIADOMIENIE("Kwoty z poz. " + lista + " załącznika PIT/O nr " + StrTrim(fd.nZalacznikNr.value_or(1)) +
                      " nie mogły zostać przeniesione do załącznika nr 1, w którym te pozycje są już wypełnione." +
                      CRLF + CRLF + "Kwoty te zostały usunięte; odliczenia wpisuje się tylko w załączniku nr 1.");
    }
    // Then every position of this copy loses its content and its limit, moved or not.
    for (int p = 11; p <= 58; ++p)
        for (int j = 1; j <= fd.PoleLiczbaSub(p); ++j) {
            FormularzDanePole& w = fd.aPole[static_cast<size_t>(p)][static_cast<size_t>(j)];
            w.cZawartosc.clear();
            w.cOgraniczenie.clear();
        }
    // Copy 1 is recomputed only when it received amounts and is not already being updated.
    if (lPrzeniesione && !pierwsza->lUaktualniany) pierwsza->Oblicz();
}

} // namespace

void ObliczFormularzDanePITO(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj) {
    FormularzZestawienie& z = ZestawieniePitO(oFD);
    // The owner is person 2 only when the copy says so; the other person is 3 minus the owner.
    const int wlasciciel = oFD.KtoSklada() == 2 ? 2 : 1;
    KontekstPitO k{oFD, z, nPoz, nSub, wlasciciel, 3 - wlasciciel, z.nSklada == 2, oFD.cZalacznikDo.value_or(""),
                   {}, {}, nullptr};
    for (const char* kod : KolejnoscZwrotow)
        if (k.kod != kod)
            if (FormularzDane* f = z.ZnajdzFormularz(wlasciciel, "PITO", 1, std::string(kod))) k.inne.push_back(f);
    PitO::ZBIERZZALICZNIKIPITO(oFD, k.kopie);
    // The main return is recomputed first, outside expert mode and only while this copy is being
    // updated.
    if (!z.lTrybEksperta && oFD.lUaktualniany) PitO::PODLICZGLOWNYDLAPITO(z, oFD.nSklada.value_or(1), k.kod);
    PolaEdytowalne(k);
    // A PESEL typed into subfield 3 fills the date of birth.
    if (nPoz == 1 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 1, 3, 7);
    if (nPoz == 2 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 2, 3, 10);
    IdentyfikacjaPitO(k);
    oFD.UwzglednijNumerReferencyjny();
    // Without lUzupelniaj only editability and identification are refreshed; no checks and no
    // amounts.
    if (!lUzupelniaj) return;

    SprawdzIdentyfikatoryPitO(k);
    PodwojneOdliczenie(k);
    // Position 4 shows the copy number, 1 when none is set.
    oFD.T(4, STR(oFD.nZalacznikNr.value_or(1), 2));
    k.glowny = z.ZnajdzFormularz(wlasciciel, k.kod);
    // Without the main return, parts B and C are not computed.
    if (!k.glowny) return;
    if (oFD.nZalacznikNr.value_or(1) == 1) {
        CzescB(k, 0);
        // The second column is computed only when the spouses share the copy.
        if (k.lDwieKolumny) CzescB(k, 1);
        CzescC(k);
    } else {
        KopiaDalsza(k);
    }
}
