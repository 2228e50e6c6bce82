/*
 * Draws free-form printouts through the printing library's job. WYDRUK::Rozpocznij runs the
 * printer choice, fits the nPX by nPY page into the paper and sets up the page surface. Poczatek
 * begins the document, NastepnaStrona starts each page, and Koniec sends the pages to their
 * output. When a step catches a failure it calls Przerwij, which leaves Aktywny false so the
 * caller's drawing loop stops. The DRUKUJ functions draw in the page's units, wrap text with
 * ZawinTekst, and draw nothing when the surface is null.
 */
#include "platform/print/Wydruk.h"

#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

#include <algorithm>

namespace {
Czcionka CzcionkaLinii(double nWysokosc) {
    // Letters take nine tenths of the line box, as on the form pages.
    return Czcionka{"Arial", nWysokosc * 0.9, 0, 238};
}

void Pisz(PowierzchniaRysunku* oPS, double x, double y, double nSzerokosc, double nWysokosc, const std::string& t,
          int nStyl) {
    if (!oPS) return;
    oPS->UstawCzcionke(CzcionkaLinii(nWysokosc));
    double w = oPS->SzerokoscTekstu(t);
    // Style 1 puts the text's right end at x + nSzerokosc and style 2 centres it; any other style
    // is left-aligned. For example, a width of 1000 with text 400 wide in style 2 gives x0 = x +
    // 300.
    double x0 = nStyl == 1 ? x + nSzerokosc - w : nStyl == 2 ? x + (nSzerokosc - w) / 2 : x;
    // The baseline lies above the line box's bottom by the descent.
    oPS->Tekst(x0, y + nWysokosc * 0.22, t);
}
} // namespace

std::vector<std::string> ZawinTekst(const Czcionka& czcionka, const std::string& cTekst, double nSzerokosc) {
    std::vector<std::string> linie;
    // Windows line ends are folded to \n so each paragraph is split once. Every paragraph ends
    // with one pushed line, even an empty one, so blank lines in the text stay as empty lines.
    for (const std::string& akapit : Podziel(STRTRAN(cTekst, "\r\n", "\n"), "\n")) {
        std::string linia;
        for (const std::string& slowo : Podziel(akapit, " ")) {
            // Runs of blanks give empty words, which are dropped, so several spaces between words
            // print as one.
            if (slowo.empty()) continue;
            std::string proba = linia.empty() ? slowo : linia + " " + slowo;
            if (TekstSzerokosc(czcionka, proba) <= nSzerokosc) {
                linia = proba;
                continue;
            }
            // The word does not fit after the current line, so that line is finished and the word
            // starts the next one.
            if (!linia.empty()) linie.push_back(linia);
            linia = slowo;
            // A word wider than the line is cut where it stops fitting.
            while (TekstSzerokosc(czcionka, linia) > nSzerokosc && LEN(linia) > 1) {
                // n shrinks from the full length until the first n characters fit, but never below
                // one, so each pass emits at least one character and the loop ends. A 12-character
                // word of which 5 fit gives a 5-character line and goes on with the last 7.
                size_t n = LEN(linia);
                while (n > 1 && TekstSzerokosc(czcionka, LEFT(linia, static_cast<long>(n))) > nSzerokosc) --n;
                linie.push_back(LEFT(linia, static_cast<long>(n)));
                linia = SUBSTR(linia, static_cast<long>(n) + 1);
            }
        }
        linie.push_back(linia);
    }
    return linie;
}

void DRUKUJTEKST(PowierzchniaRysunku* oPS, std::array<double, 2> aPoz, double nSzerokosc, double nWysokosc,
                 const std::string& cTekst, int nStyl) {
    // A line wider than its width is set smaller so it keeps to it (a width of 0 sets no bound).
    const double w = TekstSzerokosc(CzcionkaLinii(nWysokosc), cTekst);
    if (oPS && nSzerokosc > 0 && w > nSzerokosc) {
        // The letter height is scaled by nSzerokosc / w. Text 1500 wide in a width of 1000 at
        // height 40 is set at about 26.67. Only style 1 is aligned in this branch; other styles
        // start at aPoz[0], and the baseline offset still uses the unscaled nWysokosc.
        const double h = nWysokosc * nSzerokosc / w;
        oPS->UstawCzcionke(CzcionkaLinii(h));
        const double x0 = nStyl == 1 ? aPoz[0] + nSzerokosc - oPS->SzerokoscTekstu(cTekst) : aPoz[0];
        oPS->Tekst(x0, aPoz[1] + nWysokosc * 0.22, cTekst);
        return;
    }
    Pisz(oPS, aPoz[0], aPoz[1], nSzerokosc, nWysokosc, cTekst, nStyl);
}

double DRUKUJTEKSTACALE(PowierzchniaRysunku* oPS, std::array<double, 2> aPoz, double nSzerokosc, double nWysokosc,
                        const std::string& cTekst, int nStyl, double nWysokoscLinii) {
    // A line step of zero or less falls back to the letter height, so the lines sit edge to edge.
    if (nWysokoscLinii <= 0) nWysokoscLinii = nWysokosc;
    auto linie = ZawinTekst(CzcionkaLinii(nWysokosc), cTekst, nSzerokosc);
    double y = aPoz[1];
    for (const auto& l : linie) {
        Pisz(oPS, aPoz[0], y, nSzerokosc, nWysokosc, l, nStyl);
        y -= nWysokoscLinii;
    }
    // Pisz draws nothing on a null surface, so this call can also measure a wrapped text's height
    // without drawing it.
    return nWysokoscLinii * static_cast<double>(linie.size());
}

double DRUKUJTEKSTCALYODLINII(PowierzchniaRysunku* oPS, std::array<double, 2> aPoz, double nSzerokosc,
                              double nWysokosc, const std::string& cTekst, int nStyl) {
    // Moves aPoz down by one letter height so the first box's top lies at the given y; lines then
    // step by that same height.
    return DRUKUJTEKSTACALE(oPS, {aPoz[0], aPoz[1] - nWysokosc}, nSzerokosc, nWysokosc, cTekst, nStyl, nWysokosc);
}

int DRUKUJTEKSTCALYODLINII(PowierzchniaRysunku* oPS, std::array<double, 2> aPoz, double nSzerokosc,
                           double nWysokosc, const std::string& cTekst, int nStyl, int nPierwszaLinia,
                           double nWysokoscLinii) {
    if (nWysokoscLinii <= 0) nWysokoscLinii = nWysokosc;
    const auto linie = ZawinTekst(CzcionkaLinii(nWysokosc), cTekst, nSzerokosc);
    const int nLinii = static_cast<int>(linie.size());
    // The start line is clamped to the wrapped lines. A value past the end prints nothing and
    // returns the full count as finished, and a negative value starts from the first line.
    int n = std::clamp(nPierwszaLinia, 0, nLinii);
    double y = aPoz[1];
    // A line goes on this page while its box stays above the page's bottom edge.
    for (bool lPierwsza = true; n < nLinii && (lPierwsza || y >= 0); lPierwsza = false) {
        // The first line prints whatever y is, so each call makes progress; later lines stop once
        // their lower edge falls below 0. Starting at y 100 with a step of 40, lines go at 100, 60
        // and 20, and the next would be at -20.
        Pisz(oPS, aPoz[0], y, nSzerokosc, nWysokosc, linie[static_cast<size_t>(n)], nStyl);
        ++n;
        y -= nWysokoscLinii;
    }
    // n is the index of the first unprinted line, so on a new page the caller can pass the negated
    // result back as nPierwszaLinia and go on.
    return n >= nLinii ? n : -n;
}

void DRUKUJLINIA(PowierzchniaRysunku* oPS, std::array<double, 2> a1, std::array<double, 2> a2) {
    if (!oPS) return;
    oPS->UstawKolory(Kolor(-1), oPS->KolorTla());
    oPS->Linia(a1[0], a1[1], a2[0], a2[1]);
}

void DRUKUJPROSTG(PowierzchniaRysunku* oPS, std::array<double, 2> a1, std::array<double, 2> a2) {
    if (!oPS) return;
    oPS->UstawKolory(Kolor(-1), oPS->KolorTla());
    // A rectangle with zero width or height is drawn as a line.
    if (a1[0] == a2[0] || a1[1] == a2[1])
        oPS->Linia(a1[0], a1[1], a2[0], a2[1]);
    else
        oPS->Prostokat(a1[0], a1[1], a2[0], a2[1], TrybProstokata::Obrys);
}

void DRUKUJPROSTW(PowierzchniaRysunku* oPS, std::array<double, 2> a1, std::array<double, 2> a2, Kolor kolor) {
    if (!oPS) return;
    // The previous first colour is restored afterwards, so the fill colour does not carry into
    // later drawing.
    Kolor przedtem = oPS->KolorPierwszy();
    oPS->UstawKolory(kolor, oPS->KolorTla());
    oPS->Prostokat(a1[0], a1[1], a2[0], a2[1], TrybProstokata::Wypelnienie);
    oPS->UstawKolory(przedtem, oPS->KolorTla());
}

// ---- the printout ----

void WYDRUK::Przerwij(const std::exception& e) {
    Diagnostyka().raportujBlad(e);
    // DRUKZAKONCZ is tried so the job is closed, but its own failure is only reported, so the
    // message to the user below is still shown.
    try {
        DRUKZAKONCZ();
    } catch (const std::exception& f) {
        Diagnostyka().raportujBlad(f);
    }
    oDruk = nullptr;
    Aktywny = false;
    NIEPOWODZENIE(!cKomunikatBledu.empty() ? cKomunikatBledu
                                           : std::string("Wystąpił błąd w czasie wydruku.\r\n\r\n") + e.what());
}

void WYDRUK::UstawMapowanie() {
    // Reapplied after the job, the document and each page begin, so every page draws in nPX_ by
    // nPY_ units within widok_.
    if (!PrzestrzenDruku) return;
    PrzestrzenDruku->UstawRozmiarStrony(nPX_, nPY_);
    PrzestrzenDruku->UstawWidok(widok_);
}

bool WYDRUK::Rozpocznij(int nOrientacja, double nPX, double nPY, bool lBezPytania) {
    // Sizes of zero or less fall back to the default of 2110 by 2960.
    nPX_ = nPX > 0 ? nPX : 2110;
    nPY_ = nPY > 0 ? nPY : 2960;
    // The flags are reset so one WYDRUK object can run another job.
    lStrona_ = lPoczatek_ = false;
    try {
        // The proposal of the last dialog is cleared before the orientation and the name are
        // proposed, and only then is the dialog shown.
        ZRESETUJDOWYBORUDRUKARKI();
        DRUKARKAUSTALORIENTACJEPREFEROWANA(nOrientacja);
        PROPONOWANANAZWAWYDRUKU(NazwaWydruku);
        // Cancelling is not a failure: nothing is reported and no job was started.
        if (!WYBORDRUKARKI(lBezPytania, true, true)) {
            Aktywny = false;
            return false;
        }
        // The page is fitted into the chosen paper before the job starts. ObszarPolaWydruku then
        // gives the paper, turned for landscape where needed, and the page's viewport.
        PRZYGOTUJPOLEWYDRUKU(DRUKARKAPAPERSIZE(), nOrientacja, nPX_, nPY_);
        const ObszarWydruku o = ObszarPolaWydruku();
        widok_ = o.widok;
        DRUKROZPOCZNIJ();
        // The surface is sized by the paper as ObszarPolaWydruku settled it, so turned paper gives
        // landscape pages.
        UtworzPrzestrzenDruku(UrzadzenieZadania(), o.aPapier[0], o.aPapier[1]);
        UstawMapowanie();
        Aktywny = true;
        return true;
    } catch (const std::exception& e) {
        Przerwij(e);
        return false;
    }
}

bool WYDRUK::Poczatek() {
    // Without a successful Rozpocznij there is no job to begin.
    if (!Aktywny || !PrzestrzenDruku) return false;
    try {
        DRUKARKAPOCZATEK(PrzestrzenDruku);
        // Tells NastepnaStrona that pages may start and Koniec that the document must be ended
        // before the job is closed.
        lPoczatek_ = true;
        UstawMapowanie();
        return true;
    } catch (const std::exception& e) {
        Przerwij(e);
        return false;
    }
}

void WYDRUK::NastepnaStrona() {
    if (!Aktywny || !lPoczatek_) return;
    try {
        // The first call only marks the page as begun, because DRUKARKAPOCZATEK already opened the
        // first sheet; later calls start a new sheet.
        if (lStrona_) DRUKARKASTWORZNASTEPNASTRONE();
        lStrona_ = true;
        UstawMapowanie();
        DrukarkaPX = nPX_;
        DrukarkaPY = nPY_;
    } catch (const std::exception& e) {
        Przerwij(e);
    }
}

double WYDRUK::Naglowek(const std::string& cTekst, double nRozmiar) {
    // The heading's line box lies 1.5 letter heights below the top. With nPY_ 2960 and size 40,
    // the box sits at 2900 and 2860 is returned.
    double y = nPY_ - nRozmiar * 1.5;
    DRUKUJTEKST(PrzestrzenDruku, {0, y}, nPX_, nRozmiar, cTekst, 2);
    return y - nRozmiar;
}

void WYDRUK::Koniec() {
    if (!Aktywny) return;
    try {
        // The document is ended only if Poczatek began it; DRUKZAKONCZ closes the job either way.
        if (lPoczatek_) DRUKARKAKONIEC(PrzestrzenDruku);
        DRUKZAKONCZ();
        oDruk = nullptr;
        Aktywny = false;
    } catch (const std::exception& e) {
        Przerwij(e);
    }
}
