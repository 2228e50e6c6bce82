#pragma once
// What PIT-37 reads and writes of its set beyond FormularzZestawienieBaza: the ground of joint
// filing, the single parent, the year, the personal data, the child relief, the attachment
// counters. The set of forms implements it; a set that does not answers as a set of one person
// with no personal data, no children and no attachments.

#include <string>

class FormularzDane;
class FormularzZestawienieBaza;

class DaneZestawieniaPit37 {
public:
    virtual ~DaneZestawieniaPit37() = default;

    virtual bool Zainicjalizowany() const { return true; }
    // 1 on the spouses' joint request, any other value in the manner for widows and widowers.
    virtual int OpcjaWspolnegoRozliczania() const { return 1; }
    virtual bool WychowujeSamotnieDzieci() const { return false; }
    virtual std::string Rok() const { return "2024"; }
    virtual void UstawRok(const std::string&) {}
    // Element nElement (1 to 30) of person nOsoba's personal data (1 taxpayer, 2 spouse).
    virtual std::string DanaOsobowa(int nOsoba, int nElement) const { return nElement == 14 ? "0" : ""; }
    virtual void UstawDanaOsobowa(int nOsoba, int nElement, const std::string& cTekst) {}
    // Recomputes the child relief of the set's children.
    virtual void ObliczOdliczeniaDzieci() {}
    // Row nWiersz of the child-relief results for person nOsoba.
    virtual double DzieciUZ(int nWiersz, int nOsoba) const { return 0.0; }
    // The number of PIT/O copies of person nOsoba's PIT-37.
    virtual int Pit37PitO(int nOsoba) const { return 0; }
    virtual bool Pit2K() const { return false; }
    virtual bool PitD() const { return false; }
};

// The set of the form data (or the open set when it has none) as PIT-37 sees it.
DaneZestawieniaPit37& ZestawieniePit37(const FormularzDane& oFD);
DaneZestawieniaPit37& ZestawieniePit37(FormularzZestawienieBaza* oZestaw);
