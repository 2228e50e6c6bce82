#pragma once
// The element classes of an e-declaration: header and form code, positions and containers,
// subjects, person identifiers and addresses. Each is made with its defaults, completed by Stworz,
// written by StworzXML under a parent element (returning the new element) and shown by
// WypelnijWierszeIntefejsu. Members are public and set directly by the builders.
//
// Prefixes are part of the element names: cPrzedrostek goes before the element's own name,
// cPrzedrostekDlaDzieci before the names of the children it writes; a child object with
// lDziedziczPrzedrostek takes both from its parent's cPrzedrostekDlaDzieci just before it is written.

#include "platform/xml/Serializator.h"
#include "platform/xml/Xml.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class EDeklaracjaWiersze;

// What every element object offers its parent.
class EDeklaracjaElement : public ObiektXML {
public:
    virtual ~EDeklaracjaElement() = default;
    virtual EDeklaracjaElement& Stworz() { return *this; }
    // cNazwa: the element name without prefix; empty means the class's default.
    virtual XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") = 0;
    virtual void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) const {}
    // The class name, which the signing and the sending test a subject against.
    const char* NazwaKlasy() const override = 0;

    bool lDziedziczPrzedrostek = false;
    std::string cPrzedrostek;
    std::string cPrzedrostekDlaDzieci;

protected:
    // The prefixes, stored first by every element class.
    void ArchiwizujPrzedrostki(ArchiwumXML& a);
    // Hands this element's child prefix to a child that inherits it.
    void PrzekazPrzedrostek(EDeklaracjaElement& oDziecko) const;
    // A leaf child named cPrzedrostekDlaDzieci + cNazwa with that text, appended to oElement.
    XMLOBJECT Lisc(XMLOBJECT oElement, const std::string& cNazwa, const std::string& cWartosc) const;
};

// --- header ---

class EDeklaracjaNaglowekKodFormularza : public EDeklaracjaElement {
public:
    EDeklaracjaNaglowekKodFormularza& Stworz(const std::string& cKodFormularza, const std::string& cKodSystemowy = "",
                                            const std::string& cKodPodatku = "", const std::string& cRodzajZobowiazania = "",
                                            const std::string& cWersjaSchemy = "");
    // "KodFormularza", always, with kodPodatku, kodSystemowy, rodzajZobowiazania, wersjaSchemy when set.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowekKodFormularza"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::string cKodFormularza;
    std::string cKodSystemowy;
    std::string cKodPodatku;
    std::string cRodzajZobowiazania;
    std::string cWersjaSchemy;
};

class EDeklaracjaNaglowek : public EDeklaracjaElement {
public:
    // A form's header subclass sets the members and then runs this: the form code when none.
    EDeklaracjaNaglowek& Stworz() override;
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    XMLOBJECT StworzXMLCelZlozenia(XMLOBJECT oNaglowek) const;
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowek"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::unique_ptr<EDeklaracjaNaglowekKodFormularza> oKodFormularza;
    std::string cWariantFormularza;
    bool lCelZlozeniaWymagany = false;
    bool lCelZlozeniaPoRokOkres = false;
    std::string cCelZlozenia;
    std::string cCelZlozeniaPoz;
    std::string cRok;
    std::string cRokPoz;
    std::string cOkres;
    std::string cOkresPoz;
    bool lOkresKwartal = false;
    std::string cOkresOd;
    std::string cOkresDo;
    std::string cOkresOdPoz;
    std::string cOkresDoPoz;
    std::string cKodUrzedu;
};

// --- positions ---

class EDeklaracjaPozycja : public EDeklaracjaElement {
public:
    // The value trimmed. An obligatory position left empty is written empty all the same; the
    // e-declaration that adds it makes the remark.
    EDeklaracjaPozycja(std::string cNazwa = "", const std::string& cWartosc = "", bool lObowiazkowe = false);
    // Writes cNazwa with the value on one line, when named and (filled or obligatory); returns oRodzic.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    const char* NazwaKlasy() const override { return "EDeklaracjaPozycja"; }
    void Archiwizuj(ArchiwumXML& a) override;
    bool PustaObowiazkowa() const;

    std::string cNazwa;
    std::string cWartosc;
    bool lObowiazkowe = false;
};

class EDeklaracjaPozycjaZbiornik : public EDeklaracjaElement {
public:
    explicit EDeklaracjaPozycjaZbiornik(std::string cNazwa = "", bool lObowiazkowe = false);
    EDeklaracjaPozycjaZbiornik& DodajAtrybut(const std::string& cNazwa, const std::string& cWartosc);
    // Written when named and (holding entries or obligatory): its entries in order, then its
    // attributes; returns oRodzic.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    const char* NazwaKlasy() const override { return "EDeklaracjaPozycjaZbiornik"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::string cNazwa;
    bool lObowiazkowe = false;
    std::vector<std::unique_ptr<EDeklaracjaElement>> aPozycje;
    std::vector<std::pair<std::string, std::string>> aAtrybuty;
};

// --- person identifiers ---

class EDeklaracjaIdentyfikatorOsobyFizycznej : public EDeklaracjaElement {
public:
    EDeklaracjaIdentyfikatorOsobyFizycznej() { cPrzedrostekDlaDzieci = "etd:"; }
    // "OsobaFizyczna": with a choice its NIP (0) or PESEL first, written even when empty; without,
    // NIP first and PESEL last when set; the names and the birth date when set.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) const override;
    const char* NazwaKlasy() const override { return "EDeklaracjaIdentyfikatorOsobyFizycznej"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::string cNIP;
    std::string cImiePierwsze;
    std::string cNazwisko;
    std::string cDataUrodzenia; // YYYY-MM-DD
    std::string cPESEL;
    std::optional<int> nWyborNIPPESEL; // 0 NIP, another number PESEL, none: every identifier set
};

class EDeklaracjaIdentyfikatorOsobyNiefizycznej : public EDeklaracjaElement {
public:
    EDeklaracjaIdentyfikatorOsobyNiefizycznej() {
        lDziedziczPrzedrostek = true;
        cPrzedrostekDlaDzieci = "etd:";
    }
    // "OsobaNiefizyczna": NIP, PelnaNazwa, REGON, each when set.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) const override;
    const char* NazwaKlasy() const override { return "EDeklaracjaIdentyfikatorOsobyNiefizycznej"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::string cNIP;
    std::string cPelnaNazwa;
    std::string cREGON;
};

// --- addresses ---

class EDeklaracjaAdresPolski : public EDeklaracjaElement {
public:
    // "AdresPol": KodKraju, Wojewodztwo, Powiat, Gmina always; Ulica when set; NrDomu always;
    // NrLokalu when set; Miejscowosc, KodPocztowy always; Poczta when set.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) const override;
    const char* NazwaKlasy() const override { return "EDeklaracjaAdresPolski"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::string cKodKraju = "PL";
    std::string cWojewodztwo;
    std::string cPowiat;
    std::string cGmina;
    std::string cUlica;
    std::string cNrDomu;
    std::string cNrLokalu;
    std::string cMiejscowosc;
    std::string cKodPocztowy;
    std::string cPoczta;
};

class EDeklaracjaAdresZagraniczny : public EDeklaracjaElement {
public:
    // "AdresZagr": KodKraju always, KodPocztowy when set, Miejscowosc always, Ulica, NrDomu,
    // NrLokalu when set.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) const override;
    const char* NazwaKlasy() const override { return "EDeklaracjaAdresZagraniczny"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::string cKodKraju;
    std::string cKodPocztowy;
    std::string cMiejscowosc;
    std::string cUlica;
    std::string cNrDomu;
    std::string cNrLokalu;
};

// The address wrapper, "AdresZamieszkaniaSiedziby" by default, holding one Polish or foreign address.
class EDeklaracjaAdres : public EDeklaracjaElement {
public:
    // An empty Polish address when none was given.
    EDeklaracjaAdres& Stworz() override;
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) const override;
    const char* NazwaKlasy() const override { return "EDeklaracjaAdres"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::string cRodzajAdresu;
    std::unique_ptr<EDeklaracjaElement> oAdres; // EDeklaracjaAdresPolski or EDeklaracjaAdresZagraniczny
};

// --- subjects ---

class EDeklaracjaPodmiotDowolnyBezAdresu : public EDeklaracjaElement {
public:
    explicit EDeklaracjaPodmiotDowolnyBezAdresu(std::string cPodmiotXML = "Podmiot1");
    // An empty natural-person identifier when none was given.
    EDeklaracjaPodmiotDowolnyBezAdresu& Stworz() override;
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) const override;
    const char* NazwaKlasy() const override { return "EDeklaracjaPodmiotDowolnyBezAdresu"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::string cPodmiotXML;
    std::string cRola;
    std::unique_ptr<EDeklaracjaElement> oOsoba;
};

class EDeklaracjaPodmiotDowolny : public EDeklaracjaPodmiotDowolnyBezAdresu {
public:
    explicit EDeklaracjaPodmiotDowolny(std::string cPodmiotXML = "Podmiot1")
        : EDeklaracjaPodmiotDowolnyBezAdresu(std::move(cPodmiotXML)) {}
    // The superclass's, then a wrapper with an empty Polish address when none was given.
    EDeklaracjaPodmiotDowolny& Stworz() override;
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) const override;
    const char* NazwaKlasy() const override { return "EDeklaracjaPodmiotDowolny"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::unique_ptr<EDeklaracjaAdres> oAdres;
};

// A natural person who files (the taxpayer, the spouse): "rola" and "poz", the identifier, then
// the address as "AdresZamieszkania".
class EDeklaracjaOsobaFizyczna : public EDeklaracjaElement {
public:
    explicit EDeklaracjaOsobaFizyczna(std::string cPodmiotXML = "Podmiot1") : cPodmiotXML(std::move(cPodmiotXML)) {}
    // An empty natural-person identifier when none was given; no address is made.
    EDeklaracjaOsobaFizyczna& Stworz() override;
    XMLOBJECT StworzXML(XMLOBJECT oRodzic, const std::string& cNazwa = "") override;
    void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) const override;
    const char* NazwaKlasy() const override { return "EDeklaracjaOsobaFizyczna"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::string cPodmiotXML;
    std::string cRola;
    std::string cPoz;
    std::unique_ptr<EDeklaracjaElement> oOsoba;
    std::unique_ptr<EDeklaracjaAdres> oAdres;
};
