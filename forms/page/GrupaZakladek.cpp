// The page strip: its canvases, the page shown and the navigation, the bar's layout and the
// attachment panel.

#include "forms/page/GlobalneStron.h"
#include "forms/page/PasekZakladek.h"
#include "forms/page/Widok.h"
#include "forms/page/WidokOkna.h"

#include "platform/core/DpiSkala.h"
#include "platform/runtime/Akcje.h"
#include "platform/shared/Funkcje.h"

#include <algorithm>

namespace {

// One bar shared by every strip. wlasciciel records which strip's actions the buttons currently
// carry.
std::unique_ptr<PasekZakladek> pasek;

// The toolkit's colour code -255: the label shows the panel through.
void Przezroczysty(NAPIS& n) { n.setColorBG(KolorOKodzie(KolorPrzezroczysty)); }

// A 20 by 20 button with the same image in both states. It has no tab stop, so the keyboard focus
// stays on the page.
std::unique_ptr<PrzyciskGrafika> Przycisk(Kontrolka& panel, PunktOkna pos, int obraz, const char* pomoc) {
    auto p = std::make_unique<PrzyciskGrafika>(panel, pos, RozmiarOkna{20, 20}, std::pair<int, int>{obraz, obraz});
    p->tabStop(false);
    p->setToolTip(pomoc);
    return p;
}

// The class's set-up: the bar and its controls, invisible, buttons 1 to 4 disabled. Qt needs a
// parent window to make a control in; the bar moves to each strip's place anyway.
void UtworzPasek(Kontrolka& rodzic) {
    auto p = std::make_unique<PasekZakladek>();
    p->oPasekGorny = std::make_unique<XbpStaticScalable>(rodzic, PunktOkna{0, 0}, RozmiarOkna{200, 30});
    p->oPasekGorny->hide();
    // The panels show the bar through; the bar has the dialog's background.
    p->oPasekGorny->setColorBG(KolorOKodzie(KolorTlaDialogu));
    XbpStaticScalable& bar = *p->oPasekGorny;

    p->oPanelFormularz = std::make_unique<XbpStaticScalable>(bar, PunktOkna{0, 0}, RozmiarOkna{200, 30});
    p->oPanelFormularz->hide();
    p->napisy.push_back(std::make_unique<NAPIS>(*p->oPanelFormularz, PunktOkna{0, 5}, "Formularz"));
    p->oFormularz = std::make_unique<POLETEKSTOWE>(*p->oPanelFormularz, PunktOkna{100, 5}, RozmiarOkna{100, 20}, 100);
    p->oFormularz->disable();

    p->oPanelStrona = std::make_unique<XbpStaticScalable>(bar, PunktOkna{0, 0}, RozmiarOkna{210, 30});
    p->oPanelStrona->hide();
    Kontrolka& ps = *p->oPanelStrona;
    p->napisy.push_back(std::make_unique<NAPIS>(ps, PunktOkna{0, 5}, "Strona"));
    p->aPrzyciski[0] = Przycisk(ps, {55, 5}, 32, "Pierwsza strona");
    p->aPrzyciski[1] = Przycisk(ps, {85, 5}, 30, "Poprzednia strona");
    p->oStrona = std::make_unique<POLETEKSTOWE>(ps, PunktOkna{110, 5}, RozmiarOkna{40, 20}, 100, 3);
    p->oStrona->disable();
    p->aPrzyciski[2] = Przycisk(ps, {155, 5}, 29, "Następna strona");
    p->aPrzyciski[3] = Przycisk(ps, {185, 5}, 31, "Ostatnia strona");
    for (int i = 1; i <= 4; ++i) p->aPrzycisk(i).disable();

    p->oPanelDeklaracja = std::make_unique<XbpStaticScalable>(bar, PunktOkna{0, 0}, RozmiarOkna{230, 30});
    p->oPanelDeklaracja->hide();
    Kontrolka& pd = *p->oPanelDeklaracja;
    p->napisy.push_back(std::make_unique<NAPIS>(pd, PunktOkna{0, 5}, "Załącznik"));
    p->aPrzyciski[7] = Przycisk(pd, {65, 5}, 112, "Odłącz nowy załącznik");
    p->aPrzyciski[4] = Przycisk(pd, {95, 5}, 30, "Poprzedni załącznik");
    p->oDeklaracja = std::make_unique<POLETEKSTOWE>(pd, PunktOkna{120, 5}, RozmiarOkna{50, 20}, 100, 3);
    p->oDeklaracja->disable();
    p->aPrzyciski[5] = Przycisk(pd, {175, 5}, 29, "Następny załącznik");
    p->aPrzyciski[6] = Przycisk(pd, {205, 5}, 113, "Dołącz nowy załącznik");
    for (auto& n : p->napisy) Przezroczysty(*n);
    pasek = std::move(p);
}

// The bar lies in a window of the program; once that window is gone, the next strip makes it anew.
PasekZakladek* PasekDla(Kontrolka& miejsce) {
    // Made anew when there is none or its window was destroyed; the old bar is dropped first.
    if (!pasek || !pasek->oPasekGorny->istnieje()) {
        pasek.reset();
        UtworzPasek(miejsce);
    }
    return pasek.get();
}

// For example, Licznik(3, 5) gives "3/5".
std::string Licznik(int n, int z) { return StrTrim(n) + "/" + StrTrim(z); }

// The plain canvas holding the focus; at most one at a time.
KanwaBezOkna* kanwaZFocusem = nullptr;

} // namespace

void ZwolnijPoprzedniaGrupeZakladek();

// ---- the plain canvas

KanwaBezOkna::~KanwaBezOkna() {
    // Cleared so that no other canvas later calls back into a destroyed one.
    if (kanwaZFocusem == this) kanwaZFocusem = nullptr;
}

bool KanwaBezOkna::MaFocus() const { return kanwaZFocusem == this; }

void KanwaBezOkna::UstawFocus() {
    // Repeated calls fire no focus callbacks.
    if (kanwaZFocusem == this) return;
    KanwaBezOkna* poprzednia = kanwaZFocusem;
    // Set before the callbacks, so inside them the previous canvas already reports no focus and
    // this one reports the focus.
    kanwaZFocusem = this;
    if (poprzednia && poprzednia->killInputFocus) poprzednia->killInputFocus();
    if (setInputFocus) setInputFocus();
}

// ---- the strip

PasekZakladek* FKGrupaZakladek::Pasek() { return pasek.get(); }

void FKGrupaZakladek::ZwolnijPasek() { pasek.reset(); }

FKGrupaZakladek::FKGrupaZakladek() = default;

FKGrupaZakladek::FKGrupaZakladek(Kontrolka* oMiejsce, PunktOkna aPozycja, PunktOkna aOdstep,
                                 std::optional<std::array<int, 2>> aOdstepPaneli)
    : Miejsce(oMiejsce), Pozycja(aPozycja) {
    // By default there are 10 units before the first panel and 15 between panels.
    OdstepPaneli = aOdstepPaneli.value_or(std::array<int, 2>{10, 15});
    // The bottom gap also holds the bar, 30 units scaled plus 1. At a factor of 1.5 and no extra
    // gap that is 46.
    Odstep = {aOdstep.x, aOdstep.y + DPISCALE().Scale(30) + 1};
    // Without a window the strip has no bar and makes plain canvases.
    if (!Miejsce) return;
    // Every control reads the DPI factor when it is placed, so the shared controls need no new
    // factor here.
    PasekZakladek* p = PasekDla(*Miejsce);
    // The shared bar moves into this strip's window, and the button actions below replace the
    // previous strip's.
    p->oPasekGorny->setParent(*Miejsce);
    p->oPasekGorny->show();
    p->wlasciciel = this;
    // The actions capture this strip; its destructor clears them while it still owns the bar.
    p->aPrzycisk(1).activate = [this] { pierwsza(); };
    p->aPrzycisk(2).activate = [this] { poprzednia(); };
    p->aPrzycisk(3).activate = [this] { nastepna(); };
    p->aPrzycisk(4).activate = [this] { ostatnia(); };
    dostosuj();
    p->oPanelFormularz->show();
    p->oPasekGorny->invalidateRect();
}

FKGrupaZakladek::~FKGrupaZakladek() {
    // Only the current owner clears the buttons, so a newer strip keeps its wiring.
    if (pasek && pasek->wlasciciel == this) {
        for (int i = 1; i <= 4; ++i) pasek->aPrzycisk(i).activate = nullptr;
        pasek->wlasciciel = nullptr;
    }
    if (ZFormularz == this) ZFormularz = nullptr;
    wybrana = nullptr;
    zakladki.clear();
    kanwy_.clear();
}

std::unique_ptr<KanwaStrony> FKGrupaZakladek::NowaKanwa() {
    // A window gives each page a canvas placed in it; otherwise a windowless canvas of the strip's
    // size is made.
    if (Miejsce) return std::make_unique<KanwaStronyOkna>(*Miejsce, Pozycja, Wielkosc);
    auto k = std::make_unique<KanwaBezOkna>();
    k->UstawRozmiar(Wielkosc);
    return k;
}

void FKGrupaZakladek::formularz(const std::string& cNazwa, std::optional<int> nStron) {
    // The name shows only on a strip with a window.
    if (pasek && Miejsce) pasek->oFormularz->setData(cNazwa);
    // Without a positive count only the name is shown and no pages are made.
    if (!nStron || *nStron <= 0) return;
    // The canvases exist before the pages are made, so zakladka(i) is valid for every page.
    for (int i = 0; i < *nStron; ++i) dodaj();
    // Every canvas is created without a tab stop: the page moves the focus itself.
    UstawStronyFormularza(*nStron);
    // The pages of the form before are gone now, and with them the last users of its strip.
    if (this == ZFormularz) ZwolnijPoprzedniaGrupeZakladek();
}

FKGrupaZakladek& FKGrupaZakladek::dodaj() {
    kanwy_.push_back(NowaKanwa());
    KanwaStrony* k = kanwy_.back().get();
    zakladki.push_back(k);
    PasekZakladek* p = Miejsce ? pasek.get() : nullptr;
    // The first canvas becomes the shown one, with first and previous disabled. The second canvas
    // enables next and last.
    if (zakladki.size() == 1) {
        wybrana = k;
        k->Pokaz();
        if (p) {
            p->aPrzycisk(1).disable();
            p->aPrzycisk(2).disable();
        }
    } else if (zakladki.size() == 2 && p) {
        p->aPrzycisk(3).enable();
        p->aPrzycisk(4).enable();
    }
    return *this;
}

void FKGrupaZakladek::utworzono() {
    const int n = static_cast<int>(F.size());
    for (int i = 1; i <= n; ++i) {
        if (Formularz* s = F[static_cast<size_t>(i)].get()) {
            // Every page learns its number and the range 1..n for navigation.
            s->nr = i;
            s->nrmin = 1;
            s->nrmax = n;
        }
    }
    // The scroll bars take page 1's offsets; without a page 1 they keep their values.
    Formularz* s1 = n >= 1 ? F[1].get() : nullptr;
    if (!s1) return;
    if (oScrH) oScrH->setData(s1->X);
    if (oScrV) oScrV->setData(PozycjaSuwakaPionowego(s1->wY, s1->Y, oScrV->RozmiarSuwaka()));
}

FKGrupaZakladek& FKGrupaZakladek::ustawAktywna(KanwaStrony* oZakladka) {
    // Null, the canvas already shown, or a canvas not in this strip is ignored.
    if (!oZakladka || oZakladka == wybrana) return *this;
    if (std::find(zakladki.begin(), zakladki.end(), oZakladka) == zakladki.end()) return *this;
    // The new canvas is shown before the old one is hidden, then given the focus.
    oZakladka->Pokaz();
    if (wybrana) wybrana->Ukryj();
    wybrana = oZakladka;
    wybrana->UstawFocus();
    if (Miejsce && pasek) {
        const int n = NumerWybranejZakladki(), z = static_cast<int>(zakladki.size());
        // For example, page 1 of 3 disables first and previous and enables next and last.
        for (int i : {1, 2}) n == 1 ? pasek->aPrzycisk(i).disable() : pasek->aPrzycisk(i).enable();
        for (int i : {3, 4}) n == z ? pasek->aPrzycisk(i).disable() : pasek->aPrzycisk(i).enable();
        UstawLicznikStron();
    }
    return *this;
}

FKGrupaZakladek& FKGrupaZakladek::pierwsza() {
    if (NumerWybranejZakladki() != 1) ustawAktywna(zakladka(1));
    return *this;
}

FKGrupaZakladek& FKGrupaZakladek::poprzednia() {
    const int n = NumerWybranejZakladki();
    if (n > 1) ustawAktywna(zakladka(n - 1));
    return *this;
}

FKGrupaZakladek& FKGrupaZakladek::nastepna() {
    const int n = NumerWybranejZakladki();
    if (n < static_cast<int>(zakladki.size())) ustawAktywna(zakladka(n + 1));
    return *this;
}

FKGrupaZakladek& FKGrupaZakladek::ostatnia() {
    const int n = NumerWybranejZakladki(), z = static_cast<int>(zakladki.size());
    if (n < z) ustawAktywna(zakladka(z));
    return *this;
}

FKGrupaZakladek& FKGrupaZakladek::usunWszystkie() {
    wybrana = nullptr;
    zakladki.clear();
    kanwy_.clear();
    if (Miejsce && pasek) {
        pasek->oPanelFormularz->hide();
        pasek->oPanelStrona->hide();
        pasek->oPanelDeklaracja->hide();
        pasek->oPasekGorny->hide();
        pasek->lDeklaracja = false;
    }
    return *this;
}

int FKGrupaZakladek::NumerWybranejZakladki() const {
    for (size_t i = 0; i < zakladki.size(); ++i)
        if (zakladki[i] == wybrana) return static_cast<int>(i) + 1;
    // Gives 1 when nothing is chosen or the chosen canvas is not found, so navigation then acts as
    // if on page 1.
    return 1;
}

void FKGrupaZakladek::UstawLicznikStron() {
    if (Miejsce && pasek) pasek->oStrona->setData(Licznik(NumerWybranejZakladki(), static_cast<int>(zakladki.size())));
}

FKGrupaZakladek& FKGrupaZakladek::dostosuj() {
    const DpiScale& d = DPISCALE();
    // Sizes are in scaled units here; descale converts them back when the bar is placed.
    const RozmiarOkna r = Miejsce ? d.Scale(Miejsce->currentSize()) : RozmiarOkna{};
    if (Miejsce)
        Wielkosc = {r.szerokosc - Odstep.x - Pozycja.x, r.wysokosc - Odstep.y - Pozycja.y};
    for (KanwaStrony* k : zakladki) k->UstawRozmiar(Wielkosc);
    if (!Miejsce || !pasek) return *this;
    PasekZakladek& p = *pasek;
    // The bar fills the bottom gap across the whole window width.
    p.oPasekGorny->setPosAndSize({Pozycja.x, d.descale(r.wysokosc - Odstep.y)},
                                 {d.descale(r.szerokosc), d.descale(Odstep.y)}, false);
    p.oPanelFormularz->setPos({OdstepPaneli[0], 1});
    const int strony = static_cast<int>(zakladki.size());
    // A form of one page has no page panel.
    if (strony <= 1) p.oPanelStrona->hide();
    const int zaFormularzem = OdstepPaneli[0] + p.oPanelFormularz->currentSize().szerokosc + OdstepPaneli[1];
    // Panels run left to right: form, attachment if shown, then page.
    if (p.lDeklaracja) {
        p.oPanelDeklaracja->setPos({zaFormularzem, 1});
        p.oPanelStrona->setPos({zaFormularzem + p.oPanelDeklaracja->currentSize().szerokosc + OdstepPaneli[1], 1});
    } else {
        p.oPanelStrona->setPos({zaFormularzem, 1});
    }
    if (strony > 1) {
        p.oPanelStrona->show();
        UstawLicznikStron();
    }
    p.oPasekGorny->invalidateRect();
    return *this;
}

void FKGrupaZakladek::deklaracja(int nKopia, int nKopii, std::function<void()> bPoprzedni,
                                 std::function<void()> bNastepny, std::function<void()> bDolacz, int nMaks) {
    if (!Miejsce || !pasek) return;
    PasekZakladek& p = *pasek;
    const int x = OdstepPaneli[0] + p.oPanelFormularz->currentSize().szerokosc + OdstepPaneli[1];
    p.oPanelDeklaracja->setPos({x, 1});
    p.oPanelStrona->setPos({x + p.oPanelDeklaracja->currentSize().szerokosc + OdstepPaneli[1], 1});
    // nKopia counts from 0 and is shown from 1; for example, copy 0 of 2 reads "1/2".
    p.oDeklaracja->setData(Licznik(nKopia + 1, nKopii));
    // A disabled button has no action either, so a click that gets through does nothing.
    auto ustaw = [&](int n, bool wylaczony, std::function<void()> akcja) {
        PrzyciskGrafika& b = p.aPrzycisk(n);
        if (wylaczony) {
            b.disable();
            b.activate = nullptr;
        } else {
            b.enable();
            b.activate = std::move(akcja);
        }
    };
    // The first copy has no previous button, the last copy has no next button, reaching nMaks
    // disables attaching, and a single copy cannot be detached.
    ustaw(5, nKopia == 0, std::move(bPoprzedni));
    ustaw(6, nKopia + 1 >= nKopii, std::move(bNastepny));
    ustaw(7, nKopii >= nMaks, std::move(bDolacz));
    // The detach dialog of the open form.
    ustaw(8, nKopii <= 1, [] { Akcja("OdlaczFormularz").Wykonaj(); });
    p.lDeklaracja = true;
    p.oPanelDeklaracja->show();
    p.oPasekGorny->invalidateRect();
}

// ---- the strip of the open form

std::function<Kontrolka*()> MiejsceStron;

namespace {
// The strip in ZFormularz, and the one before it: that one's pages may still call it until the
// new strip's form makes its pages anew (the original let the old strip live while referenced).
std::unique_ptr<FKGrupaZakladek> biezacaGrupa, poprzedniaGrupa;
} // namespace

void TWORZGRUPEZAKLADEK() {
    Kontrolka* miejsce = MiejsceStron ? MiejsceStron() : nullptr;
    // The old strip stays alive in poprzedniaGrupa, and the one before it is destroyed here.
    poprzedniaGrupa = std::move(biezacaGrupa);
    // Without a place from MiejsceStron the strip is windowless.
    biezacaGrupa = miejsce ? std::make_unique<FKGrupaZakladek>(miejsce, PunktOkna{0, 0}, PunktOkna{0, 0})
                           : std::make_unique<FKGrupaZakladek>();
    ZFormularz = biezacaGrupa.get();
}

void ZwolnijPoprzedniaGrupeZakladek() { poprzedniaGrupa.reset(); }

void ZwolnijGrupyZakladek() {
    // The pages go first: their callbacks point at the strip.
    F.clear();
    Filosc = 0;
    poprzedniaGrupa.reset();
    biezacaGrupa.reset();
    // The shared bar goes last, after every strip that could still use it.
    FKGrupaZakladek::ZwolnijPasek();
}
