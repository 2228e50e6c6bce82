#pragma once
// One page of a form as the drawing operations see it: its size in form units, its size and
// offset on the current drawing target, and that target. The operations take form units (origin
// at the bottom-left corner of the page, y upwards) and draw in the target's device units.

#include "platform/gui/Powierzchnia.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Punkt {
    double x = 0, y = 0;
    bool operator==(const Punkt&) const = default;
};

struct Rozmiar {
    double szer = 0, wys = 0;
    bool operator==(const Rozmiar&) const = default;
};

// The print job's target while a job runs (nil otherwise). While it is set and is no printer or
// PDF device, every drawing operation of every page goes to it instead of the page's own surface.
extern PowierzchniaRysunku* oDruk;

// Palette colours of a page: the ink of every line, outline and text, white, and the surface's
// background colour with which pages and field boxes are cleared.
inline constexpr int KolorAtramentu = 1;
inline constexpr int KolorBialy = -2;
inline constexpr int KolorTlaStrony = 0;

class Formularz {
public:
    // A page of pX by pY form units shown at wX by wY device units.
    Formularz(double pX = 2100, double pY = 2950, double wX = 800, double wY = 1123);
    virtual ~Formularz() = default;

    // Offset of the target's origin from the page's origin, in device units.
    double X = 0, Y = 0;
    // The whole page on the current target, in device units.
    double wX, wY;
    // The page in form units (2100 by 2950, 2950 by 2100 for a landscape page).
    double pX, pY;
    // The page's current drawing surface: the back buffer on screen, the job's page in print.
    PowierzchniaRysunku* oPSForm = nullptr;

    // The surface every operation draws on now.
    PowierzchniaRysunku& Cel() const;

    // Form units to device units and back.
    Punkt NaUrzadzenie(Punkt p) const { return {p.x * wX / pX - X, p.y * wY / pY - Y}; }
    double SzerNaUrzadzenie(double w) const { return w * wX / pX; }
    double WysNaUrzadzenie(double h) const { return h * wY / pY; }
    double XZUrzadzenia(double x) const { return (x + X) * pX / wX; }
    double SzerZUrzadzenia(double w) const { return w * pX / wX; }

    // The font of a text line h device units high: letters 0.9 h, nominal width h / 3.
    static Czcionka CzcionkaLinii(double h);

    // Lines and boxes, corners in form units.
    Formularz& Linia(Punkt a, Punkt b);
    Formularz& Prost(Punkt a, Punkt b);
    Formularz& ProstK(Punkt a, Punkt b, Kolor kolor);
    Formularz& ProstW(Punkt a, Punkt b, Kolor kolor);
    // Filled in the colour and outlined in ink; nothing at all without a colour.
    Formularz& ProstR(Punkt a, Punkt b, std::optional<Kolor> kolor);
    // A frame of four strips, each one device unit across, whatever the zoom.
    Formularz& ProstG(Punkt a, Punkt b);
    // The rectangle {x1, y1, x2, y2} in device units.
    std::array<double, 4> PoliczProst(const std::array<double, 4>& r) const;

    // A text in a box of the given width and line height from its bottom-left corner: on one line
    // condensed until it fits (width above 0), or wrapped in 40-unit lines when the height is above
    // 250. pKoniec, when given, gets the x in form units where a one-line text ends (its left
    // edge when right-aligned).
    Formularz& Tekst(Punkt pos, double szer, double wys, std::string_view tekst, bool doPrawej = false,
                     bool wysrodkuj = false, double* pKoniec = nullptr);
    // How many characters from start (1-based) to try on one line of the width (device units).
    long ileMozeSieZmiescicWLinii(std::string_view tekst, long start, double szer, const Czcionka& czcionka) const;
    long ileMozeSieZmiescicWLinii(const std::u32string& znaki, long start, double szer, const Czcionka& czcionka) const;
    // The width in form units of a text drawn in the font of a line of the given height.
    double TekstWielkosc(double wys, std::string_view tekst);

    // Choice boxes.
    Formularz& Wybor(Punkt pos, Rozmiar size, std::string_view wartosc, int n);
    Formularz& WyborO(Punkt pos, Rozmiar size, std::string_view wartosc);
    Formularz& WyborNP(Punkt pos, double szer, double wys, std::string_view wartosc,
                       const std::optional<std::vector<std::string>>& lista, bool edytowalne);
    Formularz& WyborS(Punkt pos, double szer, double wys, std::string_view wartosc, int dl);

    // Field text in character cells; kursor is the 1-based caret position, 0 for none.
    Formularz& TekstPola(Punkt pos, double szer, double wys, std::string_view tekst, int n, int kursor,
                         bool bezZnacznikow = false);
    Formularz& TekstData(Punkt pos, double szer, double wys, std::string_view tekst, int kursor,
                         bool bezZnacznikow = false);
    Formularz& TekstDataM(Punkt pos, double szer, double wys, std::string_view tekst, int kursor,
                          bool bezZnacznikow = false);

private:
    enum class UkladKomorek { Rowne, Data, Miesiac };
    void TekstWKomorkach(Punkt pos, double szer, double wys, std::string_view tekst, int n, int kursor,
                         bool bezZnacznikow, UkladKomorek uklad);
};
