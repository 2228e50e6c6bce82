#pragma once
// The PIT-37 e-declaration: the document the e-filing signs and sends for one PIT-37, its header,
// and the gateway's reference number written back into positions 3 and 4.

#include "edeclaration/Wspolne.h"

#include <optional>
#include <string>

class EDeklaracjaNaglowekPit37 : public EDeklaracjaNaglowek {
public:
    explicit EDeklaracjaNaglowekPit37(FormularzDane* oFD = nullptr) : oFD(oFD) {}
    EDeklaracjaNaglowekPit37& Stworz() override;
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowekPit37"; }

    FormularzDane* oFD = nullptr; // not stored
};

class EDeklaracjaPit37 : public EDeklaracjaWspolne {
public:
    explicit EDeklaracjaPit37(FormularzDane* oFD = nullptr);
    EDeklaracjaPit37& Stworz() override;
    // No document without a purpose of filing ("1" or "2" in the header).
    XMLOBJECT StworzXML(XMLOBJECT oRodzic = XMLOBJECT()) override;
    EDeklaracjaPit37& WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) override;
    EDeklaracjaPit37& UzupelnijNumerReferencyjny() override;
    EDeklaracjaPit37& UsunNumerReferencyjny() override;
    bool CelZlozeniaPoprawny() const;

    const char* NazwaKlasy() const override { return "EDeklaracjaPit37"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::optional<std::string> cWyliczonyPodatek;
    std::optional<std::string> cKwotaPodatku;
    std::optional<std::string> cNadwyzkaPodatku;

private:
    // An attachment through its form's own e-declaration class; a remark when that class is not
    // there yet. False when nothing was attached.
    bool DolaczZalacznik(const std::string& cPrzedrostekZ, FormularzDane* oFDZ, const std::string& cNazwa);
};

// The schema host of the namespaces (setting [EDeklaracje] SerwerSchematow).
std::string SerwerSchematowPit37();
// The e-declaration classes of PIT-37 in the stored-class allow-list.
void RejestrujEDeklaracjePit37();
