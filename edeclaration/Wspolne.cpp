/*
 * Shared building blocks of the e-declarations over one form's data. They cover the taxpayer and
 * spouse subjects with identification and address, amount and text positions named P_n after the
 * form's field numbers, and the XML of a declaration or attachment. Personal data comes from the
 * rows of the set that holds the form, chosen by who files. A missing form or set yields empty
 * values and zero amounts rather than failures. Problems found while filling become remarks
 * through DodajUwage instead of stopping the build.
 */
#include "edeclaration/Wspolne.h"

#include "forms/data/FormularzDane.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "set/FormularzZestawienie.h"

namespace {

// Field 12 gives "P_12"; every position name below is built this way.
std::string PoleNazwa(int n) { return "P_" + std::to_string(n); }

// The personal-data row of the person; an empty row for a form outside a set.
const WierszDanychOsobowych& WierszOsoby(const FormularzDane& oFD, int nOsoba) {
    // Returned by reference, so the empty row must outlive the call, hence static.
    static const WierszDanychOsobowych pusty{};
    const auto* z = dynamic_cast<const FormularzZestawienie*>(oFD.Zestawienie());
    if (!z || nOsoba < 1 || nOsoba > 2) return pusty;
    // The set's rows are read at indexes 1 and 2 directly.
    return z->aDaneOsobowe[nOsoba];
}

int NumerOsoby(const FormularzDane& oFD, bool lMalzonek) {
    const int n = oFD.KtoSklada();
    // 3 - n swaps the two persons: with KtoSklada 2 the spouse is row 1. Any number outside 1–2
    // makes WierszOsoby return the empty row.
    return lMalzonek ? 3 - n : n;
}

} // namespace

EDeklaracjaWspolne::EDeklaracjaWspolne(FormularzDane* oFDW) : oFD(oFDW) {
    lMoznaPodpisacDanymi = true;
    lMoznaPodpisacEPUAP = false;
}

// --- subjects ---

std::unique_ptr<EDeklaracjaOsobaFizyczna> EDeklaracjaWspolne::NowyPodmiot(const std::string& cNazwaXML, const std::string& cRola,
                                                                       const std::string& cPoz,
                                                                       const std::string& cIdentyfikator, bool lMalzonek) {
    auto p = std::make_unique<EDeklaracjaOsobaFizyczna>(cNazwaXML);
    p->cRola = cRola;
    p->cPoz = cPoz;
    auto osoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
    // Without a form the identification stays unfilled but is still created.
    if (oFD) EDEKUTILS_WYPELNIJPODMIOTOSOBA(*this, *osoba, *oFD, cIdentyfikator, lMalzonek);
    osoba->Stworz();
    p->oOsoba = std::move(osoba);
    return p;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmioty(const std::string& cPoz, const std::string& cPozMalzonka,
                                                        bool lWspolnie, const std::string& cIdentyfikator,
                                                        const std::string& cIdentyfikatorMalzonka, bool lZawszeMalzonek,
                                                        bool lAdresy) {
    int nMalzonek = 0;
    // Holds the spouse's row number, used here only as a flag; it is non-zero only when the set's
    // nSklada is 2.
    if (oFD && oFD->Zestawienie() && oFD->Zestawienie()->nSklada == 2) nMalzonek = 3 - oFD->KtoSklada();

    auto p = NowyPodmiot("Podmiot1", "Podatnik", cPoz, cIdentyfikator, false);
    // The taxpayer's address is kept even when the fill finds it empty. Without a form its inner
    // address stays null, so only the outer part is created.
    if (lAdresy) {
        p->oAdres = std::make_unique<EDeklaracjaAdres>();
        p->oAdres->cRodzajAdresu = "RAD";
        if (oFD) EDEKUTILS_WYPELNIJPODMIOTADRES(*this, *p->oAdres, *oFD);
        if (p->oAdres->oAdres) p->oAdres->oAdres->Stworz();
        p->oAdres->Stworz();
    }
    p->Stworz();
    oPodmiot = std::move(p);

    // A spouse is added for a joint filing when lWspolnie asks for one, or always with
    // lZawszeMalzonek.
    if ((nMalzonek != 0 && lWspolnie) || lZawszeMalzonek) StworzPodmiotMalzonek(cPozMalzonka, cIdentyfikatorMalzonka, lAdresy);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmiot(const std::string& cPoz, const std::string& cIdentyfikator,
                                                       bool lAdres) {
    return StworzPodmioty(cPoz, "", false, cIdentyfikator, "", false, lAdres);
}

EDeklaracjaWspolne& EDeklaracjaWspolne::StworzPodmiotMalzonek(const std::string& cPoz, const std::string& cIdentyfikator,
                                                               bool lAdres) {
    auto p = NowyPodmiot("Podmiot2", "Małżonek", cPoz, cIdentyfikator, true);
    if (lAdres) {
        p->oAdres = std::make_unique<EDeklaracjaAdres>();
        p->oAdres->cRodzajAdresu = "RAD";
        // Unlike the taxpayer's, the spouse's address is dropped when there is no form or when the
        // fill reports it empty. The fill returns false only for a Polish address with fields
        // 15–22 all blank.
        if (oFD && EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(*this, *p->oAdres, *oFD)) {
            p->oAdres->oAdres->Stworz();
            p->oAdres->Stworz();
        } else {
            p->oAdres.reset();
        }
    }
    p->Stworz();
    oPodmiot2 = std::move(p);
    return *this;
}

// --- the fills of the personal data ---

void EDEKUTILS_WYPELNIJPODMIOTOSOBA(EDeklaracja& oEDek, EDeklaracjaIdentyfikatorOsobyFizycznej& o,
                                    const FormularzDane& oFD, const std::string& cIdentyfikator, bool lMalzonek) {
    EDEKUTILS_WYPELNIJOSOBEZWIERSZA(oEDek, o, WierszOsoby(oFD, NumerOsoby(oFD, lMalzonek)), cIdentyfikator);
}

void EDEKUTILS_WYPELNIJOSOBEZWIERSZA(EDeklaracja& oEDek, EDeklaracjaIdentyfikatorOsobyFizycznej& o,
                                     const WierszDanychOsobowych& w, const std::string& cIdentyfikator) {
    if (cIdentyfikator == "NIP") o.nWyborNIPPESEL = 0;
    else if (cIdentyfikator == "PESEL") o.nWyborNIPPESEL = 1;
    else o.nWyborNIPPESEL = static_cast<int>(VAL(w[14]));
    o.cNIP = EDeklaracja::PrzygotujNIP(w[1]);
    o.cNazwisko = ALLTRIM(w[3]);
    o.cImiePierwsze = ALLTRIM(w[4]);
    o.cDataUrodzenia = EDeklaracja::PrzygotujDate(ALLTRIM(w[8]));
    // The PESEL is only trimmed here; no check of its digits is made.
    o.cPESEL = ALLTRIM(w[13]);
    if (*o.nWyborNIPPESEL == 0 && o.cNIP.empty()) oEDek.DodajUwage("Brak NIP");
    if (*o.nWyborNIPPESEL == 1 && o.cPESEL.empty()) oEDek.DodajUwage("Brak PESEL");
    if (o.cNazwisko.empty()) oEDek.DodajUwage("Brak nazwiska");
    // A date typed but not a day of the calendar is written as nothing; the remark says so.
    if (o.cDataUrodzenia.empty())
        oEDek.DodajUwage(EMPTY(w[8]) ? "Brak daty urodzenia" : "Nieprawidłowa data urodzenia: " + ALLTRIM(w[8]));
    if (o.cImiePierwsze.empty()) oEDek.DodajUwage("Brak pierwszego imienia");
}

void EDEKUTILS_WYPELNIJPODMIOTOSOBA_MALZONEK(EDeklaracja& oEDek, EDeklaracjaIdentyfikatorOsobyFizycznej& o,
                                             const FormularzDane& oFD, const std::string& cIdentyfikator) {
    EDEKUTILS_WYPELNIJPODMIOTOSOBA(oEDek, o, oFD, cIdentyfikator, true);
}

bool EDEKUTILS_WYPELNIJPODMIOTADRES(EDeklaracja& oEDek, EDeklaracjaAdres& oAdres, const FormularzDane& oFD,
                                    bool lMalzonek) {
    const int nOsoba = NumerOsoby(oFD, lMalzonek);
    // The label and the exemption below go by the row number, 1 or 2, not by the role asked for.
    const std::string kto = nOsoba == 1 ? "podatnika" : "małżonka";
    const WierszDanychOsobowych& w = WierszOsoby(oFD, nOsoba);
    // An empty country comes back as "PL", so a row without a country gets a Polish address.
    const WynikKonwersji kraj = EDeklaracja::RozpoznajKraj(w[24]);
    if (kraj.cWartosc == "PL") {
        auto a = std::make_unique<EDeklaracjaAdresPolski>();
        a->cKodKraju = kraj.cWartosc;
        a->cWojewodztwo = ALLTRIM(w[15]);
        a->cPowiat = ALLTRIM(w[16]);
        a->cGmina = ALLTRIM(w[17]);
        a->cUlica = ALLTRIM(w[18]);
        a->cNrDomu = ALLTRIM(w[19]);
        a->cNrLokalu = ALLTRIM(w[20]);
        a->cMiejscowosc = ALLTRIM(w[21]);
        a->cKodPocztowy = ALLTRIM(w[22]);
        if (oEDek.lPoczta) a->cPoczta = ALLTRIM(w[23]);
        // Only fields 15–22 decide emptiness; the post office (23) and the country (24) do not
        // count.
        bool pusty = true;
        for (int i = 15; i <= 22; ++i)
            if (!EMPTY(w[i])) pusty = false;
        static const char* const glowne[] = {"PIT28", "PIT36", "PIT37", "PIT38", "PIT39"};
        bool glowny = false;
        for (const char* k : glowne)
            if (oFD.cFormularz == k) glowny = true;
        // Required-field remarks apply only to the listed forms, and never to row 2 when its
        // address is blank. For row 1 on PIT37 with no commune the remark is "Pole gminy dla
        // danych adresowych podatnika wymaga uzupełnienia."
        if (glowny && !(pusty && nOsoba == 2)) {
            const std::pair<const std::string*, const char*> wymagane[] = {
                {&a->cWojewodztwo, "Pole województwa dla danych adresowych "},
                {&a->cPowiat, "Pole powiatu dla danych adresowych "},
                {&a->cGmina, "Pole gminy dla danych adresowych "},
                {&a->cNrDomu, "Pole numeru domu dla danych adresowych "},
                {&a->cKodPocztowy, "Pole kodu pocztowego dla danych adresowych "}};
            for (const auto& [wartosc, tekst] : wymagane)
                if (wartosc->empty()) oEDek.DodajUwage(tekst + kto + " wymaga uzupełnienia.");
        }
        oAdres.oAdres = std::move(a);
        return !pusty;
    }
    // Reached for every code other than "PL", including an empty one from an unrecognised country.
    // A foreign address has no voivodeship, district or commune.
    auto a = std::make_unique<EDeklaracjaAdresZagraniczny>();
    a->cKodKraju = kraj.cWartosc;
    a->cKodPocztowy = ALLTRIM(w[22]);
    a->cMiejscowosc = ALLTRIM(w[21]);
    a->cUlica = ALLTRIM(w[18]);
    a->cNrDomu = ALLTRIM(w[19]);
    a->cNrLokalu = ALLTRIM(w[20]);
    // A country the dictionary does not know leaves no code: the remark says which.
    if (!kraj.cUwaga.empty()) oEDek.DodajUwage(kraj.cUwaga + " (dane adresowe " + kto + ": " + ALLTRIM(w[24]) + ").");
    oAdres.oAdres = std::move(a);
    // A foreign address always counts as filled, so the spouse's is kept.
    return true;
}

bool EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(EDeklaracja& oEDek, EDeklaracjaAdres& oAdres, const FormularzDane& oFD) {
    return EDEKUTILS_WYPELNIJPODMIOTADRES(oEDek, oAdres, oFD, true);
}

// --- amounts ---

double EDeklaracjaWspolne::W(int n) const {
    // Field numbers outside 1..LiczbaPol read as zero instead of failing.
    if (!oFD || n < 1 || n > oFD->LiczbaPol()) return 0;
    return oFD->W(n);
}

bool EDeklaracjaWspolne::CzyJestJakasKwota(int nOd, int nDo) const {
    // nDo 0 means the single field nOd; nDo below nOd checks nothing and returns false.
    if (nDo == 0) nDo = nOd;
    for (int i = nOd; i <= nDo; ++i)
        if (W(i) != 0) return true;
    return false;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajWiersz(int n, const char* cRodzaje, const char* cObowiazkowe, bool lZawsze) {
    // Each character of cRodzaje covers one consecutive field: 'C' goes through DodajPozycjeKwoteC
    // and any other through DodajPozycjeKwote2. cObowiazkowe gives 'Y' for a required field at the
    // same place and must be at least as long. DodajKwoty2222C(40) writes P_40..P_44, P_44 as C,
    // with P_40, P_42 and P_44 required.
    const int ile = static_cast<int>(std::char_traits<char>::length(cRodzaje));
    // Without lZawsze the whole group is left out when all its amounts are zero.
    if (!lZawsze && !CzyJestJakasKwota(n, n + ile - 1)) return *this;
    for (int i = 0; i < ile; ++i) {
        const bool obow = cObowiazkowe[i] == 'Y';
        if (cRodzaje[i] == 'C') DodajPozycjeKwoteC(PoleNazwa(n + i), W(n + i), obow);
        else DodajPozycjeKwote2(PoleNazwa(n + i), W(n + i), obow);
    }
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty2222C222(int n) { return DodajWiersz(n, "2222C222", "YNYNYNNN"); }
EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty2222C22(int n) { return DodajWiersz(n, "2222C22", "YNYNYNN"); }
EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty2222C2(int n) { return DodajWiersz(n, "2222C2", "YNYNYN"); }
EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty2222C(int n) { return DodajWiersz(n, "2222C", "YNYNY"); }
EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty2222(int n) { return DodajWiersz(n, "2222", "YNYN"); }
EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty222C(int n, bool lZawsze) { return DodajWiersz(n, "222C", "YNYY", lZawsze); }
EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty22C(int n) { return DodajWiersz(n, "22C", "YYY"); }
EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty2C(int n) { return DodajWiersz(n, "2C", "YY"); }

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty2Wszystkie(int nOd, int nDo, bool lObowiazkowe, bool lZawsze) {
    if (nDo == 0) nDo = nOd;
    if (!lZawsze && !CzyJestJakasKwota(nOd, nDo)) return *this;
    for (int i = nOd; i <= nDo; ++i) DodajPozycjeKwote2(PoleNazwa(i), W(i), lObowiazkowe);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwotyCWszystkie(int nOd, int nDo, bool lObowiazkowe, bool lZawsze) {
    if (nDo == 0) nDo = nOd;
    if (!lZawsze && !CzyJestJakasKwota(nOd, nDo)) return *this;
    for (int i = nOd; i <= nDo; ++i) DodajPozycjeKwoteC(PoleNazwa(i), W(i), lObowiazkowe);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwoty2(int nOd, int nDo, bool lObowiazkowe, bool lGdyNiezerowe) {
    if (nDo == 0) nDo = nOd;
    // With lGdyNiezerowe the group is left out when all zero and written as required, whatever
    // lObowiazkowe says.
    if (lGdyNiezerowe) return DodajKwoty2Wszystkie(nOd, nDo, true, false);
    for (int i = nOd; i <= nDo; ++i) DodajPozycjeKwote2(PoleNazwa(i), W(i), lObowiazkowe);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwotyC(int nOd, int nDo, bool lObowiazkowe) {
    if (nDo == 0) nDo = nOd;
    for (int i = nOd; i <= nDo; ++i) DodajPozycjeKwoteC(PoleNazwa(i), W(i), lObowiazkowe);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajKwotySkladki(int nA, int nB) {
    // Both fields are written when either is non-zero; only nA is forced to be required.
    if (W(nA) != 0 || (nB != 0 && W(nB) != 0)) {
        DodajKwoty2(nA, 0, true);
        if (nB != 0) DodajKwoty2(nB);
    }
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajJednaKwote2Z(int nA, int nB) {
    if (nB == 0) nB = nA;
    // nB is used when its amount is non-zero, else nA, even when nA is zero; the chosen field is
    // always required.
    const int n = W(nB) != 0 ? nB : nA;
    DodajPozycjeKwote2(PoleNazwa(n), W(n), true);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajJednaKwoteCZ(int nA, int nB) {
    if (nB == 0) nB = nA;
    const int n = W(nB) != 0 ? nB : nA;
    DodajPozycjeKwoteC(PoleNazwa(n), W(n), true);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajOPP(int n) {
    // Written only with a text at n and a non-zero amount at n+1; then fields n to n+3 follow, n+3
    // as a choice.
    if (!oFD || EMPTY(oFD->Pole(n)) || W(n + 1) == 0) return *this;
    DodajPozycje(PoleNazwa(n), oFD->Pole(n), true);
    DodajPozycjeKwote2(PoleNazwa(n + 1), W(n + 1), true);
    DodajPozycje(PoleNazwa(n + 2), oFD->Pole(n + 2));
    DodajPozycjeWybor(PoleNazwa(n + 3), W(n + 3));
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajNIP(int n, bool lObowiazkowe) {
    DodajPozycje(PoleNazwa(n), PrzygotujNIP(oFD ? oFD->Pole(n) : std::string()), lObowiazkowe);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajProcent(int n, bool lObowiazkowe) {
    DodajPozycjeProcent(PoleNazwa(n), W(n), lObowiazkowe);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajUdzial(int n, bool lObowiazkowe) {
    DodajPozycjeUdzial(PoleNazwa(n), W(n), lObowiazkowe);
    return *this;
}

// --- remarks, texts, attachments ---

std::string EDeklaracjaWspolne::TekstPola(int nPole) const {
    std::string t;
    if (!oFD) return t;
    const int ile = oFD->PoleLiczbaSub(nPole);
    // Joins the sub-values with single blanks, trimming as it goes so empty ones add none. "ul.
    // Długa", "", "5" trace as "ul. Długa", then "ul. Długa", then "ul. Długa 5".
    for (int i = 1; i <= ile; ++i) t = ALLTRIM(ALLTRIM(t) + " " + ALLTRIM(oFD->Pole(nPole, i)));
    return t;
}

void EDeklaracjaWspolne::WymaganaTresc(int nPole, const std::string& cUwaga) { WymaganaTresc(TekstPola(nPole), cUwaga); }

void EDeklaracjaWspolne::WymaganaTresc(const std::string& cTekst, const std::string& cUwaga) {
    if (EMPTY(cTekst)) DodajUwage(cUwaga);
}

void EDeklaracjaWspolne::WymaganaWartoscNiezerowa(int nPole, const std::string& cUwaga) {
    WymaganaWartoscNiezerowa(TekstPola(nPole), cUwaga);
}

void EDeklaracjaWspolne::WymaganaWartoscNiezerowa(const std::string& cTekst, const std::string& cUwaga) {
    // Text that VAL reads as zero, empty text included, raises the remark.
    if (VAL(cTekst) == 0) DodajUwage(cUwaga);
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajTekst(int n, bool lObowiazkowe) {
    DodajPozycje(PoleNazwa(n), TekstPola(n), lObowiazkowe);
    return *this;
}

EDeklaracjaWspolne& EDeklaracjaWspolne::DodajTeksty(int nOd, int nDo, bool lObowiazkowe) {
    if (nDo == 0) nDo = nOd;
    for (int i = nOd; i <= nDo; ++i) DodajTekst(i, lObowiazkowe);
    return *this;
}

bool EDeklaracjaWspolne::DodajJakoZalacznik(const std::string& cPrzedrostekZ, const std::string& cNazwaElementu,
                                            FormularzDane* oFDZ, std::optional<int> xParametry) {
    if (!oFDZ) return false;
    // The attachment's own e-declaration comes from its form; a form that yields none, or one that
    // is not an EDeklaracja, gives false and adds nothing.
    auto e = std::dynamic_pointer_cast<EDeklaracja>(oFDZ->StworzEDeklaracje());
    if (!e) return false;
    e->cZalacznik = cNazwaElementu;
    e->cPrzedrostek = cPrzedrostekZ;
    e->xParametryTworzenia = xParametry;
    DodajZalacznik(std::move(e));
    return true;
}

XMLOBJECT EDeklaracjaWspolne::StworzXMLZalacznika(XMLOBJECT oRodzic, const std::string& cNazwaElementu, bool lZPodmiotami,
                                                  bool lKrotkiePodmioty) {
    // cZalacznik, set when this declaration was added as an attachment, overrides the element name
    // the caller gives.
    const std::string nazwa = cZalacznik.empty() ? cNazwaElementu : cZalacznik;
    if (!oRodzic) {
        // Without a parent this object creates and owns a new document, and the declaration
        // becomes the child of its root.
        oXMLDocument = std::make_unique<XMLDOCUMENT>();
        XMLOBJECT korzen = oXMLDocument->GetRootElement();
        oXMLDeklaracja = korzen.addChild(XMLOBJECT(korzen, nazwa));
    } else {
        oXMLDeklaracja = oRodzic.addChild(XMLOBJECT(oRodzic, nazwa));
    }
    // The order is fixed: header, subjects, what follows them, positions, then statements and
    // instructions.
    if (oNaglowek) oNaglowek->StworzXML(oXMLDeklaracja);
    if (lZPodmiotami) {
        if (lKrotkiePodmioty) {
            // The short form writes only each subject's identification element, under the
            // subject's XML name and with its role as the rola attribute. A subject of any other
            // type, or without identification, is skipped.
            for (const auto* pp : {&oPodmiot, &oPodmiot2}) {
                auto* p = dynamic_cast<EDeklaracjaOsobaFizyczna*>(pp->get());
                std::string nazwaPodmiotu, rola;
                EDeklaracjaElement* osoba = nullptr;
                if (p) {
                    osoba = p->oOsoba.get();
                    nazwaPodmiotu = p->cPodmiotXML;
                    rola = p->cRola;
                } else if (auto* d = dynamic_cast<EDeklaracjaPodmiotDowolnyBezAdresu*>(pp->get())) {
                    osoba = d->oOsoba.get();
                    nazwaPodmiotu = d->cPodmiotXML;
                    rola = d->cRola;
                }
                if (!osoba) continue;
                // The identification takes the subject's prefix for children, both for itself and
                // for its own children, before it is written.
                if (osoba->lDziedziczPrzedrostek) {
                    osoba->cPrzedrostek = (*pp)->cPrzedrostekDlaDzieci;
                    osoba->cPrzedrostekDlaDzieci = (*pp)->cPrzedrostekDlaDzieci;
                }
                XMLOBJECT e = osoba->StworzXML(oXMLDeklaracja, nazwaPodmiotu);
                if (!rola.empty()) e.setAtribute("rola", rola);
            }
        } else {
            if (oPodmiot) oPodmiot->StworzXML(oXMLDeklaracja);
            if (oPodmiot2) oPodmiot2->StworzXML(oXMLDeklaracja);
        }
        StworzPoPodmiocieXML(oXMLDeklaracja);
    }
    DodajPozycjeXML(oXMLDeklaracja);
    DodajOswiadczeniaIPouczeniaXML();
    // The prefix is set last, on the declaration element, once all its content is in place.
    if (!cPrzedrostek.empty()) oXMLDeklaracja.setPrefix(cPrzedrostek);
    return oXMLDeklaracja;
}
