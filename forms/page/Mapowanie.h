#pragma once
// The arithmetic of painting a page, as plain functions: where a page lands on paper, and which
// pixels of the back buffer are copied to the view.

#include "forms/page/Formularz.h"

// The page's offsets and size on its target.
struct MapowanieStrony {
    double X = 0, Y = 0, wX = 0, wY = 0;
    bool operator==(const MapowanieStrony&) const = default;
};

// A page of pX by pY form units on a printable area at aPoczatek of size aObszar (device units):
// the area is brought towards the page's proportions, then widened by the paper form's margins
// (165 and 170 units across, 200 and 150 down and up), so that the content fills the area.
MapowanieStrony MapowanieWydruku(Punkt aPoczatek, Rozmiar aObszar, double pX, double pY);

// A copy of back-buffer pixels: the source rectangle and where its lower-left corner lands.
struct KopiaObrazu {
    bool lKopiuj = false;
    ProstokatUrz zrodlo;
    Punkt cel;
    bool operator==(const KopiaObrazu&) const = default;
};

// The visible part of a page scrolled by (X, Y) into a canvas of aRozmiar at aPoczatek, inside
// the room the scroll bars (SB thick) leave; never beyond the page.
KopiaObrazu KopiaWidoku(double X, double Y, double wX, double wY, Punkt aPoczatek, Rozmiar aRozmiar, double SB);
// The frame rectangle a..b of one field (view pixels, scrolled) clipped to the same room.
KopiaObrazu KopiaPola(Punkt a, Punkt b, double X, double Y, Punkt aPoczatek, Rozmiar aRozmiar, double SB);
// The first horizontal offset of a page: the 165-unit left margin scrolled away when the canvas
// (nSzerokoscKanwy wide) shows less than the whole page.
double PoczatkoweX(double nSzerokoscKanwy, double wX, double pX, double SB);
