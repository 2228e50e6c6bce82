#pragma once
// The DSF-1 e-declaration: a document of its own, signed and sent like a main return's, its
// header, and the gateway's reference number written back into positions 2 and 3.

#include "edeclaration/Wspolne.h"

#include <optional>
#include <string>

class EDeklaracjaNaglowekDsf1 : public EDeklaracjaNaglowek {
public:
    explicit EDeklaracjaNaglowekDsf1(FormularzDane* oFD = nullptr) : oFD(oFD) {}
    EDeklaracjaNaglowekDsf1& Stworz() override;
    const char* NazwaKlasy() const override { return "EDeklaracjaNaglowekDsf1"; }

    FormularzDane* oFD = nullptr; // not stored
};

class EDeklaracjaDsf1 : public EDeklaracjaWspolne {
public:
    explicit EDeklaracjaDsf1(FormularzDane* oFD = nullptr);
    EDeklaracjaDsf1& Stworz() override;
    // The base document with the six namespaces, and a correction's filled ORD-ZU as its attachment.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic = XMLOBJECT()) override;
    EDeklaracjaDsf1& WypelnijWierszeIntefejsu(EDeklaracjaWiersze& oInterfejs) override;
    EDeklaracjaDsf1& UzupelnijNumerReferencyjny() override;
    EDeklaracjaDsf1& UsunNumerReferencyjny() override;

    const char* NazwaKlasy() const override { return "EDeklaracjaDsf1"; }
    void Archiwizuj(ArchiwumXML& a) override;

    std::optional<std::string> cWyliczonyPodatek; // the levy (poz. 25) as a page shows it
    std::optional<std::string> cKwotaPodatku;     // the levy due (poz. 27), only when above 0
};

// The e-declaration classes of DSF-1 in the stored-class allow-list.
void RejestrujEDeklaracjeDsf1();

namespace Dsf1 {
// The default namespace of the DSF-1 (2) document, after the schema host.
inline constexpr const char* SciezkaWzoru = "/wzor/2024/01/31/13222/";
} // namespace Dsf1
