#pragma once
// Drawing surfaces of form pages, summing sheets and printouts.
//
// A surface takes device units with the origin at the bottom-left corner and y upwards: pixels of
// a back buffer, tenths of a millimetre of a printed page. One painting code serves the three
// kinds: the back buffer (PowierzchniaObrazu), the printer or PDF device (PowierzchniaDruku) and
// the recording (PowierzchniaZapisu), which keeps what was drawn for tests and print preview.
//
// Text is measured by one rule on every surface (TekstSzerokosc), so condensing and wrapping
// decide the same on screen, on paper and in a recording. Text is drawn upright from its baseline
// point with a transparent background.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QImage;
class QPagedPaintDevice;

// A colour: a number of the 16-colour palette (-2 white, -1 black, 0 the surface's background
// colour, 1 blue, 2 red, 3 pink, 4 green, 5 cyan, 6 yellow ... 15 pale grey) or an RGB value.
class Kolor {
public:
    constexpr Kolor(int paleta = 0) : wartosc_(paleta), rgb_(false) {}
    static constexpr Kolor RGB(int r, int g, int b) {
        Kolor k;
        k.wartosc_ = ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
        k.rgb_ = true;
        return k;
    }
    constexpr bool JestRGB() const { return rgb_; }
    constexpr int Paleta() const { return rgb_ ? 0 : wartosc_; }
    // The colour as 0xRRGGBB; the background colour of every surface is white.
    uint32_t Rgb() const;
    constexpr bool operator==(const Kolor&) const = default;

private:
    int wartosc_;
    bool rgb_;
};

// The font of a drawing operation. "Arial" is drawn with Liberation Sans, which has its metrics.
// The height is the letters' pixel height (the em) and the width the nominal character width,
// both in the surface's units; a width of 0 keeps the family's own proportions.
struct Czcionka {
    std::string rodzina = "Arial";
    double wysokosc = 0;
    double szerokosc = 0;
    int stronaKodowa = 238; // Central European; texts are UTF-8, kept for the callers' sake
    bool operator==(const Czcionka&) const = default;
};

// The width of a text in the given font, in the font's units. A carriage return has no width and
// is never drawn. Needs the application object (the font database).
double TekstSzerokosc(const Czcionka& czcionka, std::string_view tekst);
// The family that really draws the given one ("Liberation Sans" for "Arial").
std::string RodzinaRzeczywista(const std::string& rodzina);

enum class TrybProstokata { Obrys, Wypelnienie, WypelnienieIObrys };

struct ProstokatUrz {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const ProstokatUrz&) const = default;
};

class PowierzchniaObrazu;

// The drawing interface. The page size and the viewport map the units the callers use onto the
// device: a unit x lands at viewport.x1 + x * (viewport width / page width); with no page size set
// the callers' units are the device's.
class PowierzchniaRysunku {
public:
    virtual ~PowierzchniaRysunku() = default;

    // Foreground (lines, outlines, fills, text) and background colour.
    void UstawKolory(Kolor pierwszy, Kolor tlo);
    void Linia(double x1, double y1, double x2, double y2);
    // A box with the two points as opposite corners: outlined, filled, or filled and outlined.
    // Fills use the foreground colour, lines are one device unit wide.
    void Prostokat(double x1, double y1, double x2, double y2, TrybProstokata tryb);
    // Text with its baseline starting at (x, y), in the current font and foreground colour.
    void Tekst(double x, double y, std::string_view tekst);
    void UstawCzcionke(const Czcionka& czcionka);
    // The width of a text in the current font.
    double SzerokoscTekstu(std::string_view tekst) const { return TekstSzerokosc(czcionka_, tekst); }
    // Copies the rectangle of the source's pixels (y up, corners inclusive of the low edge) so
    // that its lower-left corner lands at (x, y) of this surface.
    void KopiujObraz(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y);
    void UstawRozmiarStrony(double szerokosc, double wysokosc);
    void UstawWidok(ProstokatUrz widok);

    Kolor KolorPierwszy() const { return pierwszy_; }
    Kolor KolorTla() const { return tlo_; }
    const Czcionka& AktualnaCzcionka() const { return czcionka_; }
    double SzerokoscStrony() const { return stronaSzer_; }
    double WysokoscStrony() const { return stronaWys_; }
    ProstokatUrz Widok() const { return widok_; }

    // A printer or PDF device, as opposed to a back buffer or a recording.
    virtual bool JestDrukarka() const { return false; }

protected:
    virtual void NaKolory() {}
    virtual void NaLinie(double x1, double y1, double x2, double y2) = 0;
    virtual void NaProstokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) = 0;
    virtual void NaTekst(double x, double y, std::string_view tekst) = 0;
    virtual void NaCzcionke() {}
    virtual void NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) = 0;
    virtual void NaRozmiarStrony() {}
    virtual void NaWidok() {}

    // The mapping of page size and viewport, for the painting surfaces.
    double SkalaX() const;
    double SkalaY() const;
    double MapujX(double x) const { return widok_.x1 + x * SkalaX(); }
    double MapujY(double y) const { return widok_.y1 + y * SkalaY(); }

private:
    Kolor pierwszy_{1};
    Kolor tlo_{-2};
    Czcionka czcionka_;
    double stronaSzer_ = 0, stronaWys_ = 0;
    ProstokatUrz widok_;
};

// The back buffer: an RGB bitmap in memory, one unit a pixel.
class PowierzchniaObrazu : public PowierzchniaRysunku {
public:
    PowierzchniaObrazu(int szerokosc, int wysokosc);
    ~PowierzchniaObrazu() override;
    PowierzchniaObrazu(const PowierzchniaObrazu&) = delete;
    PowierzchniaObrazu& operator=(const PowierzchniaObrazu&) = delete;

    int Szerokosc() const;
    int Wysokosc() const;
    // Makes the bitmap a new size; its contents are cleared to white.
    void ZmienRozmiar(int szerokosc, int wysokosc);
    void Wyczysc(Kolor kolor = Kolor(0));
    // The pixel at column x and row y counted from the bottom, as 0xRRGGBB.
    uint32_t Piksel(int x, int y) const;
    bool ZapiszPng(const std::string& sciezka) const;
    // The bitmap itself, for the platform's own widgets.
    const QImage& Obraz() const;

protected:
    void NaLinie(double x1, double y1, double x2, double y2) override;
    void NaProstokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) override;
    void NaTekst(double x, double y, std::string_view tekst) override;
    void NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) override;

private:
    friend class PowierzchniaZapisu;
    struct Stan;
    std::unique_ptr<Stan> s_;
};

// A printer or a PDF file; one unit is 0.1 mm, the origin the bottom-left corner of the paper.
// Every page has its own paper size, so a landscape page may follow a portrait one.
class PowierzchniaDruku : public PowierzchniaRysunku {
public:
    // A PDF file written when the job ends.
    static std::unique_ptr<PowierzchniaDruku> Pdf(const std::string& sciezka, const std::string& tytul = "");
    // A printer of the system by name; the default printer for an empty name.
    static std::unique_ptr<PowierzchniaDruku> Drukarka(const std::string& nazwa, const std::string& tytul = "");
    // A device the platform's print dialogs own (the preview's printer); not owned.
    explicit PowierzchniaDruku(QPagedPaintDevice* urzadzenie);
    ~PowierzchniaDruku() override;
    PowierzchniaDruku(const PowierzchniaDruku&) = delete;
    PowierzchniaDruku& operator=(const PowierzchniaDruku&) = delete;

    // Starts the next page with paper of the given size in 0.1 mm (A4 portrait 2100 x 2970,
    // landscape 2970 x 2100). False when the device cannot print.
    bool NowaStrona(double szerokosc, double wysokosc);
    // Ends the job: the file is complete, the printer gets its pages. False on a failure.
    bool Zakoncz();
    bool JestPdf() const;
    bool StronaRozpoczeta() const;
    // The paper of the current page and the printable area on it, in 0.1 mm.
    double SzerokoscPapieru() const;
    double WysokoscPapieru() const;
    ProstokatUrz ObszarDrukowania() const;
    bool JestDrukarka() const override { return true; }

protected:
    void NaLinie(double x1, double y1, double x2, double y2) override;
    void NaProstokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) override;
    void NaTekst(double x, double y, std::string_view tekst) override;
    void NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) override;

private:
    struct Stan;
    std::unique_ptr<Stan> s_;
};

// One drawing call as the recording keeps it.
struct Prymityw {
    enum class Rodzaj { Kolory, Linia, Prostokat, Tekst, Czcionka, Kopia, RozmiarStrony, Widok };
    Rodzaj rodzaj = Rodzaj::Linia;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // points; for Kopia the source rectangle, then x, y below
    double x = 0, y = 0;
    TrybProstokata tryb = TrybProstokata::Obrys;
    std::string tekst;
    Kolor pierwszy, tlo;              // for Kolory, and the colours in force for every primitive
    Czcionka czcionka;                // for Czcionka, and the font in force for Tekst
    std::shared_ptr<const QImage> obraz; // for Kopia: the copied pixels
};

// Keeps every call in order; measuring is that of the painting surfaces. Replaying it onto
// another surface paints the same page there.
class PowierzchniaZapisu : public PowierzchniaRysunku {
public:
    PowierzchniaZapisu() = default;
    const std::vector<Prymityw>& Prymitywy() const { return lista_; }
    void Wyczysc() { lista_.clear(); }
    void Odtworz(PowierzchniaRysunku& cel) const;
    // Convenience for tests: only the primitives of one kind, and the texts drawn in order.
    std::vector<Prymityw> Tylko(Prymityw::Rodzaj rodzaj) const;
    std::vector<std::string> Teksty() const;

protected:
    void NaKolory() override;
    void NaLinie(double x1, double y1, double x2, double y2) override;
    void NaProstokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) override;
    void NaTekst(double x, double y, std::string_view tekst) override;
    void NaCzcionke() override;
    void NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) override;
    void NaRozmiarStrony() override;
    void NaWidok() override;

private:
    Prymityw Nowy(Prymityw::Rodzaj rodzaj) const;
    std::vector<Prymityw> lista_;
};
