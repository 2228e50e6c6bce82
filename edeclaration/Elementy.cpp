/*
 * Builds the XML elements of an e-declaration's header, positions, containers, person identifiers,
 * addresses and subjects, and fills the preview rows of identifiers and addresses as pairs of a
 * description row and a field row. Each StworzXML appends under the parent it is given and mostly
 * leaves out empty optional values. Composite elements (address, subjects) first hand their
 * namespace prefix to their children through PrzekazPrzedrostek and then let each child write
 * itself. Every Stworz makes a default child only when none is set yet, so a child a form put in
 * beforehand is kept.
 */
#include "edeclaration/Elementy.h"

#include "edeclaration/Konwersje.h"
#include "edeclaration/WierszePodgladu.h"
#include "platform/runtime/Tekst.h"

using K = EDeklaracjaKonwersje;

namespace {
// Appends a new element named cNazwa (text cWartosc) to oRodzic and returns it.
XMLOBJECT Dopisz(XMLOBJECT oRodzic, const std::string& cNazwa, const std::string& cWartosc = "") {
    return oRodzic.addChild(XMLOBJECT(oRodzic, cNazwa, cWartosc));
}
bool Pusty(const std::string& t) { return EMPTY(t); }
} // namespace

void EDeklaracjaElement::PrzekazPrzedrostek(EDeklaracjaElement& oDziecko) const {
    // Only a child with lDziedziczPrzedrostek set takes the parent's children prefix, both for its
    // own element name and for its own children, so the prefix goes down a chain of nested
    // elements. A child without it keeps its own prefixes.
    if (!oDziecko.lDziedziczPrzedrostek) return;
    oDziecko.cPrzedrostek = cPrzedrostekDlaDzieci;
    oDziecko.cPrzedrostekDlaDzieci = cPrzedrostekDlaDzieci;
}

// Leaf names take cPrzedrostekDlaDzieci, not cPrzedrostek. For example, a subject's children
// prefix is "etd:"; if its identifier inherits the prefix, the identifier writes "etd:NIP" inside
// its element.
XMLOBJECT EDeklaracjaElement::Lisc(XMLOBJECT oElement, const std::string& cNazwa, const std::string& cWartosc) const {
    return Dopisz(oElement, cPrzedrostekDlaDzieci + cNazwa, cWartosc);
}

// --- header ---

EDeklaracjaNaglowekKodFormularza& EDeklaracjaNaglowekKodFormularza::Stworz(
    const std::string& cKodFormularza_, const std::string& cKodSystemowy_, const std::string& cKodPodatku_,
    const std::string& cRodzajZobowiazania_, const std::string& cWersjaSchemy_) {
    cKodFormularza = cKodFormularza_;
    cKodSystemowy = cKodSystemowy_;
    cKodPodatku = cKodPodatku_;
    cRodzajZobowiazania = cRodzajZobowiazania_;
    cWersjaSchemy = cWersjaSchemy_;
    return *this;
}

// The name argument is ignored, so the element is always "KodFormularza" with the form code as its
// text. The four attributes go in this fixed order and each only when non-empty; an empty
// cRodzajZobowiazania, for one, leaves that attribute out.
XMLOBJECT EDeklaracjaNaglowekKodFormularza::StworzXML(XMLOBJECT oRodzic, const std::string&) {
    XMLOBJECT e = Dopisz(oRodzic, "KodFormularza", cKodFormularza);
    const std::pair<const char*, const std::string*> atrybuty[] = {{"kodPodatku", &cKodPodatku},
                                                                   {"kodSystemowy", &cKodSystemowy},
                                                                   {"rodzajZobowiazania", &cRodzajZobowiazania},
                                                                   {"wersjaSchemy", &cWersjaSchemy}};
    for (const auto& [nazwa, wartosc] : atrybuty)
        if (!Pusty(*wartosc)) e.setAtribute(nazwa, *wartosc);
    return e;
}

EDeklaracjaNaglowek& EDeklaracjaNaglowek::Stworz() {
    // A form code set before Stworz survives, since one is made only when missing.
    if (!oKodFormularza) oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    return *this;
}

XMLOBJECT EDeklaracjaNaglowek::StworzXMLCelZlozenia(XMLOBJECT oNaglowek) const {
    // No purpose gives an empty XMLOBJECT, and nothing is appended.
    if (Pusty(cCelZlozenia)) return {};
    XMLOBJECT e = Dopisz(oNaglowek, "CelZlozenia", cCelZlozenia);
    if (!Pusty(cCelZlozeniaPoz)) e.setAtribute("poz", cCelZlozeniaPoz);
    return e;
}

// The calls below fix the order of the header's children. Each value goes only when non-empty, and
// its "poz" attribute only when that is set too.
XMLOBJECT EDeklaracjaNaglowek::StworzXML(XMLOBJECT oRodzic, const std::string&) {
    XMLOBJECT n = Dopisz(oRodzic, "Naglowek");
    const auto zPoz = [&](const std::string& cNazwa, const std::string& cWartosc, const std::string& cPoz) {
        if (Pusty(cWartosc)) return;
        XMLOBJECT e = Dopisz(n, cNazwa, cWartosc);
        if (!Pusty(cPoz)) e.setAtribute("poz", cPoz);
    };
    if (oKodFormularza) oKodFormularza->StworzXML(n);
    if (!Pusty(cWariantFormularza)) Dopisz(n, "WariantFormularza", cWariantFormularza);
    // lCelZlozeniaPoRokOkres moves the purpose from before the year to after the period dates;
    // exactly one of the two calls runs.
    if (!lCelZlozeniaPoRokOkres) StworzXMLCelZlozenia(n);
    zPoz("Rok", cRok, cRokPoz);
    // One value, cOkres, is written as "Kwartal" or as "Miesiac", depending on lOkresKwartal.
    zPoz(lOkresKwartal ? "Kwartal" : "Miesiac", cOkres, cOkresPoz);
    zPoz("OkresOd", cOkresOd, cOkresOdPoz);
    zPoz("OkresDo", cOkresDo, cOkresDoPoz);
    if (lCelZlozeniaPoRokOkres) StworzXMLCelZlozenia(n);
    if (!Pusty(cKodUrzedu)) Dopisz(n, "KodUrzedu", cKodUrzedu);
    return n;
}

// --- positions ---

EDeklaracjaPozycja::EDeklaracjaPozycja(std::string cNazwa_, const std::string& cWartosc_, bool lObowiazkowe_)
    : cNazwa(std::move(cNazwa_)), cWartosc(ALLTRIM(cWartosc_)), lObowiazkowe(lObowiazkowe_) {}

// The constructor trims the value, so a value of only spaces and tabs counts as empty here.
bool EDeklaracjaPozycja::PustaObowiazkowa() const { return lObowiazkowe && Pusty(cWartosc); }

XMLOBJECT EDeklaracjaPozycja::StworzXML(XMLOBJECT oRodzic, const std::string&) {
    // The line breaks are stripped from the stored value itself, not from a copy, so later reads
    // of cWartosc see the stripped text.
    cWartosc = STRTRAN(STRTRAN(cWartosc, "\n", ""), "\r", "");
    // A mandatory position with no value still writes an empty element, but an unnamed position
    // never writes. The parent is returned, not the new element, so callers go on adding siblings.
    if ((!Pusty(cWartosc) || lObowiazkowe) && !cNazwa.empty()) Dopisz(oRodzic, cNazwa, ALLTRIM(cWartosc));
    return oRodzic;
}

EDeklaracjaPozycjaZbiornik::EDeklaracjaPozycjaZbiornik(std::string cNazwa_, bool lObowiazkowe_)
    : cNazwa(std::move(cNazwa_)), lObowiazkowe(lObowiazkowe_) {}

EDeklaracjaPozycjaZbiornik& EDeklaracjaPozycjaZbiornik::DodajAtrybut(const std::string& cNazwa_,
                                                                   const std::string& cWartosc_) {
    // Attributes keep the order of the calls; a repeated name is not merged and is set again when
    // writing.
    aAtrybuty.emplace_back(cNazwa_, cWartosc_);
    return *this;
}

XMLOBJECT EDeklaracjaPozycjaZbiornik::StworzXML(XMLOBJECT oRodzic, const std::string&) {
    // A container is skipped when it has no name, or when it is empty and not mandatory; a
    // mandatory empty one writes an empty element. Like a position, it returns the parent.
    if ((aPozycje.empty() && !lObowiazkowe) || cNazwa.empty()) return oRodzic;
    XMLOBJECT e = Dopisz(oRodzic, cNazwa);
    for (auto& p : aPozycje) p->StworzXML(e);
    // The attributes are set only after all the children are written.
    for (const auto& [n, v] : aAtrybuty) e.setAtribute(n, v);
    return oRodzic;
}

// --- person identifiers ---

XMLOBJECT EDeklaracjaIdentyfikatorOsobyFizycznej::StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa) {
    // With nWyborNIPPESEL set, only the chosen number is written and comes first, even when empty:
    // NIP for 0, PESEL for any other value. Without it, NIP comes first and PESEL comes after the
    // date of birth, each only when non-empty. So a person with only a PESEL gets it as the last
    // child.
    XMLOBJECT e = Dopisz(oRodzic, cPrzedrostek + (cNazwa.empty() ? "OsobaFizyczna" : cNazwa));
    if (nWyborNIPPESEL) {
        if (*nWyborNIPPESEL == 0)
            Lisc(e, "NIP", cNIP);
        else
            Lisc(e, "PESEL", cPESEL);
    } else if (!Pusty(cNIP)) {
        Lisc(e, "NIP", cNIP);
    }
    if (!Pusty(cImiePierwsze)) Lisc(e, "ImiePierwsze", cImiePierwsze);
    if (!Pusty(cNazwisko)) Lisc(e, "Nazwisko", cNazwisko);
    if (!Pusty(cDataUrodzenia)) Lisc(e, "DataUrodzenia", cDataUrodzenia);
    if (!nWyborNIPPESEL && !Pusty(cPESEL)) Lisc(e, "PESEL", cPESEL);
    return e;
}

void EDeklaracjaIdentyfikatorOsobyFizycznej::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) const {
    o.NowyWierszOpisu();
    if (nWyborNIPPESEL) {
        const bool lNIP = *nWyborNIPPESEL == 0;
        // With the NIP/PESEL choice, one number column is shown, and the date of birth moves from
        // x=260 to x=140.
        o.DodajOpis(20, lNIP ? "NIP" : "PESEL");
        o.DodajOpis(140, "Data urodzenia");
        o.NowyWierszPola();
        // The last argument of each field is the check of its raw value by the conversion helpers.
        // The name fields below get it only from being non-empty.
        o.DodajPole(20, 100, lNIP ? cNIP : cPESEL, lNIP ? K::SprawdzNIP(cNIP) : K::SprawdzPESEL(cPESEL));
        o.DodajPole(140, 100, cDataUrodzenia, K::SprawdzDate(cDataUrodzenia));
    } else {
        o.DodajOpis(20, "NIP");
        o.DodajOpis(140, "PESEL");
        o.DodajOpis(260, "Data urodzenia");
        o.NowyWierszPola();
        o.DodajPole(20, 100, cNIP, K::SprawdzNIP(cNIP));
        o.DodajPole(140, 100, cPESEL, K::SprawdzPESEL(cPESEL));
        o.DodajPole(260, 100, cDataUrodzenia, K::SprawdzDate(cDataUrodzenia));
    }
    o.NowyWierszOpisu();
    o.DodajOpis(20, "Imię pierwsze");
    o.DodajOpis(260, "Nazwisko");
    o.NowyWierszPola();
    o.DodajPole(20, 220, cImiePierwsze, !Pusty(cImiePierwsze));
    o.DodajPole(260, 220, cNazwisko, !Pusty(cNazwisko));
}

XMLOBJECT EDeklaracjaIdentyfikatorOsobyNiefizycznej::StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa) {
    XMLOBJECT e = Dopisz(oRodzic, cPrzedrostek + (cNazwa.empty() ? "OsobaNiefizyczna" : cNazwa));
    if (!Pusty(cNIP)) Lisc(e, "NIP", cNIP);
    if (!Pusty(cPelnaNazwa)) Lisc(e, "PelnaNazwa", cPelnaNazwa);
    if (!Pusty(cREGON)) Lisc(e, "REGON", cREGON);
    return e;
}

void EDeklaracjaIdentyfikatorOsobyNiefizycznej::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) const {
    o.NowyWierszOpisu();
    o.DodajOpis(20, "NIP");
    o.DodajOpis(140, "REGON");
    o.NowyWierszPola();
    o.DodajPole(20, 100, cNIP, K::SprawdzNIP(cNIP));
    o.DodajPole(140, 100, cREGON, K::SprawdzREGON(cREGON));
    o.NowyWierszOpisu();
    o.DodajOpis(20, "Pełna nazwa");
    o.NowyWierszPola();
    o.DodajPole(20, 440, cPelnaNazwa, !Pusty(cPelnaNazwa));
}

// --- addresses ---

XMLOBJECT EDeklaracjaAdresPolski::StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa) {
    // The country, voivodeship, county, commune, house number, locality and postal code are always
    // written, even when empty. The street, flat number and post office go only when set.
    XMLOBJECT e = Dopisz(oRodzic, cPrzedrostek + (cNazwa.empty() ? "AdresPol" : cNazwa));
    Lisc(e, "KodKraju", cKodKraju);
    Lisc(e, "Wojewodztwo", cWojewodztwo);
    Lisc(e, "Powiat", cPowiat);
    Lisc(e, "Gmina", cGmina);
    if (!Pusty(cUlica)) Lisc(e, "Ulica", cUlica);
    Lisc(e, "NrDomu", cNrDomu);
    if (!Pusty(cNrLokalu)) Lisc(e, "NrLokalu", cNrLokalu);
    Lisc(e, "Miejscowosc", cMiejscowosc);
    Lisc(e, "KodPocztowy", cKodPocztowy);
    if (!Pusty(cPoczta)) Lisc(e, "Poczta", cPoczta);
    return e;
}

void EDeklaracjaAdresPolski::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) const {
    o.NowyWierszOpisu();
    o.DodajOpis(20, "Kraj");
    o.DodajOpis(140, "Województwo");
    o.DodajOpis(280, "Powiat");
    o.DodajOpis(420, "Gmina");
    o.NowyWierszPola();
    // The field shows the decoded country, while its check runs on the raw code.
    o.DodajPole(20, 100, K::ZdekodujKodKraju(cKodKraju), K::SprawdzKodKraju(cKodKraju));
    o.DodajPole(140, 120, cWojewodztwo, !Pusty(cWojewodztwo));
    o.DodajPole(280, 120, cPowiat, !Pusty(cPowiat));
    o.DodajPole(420, 120, cGmina, !Pusty(cGmina));
    o.NowyWierszOpisu();
    o.DodajOpis(20, "Ulica");
    o.DodajOpis(180, "Nr Domu");
    o.DodajOpis(240, "Nr Lokalu");
    o.DodajOpis(300, "Miejscowość");
    o.NowyWierszPola();
    // The street and flat number fields get no check argument, unlike the fields needed for the
    // address.
    o.DodajPole(20, 140, cUlica);
    o.DodajPole(180, 40, cNrDomu, !Pusty(cNrDomu));
    o.DodajPole(240, 40, cNrLokalu);
    o.DodajPole(300, 160, cMiejscowosc, !Pusty(cMiejscowosc));
    o.NowyWierszOpisu();
    o.DodajOpis(20, "Kod Pocztowy");
    // The post-office column is added only when there is a post office, and its field is then
    // always passed true.
    if (!Pusty(cPoczta)) o.DodajOpis(110, "Poczta");
    o.NowyWierszPola();
    o.DodajPole(20, 70, cKodPocztowy, !Pusty(cKodPocztowy));
    if (!Pusty(cPoczta)) o.DodajPole(110, 120, cPoczta, true);
}

XMLOBJECT EDeklaracjaAdresZagraniczny::StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa) {
    // Of a foreign address, only the country and the locality are always written.
    XMLOBJECT e = Dopisz(oRodzic, cPrzedrostek + (cNazwa.empty() ? "AdresZagr" : cNazwa));
    Lisc(e, "KodKraju", cKodKraju);
    if (!Pusty(cKodPocztowy)) Lisc(e, "KodPocztowy", cKodPocztowy);
    Lisc(e, "Miejscowosc", cMiejscowosc);
    if (!Pusty(cUlica)) Lisc(e, "Ulica", cUlica);
    if (!Pusty(cNrDomu)) Lisc(e, "NrDomu", cNrDomu);
    if (!Pusty(cNrLokalu)) Lisc(e, "NrLokalu", cNrLokalu);
    return e;
}

void EDeklaracjaAdresZagraniczny::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) const {
    o.NowyWierszOpisu();
    o.DodajOpis(20, "Kraj");
    o.DodajOpis(160, "Miejscowość");
    o.DodajOpis(300, "Kod Pocztowy");
    o.NowyWierszPola();
    o.DodajPole(20, 120, K::ZdekodujKodKraju(cKodKraju), K::SprawdzKodKraju(cKodKraju));
    o.DodajPole(160, 120, cMiejscowosc, !Pusty(cMiejscowosc));
    o.DodajPole(300, 60, cKodPocztowy);
    o.NowyWierszOpisu();
    o.DodajOpis(20, "Ulica");
    o.DodajOpis(180, "Nr Domu");
    o.DodajOpis(250, "Nr Lokalu");
    o.NowyWierszPola();
    o.DodajPole(20, 160, cUlica);
    o.DodajPole(180, 50, cNrDomu);
    o.DodajPole(250, 50, cNrLokalu);
}

EDeklaracjaAdres& EDeklaracjaAdres::Stworz() {
    // Without an address chosen earlier, a Polish one is made. Stworz still runs on an existing
    // one.
    if (!oAdres) oAdres = std::make_unique<EDeklaracjaAdresPolski>();
    oAdres->Stworz();
    return *this;
}

XMLOBJECT EDeklaracjaAdres::StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa) {
    // The inner address goes under this element by its own default name (AdresPol or AdresZagr),
    // after the optional "rodzajAdresu" attribute.
    XMLOBJECT e = Dopisz(oRodzic, cPrzedrostek + (cNazwa.empty() ? "AdresZamieszkaniaSiedziby" : cNazwa));
    if (!Pusty(cRodzajAdresu)) e.setAtribute("rodzajAdresu", cRodzajAdresu);
    if (oAdres) {
        PrzekazPrzedrostek(*oAdres);
        oAdres->StworzXML(e);
    }
    return e;
}

void EDeklaracjaAdres::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) const {
    if (oAdres) oAdres->WypelnijWierszeIntefejsu(o);
}

// --- subjects ---

EDeklaracjaPodmiotDowolnyBezAdresu::EDeklaracjaPodmiotDowolnyBezAdresu(std::string cPodmiotXML_)
    : cPodmiotXML(cPodmiotXML_.empty() ? "Podmiot1" : std::move(cPodmiotXML_)) {
    // By default, a subject's children write their leaves with the "etd:" prefix. An empty name
    // given to the constructor gives the element "Podmiot1".
    cPrzedrostekDlaDzieci = "etd:";
}

EDeklaracjaPodmiotDowolnyBezAdresu& EDeklaracjaPodmiotDowolnyBezAdresu::Stworz() {
    if (!oOsoba) oOsoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
    oOsoba->Stworz();
    return *this;
}

XMLOBJECT EDeklaracjaPodmiotDowolnyBezAdresu::StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa) {
    // A non-empty name argument takes the place of cPodmiotXML for this one write.
    XMLOBJECT e = Dopisz(oRodzic, cPrzedrostek + (cNazwa.empty() ? cPodmiotXML : cNazwa));
    if (!Pusty(cRola)) e.setAtribute("rola", cRola);
    if (oOsoba) {
        PrzekazPrzedrostek(*oOsoba);
        oOsoba->StworzXML(e);
    }
    return e;
}

void EDeklaracjaPodmiotDowolnyBezAdresu::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) const {
    if (oOsoba) oOsoba->WypelnijWierszeIntefejsu(o);
}

EDeklaracjaPodmiotDowolny& EDeklaracjaPodmiotDowolny::Stworz() {
    // The identifier step runs first, then the address, and each keeps a child that was set
    // before.
    EDeklaracjaPodmiotDowolnyBezAdresu::Stworz();
    if (!oAdres) oAdres = std::make_unique<EDeklaracjaAdres>();
    oAdres->Stworz();
    return *this;
}

XMLOBJECT EDeklaracjaPodmiotDowolny::StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa) {
    // The address is written inside the subject element, after the identifier, under
    // AdresZamieszkaniaSiedziby unless the address's own StworzXML is given another name.
    XMLOBJECT e = EDeklaracjaPodmiotDowolnyBezAdresu::StworzXML(oRodzic, cNazwa);
    if (oAdres) {
        PrzekazPrzedrostek(*oAdres);
        oAdres->StworzXML(e);
    }
    return e;
}

void EDeklaracjaPodmiotDowolny::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) const {
    EDeklaracjaPodmiotDowolnyBezAdresu::WypelnijWierszeIntefejsu(o);
    if (oAdres) oAdres->WypelnijWierszeIntefejsu(o);
}

EDeklaracjaOsobaFizyczna& EDeklaracjaOsobaFizyczna::Stworz() {
    if (!oOsoba) oOsoba = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
    oOsoba->Stworz();
    return *this;
}

// This subject differs from EDeklaracjaPodmiotDowolny: it also writes a "poz" attribute and names
// its address element "AdresZamieszkania".
XMLOBJECT EDeklaracjaOsobaFizyczna::StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa) {
    XMLOBJECT e = Dopisz(oRodzic, cPrzedrostek + (cNazwa.empty() ? cPodmiotXML : cNazwa));
    if (!Pusty(cRola)) e.setAtribute("rola", cRola);
    if (!Pusty(cPoz)) e.setAtribute("poz", cPoz);
    if (oOsoba) {
        PrzekazPrzedrostek(*oOsoba);
        oOsoba->StworzXML(e);
    }
    if (oAdres) {
        PrzekazPrzedrostek(*oAdres);
        oAdres->StworzXML(e, "AdresZamieszkania");
    }
    return e;
}

void EDeklaracjaOsobaFizyczna::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& o) const {
    o.NowyWierszOpisu();
    o.NowyWierszOpisu();
    // The role text heads the preview, in a description row of its own, before the identifier's
    // and the address's rows.
    o.DodajOpis(20, cRola);
    if (oOsoba) oOsoba->WypelnijWierszeIntefejsu(o);
    if (oAdres) oAdres->WypelnijWierszeIntefejsu(o);
}
