#pragma once
// The state of the open form, program-wide, and the operations that start and end its life:
// FORMULARZEINIT declares it, STWORZBITMAPYFORMULARZY makes the back buffers, every form's
// opening function calls InicjalizacjaFormularza, and ZakonczenieFormularza ends the open form.

#include "platform/runtime/Lista1.h"
#include "forms/page/Formularz.h"
#include "platform/runtime/Wartosc.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FKGrupaZakladek;
class SuwakFormularza;
class PowierzchniaObrazu;

extern double FormSkala;
extern bool TylkoUstawFocus;
extern double OstatniMyszkaKlik;
// The key handler of the page that has the focus; the main loop hands it every key.
extern std::function<int(int)> ObslugaKlawiatury;
extern bool JestFormularz;
extern FKGrupaZakladek* ZFormularz;
// The pages of the open form, F[n] page n; Filosc their number.
extern Lista1<std::unique_ptr<Formularz>> F;
extern int Filosc;
// The summing sheet open over a page.
extern Formularz* FSum;
// The page view's surface on the main window's drawing area (not the page member of the same
// name, which is the surface a page draws on now).
extern PowierzchniaRysunku* oPSForm;
// The back buffer and the summing-sheet buffer. A bitmap and its drawing surface are one object
// here, so oForm and oBitmap (oFormSum and oBitmapSum) name the same thing.
extern PowierzchniaObrazu* oForm;
extern PowierzchniaObrazu* oBitmap;
extern PowierzchniaObrazu* oFormSum;
extern PowierzchniaObrazu* oBitmapSum;
extern SuwakFormularza* oScrH;
extern SuwakFormularza* oScrV;
// The person of the open form: 0 the taxpayer, 1 the spouse.
extern int KtoSklada;
// The page colours: shaded areas, computed areas, the form's own colour.
extern std::optional<Kolor> FormSzary, FormCiemny, FormKolor;
// True while a print job runs.
extern bool WTrakcieDrukowania;
extern std::function<void()> ZakonczIZapiszForm;
extern std::function<void()> PrzeczytajForm;
// The open form's check before printing: it names the form and lists its empty parts in
// FormularzPoprawny.
extern std::function<void()> SprawdzFormularz;
// The kind of the open form; nothing before the first form is opened.
extern std::optional<int> TypFormularza;
// The global the framework declares under the page class's own name, never given a value.
extern Wartosc FormularzGlobalny;
extern Wartosc OknoFormularza, FormOknoAkt;
extern PowierzchniaObrazu* oBitmapBackground;
extern bool lKorzystajZPodpisuZewnetrznego;

// The check list of a print: element 1 the form's name (cCzesc) and then one element per part of
// the form, filled or not.
struct CzescFormularza {
    std::string cCzesc;
    bool lWypelniona = false;
};
extern std::vector<CzescFormularza> FormularzPoprawny;

// The zoom of a page view: the DPI factor times 1.2 on a desktop wider than 1024 pixels, at most 3.
double ObliczFormSkala(double nSkalaDpi, int nSzerokoscPulpitu);

// How the view surface of a form is made; the main window installs its own. Without one, a
// picture the size of the back buffer stands for the window.
extern std::function<std::unique_ptr<PowierzchniaRysunku>()> UtworzPowierzchnieWidoku;
// How the scroll bars of a form are made (kind 1 horizontal, 2 vertical).
extern std::function<std::unique_ptr<SuwakFormularza>(int typ)> UtworzSuwak;

// Makes the two scroll bars anew (InicjalizacjaFormularza, and SCROLLE the first time).
void UtworzSuwakiFormularza();

void FORMULARZEINIT();
void STWORZBITMAPYFORMULARZY();
bool InicjalizacjaFormularza();
void ZakonczenieFormularza();
void ZAKONCZENIEFORMULARZAALL();
// Prints every page of the open form in a new print job; true skips the printer choice.
void DrukujFormularz(bool lPomijajDrukarke = false);
// Opens the open form again, for the same person, return and copy, by its kind.
void UruchomFormularzAktualny();
// Makes the pages of the open form: F of n empty slots, Filosc, the three page colours. The page
// strip's own form() calls it.
void UstawStronyFormularza(int nStron);
// The page engine as the form data sees it; installed by FORMULARZEINIT.
void ZainstalujSilnikStron();
