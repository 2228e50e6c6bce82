#pragma once
// What the user does on a page of the open form: entering and leaving fields (the change chain
// that recomputes the form runs when a field is left), the keyboard, the mouse and the clipboard.
// A summing sheet is a page of its own and goes through the same operations.

#include "forms/page/Formularz.h"

#include <functional>
#include <optional>
#include <string>

class FKGrupaZakladek;
class KanwaStrony;

// ---- focus and commit ----

// Enters field ktore: the caret behind its text (placed at the click when lMysz), a zero emptied,
// the field scrolled into view; lPokaz repaints it now. A number that is no field changes nothing.
Formularz& Zaznacz(Formularz& f, int ktore, FKGrupaZakladek* Z, KanwaStrony* Zz, bool lMysz = false,
                   std::optional<Punkt> aPos = std::nullopt, bool lPokaz = true);
// Leaves field ktore: checks it ("Wartość nieprawidłowa" keeps the focus on a bad value), repairs
// it and runs the page's change chain. False when the value was refused.
bool Odznacz(Formularz& f, int ktore, FKGrupaZakladek* Z, KanwaStrony* Zz);
// Runs the action of the active field and comes back to it.
void WykonajAktPole(Formularz& f, FKGrupaZakladek* Z, KanwaStrony* Zz);

// ---- clipboard ----

// The text of the active field, or of all parts of the long text it belongs to.
std::string Kopiuj(const Formularz& f);
// Puts the text into the active field, or spreads it over the parts of its long text; only what
// the field's kind accepts, cut to its length. Nothing without a text, or when the field takes no
// typing (outside expert mode).
Formularz& Wklej(Formularz& f, const std::optional<std::string>& tekst);
// The active field is a text field taller than 250 form units.
bool poleMultilini(const Formularz& f);

// ---- keyboard and mouse ----

// One key of the page (its code as the main loop gives it). False when the page is not shown or
// the key went on to an open summing sheet.
bool Klawiatura(Formularz& f, int nKey, FKGrupaZakladek* Z, KanwaStrony* Zz);
// One mouse event of the page's canvas: 1 click, 2 left button pressed, 3 motion, 4 release or
// double click; the point in pixels from the canvas's bottom-left corner. nullptr when the click
// closed a summing sheet.
Formularz* Myszka(Formularz& f, int nCo, Punkt aPos, FKGrupaZakladek* Z, KanwaStrony* Zz);
// A click at the view point on the active field: a double click runs its action, a choice is
// marked, a summing sheet opens, or the caret goes to the clicked character (lPrawo: the text
// is measured as drawn right-aligned).
Formularz& MyszkaKlik(Formularz& f, Punkt aPos, bool lPrawo, FKGrupaZakladek* Z, KanwaStrony* Zz);
// The time of day in seconds with fractions, for the double click; tests may replace it.
extern std::function<double()> CzasDnia;

// ---- summing sheets ----

// Makes the sheet of kind nTyp for field nPole of page nStrona (nullptr when there is none), and
// closes a sheet returning the field of the page under it that gets the focus (0 none). Empty
// hooks (the default) choose the code of the sheet's kind (forms/input/Sumator.h); set, they
// replace it.
struct ObslugaSumatorow {
    std::function<Formularz*(int nTyp, int nStrona, int nPole)> Zrob;
    std::function<int(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz)> Zakoncz;
};
ObslugaSumatorow& Sumatory();
Formularz* ZROBSUMATOR(int nTyp, int nStrona, int nPole);
int ZAKONCZSUMATOR(Formularz& oSum, FKGrupaZakladek* Z, KanwaStrony* Zz);
// Closes the sheet open over the page, when one is, keeping its values (the page loses the focus).
void ZakonczSumatorJakJest(Formularz& oStrona, FKGrupaZakladek* Z, KanwaStrony* Zz);

// ---- wiring ----

// Installs these operations as the pages' input handling (WejscieStrony()).
void ZainstalujWejscieStron();
// Commits the field being edited on the shown page of the open form, as leaving it would, and
// enters it again; an open summing sheet is closed with its values first. False when its value
// was refused (the message told the user); saving, printing and sending then wait.
bool ZatwierdzEdytowanePole();
