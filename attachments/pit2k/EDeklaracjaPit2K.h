#pragma once
// The PIT-2K e-declaration: the attachment element "Zalacznik_PIT-2K" that the return carrying the
// PIT/D writes right after the PIT/D's, with the prefix "z2k".

#include "edeclaration/Wspolne.h"

class EDeklaracjaNaglowekPit2K : public EDeklaracjaNaglowek {
public:
    EDeklaracjaNaglowekPit2K& Stworz() override;
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowekPit2K"; }
};

class EDeklaracjaPit2K : public EDeklaracjaWspolne {
public:
    explicit EDeklaracjaPit2K(FormularzDane* oFD = nullptr) : EDeklaracjaWspolne(oFD) {}
    EDeklaracjaPit2K& Stworz() override;
    XMLOBJECT StworzXML(XMLOBJECT oRodzic = XMLOBJECT()) override;
    // The preview shows no rows for PIT-2K.
    EDeklaracjaPit2K& WypelnijWierszeIntefejsu(EDeklaracjaWiersze&) override { return *this; }

    const char* NazwaKlasy() const override { return "EDeklaracjaPit2K"; }

private:
    // The schema takes exactly one kind of investment, amounts above zero and years within the
    // relief's bounds: anything else is a remark naming the position, and no element is written.
    void DodajRodzajInwestycji();
    void DodajKwoteDodatnia(int nPoz);
    void DodajRok(int nPoz, int nOd, int nDo, bool lObowiazkowe);
};

// The namespace the returns' roots declare for the prefix "z2k".
inline constexpr const char* PrzestrzenNazwPit2K = "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/";
