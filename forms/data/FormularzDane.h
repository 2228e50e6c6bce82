#pragma once
// The stored data of one form of a set, apart from the screen. Positions are numbered as on the
// official form; a position holds one or more values, every value a text. The computations read
// and write it through the accessors; the set saves it and reads it back.

#include "platform/runtime/Lista1.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPole;
class Data;
class FKBINEKSPORT;
class FormularzZestawienieBaza;
class InterfejsEDeklaracji;
class InterfejsWydruku;

// One stored value: where it is shown, its text, its cap and its decimals.
class FormularzDanePole {
public:
    FormularzDanePole(int nStrona, int nPole, std::optional<int> nIlMPPrzecinku = std::nullopt,
                      std::optional<int> nSumator = std::nullopt);

    int nStrona;              // page of the form that shows the value (1 = first page)
    int nPole;                // field on that page, or on the summing sheet named by nSumator
    std::string cZawartosc;   // the content
    std::string cOgraniczenie; // the cap as a number text; empty for none
    int nIlMPPrzecinku;       // decimals of every number written into the value
    int nSumator;             // 0 on the page, > 0 on that summing sheet, -1 nowhere

    // The value as a page shows it: the cap when it is set and below the content, else the content.
    std::string ZawartoscWidoczna() const;
    // The field of the open form that shows this value; meaningful only while its form is open.
    CPole* Kontrolka() const;
};

class FormularzDane {
public:
    using Pozycja = Lista1<FormularzDanePole>;
    using FunkcjaOblicz = std::function<void(FormularzDane&, int nPoz, int nSub, bool lUzupelniaj)>;
    using FunkcjaUruchom = std::function<void(FormularzDane&)>;
    using FunkcjaSumatory = std::function<void(FormularzDane&, bool lDodatkoweSumatory)>;

    // The form's initialiser from the form registry gives it its positions and callbacks. A code
    // that is not registered shows the failure box and leaves an object without positions.
    FormularzDane(FormularzZestawienieBaza* oFormularzZestawienie, std::optional<int> nSklada,
                  std::string cFormularz, std::optional<int> nZalacznikNr = std::nullopt,
                  std::optional<std::string> cZalacznikDo = std::nullopt);
    FormularzDane(const FormularzDane&) = delete;
    FormularzDane& operator=(const FormularzDane&) = delete;

    std::optional<int> nSklada;              // 1 taxpayer, 2 spouse; nil for a kind without a person of its own
    std::string cFormularz;                  // the form code
    std::optional<int> nZalacznikNr;         // copy of a numbered attachment (1 first)
    std::optional<std::string> cZalacznikDo; // code of the return an attachment belongs to
    std::string cInfo;                       // a further text saved with the form
    Lista1<Pozycja> aPole;                   // aPole[i][j]: value j of position i
    FunkcjaOblicz bOblicz;
    FunkcjaSumatory bZmienionoDodatkoweSumatory;
    FunkcjaUruchom bUruchom;
    FormularzZestawienieBaza* oFormularzZestawienie; // not owned
    bool lUaktualniany = false; // a whole-form computation or a refresh is under way

    // --- building (the form's initialiser) ---
    FormularzDane& KorzystajZ(FunkcjaOblicz bOblicz, FunkcjaUruchom bUruchom, FunkcjaSumatory bSumatory = {});
    FormularzDane& UstalLiczbePol(int n);
    FormularzDane& DodajPole(int nPoz, int nStrona, int nPole, std::optional<int> nIlMPPrzecinku = std::nullopt,
                             std::optional<int> nSumator = std::nullopt);

    // --- lookups ---
    int LiczbaPol() const { return static_cast<int>(aPole.size()); } // N
    FormularzDanePole* ZnajdzPole(int nStrona, int nPole);
    int ZnajdzNrPola(int nStrona, int nPole) const;
    int ZnajdzNrSubPola(int nStrona, int nPole) const;
    int PoleLiczbaSub(int nPoz) const;
    std::string PoleWszystkie(int nPoz) const;
    // The raw content (no cap); empty outside the positions or values.
    const std::string& Pole(int nPoz, int nSub = 1) const;

    // --- hooks ---
    FormularzDane& Oblicz(int nPoz = 0, int nSub = 1);
    FormularzDane& ZmienionoDodatkoweSumatory(bool lDodatkoweSumatory);
    FormularzDane& Uruchom();
    FormularzDane& UruchomIDrukuj();
    FormularzDane& UruchomIDodajDoWydruku(InterfejsWydruku& oWydruk);
    FormularzDane& ZamienZawartosc(int nPoz1, int nPoz2);

    // --- accessors for computations (value 1, and value nSub) ---
    double W(int nPoz) const { return WSub(nPoz, 1); }
    double WSub(int nPoz, int nSub) const;
    double WNOgr(int nPoz) const { return WNOgrSub(nPoz, 1); }
    double WNOgrSub(int nPoz, int nSub) const;
    void T(int nPoz, std::string_view x) { TSub(nPoz, 1, x); }
    void T(int nPoz, const Data& x) { TSub(nPoz, 1, x); }
    void TSub(int nPoz, int nSub, std::string_view x);
    void TSub(int nPoz, int nSub, const Data& x);
    void P(int nPoz, double x) { PSub(nPoz, 1, x); }
    void PSub(int nPoz, int nSub, double x);
    FormularzDane& NZero(int nPoz, double x) { return NZeroSub(nPoz, 1, x); }
    FormularzDane& NZeroSub(int nPoz, int nSub, double x);
    FormularzDane& Ogr(int nPoz, double x) { return OgrSub(nPoz, 1, x); }
    FormularzDane& OgrSub(int nPoz, int nSub, double x);
    FormularzDane& OgrInfo(int nPoz, double nLimit, const std::string& cTekst) {
        return OgrInfoSub(nPoz, 1, nLimit, cTekst);
    }
    FormularzDane& OgrInfoSub(int nPoz, int nSub, double nLimit, const std::string& cTekst);

    // --- exchange with the open pages and the open summing sheet ---
    // Page fields -> stored values of position nPoz (all positions when nPoz is none); only for
    // the open form.
    FormularzDane& ZFormularza(int nPoz = 0);
    // Stored values -> page fields of page nStrona (all pages, with a message for every value
    // that does not fit the pages, when below 1). Nothing is repainted.
    FormularzDane& DoFormularza(int nStrona = 0);
    // The whole-form computation, then every stored value into the pages.
    FormularzDane& UaktualnijFormularz();
    // The open sheet of kind nSumator -> its stored values (of position nPoz, or all).
    FormularzDane& ZSumatora(int nSumator, int nPoz = 0);
    // Stored values of sheet kind nSumator -> the open sheet.
    FormularzDane& DoSumatora(int nSumator);
    // The computation from the first position fed by sheet kind nSumator, then its values -> sheet.
    void UaktualnijSumator(int nSumator);
    // The change path of field nPole of page nStrona after it was committed: true when the form
    // was recomputed and written back into the pages. lWymus skips the unchanged test and the
    // field's check.
    bool ZmianaWFormularzu(int nStrona = 0, int nPole = 0, bool lWymus = false);

    // --- identity in the set ---
    int KtoSklada() const;
    FormularzZestawienieBaza* Zestawienie() const { return oFormularzZestawienie; }
    bool CzySkladanyWspolnie() const;
    std::string PobierzNazweDeklaracjiPrzyjazna() const;
    std::string PobierzNazweDeklaracjiPrzyjaznaKrotka() const;
    std::string PobierzNazweIDEDeklaracji() const;
    std::shared_ptr<InterfejsEDeklaracji> StworzEDeklaracje();

    // --- stored data ---
    void EksportujDo(FKBINEKSPORT& oZapis) const;
    void ImportujZ(FKBINEKSPORT& oOdczyt);
    static void PustyImportZ(FKBINEKSPORT& oOdczyt);
    void Wyczysc();
    void UstawTrybEksperta(bool lWlacz);
    bool JestNumerReferencyjny() const;
    void UwzglednijNumerReferencyjny();
    void RadioButton(int nGrupa, int nPoz, int nSub, std::optional<int> nIle = std::nullopt);

    // The code was not registered: the object has no positions, and the values read for it are
    // kept as they came so that saving the set writes them back unchanged.
    bool Nieobslugiwany() const { return lNieobslugiwany_; }

private:
    FormularzDanePole* Komorka(int nPoz, int nSub);
    const FormularzDanePole* Komorka(int nPoz, int nSub) const;

    struct SurowaWartosc {
        double i;
        double j;
        std::string tekst;
    };
    bool lNieobslugiwany_ = false;
    std::vector<SurowaWartosc> aSurowe_;
};
