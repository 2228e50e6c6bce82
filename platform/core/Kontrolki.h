#pragma once
// The windows and controls of the core library as the system uses them. Positions and sizes are
// {x, y} of the lower-left corner from the lower-left corner of the parent and {width, height};
// the DPI-aware classes ("Scalable") take logical pixels and scale them by DPISCALE(), the plain
// ones take pixels as they are. The conversion to Qt's top-left corner happens here, once.

#include "platform/core/Geometria.h"
#include "platform/core/Obrazy.h"

#include <functional>
#include <memory>
#include <string>

// A window of the platform as the system sees it; inside the platform it is the QWidget itself.
struct UchwytOkna;

// Background colours: the toolkit's codes the system passes, or an RGB value.
struct KolorTla {
    enum class Rodzaj { Domyslny, TloDialogu, Przezroczysty, Bialy, Rgb };
    Rodzaj rodzaj = Rodzaj::Domyslny;
    int r = 0, g = 0, b = 0;
};
constexpr int KolorTlaDialogu = -34;
constexpr int KolorPrzezroczysty = -255;
// The toolkit's colour code: 0 default, -34 dialog background, -255 transparent, -2 white, -1 black,
// 1 to 15 the palette (1 blue, 2 red, 3 pink, 4 green, 5 cyan, 6 yellow ... 8 dark grey, 15 pale
// grey), or an RGB value made by KodRgb.
KolorTla KolorOKodzie(int kod);
constexpr int KodRgb(int r, int g, int b) { return 0x1000000 | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF); }
KolorTla GRAMAKERGBCOLOR(int r, int g, int b);

class Kontrolka {
public:
    virtual ~Kontrolka();
    Kontrolka(const Kontrolka&) = delete;
    Kontrolka& operator=(const Kontrolka&) = delete;

    UchwytOkna* Uchwyt() const;
    bool istnieje() const;
    // Logical for the DPI-aware classes, pixels for the plain ones.
    PunktOkna currentPos() const;
    RozmiarOkna currentSize() const;
    // Changing the size keeps the lower-left corner where it is, as the toolkit does.
    void setPos(PunktOkna p, bool odmaluj = true);
    void setSize(RozmiarOkna r, bool odmaluj = true);
    void setPosAndSize(PunktOkna p, RozmiarOkna r, bool odmaluj = true);
    void show();
    void hide();
    bool isVisible() const;
    void setColorBG(KolorTla k);
    // Moves the control into another parent, keeping its position from the lower-left corner.
    void setParent(Kontrolka& rodzic);
    void invalidateRect();
    void setToolTip(const std::string& tekst);
    bool hasInputFocus() const;
    // Shows or hides every child window of the control (its childList()).
    void pokazDzieci(bool pokaz);
    // The pointer shown over the control: the program's hand pointer.
    void ustawWskaznikRaczki();
    // A system pointer: 4 the one for moving what is under it, any other number the arrow.
    void ustawWskaznikSystemowy(int nWskaznik);
    bool skalowana() const { return skalowana_; }

protected:
    explicit Kontrolka(bool skalowana) : skalowana_(skalowana) {}
    void Przyjmij(UchwytOkna* widget);
    // Lets the widget go: hidden now, deleted once the event being handled is over (a control
    // may end its own step from inside its own event).
    void Zwolnij();
    int NaPiksele(int n) const;
    int ZPikseli(int n) const;

private:
    struct Wnetrze;
    std::shared_ptr<Wnetrze> w_;
    bool skalowana_;
};

// XbpDialogScalable: a top-level window with a frame of the desktop and a drawing area. Its own
// size is the frame's inside; the children of the window itself (panels, split bar, ribbon) lie
// beside the drawing area.
class XbpDialogScalable : public Kontrolka {
public:
    // Created hidden, centred where pos says, of the given logical size.
    XbpDialogScalable(PunktOkna pos, RozmiarOkna rozmiar);
    ~XbpDialogScalable() override;

    void setTitle(const std::string& tytul);
    std::string title() const;
    Kontrolka& drawingArea();
    RozmiarOkna drawingAreaCurrentSize() const; // logical
    int ScaleSize(int n) const;
    PunktOkna ScaleSize(PunktOkna p) const;
    RozmiarOkna ScaleSize(RozmiarOkna r) const;
    int DescaleSize(int n) const;
    // In pixels: below it the user cannot shrink the window.
    void minSize(RozmiarOkna r);
    RozmiarOkna minSize() const;
    void taskList(bool t);
    void minButton(bool t);
    void maxButton(bool t);
    // 1 minimised, 2 maximised, 3 normal.
    void setFrameState(int n);
    int getFrameState() const;
    // Asked when the user closes the window: true lets it hide. Without it the window hides.
    std::function<bool()> close;
    // Old and new size, logical.
    std::function<void(RozmiarOkna, RozmiarOkna)> naZmianeRozmiaru;
    // Runs after a close has hidden the window (the start-up ends its loop there).
    std::function<void()> poZamknieciu;
    // Runs the close path as the frame's close button does; true when the window hid.
    bool zamknij();
    // Runs whenever the window becomes the active one: when the desktop activates it, and when a
    // message box or a window shown over it closes, so the window can show what the box's
    // operation changed.
    std::function<void()> setInputFocus;
    // What the desktop does when it activates the window (tests).
    void aktywuj();

private:
    std::unique_ptr<Kontrolka> obszar_;
    RozmiarOkna minimum_;
};

// XbpStatic (plain) and XbpStaticScalable: a panel, or a picture when given a bitmap.
class XbpStatic : public Kontrolka {
public:
    XbpStatic(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, bool skalowany = false);
    ~XbpStatic() override;
    // The picture shown; an empty one shows the background only.
    void setCaption(const BITMAPA& obraz);
    const BITMAPA& caption() const { return obraz_; }
    // The toolkit's option 64: the picture is stretched to the panel instead of drawn at its size.
    void skalujObraz(bool tak);
    std::function<void()> lbClick;
    std::function<void()> lbDown;

private:
    BITMAPA obraz_;
};

class XbpStaticScalable : public XbpStatic {
public:
    XbpStaticScalable(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) : XbpStatic(rodzic, pos, rozmiar, true) {}
};

// XBPSPLITBAR: the vertical bar between two panes. Dragging moves the bar; on release (no live
// redraw) the left pane takes the bar's left edge as its width, the right pane starts after the
// bar and keeps its right edge, then splitterMoved runs.
class XBPSPLITBAR : public Kontrolka {
public:
    XBPSPLITBAR(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~XBPSPLITBAR() override;
    Kontrolka* Predecessor = nullptr;
    Kontrolka* Successor = nullptr;
    // The narrowest pane the bar leaves on either side, in pixels.
    int nNajwezszyPanel = 60;
    std::function<void()> splitterMoved;
    // Moves the bar to x (pixels) as a finished drag does.
    void przesunDo(int x);
};

// RYSUNEK: one picture of the core library's set.
class RYSUNEK : public Kontrolka {
public:
    RYSUNEK(Kontrolka& rodzic, PunktOkna pos, int nObraz, bool skalowany = true);
    ~RYSUNEK() override;
    std::function<void()> lbDown;
};

// NAPIS: a line of text with a transparent background, as wide as its text.
class NAPIS : public Kontrolka {
public:
    NAPIS(Kontrolka& rodzic, PunktOkna pos, const std::string& tekst, bool skalowany = true);
    ~NAPIS() override;
    void setCaption(const std::string& tekst);
    std::string caption() const;
};

// The desktop's size in Qt's pixels (APPDESKTOP():currentSize()).
RozmiarOkna RozmiarPulpitu();
// The position at which a window of this size is centred on a parent of that size.
PunktOkna SRODEKOKNA(RozmiarOkna rodzic, RozmiarOkna okno);
void SETAPPFOCUS(Kontrolka& k);
void SETAPPWINDOW(Kontrolka& k);
Kontrolka* OknoAplikacji();

// Runs a callback of the user's action; an error is traced and shown, never handed to the toolkit.
void WykonajBezpiecznie(const std::function<void()>& kod);

// OPENWEB: opens the address in the user's browser; false when it could not. Tests replace the
// browser with a recorder.
bool OPENWEB(const std::string& adres);
void UstawPrzegladarke(std::function<bool(const std::string&)> przegladarka);
