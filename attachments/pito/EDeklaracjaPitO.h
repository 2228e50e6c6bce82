#pragma once
// The PIT/O e-declaration: the element "Zalacznik_PIT_O" inside the e-declaration of PIT-36,
// PIT-36L, PIT-37 or PIT-28, written from copy 1 of the person's PIT/O of that return with the
// gift recipients and children of every copy. The header's system code follows the return.

#include "edeclaration/Wspolne.h"

#include <string>
#include <vector>

class EDeklaracjaNaglowekPitO3x : public EDeklaracjaNaglowek {
public:
    EDeklaracjaNaglowekPitO3x& Stworz() override;
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowekPitO3x"; }

protected:
    EDeklaracjaNaglowekPitO3x& StworzZKodem(const std::string& cKodSystemowy);
};

class EDeklaracjaNaglowekPitO36Lx : public EDeklaracjaNaglowekPitO3x {
public:
    EDeklaracjaNaglowekPitO36Lx& Stworz() override;
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowekPitO36Lx"; }
};

class EDeklaracjaNaglowekPitO28 : public EDeklaracjaNaglowekPitO3x {
public:
    EDeklaracjaNaglowekPitO28& Stworz() override;
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowekPitO28"; }
};

class EDeklaracjaPitO : public EDeklaracjaWspolne {
public:
    explicit EDeklaracjaPitO(FormularzDane* oFD = nullptr) : EDeklaracjaWspolne(oFD) {}
    // Header, subjects and positions; once per object.
    EDeklaracjaPitO& Stworz() override;
    // The second subject of a one-person set: the spouse's identification of the first copy that
    // holds one, read into a copy of the personal-data row.
    EDeklaracjaPitO& stworzDrugiPodmiot();
    // The element under the return's attachments, or a document of its own without a parent.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic = XMLOBJECT()) override;
    // The preview lists no rows for PIT/O.
    EDeklaracjaPitO& WypelnijWierszeIntefejsu(EDeklaracjaWiersze&) override { return *this; }
    const char* NazwaKlasy() const override { return "EDeklaracjaPitO"; }

    // The copies of the same person and return, copy 1 first.
    std::vector<FormularzDane*> WszystkieKopie() const;

protected:
    // The P_E groups of the children of every copy.
    void sekcja_P_E(const std::vector<FormularzDane*>& aKopie);
    // The P_D groups of every copy; how many were written.
    int sekcja_P_D(const std::vector<FormularzDane*>& aKopie);
    // Amounts nOd to nDo: a negative one is a remark and never written with its sign.
    void KwotyPitO(int nOd, int nDo, bool lObowiazkowe = false);
    std::string Zwrot() const;
};

// Under PIT-36, PIT-36L and PIT-37; and under PIT-28. They differ only by the return's family.
class EDeklaracjaPitO3x : public EDeklaracjaPitO {
public:
    using EDeklaracjaPitO::EDeklaracjaPitO;
    const char* NazwaKlasy() const override { return "EDeklaracjaPitO3x"; }
};

class EDeklaracjaPitO28 : public EDeklaracjaPitO {
public:
    using EDeklaracjaPitO::EDeklaracjaPitO;
    const char* NazwaKlasy() const override { return "EDeklaracjaPitO28"; }
};

namespace PitO {
// The namespace path of the attachment's prefix ("zo3x", "zo36lx", "zo28"); empty for another.
std::string SciezkaPrzestrzeniNazw(const std::string& cPrzedrostek);
// The prefix under a return: "zo28" under PIT-28, "zo36lx" under PIT-36L, "zo3x" otherwise.
std::string PrzedrostekDlaZwrotu(const std::string& cZwrot);
} // namespace PitO

// The e-declaration classes of PIT/O in the stored-class allow-list.
void RejestrujEDeklaracjePitO();
