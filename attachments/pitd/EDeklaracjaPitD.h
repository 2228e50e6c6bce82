#pragma once
// The PIT/D e-declaration: the attachment element "Zalacznik_PIT_D" that the return carrying the
// PIT/D writes under its attachments, with the prefix "zd".

#include "edeclaration/Wspolne.h"

class EDeklaracjaNaglowekPitD : public EDeklaracjaNaglowek {
public:
    EDeklaracjaNaglowekPitD& Stworz() override;
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowekPitD"; }
};

class EDeklaracjaPitD : public EDeklaracjaWspolne {
public:
    explicit EDeklaracjaPitD(FormularzDane* oFD = nullptr) : EDeklaracjaWspolne(oFD) {}
    EDeklaracjaPitD& Stworz() override;
    XMLOBJECT StworzXML(XMLOBJECT oRodzic = XMLOBJECT()) override;
    // The preview shows no rows for PIT/D.
    EDeklaracjaPitD& WypelnijWierszeIntefejsu(EDeklaracjaWiersze&) override { return *this; }
    // The second subject of a set of one person, from the spouse's data typed into the PIT/D.
    void StworzDrugiPodmiot();
    // Positions b to b + 6: the first three obligatory once any of them is given (or at once with
    // lObowiazkowe), the application columns only when not 0.
    void DodajOdliczenia(int b, bool lObowiazkowe = false);
    // Positions b (text) to b + 9: the acquired-rights group, when any of it is given.
    void DodajOdliczeniaMieszkaniowe(int b);

    const char* NazwaKlasy() const override { return "EDeklaracjaPitD"; }
};

// The namespace the returns' roots declare for the prefix "zd".
inline constexpr const char* PrzestrzenNazwPitD = "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/";
