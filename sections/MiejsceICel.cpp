/*
 * Paints the place-and-purpose section and builds its fields. The painter picks a wording set by
 * the form name and draws the office frame. It then draws the purpose frame and the
 * correction-kind frame on one 170-high band, and leaves nY at that band's bottom. The builder
 * places the office field, wired to the tax-office wizard, then the purpose and kind squares. Only
 * PIT-37 changes the geometry: its frames start at 165.
 */
#include "sections/MiejsceICel.h"

#include "app/globalne/Uslugi.h"
#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "platform/runtime/Tekst.h"
#include "sections/Konwencje.h"

#include <memory>

namespace {
// One wording set with its two vertical offsets. The painter reads cCel1 and cCel2 only outside
// PIT-37, which prints its own purpose lines.
struct Wersja {
    double nNaglowekY; // the heading's distance below the section's top edge
    double nDoBiura;   // from the top edge to the office row (H)
    const char* cNaglowek;
    const char* cUrzad;
    const char* cKorekta1;
    const char* cKorekta2;
    // The two purposes of the general geometry.
    const char* cCel1 = "1. złożenie zeznania";
    const char* cCel2 = "2. korekta zeznania";
};

// A declaration, not a return: its purposes and corrections speak of the declaration.
const Wersja kDsf1{60, 60, ". MIEJSCE I CEL SKŁADANIA DEKLARACJI", ". Urząd skarbowy, do którego jest adresowana deklaracja",
                   "1. korekta deklaracji, o której mowa w art. 81 Ordynacji podatkowej 3)",
                   "2. korekta deklaracji, o której mowa w art. 81b § 1a Ordynacji podatkowej 4)",
                   "1. złożenie deklaracji", "2. korekta deklaracji"};
// The office row begins 80 below the top instead of 60, so the PIT-37 section is 20 taller: 80 +
// 80 + 170 = 330.
const Wersja kPit37{70, 80, ". Urząd skarbowy oraz cel złożenia zeznania",
                    ". Urząd skarbowy właściwy według miejsca zamieszkania w dniu składania zeznania 1)",
                    "1. korekta zeznania 2)",
                    "2. korekta zeznania składana w postępowaniu podatkowym dotyczącym unikania"};
const Wersja kPit28{60, 60, ". MIEJSCE I CEL SKŁADANIA ZEZNANIA", ". Urząd, do którego jest adresowane zeznanie 1)",
                    "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 2)",
                    "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej 3)"};
const Wersja kOgolna{60, 60, ". MIEJSCE I CEL SKŁADANIA ZEZNANIA", ". Urząd, do którego jest adresowane zeznanie",
                     "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej 1)",
                     "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej 2)"};

// Names must match exactly; any other name, the empty one included, gets the general wording.
const Wersja& WersjaDla(const std::string& cFormularz) {
    if (cFormularz == "DSF-1") return kDsf1;
    if (cFormularz == "PIT-37") return kPit37;
    if (cFormularz == "PIT-28") return kPit28;
    return kOgolna;
}

std::unique_ptr<CPole> Kwadrat(Punkt pos, Rozmiar size, Punkt apos, Rozmiar asize, int nTyp, double nDl,
                               const std::string& cTresc) {
    return std::make_unique<CPole>(pos, size, apos, asize, cTresc, nTyp, nDl, false, true, 0);
}
} // namespace

void FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(Formularz& f, double& nY, int& nPoz, const std::string& cLitera,
                                          const std::optional<std::string>& cFormularz) {
    const std::string cNazwa = cFormularz.value_or("");
    const Wersja& v = WersjaDla(cNazwa);
    const bool lPit37 = cNazwa == "PIT-37";

    f.Tekst({175, nY - v.nNaglowekY}, 1745, 56, ALLTRIM(cLitera) + v.cNaglowek);
    // H is the office row's top and K is the purpose band's top; e.g. nY 2000 gives H 1940 and K
    // 1860 outside PIT-37.
    const double H = nY - v.nDoBiura;
    if (lPit37) sekcje::RamkaNumerowana(f, 165, H - 80, 1765, 80, nPoz, v.cUrzad);
    else sekcje::RamkaNumerowana(f, 235, H - 80, 1695, 80, nPoz, v.cUrzad);
    const double K = H - 80;

    if (lPit37) {
        sekcje::RamkaNumerowana(f, 165, K - 170, 800, 170, nPoz, ". Składasz (zaznacz właściwy kwadrat):");
        f.Tekst({270, K - 75}, 0, 36, "1. zeznanie");
        f.Tekst({270, K - 125}, 0, 36, "2. korektę zeznania");
    } else {
        sekcje::RamkaNumerowana(f, 235, K - 170, 730, 170, nPoz, ". Cel złożenia formularza (zaznaczyć właściwy kwadrat):");
        f.Tekst({300, K - 75}, 0, 36, v.cCel1);
        f.Tekst({600, K - 75}, 0, 36, v.cCel2);
    }

    // Drawn after the purpose frame, it covers the purpose frame's right end.
    double x = 1000;
    if (cNazwa == "PIT-28") {
        // PIT-28 draws this frame without RamkaNumerowana, so nPoz does not move and the caption
        // borrows the purpose frame's number. A purpose frame numbered 7 leaves nPoz at 8; this
        // frame reads "7a.", and 8 goes to the next section.
        f.FPole({935, K - 170}, {995, 170}, std::to_string(nPoz - 1) + "a. Rodzaj korekty (zaznaczyć właściwy kwadrat):");
    } else if (lPit37) {
        sekcje::RamkaNumerowana(f, 885, K - 170, 1045, 170, nPoz, ". Rodzaj korekty (zaznacz właściwy kwadrat):");
        // PIT-37's wider kind frame begins at 885, so its texts start at 950 instead of 1000.
        x = 950;
    } else {
        sekcje::RamkaNumerowana(f, 935, K - 170, 995, 170, nPoz, ". Rodzaj korekty (zaznaczyć właściwy kwadrat):");
    }
    f.Tekst({x, K - 75}, 0, 36, v.cKorekta1);
    f.Tekst({x, K - 125}, 0, 36, v.cKorekta2);
    // A third line that carries on the second kind's wording, printed only on PIT-37.
    if (lPit37) f.Tekst({950, K - 150}, 0, 36, "   opodatkowania 3)");

    nY = K - 170;
}

void FORMULARZDODAJPOLADANYCHMIEJSCEICELSKLADANIA(Formularz& f, double& nY, int& nPole,
                                                  const std::optional<std::string>& cFormularz) {
    const bool lPit37 = cFormularz.value_or("") == "PIT-37";
    // Unlike the painter, the builder takes H as nY itself: the caller passes the office row's
    // top, below the heading.
    const double H = nY;

    // The office field is as wide as its frame allows on PIT-37.
    auto urzad = lPit37 ? Kwadrat({185, H - 75}, {1735, 50}, {175, H - 75}, {1755, 50}, PoleTekst, 200, "")
                        : Kwadrat({255, H - 75}, {1655, 50}, {245, H - 75}, {1675, 50}, PoleTekst, 200, "");
    // The wizard is a later subsystem: it is reached by its service name.
    urzad->bWykonaj = [](int, int, int) { UslugaPolecenia(NazwyUslug::KreatorUS); };
    sekcje::WstawPole(f, nPole, std::move(urzad));
    const double K = H - 80;

    if (lPit37) {
        // Four squares: filing and correction, each active over its own line of the 700-wide
        // purpose frame, then the two kinds over the 1030-wide kind frame.
        sekcje::WstawPole(f, nPole, Kwadrat({230, K - 60}, {260, 20}, {175, K - 75}, {700, 50}, PoleTakNie, 1, "1"));
        sekcje::WstawPole(f, nPole, Kwadrat({230, K - 110}, {260, 20}, {175, K - 165}, {700, 80}, PoleTakNie, 1, ""));
        sekcje::WstawPole(f, nPole, Kwadrat({910, K - 60}, {20, 20}, {890, K - 75}, {1030, 50}, PoleTakNie, 1, ""));
        sekcje::WstawPole(f, nPole, Kwadrat({910, K - 110}, {20, 20}, {890, K - 165}, {1030, 80}, PoleTakNie, 1, ""));
    } else {
        // Outside PIT-37, the purpose is one choice field of length 2 that covers the whole row
        // and starts with the text "1". The two kind squares follow it.
        sekcje::WstawPole(f, nPole, Kwadrat({270, K - 63}, {300, 20}, {245, K - 75}, {680, 50}, PoleWybor, 2, "1"));
        sekcje::WstawPole(f, nPole, Kwadrat({960, K - 63}, {20, 20}, {940, K - 75}, {980, 50}, PoleTakNie, 1, ""));
        sekcje::WstawPole(f, nPole, Kwadrat({960, K - 113}, {20, 20}, {940, K - 165}, {980, 80}, PoleTakNie, 1, ""));
    }
    // The builder ends 305 below H: with H 1940, it leaves nY at 1635.
    nY = K - 225;
}
