#pragma once
// One page of a form as the drawing operations see it: its size in form units, its size and
// offset on the current drawing target, and that target. The operations take form units (origin
// at the bottom-left corner of the page, y upwards) and draw in the target's device units.

#include "platform/runtime/Lista1.h"
#include "platform/gui/Powierzchnia.h"

#include <array>
#include <functional>
#include <memory>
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

class CPole;
class FKGrupaZakladek;
class KanwaStrony;

class Formularz {
public:
    // A page of pX by pY form units shown at wX by wY device units.
    Formularz(double pX = 2100, double pY = 2950, double wX = 800, double wY = 1123);
    // A page of a form with ilPole field slots, pX by pY form units, shown at wX by wY pixels at
    // zoom 1 (times FormSkala) on its canvas Zz of the page strip Z; bitmapa is the builder's tag.
    Formularz(int ilPole, double pX, double pY, double wX, double wY, FKGrupaZakladek* Z, KanwaStrony* Zz,
              std::string bitmapa);
    virtual ~Formularz();
    Formularz(const Formularz&) = delete;
    Formularz& operator=(const Formularz&) = delete;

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

    // ---- the page of a form ----

    std::string bitmapa;
    // X and Y saved while the page paints into a buffer or is printed.
    double oX = 0, oY = 0;
    int ilPole = 0;
    // Field slots 1..ilPole, numbered by the page's own code; a slot may stay empty.
    Lista1<std::unique_ptr<CPole>> Pole;
    int aktPole = 0;  // the field being edited; 0 none
    int aktPoleP = 0; // the field to enter at the next focus gain; 0 none
    // Draws the static page (texts, boxes, lines) before the fields.
    std::function<void(Formularz&)> Tlo;
    // The form's change callback after a field was committed: page, field, strip, canvas.
    std::function<void(int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony* Zz)> Zmiana;
    // Focus moved: page, the new field (0: the page lost the focus), the previous one, strip.
    std::function<void(int nStrona, int nNowe, int nPoprzednie, FKGrupaZakladek* Z)> NaZmianePola;
    // Changed fields were repainted into the back buffer, so the whole view is to be copied.
    bool przerysuj = false;
    // The target's page size and viewport, kept while the page paints.
    Rozmiar PSPageSize;
    ProstokatUrz PSViewport;
    Punkt Pos, PosOst;
    bool wcisniety = false;
    std::optional<int> nr; // the page's number in its form, set by the page strip
    int nrglowny = -1;     // a summing sheet: the page it lies over; -1 for a page
    int nrmin = 0, nrmax = 0;
    int PoleKursor = 1;    // caret in the active field's text, 1 = before the first character
    bool AktSum = false;   // a summing sheet is open over the page
    Formularz* FormSum = nullptr;
    bool JestSum = false;  // this is itself a summing sheet
    // Repaints one field of this page on its canvas.
    std::function<void(int)> bPrzerysujPole;
    double XX = 0, YY = 0, wXX = 0, wYY = 0; // a summing sheet's place and size in the page's pixels

    // The field in slot k; nullptr for an empty slot or one out of range.
    CPole* PoleNr(int k) const;

    Formularz& Aktywuj(FKGrupaZakladek* Z, KanwaStrony* Zz);
    // Normalises the text of every field (not while a field is pending).
    Formularz& Sprawdz();
    Formularz& MakeAllEditable();
    // A labelled box.
    Formularz& FPole(Punkt pos, Rozmiar size, std::string_view etykieta);
    Formularz& NaZmianePolaPrzyUtracieFocusu(FKGrupaZakladek* Z, KanwaStrony* Zz);

    // Field values by the page's field number: capped, uncapped; writes with the field's decimals.
    double w(int n) const;
    double WNOgr(int n) const;
    Formularz& p(int n, double v);
    Formularz& nzero(int n, double v);
    Formularz& ogr(int n, double v);
    Formularz& info(const std::string& tekst);
    Formularz& ogrinfo(int n, double limit, const std::string& tekst);
    // Repaints the fields whose shown text changed (and field nPole in any case) into the back
    // buffer; lTylkoZaznacz only records that, lWymus paints a page that is not shown.
    Formularz& PrzerysujPola(bool lTylkoZaznacz = false, int nPole = 0, bool lWymus = false);
    Formularz& PrzerysujPole(int n);

    // Painting into the back buffer (with true the summing-sheet buffer) at offset 0.
    virtual Formularz& FormBegin(bool lSumator = false);
    Formularz& FormEnd();
    // The whole page: into oCel and copied to oDocelowa on screen; onto oDocelowa in print
    // (aPoczatek, aRozmiar the printable area); a summing sheet copied onto its page's buffer.
    // nullptr when a print job runs and only the old picture was copied.
    Formularz* Rysuj(PowierzchniaRysunku* oCel, PowierzchniaRysunku* oDocelowa, bool lDruk, bool lCzysc,
                     Punkt aPoczatek, Rozmiar aRozmiar, bool lTresc, bool lArkusz = false);
    // One field into the buffer oCel, with its focus frame, then copied to oKopia.
    Formularz& RysujPole(PowierzchniaObrazu* oCel, PowierzchniaRysunku* oKopia, Punkt aPoczatek, Rozmiar aRozmiar,
                         int nPole, bool lAktywne, bool lArkusz = false);
    // One field's content by its kind, on the page's current target; lTlo clears it first.
    Formularz& RysujPoleEx(int nPole, bool lAktywne, bool lTlo);

private:
    // What activating the page and its canvas gaining the focus share: bars placed, the pending
    // field entered, the page shown.
    void WejdzNaStrone(FKGrupaZakladek* Z, KanwaStrony* Zz);
    CPole* PoleDoMalowania(int nPole) const;
    void ZachowajCel(PowierzchniaRysunku* cel);
    void PrzywrocCel(PowierzchniaRysunku* cel);
    void NamalujSumator(PowierzchniaRysunku* oCel, bool lTresc);
    // The canvas and the main window may outlive the page: their callbacks hold this token and
    // do nothing once the page is gone.
    std::shared_ptr<int> zyje_ = std::make_shared<int>(0);

    enum class UkladKomorek { Rowne, Data, Miesiac };
    void TekstWKomorkach(Punkt pos, double szer, double wys, std::string_view tekst, int n, int kursor,
                         bool bezZnacznikow, UkladKomorek uklad);
};
