#pragma once
// KreatorPit11: the PIT-11 and PIT-40A/11A information forms of one person (the taxpayer or the
// spouse), entered in a grid and summed into that person's PIT-36 or PIT-37. Steps: "DlaKogo"
// (only when both persons can be chosen), the count, the forms, "Koniec"; or "NieMaJak" alone.
// The grid works on a copy of the person's list; only the final step puts the rows into the set
// and writes the sums, so a wizard closed earlier leaves the set as it was.

#include "wizards/filling/KreatorF.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class FormularzDane;

class KreatorPit11 : public KreatorF {
public:
    // Runs the whole wizard; false when it did not open.
    bool init();
    void Start();
    void DlaKogo();
    void NieMaJak();
    void LiczbaFormularzyPodatnika();
    void LiczbaFormularzyMalzonka();
    void DaneFormularzyPodatnika();
    void DaneFormularzyMalzonka();
    void Koniec(int nKto, const std::string& cIdKroku);

    const std::vector<int>& aDlaKogo() const { return aDlaKogo_; }

    // What Zapisz does with the grid's rows: the person's list replaced by them, the sums
    // written into the person's PIT-36 or PIT-37, which is recomputed. False, with nothing
    // changed, when the rows are no list or the return is not in the set.
    static bool ZapiszWiersze(FormularzZestawienie& z, int nKto, const Wartosc& aWiersze);

    // A table of sums (rows of cells, nil where no form supplied the cell) and of positions.
    using Sumy = std::vector<std::vector<std::optional<double>>>;
    using Pozycje = std::vector<std::vector<int>>;
    // The positions of the income sums, contributions and exempt revenue for a return ("PIT36",
    // "PIT37"), the spouse's distance in a joint return, and the merges of rows (from, into).
    struct TablicePozycji {
        Pozycje aPozycjeSum, aPozycjeSkladek, aPozycjeZwolnionych;
        int nPrzesuniecie = 0;
        std::vector<std::pair<int, int>> aScalenia;
    };
    static TablicePozycji PozycjeDlaFormularza(const std::string& cFormularz);

private:
    void LiczbaFormularzy(int nKto, const std::string& cKogo, const std::string& cIdKroku, std::function<void()> bObecny,
                          std::function<void()> bDalej);
    void DaneFormularzy(int nKto, const std::string& cKogo, const std::string& cIdKroku, const std::string& cIdKrokuLiczby,
                        std::function<void()> bObecny, std::function<void()> bDalej);
    bool Zapisz(int nKto, const std::string& cIdKroku);
    static void zsumuj(Sumy& aTabela, int nZ, int nDo);
    static Pozycje& offset(Pozycje& aTabela, int nPrzesuniecie);
    static void wpisz(FormularzDane& oFD, const Pozycje& aWpisujDo, const Sumy& aWartosci, int nSub = 0);

    std::vector<int> aDlaKogo_;
};
