#pragma once
// The wizard grid of the core library: a table of row records (each row an array) with text and
// picture columns, cells edited in place and hooks the system's grids fill in. ustawIlosc(n) then
// UstawDana(rows) shows the first n of the rows given and, below them, new rows from pustyWiersz;
// the grid's value (pobierzDana) is that list of rows, the row arrays themselves (never copies), so
// what a cell or a window writes into a row is in the caller's array at once.
//
// Picking a cell (a click, or Enter on the current cell) makes it current (nPos, colPos, wiersz),
// runs itemSelected, then asks StworzKomorke for an editing cell in oXbp. A cell given ustawZwrot
// writes every change of the user's back into that element of that row; the cell closes when it
// loses the focus, on Enter or Escape, or when another cell is picked, and the kit's upDate runs.

#include "platform/core/KontrolkiKreatora.h"
#include "platform/core/Obrazy.h"
#include "platform/runtime/Wartosc.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PrzegladarkaKreator;

// What every editing cell has: the grid, its address {row, column}, and where its value goes.
class KomorkaKreatora {
public:
    virtual ~KomorkaKreatora() = default;
    // The value the user commits goes into element nElement of row nWiersz (both from 1).
    void ustawZwrot(int nWiersz, int nElement);
    int wierszZwrotu() const { return nWierszZwrotu_; }
    int elementZwrotu() const { return nElementZwrotu_; }
    const std::vector<int>& aPos() const { return aPos_; }
    // The cell as a control of the kit (its widget, value and change callback).
    virtual KontrolkaPola& kontrolka() = 0;

protected:
    KomorkaKreatora(PrzegladarkaKreator& oGrid, std::vector<int> aPos);
    // Puts the control over its cell of the grid.
    void UmiescWKomorce();
    // The user's change: the value written back, then the grid told.
    void ZapiszZwrot();
    PrzegladarkaKreator* grid_;

private:
    std::vector<int> aPos_;
    int nWierszZwrotu_ = 0, nElementZwrotu_ = 0;
};

// A number; editable false (before create) shows it read-only.
class KOMORKALICZBY : public POLELICZBY, public KomorkaKreatora {
public:
    KOMORKALICZBY(PrzegladarkaKreator& oGrid, std::vector<int> aPos);
    ~KOMORKALICZBY() override;
    bool editable = true;
    KOMORKALICZBY& create();
    // Digits before the decimal point, decimals, whether a minus may be typed.
    void ustaw(int nCyfry, int nDziesietne, bool lUjemne);
    KontrolkaPola& kontrolka() override { return *this; }

protected:
    void PoZmianieUzytkownika() override { ZapiszZwrot(); }
};

// A text of at most nMaksDlugosc characters; cDozwolone limits the characters (all when empty).
class KOMORKATEKSTOWA : public POLEWYBIORCZE, public KomorkaKreatora {
public:
    KOMORKATEKSTOWA(PrzegladarkaKreator& oGrid, std::vector<int> aPos, int nMaksDlugosc, std::string cDozwolone = "");
    ~KOMORKATEKSTOWA() override;
    KOMORKATEKSTOWA& create();
    KontrolkaPola& kontrolka() override { return *this; }

protected:
    void PoZmianieUzytkownika() override { ZapiszZwrot(); }
};

// A drop-down list; its value is the number of the chosen entry (from 1; 0 while none).
class KOMORKAZWIJANA : public POLEZWIJANE, public KomorkaKreatora {
public:
    KOMORKAZWIJANA(PrzegladarkaKreator& oGrid, std::vector<int> aPos, int nMaksDlugosc = 0);
    ~KOMORKAZWIJANA() override;
    KOMORKAZWIJANA& create();
    Wartosc pobierzDana() const override;
    KontrolkaPola& kontrolka() override { return *this; }

protected:
    void PoZmianieUzytkownika() override { ZapiszZwrot(); }
};

// A date (day, month, four-digit year); an empty cell is the empty date.
class KOMORKADATY : public POLEDATY, public KomorkaKreatora {
public:
    KOMORKADATY(PrzegladarkaKreator& oGrid, std::vector<int> aPos);
    ~KOMORKADATY() override;
    KOMORKADATY& create();
    KontrolkaPola& kontrolka() override { return *this; }

protected:
    void PoZmianieUzytkownika() override { ZapiszZwrot(); }
};

// A check mark; its value is a logical.
class KOMORKAZAZNACZENIA : public POLEZAZNACZENIA, public KomorkaKreatora {
public:
    KOMORKAZAZNACZENIA(PrzegladarkaKreator& oGrid, std::vector<int> aPos);
    ~KOMORKAZAZNACZENIA() override;
    KOMORKAZAZNACZENIA& create();
    KontrolkaPola& kontrolka() override { return *this; }

protected:
    void PoZmianieUzytkownika() override { ZapiszZwrot(); }
};

class PrzegladarkaKreator : public KontrolkaPola {
public:
    // init(oParent, aPos, aSize): the grid on the parent; create() shows it.
    PrzegladarkaKreator(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize);
    ~PrzegladarkaKreator() override;

    // A text column: the callback gives the text of the row in wiersz / nPos; the width counts
    // characters of the kit's font.
    void addColumn(std::function<std::string()> bDana, int nSzerokosc, const std::string& cNaglowek);
    // A picture column (the fifth argument 2, as the toolkit marks it).
    void addColumn(std::function<BITMAPA()> bObraz, int nSzerokosc, const std::string& cNaglowek, std::nullptr_t,
                   int nRodzaj);
    int liczbaKolumn() const;

    PrzegladarkaKreator& create();
    // Gives the grid back the width it was made with (a column layout may have widened it).
    void przywrocOryginalnaSzerokosc();

    void ustawIlosc(int n);
    int ilosc() const { return nIlosc_; }
    void UstawDana(const Tablica& aWiersze);
    Wartosc pobierzDana() const override;
    // The wizard's step hands its kept value back here: the same as UstawDana.
    void ustawDana(const Wartosc& x) override;
    Wartosc PobierzDana() const { return pobierzDana(); }

    // The kit's members: the rows, the current row (from 1) and its record, the current column
    // (from 1), and the editing cell StworzKomorke made.
    Tablica aArray;
    int nPos = 0;
    Wartosc wiersz;
    int colPos = 0;
    std::shared_ptr<KomorkaKreatora> oXbp;

    // Hooks. StworzKomorke(aPos) makes the editing cell of {row, column} in oXbp and returns
    // true, or false for a column edited elsewhere. itemSelected runs when the user picks a cell.
    // pustyWiersz makes a new row. upDate runs after an editing cell closed; the kit's own redraws
    // every row and runs bZmiana.
    virtual bool StworzKomorke(const std::vector<int>& aPos);
    // The editing cell of a row-number column: the number shown read-only, nothing written back
    // (KOMORKALICZBY, editable false, ustaw(3, 0, false), the row's number, disabled). True.
    bool KomorkaNumeruWiersza(const std::vector<int>& aPos);
    virtual void itemSelected();
    virtual Wartosc pustyWiersz();
    virtual void upDate();

    // What the user does, for the kit and the tests alike: picks the cell (row and column from
    // 1), and closes the editing cell open (its value stays written back).
    void wybierzKomorke(int nWiersz, int nKolumna);
    void zamknijKomorke();
    // What the grid shows: a text column's text, a picture column's picture number (0 none).
    std::string tekstKomorki(int nWiersz, int nKolumna) const;
    int obrazKomorki(int nWiersz, int nKolumna) const;
    int liczbaWierszy() const { return static_cast<int>(aArray.size()); }
    // Draws the rows again from the column callbacks (after a window changed a row).
    void odswiez();
    void odswiezWiersz(int nWiersz);

private:
    friend class KomorkaKreatora;
    struct Kolumna;
    void UstawBiezacy(int nWiersz, int nKolumna);
    void PodlaczKomorke();
    std::vector<std::unique_ptr<Kolumna>> kolumny_;
    int nIlosc_ = -1;
    RozmiarOkna rozmiar_;
};
