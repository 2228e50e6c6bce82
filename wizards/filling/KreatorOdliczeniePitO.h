#pragma once
// KreatorOdliczeniePitO: the base of the wizards whose data land in a PIT/O. Before the subclass's
// own steps it settles which return's PIT/O is meant: per person the PIT-28 (when the subclass
// wants it), PIT-36, PIT-36L and PIT-37 of the set; a choice step for a person with two or more of
// them; "NieMaJakOdliczyc" when nobody has one. WybierzPitO then hands over the chosen return's
// copy, adding the PIT/O when allowed. The choice step keeps the number of the entry chosen (from 1,
// in list order), so equal display names can never pick the wrong return.

#include "set/ParaOsob.h"
#include "wizards/filling/KreatorF.h"

#include <string>
#include <vector>

class FormularzDane;

class KreatorOdliczeniePitO : public KreatorF {
public:
    static void initClass() { KreatorF::initClass(); }

    // The wizard's window over the lists of returns; false (no window) without a set that may be
    // written.
    bool init(const std::string& cTytul, RozmiarOkna rozmiar, std::nullptr_t, const std::string& cNaglowek,
              bool lSzeroki, bool lOsobno = false);

    void PitODoKtoregoFormularza();
    void PitODoKtoregoFormularzaDlaPodatnika();
    void PitODoKtoregoFormularzaDlaMalzonka();
    void NieMaJakOdliczyc();
    // Copy nNr of the PIT/O of list nKto's only or chosen return; with lDodaj a missing PIT/O is
    // added first (never a further copy). nullptr when there is none.
    FormularzDane* WybierzPitO(bool lDodaj = false, int nKto = 1, int nNr = 1);

    virtual void MoznaOdliczyc() {}
    virtual bool CzyUwzgledniacPit28() { return true; }
    virtual std::string NazwaOdliczeniaPrzyWyborzeFormularza() { return "odliczenie"; }

    // The returns that can take a PIT/O, and those of them that already have one, per list.
    void UaktualnijListeFormularzy();
    bool lOsobno = false;
    ParaOsob<std::vector<FormularzDane*>> aWszystkieFormularze;
    ParaOsob<std::vector<FormularzDane*>> aFormularzeDoKtorychJestPitO;

protected:
    // One list's choice page; true when none was needed (at most one return).
    bool PitODoKtoregoFormularzaDla(int nKto, const std::string& cIdKroku, std::function<void()> bKrok);
};

// The drop-down of a choice step: its value is the number of the chosen entry (from 1; 0 none).
class POLEWYBORUNUMERU : public POLEZWIJANE {
public:
    using POLEZWIJANE::POLEZWIJANE;
    Wartosc pobierzDana() const override { return wybranaPozycja(); }
};
