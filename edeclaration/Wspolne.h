#pragma once
// The common part of every form's e-declaration: bound to one form's data, it builds the subjects
// from the set's personal data, positions from numbered fields (row by row or one by one), remarks
// and required values, text positions and the attachments. A form's class derives from it and its
// Stworz is a list of calls on itself.

#include "edeclaration/EDeklaracja.h"
#include "set/ParaOsob.h"

#include <string>

class FormularzDane;
using WierszDanychOsobowych = Tablica1<std::string, 30>;

class EDeklaracjaWspolne : public EDeklaracja {
public:
    explicit EDeklaracjaWspolne(FormularzDane* oFD = nullptr);

    // --- subjects ---
    // The taxpayer as "Podmiot1" and, when the spouses file jointly (or lZawszeMalzonek), the
    // other person as "Podmiot2". cIdentyfikator "NIP" or "PESEL" prescribes the identifier.
    EDeklaracjaWspolne& StworzPodmioty(const std::string& cPoz = "", const std::string& cPozMalzonka = "",
                                       bool lWspolnie = true, const std::string& cIdentyfikator = "",
                                       const std::string& cIdentyfikatorMalzonka = "", bool lZawszeMalzonek = false,
                                       bool lAdresy = true);
    EDeklaracjaWspolne& StworzPodmiot(const std::string& cPoz = "", const std::string& cIdentyfikator = "",
                                      bool lAdres = true);
    EDeklaracjaWspolne& StworzPodmiotMalzonek(const std::string& cPoz = "", const std::string& cIdentyfikator = "",
                                              bool lAdres = true);

    // --- amounts ---
    bool CzyJestJakasKwota(int nOd, int nDo = 0) const;
    EDeklaracjaWspolne& DodajKwoty2222C222(int n);
    EDeklaracjaWspolne& DodajKwoty2222C22(int n);
    EDeklaracjaWspolne& DodajKwoty2222C2(int n);
    EDeklaracjaWspolne& DodajKwoty2222C(int n);
    EDeklaracjaWspolne& DodajKwoty2222(int n);
    EDeklaracjaWspolne& DodajKwoty222C(int n, bool lZawsze = false);
    EDeklaracjaWspolne& DodajKwoty22C(int n);
    EDeklaracjaWspolne& DodajKwoty2C(int n);
    EDeklaracjaWspolne& DodajKwoty2Wszystkie(int nOd, int nDo = 0, bool lObowiazkowe = true, bool lZawsze = false);
    EDeklaracjaWspolne& DodajKwotyCWszystkie(int nOd, int nDo = 0, bool lObowiazkowe = true, bool lZawsze = false);
    EDeklaracjaWspolne& DodajKwoty2(int nOd, int nDo = 0, bool lObowiazkowe = false, bool lGdyNiezerowe = false);
    EDeklaracjaWspolne& DodajKwotyC(int nOd, int nDo = 0, bool lObowiazkowe = false);
    EDeklaracjaWspolne& DodajKwotySkladki(int nA, int nB = 0);
    EDeklaracjaWspolne& DodajJednaKwote2Z(int nA, int nB = 0);
    EDeklaracjaWspolne& DodajJednaKwoteCZ(int nA, int nB = 0);
    EDeklaracjaWspolne& DodajOPP(int n);
    EDeklaracjaWspolne& DodajNIP(int n, bool lObowiazkowe = false);
    EDeklaracjaWspolne& DodajProcent(int n, bool lObowiazkowe = false);
    EDeklaracjaWspolne& DodajUdzial(int n, bool lObowiazkowe = false);

    // --- remarks, texts, attachments ---
    // The remark when the field's text (or the text) is empty.
    void WymaganaTresc(int nPole, const std::string& cUwaga);
    void WymaganaTresc(const std::string& cTekst, const std::string& cUwaga);
    // The remark when the value of the field's text (or of the text) is zero.
    void WymaganaWartoscNiezerowa(int nPole, const std::string& cUwaga);
    void WymaganaWartoscNiezerowa(const std::string& cTekst, const std::string& cUwaga);
    // The field's lines joined by single blanks.
    std::string TekstPola(int nPole) const;
    EDeklaracjaWspolne& DodajTekst(int n, bool lObowiazkowe = false);
    EDeklaracjaWspolne& DodajTeksty(int nOd, int nDo = 0, bool lObowiazkowe = false);
    // The attachment's e-declaration from its form data, named and prefixed, built and kept;
    // false when there is no such form or it makes no e-declaration.
    bool DodajJakoZalacznik(const std::string& cPrzedrostekZ, const std::string& cNazwaElementu, FormularzDane* oFDZ,
                            std::optional<int> xParametry = std::nullopt);
    // The element of an attachment: under oRodzic, or in a document of its own when none.
    XMLOBJECT StworzXMLZalacznika(XMLOBJECT oRodzic, const std::string& cNazwaElementu, bool lZPodmiotami = false,
                                  bool lKrotkiePodmioty = false);

    const char* NazwaKlasy() const override { return "EDeklaracjaWspolne"; }
    void Archiwizuj(ArchiwumXML& a) override;

    // Not stored: the form's data.
    FormularzDane* oFD = nullptr;

private:
    double W(int n) const;
    // A subject with its person filled from the personal data, without its address.
    std::unique_ptr<EDeklaracjaOsobaFizyczna> NowyPodmiot(const std::string& cNazwaXML, const std::string& cRola,
                                                          const std::string& cPoz, const std::string& cIdentyfikator,
                                                          bool lMalzonek);
    // One row of the amount family: kinds ('2' grosze, 'C' whole zloty) and obligatory flags.
    EDeklaracjaWspolne& DodajWiersz(int n, const char* cRodzaje, const char* cObowiazkowe, bool lZawsze = false);
};

// The personal-data fills: the person (or, with lMalzonek, the other person of the set) into a
// natural-person identifier, and into an address wrapper a Polish or foreign address; their
// remarks go to the e-declaration's main one. The address fill is false for a Polish address whose
// parts are all empty.
void EDEKUTILS_WYPELNIJPODMIOTOSOBA(EDeklaracja& oEDek, EDeklaracjaIdentyfikatorOsobyFizycznej& oOsoba,
                                    const FormularzDane& oFD, const std::string& cIdentyfikator = "",
                                    bool lMalzonek = false);
// The same from a row of personal data given by the caller (a copy, never the set's own row).
void EDEKUTILS_WYPELNIJOSOBEZWIERSZA(EDeklaracja& oEDek, EDeklaracjaIdentyfikatorOsobyFizycznej& oOsoba,
                                     const WierszDanychOsobowych& w, const std::string& cIdentyfikator = "");
void EDEKUTILS_WYPELNIJPODMIOTOSOBA_MALZONEK(EDeklaracja& oEDek, EDeklaracjaIdentyfikatorOsobyFizycznej& oOsoba,
                                             const FormularzDane& oFD, const std::string& cIdentyfikator = "");
bool EDEKUTILS_WYPELNIJPODMIOTADRES(EDeklaracja& oEDek, EDeklaracjaAdres& oAdres, const FormularzDane& oFD,
                                    bool lMalzonek = false);
bool EDEKUTILS_WYPELNIJPODMIOTADRES_MALZONEK(EDeklaracja& oEDek, EDeklaracjaAdres& oAdres, const FormularzDane& oFD);
