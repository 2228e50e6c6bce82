#pragma once
// The grid of one person's PIT-11 and PIT-40A/11A information forms inside KreatorPit11, and the
// two windows in which a form's amounts are typed. A row is {description, kind (1 PIT-11,
// 2 PIT-40A/11A), PIT-11 data, PIT-40A/11A data}; the windows edit the row's data arrays in place.
//
// PIT-11 data: {section 1: 15 sources by 7 cells (revenue, costs, income, exempt, advance, second
// revenue, second costs), section 2: 2 rows by 1 (social and health contributions), section 3:
// 4 rows by 2 (exempt revenue in cell 1)}. PIT-40A/11A data: {section 1: 2 rows (pensions,
// insurance benefits) by 2 (revenue, advance), section 2: 2 rows by 2 (contributions in cell 1)}.
// A cell is a number or nil (never entered).

#include "platform/core/PrzegladarkaKreator.h"
#include "platform/core/PrzegladarkaKreatorOkno.h"

#include <array>
#include <optional>
#include <string>

// "PIT-11", "PIT-40A/11A": element n names kind n.
Tablica TYPYDLAPRZEGLADARKIPIT11();

// Where the PIT-11 window has a field: source k (1..15), cell w (1..7).
bool PoleZrodlaPit11(int k, int w);

// A row and its data arrays brought to their shape before a window or the sum reads them: an
// empty data array gets its sections (section 1 zero, the rest nil), one of another shape (an
// old or damaged set) gets its missing sections, rows and cells as new arrays have them, a cell
// that is no number becomes nil, and what lies beyond the shape is left alone.
void UzupelnijWierszPit11(Wartosc& aWiersz);
void UzupelnijDanePit11(Wartosc& aDane);
void UzupelnijDanePit40A11A(Wartosc& aDane);

class PrzegladarkaPit11 : public PrzegladarkaKreator {
public:
    PrzegladarkaPit11(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize);
    PrzegladarkaPit11& create();
    bool StworzKomorke(const std::vector<int>& aPos) override;
    void itemSelected() override;
    Wartosc pustyWiersz() override;
    void upDate() override {}

private:
    BITMAPA obraz_;
    Tablica aTypy_;
};

// The PIT-11 window's size and row pitch on a desktop of that height (unscaled pixels): 720 by
// 765 and 25, shorter by 25 and closer by 1 until it fits the desktop less 50.
struct UkladOknaPit11 {
    RozmiarOkna rozmiar;
    int nSkok;
};
UkladOknaPit11 UkladOknaPit11NaPulpicie(int nWysokoscPulpitu);

// The window of one PIT-11; built on the row's array, shown by Activate.
class PrzegladarkaPit11Zrodla : public PrzegladarkaKreatorOkno {
public:
    // nWysokoscPulpitu: the desktop's height in unscaled pixels (the desktop's own when none).
    PrzegladarkaPit11Zrodla(const std::string& cOpis, Wartosc aDane, std::optional<int> nWysokoscPulpitu = std::nullopt);
    static std::string idPola(int n, int k, int w);
    void dodaj(int x, int y, int n, int k, int w, int nSzerokosc);
    void ustawDochod(PoleOkna* oPrzychod, PoleOkna* oKoszt, PoleOkna* oDochod, PoleOkna* oPrzychodDod = nullptr,
                     PoleOkna* oKosztDod = nullptr);

    Wartosc aDaneRef;
    int nSkok = 25;
    // Rows: the sources with a second line after 1, 2, 3 and 9, the contributions, the exempt
    // revenue; columns: the cells 1 to 5 (6 and 7 in columns 1 and 2 of a second line).
    std::array<std::array<PoleOkna*, 5>, 25> aTabela{};
};

// The window of one PIT-40A/11A.
class PrzegladarkaPit40A11AZrodla : public PrzegladarkaKreatorOkno {
public:
    PrzegladarkaPit40A11AZrodla(const std::string& cOpis, Wartosc aDane);
    static std::string idPola(int n, int k, int w) { return PrzegladarkaPit11Zrodla::idPola(n, k, w); }
    void dodaj(int x, int y, int n, int k, int w, int nSzerokosc);

    Wartosc aDaneRef;
    std::array<std::array<PoleOkna*, 2>, 4> aTabela{};
};

// The arrow links of a window's field table: each field's nearest enabled neighbour that way.
template <size_t W, size_t K>
void PowiazSasiadow(std::array<std::array<PoleOkna*, K>, W>& t);
