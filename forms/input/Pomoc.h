#pragma once
// Helpers shared by the focus, keyboard, mouse and clipboard code of a page.

#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"

#include <optional>

class FKGrupaZakladek;
class KanwaStrony;

namespace wejscie {

bool TrybEksperta();
// The field in slot i can take the focus (a field of kind 0 or more).
bool Wprowadzalne(const Formularz& f, int i);
// The field takes typing: editable, or any field in expert mode.
bool Edytowalne(const CPole& p);
// A field fed by a summing sheet.
inline bool ZSumatora(const CPole& p) { return p.sumator > 0 && !p.blokujSumator; }
// The page is still one of the open form's pages or the open sheet (an action may close the form).
bool StronaIstnieje(const Formularz* f);
int Nr(const Formularz& f);
// The change callback of the page for its active field, then the page shown again when the chain
// repainted fields.
void ZmianaPola(Formularz& f, FKGrupaZakladek* Z, KanwaStrony* Zz);
// Opens the summing sheet of the active field over the page.
void OtworzSumator(Formularz& f, FKGrupaZakladek* Z, KanwaStrony* Zz);
// Leaves the sheet's active cell. lPrzywroc: a refused value goes back to its last accepted
// text and the cell is left with it. False when the cell keeps a refused value.
bool ZatwierdzKomorke(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lPrzywroc);
// Closes the sheet and enters the field of the page under it that opened it. lPrzywroc: a
// refused value of the sheet's field goes back to its last accepted text first; otherwise a
// refused value keeps the sheet open. False when the sheet stays open.
bool ZamknijArkusz(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lPrzywroc);
// The summing-sheet code of the sheet's kind: made (nullptr: none) and closed (nullopt: no
// close handler for the sheet).
Formularz* ZrobSumatorWgRodzaju(int nTyp, int nStrona, int nPole);
std::optional<int> ZakonczSumatorWgRodzaju(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz);
// A key code that is a printable character.
bool Drukowalny(int nKey);

} // namespace wejscie
