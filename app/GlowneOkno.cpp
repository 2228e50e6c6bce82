/*
 * Builds the program's main window. FKGlowneOkno picks a default size from the desktop, centres
 * the window on it and keeps it from shrinking below that size. Okno adds a left pane holding the
 * forms tree, two action buttons and a sponsor picture, plus a split bar and the page view in the
 * drawing area. Every resize and every split-bar move goes through UlozObszarRysowania and then
 * resize(). Closing the window first asks the set-file service through a named action. GOkno holds
 * the window: UtworzOknoGlowne creates it, and ZniszczOknoGlowne frees the page strip before
 * releasing it.
 */
#include "app/GlowneOkno.h"

#include "app/MenuOpcji.h"
#include "app/globalne/ZmienneProgramu.h"
#include "forms/page/Widok.h"

#include "platform/core/DpiSkala.h"
#include "platform/runtime/Akcje.h"
#include "platform/runtime/Tekst.h"

namespace {
const char* const NazwaOkna = "Fiskano 2024";
constexpr int SzerokoscPaska = 12;   // the split bar, in pixels
constexpr int WysokoscWstazki = 100; // left above the page view
} // namespace


// ---- FKGlowneOkno

RozmiarOkna FKGlowneOkno::DomyslnyRozmiar(RozmiarOkna pulpit, std::optional<RozmiarOkna> aSize) {
    if (aSize) return *aSize;
    // A desktop 1280 wide gives 1024 by 768, and one 800 wide gives 800 by 600.
    return pulpit.szerokosc >= 1024 ? RozmiarOkna{1024, 768} : RozmiarOkna{800, 600};
}

// The same default size is used three times: scaled to centre it on the desktop and descaled back
// into a position, passed logical as the dialog size, and scaled again as the minimum size.
FKGlowneOkno::FKGlowneOkno(std::optional<RozmiarOkna> aSize)
    : XbpDialogScalable(DPISCALE().descale(SRODEKOKNA(RozmiarPulpitu(),
                                                      DPISCALE().Scale(DomyslnyRozmiar(RozmiarPulpitu(), aSize)))),
                        DomyslnyRozmiar(RozmiarPulpitu(), aSize)) {
    taskList(true);
    minSize(DPISCALE().Scale(DomyslnyRozmiar(RozmiarPulpitu(), aSize)));
    minButton(true);
    maxButton(true);
}

// The menu is built before anything else; frame state and focus are set only for a shown window,
// but the window always becomes the application window.
void FKGlowneOkno::create(bool lPokaz) {
    StworzMenu();
    if (lPokaz) {
        setFrameState(2);
        SETAPPFOCUS(*this);
    }
    SETAPPWINDOW(*this);
}

// ---- Okno

Okno::Okno() {
    setTitle(NazwaOkna);
    close = [] {
        // Without the set-file service there is no set to keep and the window may close.
        if (!AkcjaIstnieje("Serializator:Zamknij")) return true;
        // The service's boolean answer decides whether the window closes.
        return Akcja("Serializator:Zamknij").Wykonaj().Logiczna();
    };
}

void Okno::StworzMenu() { setTitle(NazwaOkna); }

void Okno::create(bool lPokaz) {
    FKGlowneOkno::create(lPokaz);
    // The height is read after the base create, once the drawing area has its size.
    const int h = drawingAreaCurrentSize().wysokosc;

    // The bar starts at x 200, right where the 200-wide left pane ends.
    oSplitBar = std::make_unique<XBPSPLITBAR>(*this, ScaleSize(PunktOkna{200, 0}), RozmiarOkna{SzerokoscPaska, ScaleSize(h)});
    oPanel = std::make_unique<XbpStatic>(*this, PunktOkna{0, 0}, ScaleSize(RozmiarOkna{200, h}));
    oPanel->setColorBG(KolorOKodzie(0));

    oMenu = std::make_unique<MenuFormularzy>(*oPanel, PunktOkna{0, 0}, RozmiarOkna{200, h});
    oMenu->hasButtons(true);
    oMenu->hasLines(true);
    oMenu->alwaysShowSelection(true);
    oMenu->tabStop(false);
    oMenu->setColorBG(GRAMAKERGBCOLOR(249, 248, 246));

    const std::pair<int, int> obrazy[2] = {{13, 11}, {14, 12}};
    const char* const akcje[2] = {"DolaczFormularz", "OdlaczFormularz"};
    // The attach and detach buttons run their named actions and start disabled; the forms tree
    // enables them through WlaczPrzyciski.
    for (int i = 0; i < 2; ++i) {
        aPrzycisk[i] = std::make_unique<PrzyciskGrafika>(*oPanel, PunktOkna{0, 0}, RozmiarOkna{100, 78}, obrazy[i], BITMAPA::Skaluj());
        std::string akcja = akcje[i];
        // The action name is captured by value, so the button keeps its own copy of it.
        aPrzycisk[i]->activate = [akcja] { Akcja(akcja).Wykonaj(); };
        aPrzycisk[i]->disable();
        aPrzycisk[i]->tabStop(false);
    }

    BITMAPA sponsor(121, std::nullopt, ZbiorObrazow::Program);
    sponsor.transparentClr(255, 0, 255);
    oSponsor = std::make_unique<XbpStaticScalable>(*oPanel, PunktOkna{0, 0}, RozmiarOkna{200, 110});
    oSponsor->setCaption(sponsor);
    oSponsor->skalujObraz(true);
    oSponsor->lbClick = [] { OPENWEB(AdresSponsora()); };
    oSponsor->ustawWskaznikRaczki();
    oSponsor->setColorBG(KolorOKodzie(KolorTlaDialogu));
    oSponsor->setToolTip("Strona organizacji, którą wspieramy");

    // The split bar resizes the pane on its left and the drawing area on its right.
    oSplitBar->Predecessor = oPanel.get();
    oSplitBar->Successor = &drawingArea();
    // The desktop draws the frame outside the window's own size, so nothing of it is inside.
    nFrameSize = ScaleSize(currentSize().szerokosc) - drawingArea().currentSize().szerokosc;
    // The first layout happens before the resize handlers are attached.
    UlozObszarRysowania();
    oSplitBar->splitterMoved = [this] { splitterMoved(); };
    naZmianeRozmiaru = [this](RozmiarOkna, RozmiarOkna) {
        UlozObszarRysowania();
        resize();
    };

    if (lPokaz) {
        show();
        SETAPPFOCUS(*this);
    }
    SETAPPWINDOW(*this);
}

// The page view takes what the left pane and the bar leave, under the ribbon's strip.
void Okno::UlozObszarRysowania() {
    // Returns at once until create has made the pane.
    if (!oPanel) return;
    RozmiarOkna okno = currentSize();
    // At scale 1, a 1024 by 768 window with a 200-wide pane gives x 212, width 812 and height 668
    // (768 minus the 100-pixel ribbon strip).
    int x = oPanel->currentSize().szerokosc + SzerokoscPaska;
    int szer = std::max(0, ScaleSize(okno.szerokosc) - x);
    // The max with 0 keeps the size from going negative when the window is shorter than the ribbon
    // strip.
    int wys = std::max(0, ScaleSize(okno.wysokosc - WysokoscWstazki));
    drawingArea().setPosAndSize(DPISCALE().descale(PunktOkna{x, 0}), DPISCALE().descale(RozmiarOkna{szer, wys}), false);
}

void Okno::splitterMoved() {
    UlozObszarRysowania();
    resize();
}

void Okno::ustawNazwe(const std::string& cNazwa) {
    std::string c = ALLTRIM(cNazwa);
    // A name of " PIT-37 " gives "PIT-37 - " followed by the window name; a blank name leaves the
    // window name alone.
    setTitle(c.empty() ? std::string(NazwaOkna) : c + " - " + NazwaOkna);
}

void Okno::Opcje(RIBBONBUTTON& przycisk) {
    // Records the pressed button so that KotwicaMenu can anchor the menu before it opens.
    kotwica_ = &przycisk.kontrolka();
    OknoOpcje(przycisk.kontrolka().Uchwyt());
}

double Okno::DpiScale() const { return DPISCALE().nScale; }
double Okno::DpiScale(double n) {
    DPISCALE().nScale = n;
    return DPISCALE().nScale;
}
bool Okno::DpiScaleUseSystemSettings() const { return DPISCALE().lUseSystemSettings; }
bool Okno::DpiScaleUseSystemSettings(bool t) {
    DPISCALE().lUseSystemSettings = t;
    return t;
}

// nullptr both when GOkno is empty and when it holds a window of another class.
Okno* OknoGlowne() { return dynamic_cast<Okno*>(GOkno.get()); }

void RejestrujOknoGlowne() {
    UstawFabrykeOknaProgramu([] { return std::make_shared<Okno>(); });
}

void UtworzOknoGlowne(bool widoczne) {
    // Replaces any earlier window in GOkno.
    GOkno = std::make_shared<Okno>();
    GOkno->create(widoczne);
}

void ZniszczOknoGlowne() {
    // The page strip's windows lie in the drawing area.
    ZwolnijGrupyZakladek();
    GOkno.reset();
}
