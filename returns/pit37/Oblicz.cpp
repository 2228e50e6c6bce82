// The computation of PIT-37 in the form's own order: identification and purpose, the reliefs of
// part D, the income table, deductions from income, the tax, deductions from tax, the liability,
// the child refund and the 1.5% request.

#include "returns/pit37/Pit37.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/ZestawienieDanych.h"
#include "forms/page/CPole.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "platform/shared/Funkcje.h"
#include "sections/Identyfikatory.h"
#include "sections/SkalaPodatku.h"
#include "sections/WniosekOPP.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"

#include <algorithm>
#include <string>

namespace {

// The amounts of 2024.
constexpr double LimitKosztowPracowniczych = 5400.0;
constexpr double KosztyJednegoZrodla = 3000.0;
constexpr double LimitKosztow50 = 120000.0;
constexpr double LimitZwolnienPrzychodow = 85528.0; // art. 21 ust. 1 pkt 148, 152-154
constexpr double ProcentOPP = 1.5;

const std::string CRLF = "\r\n";

std::string Przecinek(std::string t) {
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

// Position <-> element of the personal data, for the filer (positions 10 to 21) and the partner
// (22 to 33).
struct Mirror {
    int nPoz, nElement;
};
constexpr Mirror DaneOsoby[] = {{0, 3}, {1, 4}, {2, 8}, {3, 24}, {4, 15}, {5, 16},
                                {6, 17}, {7, 18}, {8, 19}, {9, 20}, {10, 21}, {11, 22}};
constexpr int ElementyIdentyfikatora[] = {14, 1, 13}; // choice, NIP, PESEL

struct Kontekst {
    FormularzDane& fd;
    FormularzZestawienieBaza* zestaw;
    FormularzZestawienie& z;
    int nPoz, nSub;
    int filer, partner, osobaUrzedu;
    bool aktywny; // its pages are open
};

void Identyfikacja(Kontekst& k) {
    FormularzDane& fd = k.fd;
    const int p = k.nPoz;
    const bool zFormularza = p == 1 || p == 2 || p == 5 || p == 9 || (p >= 10 && p <= 33) || p == 168;
    if (zFormularza) {
        if (p == 1 && fd.WSub(1, 1) == 1 && !ALLTRIM(fd.Pole(1, 3)).empty()) PRZEPISZDATEZPESELU(fd, 1, 3, 12);
        if (k.partner && p == 2 && fd.WSub(2, 1) == 1 && !ALLTRIM(fd.Pole(2, 3)).empty())
            PRZEPISZDATEZPESELU(fd, 2, 3, 24);
        for (int i = 0; i < 3; ++i) k.z.aDaneOsobowe[k.filer][ElementyIdentyfikatora[i]] = fd.Pole(1, i + 1);
        if (k.partner && p == 2)
            for (int i = 0; i < 3; ++i) k.z.aDaneOsobowe[k.partner][ElementyIdentyfikatora[i]] = fd.Pole(2, i + 1);
        k.z.cRok = fd.Pole(5);
        k.z.aDaneOsobowe[k.osobaUrzedu][2] = fd.Pole(6);
        for (const Mirror& m : DaneOsoby) k.z.aDaneOsobowe[k.filer][m.nElement] = fd.Pole(10 + m.nPoz);
        if (k.partner && p >= 22 && p <= 33)
            for (const Mirror& m : DaneOsoby) k.z.aDaneOsobowe[k.partner][m.nElement] = fd.Pole(22 + m.nPoz);
        k.z.aDaneOsobowe[k.filer][26] = fd.Pole(168);
        return;
    }
    for (int i = 0; i < 3; ++i) fd.TSub(1, i + 1, k.z.aDaneOsobowe[k.filer][ElementyIdentyfikatora[i]]);
    for (int i = 0; i < 3; ++i)
        fd.TSub(2, i + 1, k.partner ? k.z.aDaneOsobowe[k.partner][ElementyIdentyfikatora[i]] : std::string());
    fd.T(5, k.z.cRok);
    fd.T(6, k.z.aDaneOsobowe[k.osobaUrzedu][2]);
    for (const Mirror& m : DaneOsoby) fd.T(10 + m.nPoz, k.z.aDaneOsobowe[k.filer][m.nElement]);
    for (const Mirror& m : DaneOsoby)
        fd.T(22 + m.nPoz, k.partner ? k.z.aDaneOsobowe[k.partner][m.nElement] : std::string());
    fd.T(168, k.z.aDaneOsobowe[k.filer][26]);
}

// The page has just put the user's amount into part 1 (a change of 148 comes only from its
// field); part 2 keeps it, part 1 is derived from it. The field's own "previous text" cannot tell:
// it follows every repaint while the user types.
void KwotaOPPWpisana(Kontekst& k) {
    if (!k.aktywny || k.nPoz != 148 || k.nSub != 1) return;
    k.fd.TSub(148, 2, ALLTRIM(k.fd.Pole(148, 1)));
}

void SprawdzIdentyfikatory(Kontekst& k) {
    FormularzDane& fd = k.fd;
    const int p = k.nPoz;
    if (p == 1 && fd.WSub(1, 1) == 0) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
    if (p == 2 && fd.WSub(2, 1) == 0 && k.partner) FORMULARZDANESPRAWDZNIP(fd, 2, 2);
    if ((p == 1 || p == 12) && fd.WSub(1, 1) == 1) FORMULARZDANESPRAWDZPESEL(fd, 12, 1, std::nullopt, 3);
    if ((p == 2 || p == 24) && fd.WSub(2, 1) == 1 && k.partner) FORMULARZDANESPRAWDZPESEL(fd, 24, 2, std::nullopt, 3);
}

// Part 1 of 122 and 123 is the sum of its parts: the amount typed into the field (part 2, also
// row 1 of the sheet), the sheet's other rows and two parts kept in the data.
void Skladki(Kontekst& k) {
    FormularzDane& fd = k.fd;
    // An amount typed into the field while it takes one (the page has just put it into part 1).
    if ((k.nPoz == 122 || k.nPoz == 123) && k.nSub == 1 && k.aktywny) {
        CPole* c = fd.aPole[static_cast<size_t>(k.nPoz)][1].Kontrolka();
        if (c && c->blokujSumator) fd.PSub(k.nPoz, 2, fd.WNOgr(k.nPoz));
    }
    for (int p : {122, 123}) {
        double suma = 0;
        for (int j = 2; j <= fd.PoleLiczbaSub(p); ++j) suma += fd.WSub(p, j);
        fd.P(p, suma);
        if (!k.aktywny) continue;
        if (CPole* c = fd.aPole[static_cast<size_t>(p)][1].Kontrolka())
            c->blokujSumator = suma == fd.WSub(p, 2) && !(oAktywneZestawienie && oAktywneZestawienie->lDodatkoweSumatory);
    }
}

void SposobRozliczenia(Kontekst& k) {
    const int nSklada = k.zestaw ? k.zestaw->nSklada : 1;
    int pole = 1;
    // A single parent files alone: in a set of two persons the box would contradict the spouse.
    if (k.z.lWychowujeSamotnieDzieci && nSklada == 1) pole = 4;
    else if (nSklada == 2) pole = k.z.nOpcjaWspolnegoRozliczania == 1 ? 2 : 3;
    for (int i = 1; i <= 4; ++i) k.fd.TSub(9, i, i == pole ? "1" : "0");
}

void UwagiOKosztach(Kontekst& k) {
    FormularzDane& fd = k.fd;
    for (int p : {53, 88})
        if (k.nPoz == p && fd.W(p) > LimitKosztowPracowniczych)
            POWIADOMIENIE("Czy rzeczywiście kwota kosztów uzyskania przychodów w poz. " + StrTrim(p) +
                          " powinna wynosić " + Przecinek(fd.Pole(p)) + "?" + CRLF + CRLF +
                          "Kwota zostanie ograniczona do " + Przecinek(StrTrim(LimitKosztowPracowniczych)) +
                          ". Jest to limit kosztów z wielu źródeł w przypadku, gdy miejsce zamieszkania jest poza "
                          "miejscowością, w której znajduje się zakład pracy." +
                          CRLF + CRLF +
                          "W sytuacji uzyskiwania przychodu z jednego źródła w tej samej miejscowości, co miejsce "
                          "zamieszkania, limit wynosi " +
                          Przecinek(StrTrim(KosztyJednegoZrodla)) + "." + CRLF + CRLF +
                          "Dla pozostałych przypadków proszę zapoznać się z art. 22 ust. 2 ustawy z dnia 26 lipca "
                          "1991 r. o podatku dochodowym od osób fizycznych");
}

// The limit is on the sum of one person's exempt revenues: the first rows keep their amounts and
// the last ones are capped so that the total is the limit.
void UlgiCzesciD(Kontekst& k) {
    FormularzDane& fd = k.fd;
    for (int nOsoba = 0; nOsoba < 2; ++nOsoba) {
        double zostalo = LimitZwolnienPrzychodow;
        double razem = 0;
        for (int p = 42 + nOsoba; p <= 49; p += 2) {
            fd.Ogr(p, zostalo);
            const double w = fd.W(p);
            razem += w;
            zostalo = std::max(0.0, zostalo - w);
        }
        fd.P(50 + nOsoba, razem);
    }
}

void UwagiOKosztach50(Kontekst& k) {
    FormularzDane& fd = k.fd;
    for (int p : {58, 68, 75, 93, 103, 110})
        if (k.nPoz == p && fd.W(p) > LimitKosztow50)
            POWIADOMIENIE("Wpisana w poz." + StrTrim(p) + " kwota jest wyższa niż limit " +
                          Przecinek(StrTrim(LimitKosztow50)) +
                          " zł przewidziany dla 50% kosztów uzyskania przychodów, o których mowa w art. 22 ust. 9 "
                          "ust. 1-3 ustawy." +
                          CRLF + CRLF +
                          "Prosimy o zweryfikowanie czy wpisana kwota odpowiada faktycznie poniesionym kosztom "
                          "uzyskania przychodów, o których mowa w art. 22 ust. 10 ww. ustawy");
}

// A return of one person has no spouse's table: what was typed there (the whole position with its
// sheet rows) goes, so that it reaches neither the income nor the liability.
void WyczyscTabeleMalzonka(FormularzDane& fd) {
    for (int p = 87; p <= 121; ++p)
        for (int j = 1; j <= fd.PoleLiczbaSub(p); ++j) {
            FormularzDanePole& w = fd.aPole[static_cast<size_t>(p)][static_cast<size_t>(j)];
            w.cZawartosc.clear();
            w.cOgraniczenie.clear();
        }
}

void TabelaDochodow(FormularzDane& fd, int o) {
    auto W = [&](int p) { return fd.W(p + o); };
    double d = (W(52) - W(53)) + (W(57) - W(58));
    fd.NZero(54 + o, d).NZero(55 + o, -d);
    fd.NZero(60 + o, W(59));
    d = (W(62) - W(63)) + (W(67) - W(68));
    fd.NZero(64 + o, d).NZero(65 + o, -d);
    d = (W(69) - W(70)) + (W(74) - W(75));
    fd.NZero(71 + o, d).NZero(72 + o, -d);
    d = W(76) + W(81) + W(82) - W(77);
    fd.NZero(78 + o, d).NZero(79 + o, -d);
    fd.P(83 + o, W(52) + W(57) + W(59) + W(62) + W(67) + W(69) + W(74) + W(76) + W(81) + W(82));
    fd.P(84 + o, W(53) + W(58) + W(63) + W(68) + W(70) + W(75) + W(77));
    fd.P(85 + o, W(54) + W(60) + W(64) + W(71) + W(78));
    fd.P(86 + o, W(56) + W(61) + W(66) + W(73) + W(80));
}

void OdliczeniaOdDochodu(Kontekst& k) {
    FormularzDane& fd = k.fd;
    auto W = [&](int p) { return fd.W(p); };
    fd.Ogr(122, W(85)).Ogr(123, W(120));
    fd.P(124, ODLICZENIAPITO(k.zestaw, k.filer, 0, "PIT37"));
    fd.P(125, ODLICZENIAPITO(k.zestaw, k.partner, 0, "PIT37"));
    fd.Ogr(124, W(85) - W(122)).Ogr(125, W(120) - W(123));
    fd.P(126, ODLICZENIAPITD(k.zestaw, k.filer, 0, 1));
    fd.Ogr(126, (W(85) + W(120)) - (W(122) + W(123) + W(124) + W(125)));
    fd.NZero(127, (W(85) + W(120)) - (W(122) + W(123) + W(124) + W(125) + W(126)));
    fd.P(128, ODLICZENIAPITD(k.zestaw, k.filer, 1, 1));
    fd.Ogr(128, W(127));
}

void Podatek(Kontekst& k) {
    FormularzDane& fd = k.fd;
    auto W = [&](int p) { return fd.W(p); };
    // Jointly, as a widow or widower and as a single parent the base is halved and the tax doubled.
    const bool lIndywidualnie = fd.WSub(9, 1) != 0;
    fd.P(129, ZAOKRAGLIJ(lIndywidualnie ? W(127) - W(128) : (W(127) - W(128)) / 2, 0));
    const double podatek = ZAOKRAGLIJ(OBLICZPODATEKWGSKALI(W(129)), 2);
    fd.P(130, lIndywidualnie ? podatek : ZAOKRAGLIJ(podatek * 2, 2));
}

void Zobowiazanie(Kontekst& k) {
    FormularzDane& fd = k.fd;
    auto W = [&](int p) { return fd.W(p); };
    fd.P(133, ODLICZENIAPITO(k.zestaw, k.filer, 1, "PIT37"));
    fd.P(134, ODLICZENIAPITO(k.zestaw, k.partner, 1, "PIT37"));
    const double podatek = W(130) + W(132);
    if (k.nPoz == 133) fd.Ogr(133, podatek).Ogr(134, podatek - W(133));
    else fd.Ogr(134, podatek).Ogr(133, podatek - W(134));
    fd.NZero(135, podatek - (W(133) + W(134)));
    fd.P(136, ODLICZENIAPITD(k.zestaw, k.filer, 2, 1));
    fd.Ogr(136, W(135));
    fd.P(137, ZAOKRAGLIJ(W(135) - W(136), 0));
    const double d = W(137) - (W(86) + W(121));
    fd.NZero(138, d).NZero(139, -d);
}

void ZwrotNaDzieci(Kontekst& k) {
    FormularzDane& fd = k.fd;
    k.z.ObliczOdliczeniaDzieci();
    const bool lPitO = k.zestaw && k.zestaw->ZnajdzFormularz(k.filer, "PITO", 1, "PIT37");
    fd.P(142, lPitO ? k.z.aDzieciUZ.nDoZwrotu[k.filer] : 0.0);
    fd.P(143, lPitO && k.partner ? k.z.aDzieciUZ.nDoZwrotu[k.partner] : 0.0);
    fd.P(144, fd.W(142) + fd.W(143));
    fd.Ogr(144, fd.W(140) + fd.W(141));
    fd.P(145, fd.W(139) + fd.W(144));
}

void WniosekOPP(Kontekst& k) {
    FormularzDane& fd = k.fd;
    if (ALLTRIM(fd.Pole(147)).empty()) {
        fd.P(148, 0);
        return;
    }
    const std::string krs = NormalizujKRS(fd.Pole(147));
    fd.T(147, krs);
    if (!PoprawnyKRS(krs)) {
        // No amount goes to a number no organisation can have.
        if (k.nPoz == 147 || k.nPoz == 148)
            POWIADOMIENIE("Wprowadzony numer KRS jest nieprawidłowy." + CRLF + CRLF + "Wymagane 10 cyfr.");
        fd.P(148, 0);
        return;
    }
    const double maksimum = ZAOKRAGLIJWDOL(fd.W(137) * ProcentOPP / 100, 1);
    const std::string& wpisana = fd.Pole(148, 2);
    fd.P(148, ALLTRIM(wpisana).empty() || VAL(wpisana) == 0 ? maksimum : VAL(wpisana));
    fd.Ogr(148, maksimum);
}

void LiczbyZalacznikow(Kontekst& k) {
    int nPitO = k.z.nPit37PitO[k.filer];
    if (k.partner > 0) nPitO += k.z.nPit37PitO[k.partner];
    k.fd.T(151, STR(nPitO));
    k.fd.T(153, STR(k.z.lPit2K ? 1 : 0));
    k.fd.T(154, STR(k.z.lPitD ? 1 : 0));
}

} // namespace

FormularzZestawienie& ZestawienieFormularza(const FormularzDane& oFD) {
    FormularzZestawienieBaza* z = oFD.Zestawienie() ? oFD.Zestawienie() : oAktywneZestawienie;
    if (auto* zestaw = dynamic_cast<FormularzZestawienie*>(z)) return *zestaw;
    // A form data outside any set computes as the one return of a new set.
    static FormularzZestawienie brak;
    return brak;
}

void ObliczFormularzDanePIT37(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj) {
    FormularzZestawienie& z = ZestawienieFormularza(oFD);
    FormularzZestawienieBaza* zestaw = &z;
    const int nSklada = z.nSklada;
    const int filer = oFD.KtoSklada();
    Kontekst k{oFD, zestaw, z, nPoz, nSub, filer, nSklada == 2 ? 3 - filer : 0,
               nSklada == 2 ? 1 : filer, oAktywnyFormularzDane == &oFD};
    bool lMenu = false;

    oFD.RadioButton(7, nPoz, nSub, 2);
    const bool lKorekta = oFD.WSub(7, 2) != 0;
    if (!lKorekta) {
        oFD.PSub(8, 1, 0);
        oFD.PSub(8, 2, 0);
    } else {
        oFD.RadioButton(8, nPoz, nSub, 2);
    }
    oFD.UwzglednijNumerReferencyjny();
    // On every computation, so that a correction read from a file or set in expert mode has its ORD-ZU.
    OBSLUZSKLADANIEORDZU(oFD, 7, lKorekta);
    if (nPoz == 1 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 1, 3, 12);
    if (k.partner && nPoz == 2 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 2, 3, 24);
    Identyfikacja(k);
    KwotaOPPWpisana(k);

    if (lUzupelniaj) {
        SprawdzIdentyfikatory(k);
        Skladki(k);
        SposobRozliczenia(k);
        if (!oFD.lUaktualniany && OBSLUZZMIANEPOLDOLACZENIAPITD(oFD, filer, nPoz, 155, 156)) lMenu = true;
        UwagiOKosztach(k);
        UlgiCzesciD(k);
        UwagiOKosztach50(k);
        if (!k.partner) WyczyscTabeleMalzonka(oFD);
        TabelaDochodow(oFD, 0);
        TabelaDochodow(oFD, Pit37::PrzesuniecieMalzonka);
        OdliczeniaOdDochodu(k);
        Podatek(k);
        Zobowiazanie(k);
        ZwrotNaDzieci(k);
        WniosekOPP(k);
        LiczbyZalacznikow(k);
        OBSLUZZMIANEPOLDOLACZENIAFORMULARZA(oFD, filer, 155, 156, 157, k.aktywny);
    }
    if (lMenu) UslugaJesliJest(NazwyUslug::SerializatorStworzMenu);
}
