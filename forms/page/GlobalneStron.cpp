/*
 * Holds the program-wide state of the open form and the functions that begin and end it.
 * FORMULARZEINIT resets everything and installs the page engine. STWORZBITMAPYFORMULARZY makes the
 * two back buffers once, InicjalizacjaFormularza readies one form, ZakonczenieFormularza commits
 * and closes it, and ZAKONCZENIEFORMULARZAALL also frees the buffers. The owned objects sit in
 * unique_ptrs in the anonymous namespace and the raw globals only borrow them, so each owner and
 * its pointer are cleared together. SilnikStronFormularza gives the form data layer the pages F
 * and the summing sheet FSum through InterfejsStron.
 */
#include "forms/page/GlobalneStron.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/InterfejsStron.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/page/CPole.h"
#include "forms/page/FormularzWydruk.h"
#include "forms/page/Widok.h"
#include "platform/core/DpiSkala.h"
#include "platform/gui/Ekran.h"
#include "platform/print/Drukowanie.h"

#include <cmath>

double FormSkala = 1;
bool TylkoUstawFocus = false;
double OstatniMyszkaKlik = 0;
std::function<int(int)> ObslugaKlawiatury;
bool JestFormularz = false;
FKGrupaZakladek* ZFormularz = nullptr;
Lista1<std::unique_ptr<Formularz>> F;
int Filosc = 0;
Formularz* FSum = nullptr;
PowierzchniaRysunku* oPSForm = nullptr;
PowierzchniaObrazu* oForm = nullptr;
PowierzchniaObrazu* oBitmap = nullptr;
PowierzchniaObrazu* oFormSum = nullptr;
PowierzchniaObrazu* oBitmapSum = nullptr;
SuwakFormularza* oScrH = nullptr;
SuwakFormularza* oScrV = nullptr;
int KtoSklada = 0;
std::optional<Kolor> FormSzary, FormCiemny, FormKolor;
bool WTrakcieDrukowania = false;
std::function<void()> ZakonczIZapiszForm;
std::function<void()> PrzeczytajForm;
std::function<void()> SprawdzFormularz;
std::optional<int> TypFormularza;
Wartosc FormularzGlobalny;
Wartosc OknoFormularza, FormOknoAkt;
PowierzchniaObrazu* oBitmapBackground = nullptr;
bool lKorzystajZPodpisuZewnetrznego = false;
std::vector<CzescFormularza> FormularzPoprawny;

std::function<std::unique_ptr<PowierzchniaRysunku>()> UtworzPowierzchnieWidoku;
std::function<std::unique_ptr<SuwakFormularza>(int typ)> UtworzSuwak;

namespace {

// Owners of the back buffer, the summing-sheet buffer, the view surface and the bars; oForm,
// oBitmap, oPSForm, oScrH and the other globals point into them.
std::unique_ptr<PowierzchniaObrazu> bitmapa, bitmapaSum;
std::unique_ptr<PowierzchniaRysunku> powierzchniaWidoku;
std::unique_ptr<SuwakFormularza> suwakH, suwakV;

// Installed as the key handler while a form opens; it returns 1 for every key without acting on
// it.
int Ignoruj(int) { return 1; }
// Installed as empty callbacks, so callers can invoke them after InicjalizacjaFormularza without a
// null check.
void Nic() {}

class SilnikStronFormularza : public InterfejsStron {
public:
    // Counts the slots of F, not Filosc.
    int LiczbaStron() const override { return static_cast<int>(F.size()); }
    // A missing page has 0 slots.
    int LiczbaSlotow(int n) const override { return Strona(n) ? Strona(n)->ilPole : 0; }
    CPole* Kontrolka(int s, int p) override { return Strona(s) ? Strona(s)->PoleNr(p) : nullptr; }
    void UstawEdytowalne(int s, int p, bool l) override {
        if (CPole* c = Kontrolka(s, p)) c->editable = l;
    }
    void DrukujFormularz(bool l) override { ::DrukujFormularz(l); }
    TekstyPolaEkranu Teksty(int s, int p) override {
        CPole* c = Kontrolka(s, p);
        if (!c) return {};
        // Pointers into the field's own strings, usable while the field lives; an empty set when
        // there is no field.
        return {&c->tresc, &c->ograniczenie, &c->poptresc};
    }
    bool SprawdzPole(int s, int p, bool lNapraw) override {
        CPole* c = Kontrolka(s, p);
        // A missing field counts as passing the check.
        return c ? c->Sprawdz(lNapraw) : true;
    }
    void UstawPrzerysuj(int s, bool l) override {
        if (Formularz* f = Strona(s)) f->przerysuj = l;
    }

private:
    // Page n of the open form; the open summing sheet for StronaSumatora.
    static Formularz* Strona(int n) {
        // The summing-sheet number is checked first; FSum may be null, and then no page is
        // returned.
        if (n == StronaSumatora) return FSum;
        return F.Zawiera(n) ? F[static_cast<size_t>(n)].get() : nullptr;
    }
};

} // namespace

double ObliczFormSkala(double nSkalaDpi, int nSzerokoscPulpitu) {
    // For example, a DPI factor of 1.25 on a 1920-pixel desktop gives 1.5, and 2.5 gives 3.0 after
    // the cap. A desktop exactly 1024 wide gets no 1.2 boost.
    double s = nSkalaDpi * (nSzerokoscPulpitu > 1024 ? 1.2 : 1.0);
    return std::min(3.0, s);
}

void ZainstalujSilnikStron() {
    // One engine for the whole program, so each FORMULARZEINIT installs the same address again.
    static SilnikStronFormularza silnik;
    UstawSilnikStron(&silnik);
}

void UtworzSuwakiFormularza() {
    auto utworz = [](int typ) {
        // Without a factory, or when it returns null, a plain SuwakFormularza of the same kind is
        // made.
        std::unique_ptr<SuwakFormularza> s = UtworzSuwak ? UtworzSuwak(typ) : nullptr;
        return s ? std::move(s) : std::make_unique<SuwakFormularza>(typ);
    };
    suwakH = utworz(1);
    suwakV = utworz(2);
    // The globals borrow the new bars. The earlier bars were freed when the owners were
    // reassigned.
    oScrH = suwakH.get();
    oScrV = suwakV.get();
}

void FORMULARZEINIT() {
    FormSkala = 1;
    TylkoUstawFocus = false;
    OstatniMyszkaKlik = 0;
    ObslugaKlawiatury = nullptr;
    JestFormularz = false;
    ZFormularz = nullptr;
    // Clearing F destroys every page of the form, and with them their callbacks.
    F.clear();
    FSum = nullptr;
    Filosc = 0;
    // The raw pointers are cleared along with their owners, so neither is left pointing at a freed
    // bar.
    oScrH = oScrV = nullptr;
    suwakH.reset();
    suwakV.reset();
    oAktywneZestawienie = nullptr;
    oAktywnyFormularzDane = nullptr;
    KtoSklada = 0;
    PrzywrocOtwarteKopie();
    DoKtoregoSkladaX = Wartosc();
    FormSzary = FormCiemny = FormKolor = std::nullopt;
    WTrakcieDrukowania = false;
    ZakonczIZapiszForm = nullptr;
    PrzeczytajForm = nullptr;
    SprawdzFormularz = nullptr;
    TypFormularza.reset();
    FormularzGlobalny = OknoFormularza = FormOknoAkt = Wartosc();
    oBitmapBackground = nullptr;
    lKorzystajZPodpisuZewnetrznego = false;
    ZainstalujSilnikStron();
}

void STWORZBITMAPYFORMULARZY() {
    // Sizes are given in logical units, scaled by DPI and rounded. For example, at 1.5 the back
    // buffer is 2021 pixels square (1347.6 × 1.5 = 2021.4).
    auto piksele = [](double n) { return static_cast<int>(std::lround(DPISCALE().Scale(n))); };
    // Each buffer is made only once; later calls only point the globals at the existing buffers
    // again.
    if (!bitmapa) bitmapa = std::make_unique<PowierzchniaObrazu>(piksele(1347.6), piksele(1347.6));
    if (!bitmapaSum) bitmapaSum = std::make_unique<PowierzchniaObrazu>(piksele(960), piksele(840));
    oForm = oBitmap = bitmapa.get();
    oFormSum = oBitmapSum = bitmapaSum.get();
}

bool InicjalizacjaFormularza() {
    // Without active form data nothing is set up and false is returned.
    if (!oAktywnyFormularzDane) return false;
    FormSkala = ObliczFormSkala(DPISCALE().nScale, SzerokoscPulpitu());
    oDruk = nullptr;
    ObslugaKlawiatury = Ignoruj;
    ZakonczIZapiszForm = Nic;
    PrzeczytajForm = Nic;
    SprawdzFormularz = Nic;
    JestFormularz = true;
    powierzchniaWidoku = UtworzPowierzchnieWidoku ? UtworzPowierzchnieWidoku() : nullptr;
    if (!powierzchniaWidoku) {
        // Falls back to the back buffer's width, or the same computed size when
        // STWORZBITMAPYFORMULARZY has not run yet.
        int n = bitmapa ? bitmapa->Szerokosc() : static_cast<int>(std::lround(DPISCALE().Scale(1347.6)));
        powierzchniaWidoku = std::make_unique<PowierzchniaObrazu>(n, n);
    }
    // This is the global view pointer, not a page's member of the same name.
    oPSForm = powierzchniaWidoku.get();
    UtworzSuwakiFormularza();
    return true;
}

void ZakonczenieFormularza() {
    if (JestFormularz) {
        // A summing sheet still open gives its accepted amounts to the form first, and the last
        // value typed on any page is committed before the form goes.
        for (int i = 1; i <= static_cast<int>(F.size()); ++i) {
            Formularz* s = F[static_cast<size_t>(i)].get();
            // Acts only when the callback is installed. The canvas passed may be null when there
            // is no strip.
            if (s && s->AktSum && s->FormSum && WejscieStrony().ZakonczSumatorJakJest)
                WejscieStrony().ZakonczSumatorJakJest(*s, ZFormularz, ZFormularz ? ZFormularz->zakladka(i) : nullptr);
        }
        for (int i = 1; i <= static_cast<int>(F.size()); ++i) {
            Formularz* s = F[static_cast<size_t>(i)].get();
            // The page number comes from nr and falls back to the slot index; aktPole is 0 when no
            // field is being edited.
            if (s && s->Zmiana) s->Zmiana(s->nr.value_or(i), s->aktPole, ZFormularz, ZFormularz ? ZFormularz->zakladka(i) : nullptr);
        }
        if (ZakonczIZapiszForm) ZakonczIZapiszForm();
        // The global pointer is cleared before its owner frees the surface.
        oPSForm = nullptr;
        powierzchniaWidoku.reset();
    }
    // Cleared even when no form was open.
    JestFormularz = false;
}

void ZAKONCZENIEFORMULARZAALL() {
    ZakonczenieFormularza();
    // The buffers are freed only after the form has ended and committed its fields.
    bitmapa.reset();
    bitmapaSum.reset();
    oForm = oBitmap = oFormSum = oBitmapSum = nullptr;
    oBitmapBackground = nullptr;
}

void DrukujFormularz(bool lPomijajDrukarke) {
    // The job lives only for this call; its result is not passed on.
    FormularzWydruk wydruk;
    wydruk.Drukuj(lPomijajDrukarke);
}

void UruchomFormularzAktualny() {
    // Does nothing before the first form is opened, or for a kind with no entry or no start
    // function.
    if (!TypFormularza) return;
    const WpisFormularza* w = ZnajdzWpisFormularzaWgRodzaju(*TypFormularza);
    if (w && w->Uruchom) w->Uruchom();
}

void UstawStronyFormularza(int nStron) {
    // A negative count becomes 0, giving an empty form.
    Filosc = std::max(0, nStron);
    F.clear();
    // F gets Filosc empty slots; the form's own code fills them with pages afterwards.
    F.resize(static_cast<size_t>(Filosc));
    // These are the screen colours. A print job replaces them while it runs and puts them back
    // afterwards.
    FormSzary = Kolor::RGB(217, 217, 217);
    FormCiemny = Kolor::RGB(191, 191, 191);
    FormKolor = Kolor::RGB(217, 217, 217);
}
