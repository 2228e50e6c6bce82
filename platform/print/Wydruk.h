#pragma once
// Free-form printouts of the printing library (the receipt and the sending confirmation): a
// printout object that drives the job, and the drawing functions that take points in the
// printout's own units, a page of nPX by nPY (2110 by 2960) fitted into the printable area.

#include "platform/print/Drukowanie.h"

#include <array>
#include <string>

class WYDRUK {
public:
    // True while the printout is to be drawn; the caller draws while it stays true.
    bool Aktywny = false;

    // Asks for the printer (unless lBezPytania) and sets the page up; false when cancelled or
    // when the printer cannot be used (the user is told).
    bool Rozpocznij(int nOrientacja = 1, double nPX = 2110, double nPY = 2960, bool lBezPytania = false);
    // False when the printout is not to be made: nothing is drawn then.
    bool Poczatek();
    // Begins a new page; the first call begins the first page. PrzestrzenDruku and DrukarkaPY then
    // hold the page's surface and the y of its top edge.
    void NastepnaStrona();
    // Writes the heading centred at the top of the page; the y to go on from below it.
    double Naglowek(const std::string& cTekst, double nRozmiar);
    // Ends one drawing: the pages go to their output, the printout is no longer active.
    void Koniec();
    // Ends the printout after a failure: the reason goes to the trace, the user gets
    // cKomunikatBledu, or the library's own message with the reason when that is empty.
    void Przerwij(const std::exception& e);

    std::string cKomunikatBledu;

private:
    void UstawMapowanie();
    double nPX_ = 2110, nPY_ = 2960;
    ProstokatUrz widok_;
    bool lStrona_ = false;
    bool lPoczatek_ = false;
};

// Style of a line of text: 0 left-aligned, 1 right-aligned, 2 centred in the width.
// One line whose line box (height nWysokosc) has its lower-left corner at aPoz.
void DRUKUJTEKST(PowierzchniaRysunku* oPS, std::array<double, 2> aPoz, double nSzerokosc, double nWysokosc,
                 const std::string& cTekst, int nStyl = 0);
// The whole text wrapped to the width, the first line box at aPoz and the others below it;
// returns the height used.
double DRUKUJTEKSTACALE(PowierzchniaRysunku* oPS, std::array<double, 2> aPoz, double nSzerokosc, double nWysokosc,
                        const std::string& cTekst, int nStyl, double nWysokoscLinii);
// As DRUKUJTEKSTACALE, with aPoz the top of the first line box.
double DRUKUJTEKSTCALYODLINII(PowierzchniaRysunku* oPS, std::array<double, 2> aPoz, double nSzerokosc,
                              double nWysokosc, const std::string& cTekst, int nStyl = 0);
// The wrapped text from its line nPierwszaLinia on (0: from the start), the first line box's
// lower-left corner at aPoz and each further line nWysokoscLinii lower, while the lines stay on
// the page (at least one is printed). The count of the text's lines printed up to now, the lines
// before nPierwszaLinia included: positive when the text is finished, negated when the page
// ended first.
int DRUKUJTEKSTCALYODLINII(PowierzchniaRysunku* oPS, std::array<double, 2> aPoz, double nSzerokosc,
                           double nWysokosc, const std::string& cTekst, int nStyl, int nPierwszaLinia,
                           double nWysokoscLinii);
void DRUKUJLINIA(PowierzchniaRysunku* oPS, std::array<double, 2> a1, std::array<double, 2> a2);
// The outline of the rectangle with these corners.
void DRUKUJPROSTG(PowierzchniaRysunku* oPS, std::array<double, 2> a1, std::array<double, 2> a2);
// The rectangle filled with the colour.
void DRUKUJPROSTW(PowierzchniaRysunku* oPS, std::array<double, 2> a1, std::array<double, 2> a2, Kolor kolor);

// The lines of a text wrapped at word boundaries to the width in the font; a word longer than
// the width is cut. Line breaks in the text start new lines.
std::vector<std::string> ZawinTekst(const Czcionka& czcionka, const std::string& cTekst, double nSzerokosc);
