/*
 * Builds an e-declaration's content and renders it as an XML document. Stworz makes the header and
 * the first subject. The DodajPozycje* methods write into the list aPozycje points to, which is
 * the top list or an open container, tracked by a stack. Attachments are linked to their main
 * declaration, and remarks about values go to the topmost one. StworzXML then writes everything
 * into oXMLDocument in a fixed order. The sending record oWysylka holds signing and sending state,
 * shows it in lists and writes the reference number back into the form; saving to a file and
 * schema checking work on the built document.
 */
#include "edeclaration/EDeklaracja.h"

#include "edeclaration/Interfejs.h"
#include "edeclaration/WierszePodgladu.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlobalneStron.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/OknoModalne.h"
#include "platform/runtime/Blad.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "platform/shared/Funkcje.h"
#include "platform/system/MagazynUstawien.h"
#include "platform/xml/Schematy.h"
#include "set/FormularzZestawienie.h"

#include <algorithm>
#include <filesystem>


// --- the sending record ---

EDeklaracjaWysylka& EDeklaracjaWysylka::Czysc() {
    // Returns the record to its unsigned, unsent state, including cSkrot and lTest, which
    // archiving does not keep.
    cDeklaracja.clear();
    cPodpisanaB64.clear();
    nStatus = 0;
    nTypPodpisu = 0;
    // Only signing and sending date the record: a printout of one never signed shows no date.
    dDataPodpisu = Data();
    cCzasPodpisu.clear();
    dDataWysylki = Data();
    cCzasWysylki.clear();
    cGS_URL.clear();
    cGS_RefID.clear();
    nGS_Status = 0;
    cGS_Opis.clear();
    cGS_UPO.clear();
    cSkrot.clear();
    lTest = false;
    return *this;
}

// Status 0 or any unlisted value gives an empty text, so the list name gets no bracket. The test
// mark is added only from status 2 on: status 1 with lTest shows no "(test)".
std::string EDeklaracjaWysylka::PobierzStatusDoListy() const {
    std::string c;
    switch (nStatus) {
    case 1: c = "podpisana"; break;
    case 2: c = "wysłana, jeszcze nie zatwierdzona"; break;
    case 3: c = "błąd w przetwarzaniu"; break;
    case 4: c = "zatwierdzona"; break;
    case 5: c = "wysłana zewnętrznie"; break;
    default: return "";
    }
    return lTest && nStatus >= 2 ? c + " (test)" : c;
}

// --- the e-declaration ---

EDeklaracja::EDeklaracja() {
    // The creation stamp is set here; when reading, the archived values replace it.
    dDataUtworzenia = Data::Dzisiaj();
    cCzasUtworzenia = CzasTeraz();
    oWysylka = std::make_unique<EDeklaracjaWysylka>();
    // The record is linked back at once; PoDeserializacji does the same for a record that has been
    // read.
    oWysylka->UstawDlaEDeklaracji(this);
    UpewnijSieZeSaSlowniki();
}

EDeklaracja::~EDeklaracja() = default;

// Creates only what is missing, so a second call, such as the one in DodajZalacznik, keeps the
// existing header and subject. The second subject is never created here.
EDeklaracja& EDeklaracja::Stworz() {
    if (!oNaglowek) {
        oNaglowek = std::make_unique<EDeklaracjaNaglowek>();
        oNaglowek->Stworz();
    }
    if (!oPodmiot) {
        auto p = std::make_unique<EDeklaracjaPodmiotDowolny>();
        p->Stworz();
        oPodmiot = std::move(p);
    }
    return *this;
}

// The full name lists attachments by name in the order they are first met, with a count when a
// name repeats: base X with attachments A, A, B gives "X + A (2) + B".
EDeklaracja& EDeklaracja::StworzWszystko(const std::string& cNazwaW, const std::string& cNazwaIDW) {
    Stworz();
    StworzXML();
    oWysylka->StworzWOparciuOEDeklaracje();
    std::vector<std::pair<std::string, int>> zliczone;
    for (const auto& z : aZalaczniki) {
        auto it = std::find_if(zliczone.begin(), zliczone.end(), [&](const auto& p) { return p.first == z->cNazwa; });
        if (it == zliczone.end()) zliczone.push_back({z->cNazwa, 1});
        else ++it->second;
    }
    std::string pelna = cNazwaW;
    for (const auto& [nazwa, n] : zliczone) {
        pelna += " + " + nazwa;
        if (n > 1) pelna += " (" + std::to_string(n) + ")";
    }
    UstalNazwe(cNazwaW, pelna);
    UstalNazweID(cNazwaIDW);
    return *this;
}

EDeklaracja& EDeklaracja::UstalNazwe(const std::string& cNazwaW, const std::string& cNazwaPelnaW) {
    cNazwa = cNazwaW;
    // An empty full name falls back to the short name.
    cNazwaPelna = cNazwaPelnaW.empty() ? cNazwaW : cNazwaPelnaW;
    return *this;
}

std::string EDeklaracja::PobierzTyp() const {
    if (!oNaglowek || !oNaglowek->oKodFormularza) return "Nieznany";
    return oNaglowek->oKodFormularza->cKodFormularza;
}

std::string EDeklaracja::PobierzWariant() const {
    if (!oNaglowek) return "Nieznany";
    return oNaglowek->cWariantFormularza;
}

// The status bracket goes before the name. With lStatus, notes about a detected change and about
// remarks are added after it.
std::string EDeklaracja::PobierzNazweDoListy(bool lStatus) const {
    std::string t = cNazwaPelna;
    if (oWysylka) {
        const std::string s = oWysylka->PobierzStatusDoListy();
        if (!s.empty()) t = "(" + s + ") " + t;
    }
    if (lStatus) {
        if (lWykrytoZmiane) t += " (wykryto zmianę - użyj przycisku \"Stwórz\" aby utworzyć nową e-deklarację)";
        if (!aUwagi.empty()) t += " (UWAGI)";
    }
    return t;
}

// An explicit cNazwa wins. Otherwise the name is code, year and period: period 3 gives "-K3" in a
// quarterly header and "-03" otherwise. Without a single period it shows the from/to range, and "
// korekta" is added when the purpose is required and equals 2.
std::string EDeklaracja::PobierzKodNazwe() const {
    if (!cNazwa.empty()) return cNazwa;
    if (!oNaglowek || !oNaglowek->oKodFormularza) return "Nieokreślony";
    const EDeklaracjaNaglowek& n = *oNaglowek;
    std::string t = n.oKodFormularza->cKodFormularza;
    if (!n.cRok.empty()) t += " " + ALLTRIM(n.cRok);
    if (!n.cOkres.empty()) {
        const double okres = VAL(n.cOkres);
        t += "-" + (n.lOkresKwartal ? "K" + STRZERO(okres, 1) : STRZERO(okres, 2));
    } else if (!n.cOkresOd.empty() && !n.cOkresDo.empty()) {
        t += " od " + ALLTRIM(n.cOkresOd) + " do " + ALLTRIM(n.cOkresDo);
    } else if (!n.cOkresOd.empty()) {
        t += " od " + ALLTRIM(n.cOkresOd);
    } else if (!n.cOkresDo.empty()) {
        t += " do " + ALLTRIM(n.cOkresDo);
    }
    if (n.lCelZlozeniaWymagany && VAL(n.cCelZlozenia) == 2) t += " korekta";
    return t;
}

// --- positions ---

EDeklaracja& EDeklaracja::PushPozycje(ListaPozycji& aNowe) {
    // aNowe is only referenced. DodajZbiornik passes the container's own list, which the container
    // owns inside its parent list.
    aStosPozycji.push_back(aPozycje);
    aPozycje = &aNowe;
    return *this;
}

EDeklaracja& EDeklaracja::PopPozycje() {
    // Containers are opened and closed in pairs; an extra close leaves the top level as it is.
    if (aStosPozycji.empty()) return *this;
    aPozycje = aStosPozycji.back();
    aStosPozycji.pop_back();
    return *this;
}

// The container is put into the current list first, then its own list becomes current, so later
// positions nest in it until ZamknijZbiornik. The reference r stays valid after the move, because
// the unique_ptr keeps the same heap object.
EDeklaracjaPozycjaZbiornik& EDeklaracja::DodajZbiornik(const std::string& cNazwaZ, bool lObowiazkowe) {
    auto z = std::make_unique<EDeklaracjaPozycjaZbiornik>(cNazwaZ, lObowiazkowe);
    EDeklaracjaPozycjaZbiornik& r = *z;
    aPozycje->push_back(std::move(z));
    PushPozycje(r.aPozycje);
    return r;
}

EDeklaracja& EDeklaracja::ZamknijZbiornik() { return PopPozycje(); }

// Walks up the oGlownaEDeklaracja links to the topmost declaration, so remarks from attachments
// appear with the main one; a self-link ends the walk. A repeated remark is dropped and is not
// traced again.
void EDeklaracja::DodajUwage(const std::string& cUwaga) {
    EDeklaracja* g = this;
    while (g->oGlownaEDeklaracja && g->oGlownaEDeklaracja != g) g = g->oGlownaEDeklaracja;
    if (std::find(g->aUwagi.begin(), g->aUwagi.end(), cUwaga) != g->aUwagi.end()) return;
    if (Diagnostyka().wlaczona()) Diagnostyka().trace(cUwaga);
    g->aUwagi.push_back(cUwaga);
}

void EDeklaracja::UwagaWartosci(const std::string& cNazwaP, double nWartosc, const std::string& cCo) {
    DodajUwage("Wartość pola " + cNazwaP + "=" + StrTrim(nWartosc) + " " + cCo + " Deklaracja może zawierać błędy.");
}

// A mandatory position with an empty value is still added, together with a remark.
EDeklaracja& EDeklaracja::DodajPozycje(const std::string& cNazwaP, const std::string& xWartosc, bool lObowiazkowe) {
    aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwaP, xWartosc, lObowiazkowe));
    if (lObowiazkowe && EMPTY(xWartosc)) DodajUwage("Brak wartości w polu " + cNazwaP);
    return *this;
}

// A value that is zero and not mandatory becomes an empty, non-mandatory position that still stays
// in the list. Any other value is passed through ZAOKRAGLIJ and StrTrim with nMiejsc places, so a
// mandatory zero is written too.
EDeklaracja& EDeklaracja::DodajLiczbe(const std::string& cNazwaP, double nWartosc, bool lObowiazkowe, int nMiejsc) {
    if (nWartosc != 0 || lObowiazkowe)
        aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwaP, StrTrim(ZAOKRAGLIJ(nWartosc, nMiejsc), nMiejsc),
                                                                 lObowiazkowe));
    else
        aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwaP, "", false));
    return *this;
}

namespace {
const char* const kUjemna = "nie może być ujemna, w e-deklaracji wpisano 0.";
} // namespace

// A negative value is written as 0 with a remark; fractions are not checked, only formatted with 0
// places.
EDeklaracja& EDeklaracja::DodajPozycjeNaturalna(const std::string& cNazwaP, double n, bool lObowiazkowe) {
    if (n < 0) {
        UwagaWartosci(cNazwaP, n, kUjemna);
        n = 0;
    }
    return DodajLiczbe(cNazwaP, n, lObowiazkowe, 0);
}

EDeklaracja& EDeklaracja::DodajPozycjeRok(const std::string& cNazwaP, double n, bool lObowiazkowe) {
    return DodajLiczbe(cNazwaP, n, lObowiazkowe, 0);
}

EDeklaracja& EDeklaracja::DodajPozycjeKwoteC(const std::string& cNazwaP, double n, bool lObowiazkowe) {
    // The remark appears when the value differs at two places from its whole-number form, for
    // example 10.40; 10.004 matches at both and draws none.
    if ((n != 0 || lObowiazkowe) && ZAOKRAGLIJ(n, 0) != ZAOKRAGLIJ(n, 2))
        DodajUwage("Wartość pola " + cNazwaP + "=" + StrTrim(n) +
                   " jest zaokrąglone do liczby całkowitej. Deklaracja może zawierać błędy.");
    return DodajLiczbe(cNazwaP, n, lObowiazkowe, 0);
}

// The clamping happens before KwoteC, so a clamped 0 draws no second, rounding remark.
EDeklaracja& EDeklaracja::DodajPozycjeKwoteCNieujemna(const std::string& cNazwaP, double n, bool lObowiazkowe) {
    if (n < 0) {
        UwagaWartosci(cNazwaP, n, kUjemna);
        n = 0;
    }
    return DodajPozycjeKwoteC(cNazwaP, n, lObowiazkowe);
}

EDeklaracja& EDeklaracja::DodajPozycjeKwote2(const std::string& cNazwaP, double n, bool lObowiazkowe) {
    return DodajLiczbe(cNazwaP, n, lObowiazkowe, 2);
}

EDeklaracja& EDeklaracja::DodajPozycjeKwote2Nieujemna(const std::string& cNazwaP, double n, bool lObowiazkowe) {
    if (n < 0) {
        UwagaWartosci(cNazwaP, n, kUjemna);
        n = 0;
    }
    return DodajLiczbe(cNazwaP, n, lObowiazkowe, 2);
}

namespace {
// Into 0..100; the text of the remark when the value had to be moved.
std::string WZakresie(double& n) {
    if (n < 0) {
        n = 0;
        return "jest spoza zakresu od 0 do 100, w e-deklaracji wpisano 0.";
    }
    if (n > 100) {
        n = 100;
        return "jest spoza zakresu od 0 do 100, w e-deklaracji wpisano 100.";
    }
    return "";
}
} // namespace

// The remark quotes the value before clamping: 120 is written as 100 and the remark says 120.
EDeklaracja& EDeklaracja::DodajPozycjeProcent(const std::string& cNazwaP, double n, bool lObowiazkowe) {
    const double przed = n;
    const std::string uwaga = WZakresie(n);
    if (!uwaga.empty()) UwagaWartosci(cNazwaP, przed, uwaga);
    return DodajLiczbe(cNazwaP, n, lObowiazkowe, 2);
}

// Like a percentage, but written with six decimal places.
EDeklaracja& EDeklaracja::DodajPozycjeUdzial(const std::string& cNazwaP, double n, bool lObowiazkowe) {
    const double przed = n;
    const std::string uwaga = WZakresie(n);
    if (!uwaga.empty()) UwagaWartosci(cNazwaP, przed, uwaga);
    return DodajLiczbe(cNazwaP, n, lObowiazkowe, 6);
}

// 0 means unchecked and writes nothing. Any other value is written as checked ("1"); values other
// than 1 also get a remark.
EDeklaracja& EDeklaracja::DodajPozycjeWybor(const std::string& cNazwaP, double n) {
    if (n == 0) return *this;
    if (n != 1) {
        if (Diagnostyka().wlaczona()) Diagnostyka().trace("Możliwa nieprawidłowa wartość " + cNazwaP + " " + StrTrim(n));
        UwagaWartosci(cNazwaP, n, "jest spoza listy wyboru, w e-deklaracji zaznaczono pole.");
    }
    aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwaP, "1", true));
    return *this;
}

namespace {
// True only for whole numbers from 1 to nIle; 2.5, or 4 when nIle is 3, fail.
bool WyborZListy(double n, int nIle) { return n >= 1 && n <= nIle && n == static_cast<int>(n); }
} // namespace

// A value in the list is written as a whole number; 0 is skipped without a remark; any other value
// is skipped with one. For example, DodajPozycjeWybor3 with 4 writes nothing and adds a remark.
#define FISKANO_WYBOR_N(Metoda, nIle)                                                                   \
    EDeklaracja& EDeklaracja::Metoda(const std::string& cNazwaP, double n) {                           \
        if (WyborZListy(n, nIle))                                                                       \
            aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwaP, StrTrim(n, 0), true));    \
        else if (n != 0)                                                                                \
            UwagaWartosci(cNazwaP, n, "jest spoza listy wyboru, pole pominięto w e-deklaracji.");      \
        return *this;                                                                                   \
    }
FISKANO_WYBOR_N(DodajPozycjeWybor2, 2)
FISKANO_WYBOR_N(DodajPozycjeWybor3, 3)
FISKANO_WYBOR_N(DodajPozycjeWybor4, 4)
#undef FISKANO_WYBOR_N

EDeklaracja& EDeklaracja::DodajPozycjeWyborTakNie(const std::string& cNazwaP, double n, bool lObowiazkowe) {
    // A zero that is not mandatory writes nothing. Otherwise only 1 is written as "1" and every
    // other value as "2"; values other than 0, 1 and 2 also get a remark.
    if (n == 0 && !lObowiazkowe) return *this;
    if (n != 0 && n != 1 && n != 2) UwagaWartosci(cNazwaP, n, "jest spoza listy wyboru, w e-deklaracji wpisano 2 (nie).");
    aPozycje->push_back(std::make_unique<EDeklaracjaPozycja>(cNazwaP, n == 1 ? "1" : "2", true));
    return *this;
}

// A null attachment is ignored. The back link is set first, so DodajUwage on the attachment
// reaches this declaration's list from then on.
EDeklaracja& EDeklaracja::DodajZalacznik(std::shared_ptr<EDeklaracja> oZalacznik) {
    if (!oZalacznik) return *this;
    oZalacznik->oGlownaEDeklaracja = this;
    oZalacznik->Stworz();
    oZalacznik->StworzXML();
    aZalaczniki.push_back(std::move(oZalacznik));
    return *this;
}

// --- the document ---

XMLOBJECT EDeklaracja::StworzXML(XMLOBJECT) {
    // Each call replaces the whole document. The order is header, subjects, the part after the
    // subjects, positions, statement and instruction, attachments, and finally the instruction
    // when lNajpierwZalacznikiPotemPouczenie is set. The argument is not used.
    oXMLDocument = std::make_unique<XMLDOCUMENT>();
    XMLOBJECT korzen = oXMLDocument->GetRootElement();
    oXMLDeklaracja = korzen.addChild(XMLOBJECT(korzen, "Deklaracja"));
    if (oNaglowek) oNaglowek->StworzXML(oXMLDeklaracja);
    if (oPodmiot) oPodmiot->StworzXML(oXMLDeklaracja);
    if (oPodmiot2) oPodmiot2->StworzXML(oXMLDeklaracja);
    StworzPoPodmiocieXML(oXMLDeklaracja);
    DodajPozycjeXML(oXMLDeklaracja);
    DodajOswiadczeniaIPouczeniaXML();
    DodajZalacznikiXML(oXMLDeklaracja);
    if (lNajpierwZalacznikiPotemPouczenie) DodajPouczenie();
    return oXMLDeklaracja;
}

XMLOBJECT EDeklaracja::DodajPozycjeXML(XMLOBJECT oRodzic) {
    XMLOBJECT e = oRodzic.addChild(XMLOBJECT(oRodzic, "PozycjeSzczegolowe"));
    // Renders the list aPozycje points to, which is the top list once every container is closed.
    for (const auto& p : *aPozycje) p->StworzXML(e);
    return e;
}

XMLOBJECT EDeklaracja::DodajZalacznikiXML(XMLOBJECT oRodzic) {
    // Without attachments no element is added and an empty object is returned.
    if (aZalaczniki.empty()) return XMLOBJECT();
    XMLOBJECT e = oRodzic.addChild(XMLOBJECT(oRodzic, "Zalaczniki"));
    for (const auto& z : aZalaczniki) z->StworzXML(e);
    return e;
}

// The two flags decide the order. Statement first and attachments not first gives statement, then
// instruction; both false gives instruction, then statement. With attachments first, only the
// statement is written here, and StworzXML adds the instruction after the attachments.
void EDeklaracja::DodajOswiadczeniaIPouczeniaXML() {
    if (lNajpierwOswiadczeniePotemPouczenie) DodajOswiadczenie();
    if (!lNajpierwZalacznikiPotemPouczenie) DodajPouczenie();
    if (!lNajpierwOswiadczeniePotemPouczenie) DodajOswiadczenie();
}

void EDeklaracja::DodajOswiadczenie() {
    if (!cOswiadczenie.empty()) oXMLDeklaracja.addChild(XMLOBJECT(oXMLDeklaracja, "Oswiadczenie", cOswiadczenie));
}

// A list, when present, wins over the text and gives numbered elements name1, name2 and so on; an
// empty text gives no element.
void EDeklaracja::DodajPouczenie() {
    for (const auto& [t, nazwa] : {std::pair<const TekstLubLista*, const char*>{&cPouczenia, "Pouczenia"},
                                   std::pair<const TekstLubLista*, const char*>{&cPouczenie, "Pouczenie"}}) {
        if (t->aLista) {
            int i = 0;
            for (const auto& w : *t->aLista)
                oXMLDeklaracja.addChild(XMLOBJECT(oXMLDeklaracja, nazwa + std::to_string(++i), w));
        } else if (!t->cTekst.empty()) {
            oXMLDeklaracja.addChild(XMLOBJECT(oXMLDeklaracja, nazwa, t->cTekst));
        }
    }
}

// Empty when the document has never been built.
std::string EDeklaracja::TekstXML() const { return oXMLDocument ? oXMLDocument->save() : std::string(); }

EDeklaracja& EDeklaracja::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) {
    if (oPodmiot) oPodmiot->WypelnijWierszeIntefejsu(oInterfejs);
    if (oPodmiot2) oPodmiot2->WypelnijWierszeIntefejsu(oInterfejs);
    return *this;
}

// --- the user's views ---

EDeklaracja& EDeklaracja::Podglad() {
    EDeklaracjaInterfejs(*this).WypelnijIUruchom();
    return *this;
}

EDeklaracja& EDeklaracja::Uwagi() {
    // With no remarks there is only a notice and no window.
    if (aUwagi.empty()) {
        POWIADOMIENIE(TEKST_BRAK_UWAG);
        return *this;
    }
    EDeklaracjaInterfejs okno(*this, true);
    for (const auto& u : aUwagi) okno.NowyWierszOpisu().DodajOpis(20, u);
    okno.Uruchom();
    return *this;
}

// --- saving and checking ---

EDeklaracja& EDeklaracja::ZapiszDoPliku() {
    // Builds the document first when it has never been built.
    if (!oXMLDocument) StworzXML();
    XBPFILEDIALOG dialog;
    dialog.restoreDir = true;
    dialog.defExtension = "xml";
    dialog.fileFilters = {{"Plik XML (*.xml)", "*.xml"}};
    dialog.title = "Zapis e-deklaracji";
    dialog.create(OknoAplikacji());
    // Cancelling ends the loop. A name ending in .pit is changed to .xml, with a message. If the
    // file exists and the user declines to overwrite it, the dialog opens again. A failed save is
    // reported and still ends the loop.
    for (;;) {
        std::optional<std::string> plik = dialog.SaveAs(NORMALIZUJNAZWEPLIKU(PobierzKodNazwe()), false);
        if (!plik) return *this;
        if (LOWER(RIGHT(*plik, 4)) == ".pit") {
            *plik = LEFT(*plik, static_cast<long>(LEN(*plik)) - 4) + ".xml";
            NIEPOWODZENIE("Próbujesz nadpisać plik z zestawieniem rocznym. Jeśli chcesz zapisać zestawienie, zamknij okno "
                          "e-deklaracji i skorzystaj z przycisku Zapisz z górnego paska.\r\rE-deklaracja zostanie "
                          "zapisana do pliku " + *plik);
        }
        if (PlikIstnieje(*plik) && !PYTANIE("Taki plik już istnieje, nadpisać?")) continue;
        if (!oXMLDocument->save(*plik))
            NIEPOWODZENIE("Nie udało się zapisać e-deklaracji do pliku " + *plik + ".\r\n\r\n" + oXMLDocument->BladOstatni());
        return *this;
    }
}

// Removes spaces and turns '/' into '_', so "X (3)" becomes "X(3)". Accepted names are "X(3).xsd"
// or "X(3)_v…xsd" with at least one character after "_v". An error during the walk ends it with
// the best match so far, and a missing folder gives "".
std::string EDeklaracja::ZnajdzSchemat(const std::string& cTyp, const std::string& cKatalog) {
    const std::string rdzen = STRTRAN(STRTRAN(cTyp, " ", ""), "/", "_");
    if (rdzen.empty()) return "";
    const std::string dokladna = rdzen + ".xsd", wersja = rdzen + "_v";
    std::string wynik, nazwaWyniku;
    std::error_code blad;
    namespace fs = std::filesystem;
    for (fs::recursive_directory_iterator it(cKatalog, fs::directory_options::skip_permission_denied, blad), koniec;
         !blad && it != koniec; it.increment(blad)) {
        if (!it->is_regular_file(blad)) continue;
        const std::string nazwa = it->path().filename().string();
        const bool pasuje = nazwa == dokladna ||
                            (nazwa.size() > wersja.size() + 4 && nazwa.compare(0, wersja.size(), wersja) == 0 &&
                             nazwa.compare(nazwa.size() - 4, 4, ".xsd") == 0);
        // Of several versions the highest-sorting name, the path deciding between equal names,
        // so the choice never depends on the order of the listing.
        const std::string sciezka = it->path().string();
        if (pasuje && (wynik.empty() || nazwa > nazwaWyniku || (nazwa == nazwaWyniku && sciezka > wynik))) {
            wynik = sciezka;
            nazwaWyniku = nazwa;
        }
    }
    return wynik;
}

// Returns true only when a schema file is found, the document exists and validation passes; every
// other path gives false. The message text is returned when asked for and shown unless lCicho is
// set.
bool EDeklaracja::SprawdzSchemat(bool lCicho, std::string* cKomunikat, std::vector<std::string>* aBledy) const {
    const std::string typ = PobierzTyp() + " (" + PobierzWariant() + ")";
    const std::string schemat = ZnajdzSchemat(typ, KatalogSchematow());
    std::string tekst;
    bool wynik = false;
    if (schemat.empty()) {
        tekst = "Brak zdefiniowanej struktury dokumentu XML dla typu dokumentu o kodzie " + typ;
    } else if (!PlikIstnieje(schemat)) {
        tekst = "Brak pliku \"" + schemat + "\" struktury dokumentu XML dla typu dokumentu o kodzie " + typ;
    } else if (!oXMLDocument) {
        tekst = "Struktura nie może być sprawdzona";
    } else {
        try {
            wynik = oXMLDocument->schemaValidate(schemat, aBledy);
            tekst = wynik ? "Struktura pliku XML jest prawidłowa" : "Struktura pliku XML nie jest prawidłowa";
        } catch (const std::exception& b) {
            if (Diagnostyka().wlaczona()) Diagnostyka().trace(b.what());
            tekst = "Struktura nie może być sprawdzona";
            wynik = false;
        }
    }
    if (cKomunikat) *cKomunikat = tekst;
    if (!lCicho) {
        if (wynik) POWIADOMIENIE(tekst);
        else NIEPOWODZENIE(tekst);
    }
    return wynik;
}

// Reads the server from the options file, with the built-in default when the entry is absent.
std::string SerwerSchematow() {
    return MagazynUstawien(PlikOpcji()).Czytaj("EDeklaracje", "SerwerSchematow", "http://crd.gov.pl");
}

// Finds the form by cNazwaID and writes the reference number and status. The status is
// right-aligned in three characters (7 becomes "  7"); status 0, lUsun or a missing record write
// empty texts. The page is redrawn only while a form is open.
void EDeklaracja::WpiszNumerReferencyjny(int nPozNumeru, int nPozStatusu, bool lUsun) {
    auto* z = dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie);
    FormularzDane* fd = z ? z->ZnajdzFormularzEDeklaracji(cNazwaID) : nullptr;
    if (!fd) return;
    const bool lPuste = lUsun || !oWysylka;
    std::string cStatus;
    if (!lPuste && oWysylka->nGS_Status != 0) {
        cStatus = std::to_string(oWysylka->nGS_Status);
        if (cStatus.size() < 3) cStatus.insert(0, 3 - cStatus.size(), ' ');
    }
    fd->T(nPozNumeru, lPuste ? std::string() : oWysylka->cGS_RefID);
    fd->T(nPozStatusu, cStatus);
    if (!oAktywnyFormularzDane) return;
    oAktywnyFormularzDane->UaktualnijFormularz();
    if (JestFormularz && F.Zawiera(1) && F[1]) F[1]->PrzerysujPola(true);
}

// One description row and one field row: the year, and the office with its decoded name and the
// result of its check.
void EDeklaracja::DodajWierszeRokuIUrzedu(EDeklaracjaWiersze& o, const EDeklaracjaNaglowek& n) {
    o.NowyWierszOpisu();
    o.DodajOpis(20, "Rok");
    o.DodajOpis(180, "Urząd Skarbowy");
    o.NowyWierszPola();
    o.DodajPole(20, 50, n.cRok);
    o.DodajPole(180, 300, ZdekodujKodUrzedu(n.cKodUrzedu), SprawdzKodUrzedu(n.cKodUrzedu));
}
