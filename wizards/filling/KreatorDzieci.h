#pragma once
// KreatorDzieci: the children of the set and the PIT/O copies that carry them. After the choice of
// return per person (KreatorOdliczeniePitO, one list per person) come "LiczbaDzieci", "DaneDzieci"
// (the grid PrzegladarkaDzieci) and "Koniec", which writes the children into the set, computes the
// child relief on the new list, gives the chosen returns the PIT/O copies the children need (eight
// a copy) and recomputes them. Nothing is written before "Koniec": closing earlier keeps the set.
//
// The wizard and the grids work on child records in working form: the set's 14 values with the
// birth date as a date (nil when none). Dates pass between the stored "DDMMRRRR" and a date by
// their day, month and year, never through a display text.

#include "wizards/filling/KreatorOdliczeniePitO.h"

#include "platform/runtime/Wartosc.h"

#include <string>
#include <vector>

struct WierszDzieci;

class KreatorDzieci : public KreatorOdliczeniePitO {
public:
    static void initClass() { KreatorOdliczeniePitO::initClass(); }
    // Runs the whole wizard; false when it did not open.
    bool init();
    void Start() { PitODoKtoregoFormularza(); }
    void MoznaOdliczyc() override { LiczbaDzieci(); }
    bool CzyUwzgledniacPit28() override { return true; }
    void LiczbaDzieci();
    void DaneDzieci();
    void Koniec();

    // A new record in working form made from a stored or working one, which is not changed; a
    // record of another shape is first completed with the empty record's values.
    static Wartosc SkopiujDziecko(const Wartosc& aDziecko);

    Tablica aDzieci;

    // What Koniec's save does with the grid's rows (also for tests): the set's children, the PIT/O
    // copies, the messages; the PIT/O picked last in oPitO.
    bool Zapisz(std::vector<std::string>& aKomunikaty, FormularzDane*& oPitO);
    // Empties the child rows from nOd + 1 to 8 of one copy (parts 1 to 8 of positions 70 to 77).
    static void WyczyscPitO(FormularzDane& oPitO, int nOd = 1);

private:
    void Przeczytaj();
};

// A child record brought in place to the working form's shape: missing or wrong elements take the
// empty record's values (element 4: a date, or nil), extras are left alone.
void UzupelnijDziecko(Wartosc& aDziecko);
// A working record as the set keeps it (the date as "DDMMRRRR" or "").
WierszDzieci DzieckoDoZestawu(const Wartosc& aDziecko);
// The computed amounts of a set's record (proposals of 7 to 9, 10 to 13) into a working one.
void PrzepiszWyliczoneDziecka(const WierszDzieci& w, Wartosc& aDziecko);
