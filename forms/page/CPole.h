#pragma once
// One field of a form page: a box at a fixed place into which the user types a value, ticks a
// choice, or in which a computed value is shown. Its value is text; its kind decides what it
// accepts, how it is repaired and how it is shown.

#include "forms/page/Formularz.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Field kinds.
enum RodzajPola : int {
    PoleWyswietlane = -1, // display-only text
    PoleTekst = 0,
    PoleCalkowita = 1,
    PoleNip = 2,
    PoleKwota = 3,
    PoleData = 4,    // DDMMYYYY
    PoleMiesiac = 5, // MMYYYY
    PoleCalkowitaZeZnakiem = 6,
    PoleKwotaZeZnakiem = 7,
    PolePesel = 8,
    PoleUlamek = 9,
    PoleOgraniczone = 10, // 10 to 19: bounded numbers
    PoleOgraniczoneOd1 = 11,
    PoleDwucyfroweOd1 = 12,
    PoleDwucyfrowe = 13,
    PoleCzterocyfrowe = 14,
    PoleWybor = 20,     // one of several boxes
    PoleWyborStrony = 21, // decided by the page
    PoleTakNie = 22,
    PoleSkreslenie = 23, // strike out what does not apply
};

class CPole {
public:
    // The 7th argument is the length for most kinds and the bound for kinds 3, 7, 9 and 10 to 19;
    // omitted it is 1.
    CPole(Punkt pos, Rozmiar size, Punkt _pos, Rozmiar _size, std::string tresc, int typ,
          std::optional<double> dlLubZakres, bool pola, bool editable, int sumator, bool zerowpis = false,
          int ilMPprzecinku = 2, bool zachowajPuste = false, bool pozwalajWpisacPustePole = false);

    Punkt pos;
    Rozmiar size;
    Punkt _pos;     // the active area: focus frame, mouse hits, background of choices
    Rozmiar _size;
    // Makes the field a button: run with (page number, 0, pending field).
    std::function<void(int nStrona, int nPole, int nPoleP)> bWykonaj;
    std::string tresc;
    std::string ograniczenie; // the cap, "" for none
    std::string poptresc;        // the visible text as last drawn
    std::string poptrescwpisana; // the typed text as last drawn
    int ilMPprzecinku;
    int typ;
    bool zerowpis;
    bool zachowajPuste;
    bool pozwalajWpisacPustePole;
    Kolor kolorTla{KolorTlaStrony};
    bool lDrukuj = true;
    std::optional<std::vector<std::string>> aNiepotrzebneSkreslic; // kind 23: leading text, options and separators
    int dl;            // length limit (below 1: none), boxes of kind 20, strike flag of kind 21
    double zakres = 0; // upper bound of kinds 3, 7, 9, 10 to 19; negative: none
    bool pola;
    bool editable;
    int sumator;
    bool blokujSumator = false;
    int nrPolaGlownego = 0;
    int nDzielDlaPolaGlownego = 0;

    // The cap when one is set and lower than the value, else the value.
    std::string trescwidoczna() const;
    std::string trescwpisana() const { return tresc; }
    // Checks the text against the kind; in repair mode rewrites it into its normal form. Some
    // kinds are normalised in check mode too.
    bool Sprawdz(bool lNapraw);
    // The text to draw: with the caret mark "|" at nKursor (1-based) while edited, or capped and
    // formatted for display with 0.
    std::string Pisz(int nKursor = 0) const;
    CPole& UstalPoleGlowne(int nNr, int nDziel = 100);

    bool JestOgraniczona() const { return typ >= 10 && typ <= 19; }
};

// An amount for display: groups of thousands, "." before 2 (or, for any other nDec, 4) decimals,
// the minus sign next to the digits: 1234.5 gives "1 234.50".
std::string MAGICZNALICZBAWYSWIETLANIA(double nLiczba, int nDec = 2);
// A whole number for display with groups of thousands: 1234567 gives "1 234 567".
std::string MAGICZNALICZBAWYSWIETLANIACALA(double nLiczba);
