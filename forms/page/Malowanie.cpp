// Painting a page: the whole page on screen, on paper and for a summing sheet, and one field by
// its kind with its focus frame.

#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Mapowanie.h"
#include "forms/page/Widok.h"

#include "forms/data/GlobalneDanych.h"
#include "forms/data/ZestawienieDanych.h"
#include "platform/core/Diagnostyka.h"
#include "platform/shared/Funkcje.h"

namespace {

// The last unit inside a rectangle, with both ends inclusive: pos (10, 20) with size (5, 3) ends
// at (14, 22).
Punkt Koniec(Punkt pos, Rozmiar size) { return {pos.x + size.szer - 1, pos.y + size.wys - 1}; }

// Expert mode counts only while a summing sheet is active; with none it is false.
bool TrybEksperta() { return oAktywneZestawienie && oAktywneZestawienie->lTrybEksperta; }

// Puts the page's offsets and size back however the painting ends.
struct StanStrony {
    Formularz& f;
    double X, Y, wX, wY;
    // Copies the four values when built, and the destructor writes them back when the enclosing
    // block ends. In Rysuj that is after PrzywrocCel and before the copy, so the copy sees the
    // page's own offsets again.
    explicit StanStrony(Formularz& f) : f(f), X(f.X), Y(f.Y), wX(f.wX), wY(f.wY) {}
    ~StanStrony() {
        f.X = X;
        f.Y = Y;
        f.wX = wX;
        f.wY = wY;
    }
};

// Makes the target's page and viewport exactly wX by wY from the origin, so drawing maps one to
// one onto the buffer; a null target is left alone.
void UstawCalaStrone(PowierzchniaRysunku* cel, double wX, double wY) {
    if (!cel) return;
    cel->UstawRozmiarStrony(wX, wY);
    cel->UstawWidok({0, 0, wX, wY});
}

} // namespace

// Points drawing at the sheet's surface or the page's own, keeps the offsets in oX and oY for
// FormEnd and draws from the page origin. oX and oY are one slot, so FormEnd must come before
// another FormBegin or a Rysuj overwrites them.
Formularz& Formularz::FormBegin(bool lSumator) {
    oPSForm = lSumator ? oFormSum : oForm;
    oX = X;
    oY = Y;
    UstawCalaStrone(oPSForm, wX, wY);
    X = 0;
    Y = 0;
    return *this;
}

Formularz& Formularz::FormEnd() {
    X = oX;
    Y = oY;
    return *this;
}

// Keeps the target's page size and viewport in one slot that PrzywrocCel reads back, so a second
// call before the restore loses the first state; null targets are skipped on both sides.
void Formularz::ZachowajCel(PowierzchniaRysunku* cel) {
    if (!cel) return;
    PSPageSize = {cel->SzerokoscStrony(), cel->WysokoscStrony()};
    PSViewport = cel->Widok();
}

void Formularz::PrzywrocCel(PowierzchniaRysunku* cel) {
    if (!cel) return;
    cel->UstawRozmiarStrony(PSPageSize.szer, PSPageSize.wys);
    cel->UstawWidok(PSViewport);
}

// The sheet open over the page paints itself into its buffer and onto this page's buffer.
void Formularz::NamalujSumator(PowierzchniaRysunku* oCel, bool lTresc) {
    // The sheet starts from its origin and is painted with lArkusz set. Its own Rysuj therefore
    // repaints its content into oFormSum and copies it onto oCel at (XX, YY) without scrolling,
    // and lArkusz keeps that call from laying a sheet over itself again.
    FormSum->X = 0;
    FormSum->Y = 0;
    FormSum->Rysuj(oFormSum, oCel, false, false, {FormSum->XX, FormSum->YY}, {FormSum->wXX, FormSum->wYY}, lTresc,
                   true);
}

Formularz* Formularz::Rysuj(PowierzchniaRysunku* oCel, PowierzchniaRysunku* oDocelowa, bool lDruk, bool lCzysc,
                            Punkt aPoczatek, Rozmiar aRozmiar, bool lTresc, bool lArkusz) {
    // A sheet is laid over the page only on screen, and only when this page is not itself being
    // painted as a sheet.
    const bool lSumatorNaStronie = AktSum && FormSum && !lArkusz && !lDruk;
    // While a print job runs, a screen call paints nothing and only copies the buffer it already
    // has.
    if (!(WTrakcieDrukowania && !lDruk)) {
        if (!lDruk && lCzysc && oDocelowa) oDocelowa->UstawKolory(Kolor(KolorAtramentu), Kolor(KolorBialy));
        if (lArkusz) lTresc = true;
        if (lTresc) {
            ZachowajCel(oDocelowa);
            // A sheet paints from offset 0, and StanStrony below then restores those zero offsets
            // rather than the earlier ones.
            if (JestSum) X = Y = 0;
            oX = X;
            oY = Y;
            StanStrony stan(*this);
            // Printing draws straight onto the printer target, placed and scaled by
            // MapowanieWydruku. aktPole becomes 0, so no field is painted as active on paper, and
            // StanStrony does not give the old value back.
            if (lDruk) {
                oPSForm = oDocelowa;
                MapowanieStrony m = MapowanieWydruku(aPoczatek, aRozmiar, pX, pY);
                X = m.X;
                Y = m.Y;
                wX = m.wX;
                wY = m.wY;
                aktPole = 0;
            } else {
                oPSForm = oCel;
                UstawCalaStrone(oCel, wX, wY);
                X = 0;
                Y = 0;
                if (lCzysc && oCel) {
                    // Clears what the page shown before left in the shared back buffer.
                    oCel->UstawKolory(Kolor(KolorTlaStrony), Kolor(KolorTlaStrony));
                    oCel->Prostokat(0, 0, wX, wY, TrybProstokata::Wypelnienie);
                }
            }
            // The background callback paints first, then the fields in slot order, so a later
            // field covers an earlier one.
            if (Tlo) Tlo(*this);
            for (int k = 1; k <= ilPole; ++k) {
                const CPole* pole = PoleNr(k);
                // On paper a missing field, or one without lDrukuj, is skipped; on screen a
                // missing one is traced by RysujPoleEx.
                if (lDruk && !(pole && pole->lDrukuj)) continue;
                RysujPoleEx(k, k == aktPole, false);
            }
            // The sheet goes last so that it lies over every field.
            if (lSumatorNaStronie) NamalujSumator(oCel, lTresc);
            PrzywrocCel(oDocelowa);
        } else if (lSumatorNaStronie) {
            // A sheet may change without its page being repainted: it goes on top before every copy.
            ZachowajCel(oDocelowa);
            oX = X;
            oY = Y;
            StanStrony stan(*this);
            oPSForm = oCel;
            UstawCalaStrone(oCel, wX, wY);
            X = 0;
            Y = 0;
            NamalujSumator(oCel, lTresc);
            PrzywrocCel(oDocelowa);
        }
    }
    // The copy (also the only thing done while a print job runs).
    if (!lDruk && oDocelowa) {
        // oCel may be a surface that is not an image. Then a sheet copies nothing, and a page
        // falls back to oBitmap.
        auto* bufor = dynamic_cast<PowierzchniaObrazu*>(oCel);
        if (lArkusz) {
            if (bufor)
                oDocelowa->KopiujObraz(*bufor, {0, 0, aRozmiar.szer, aRozmiar.wys}, aPoczatek.x, aPoczatek.y);
        } else {
            // Uses X and Y after StanStrony has put them back, so the copy follows the page's
            // current scroll.
            KopiaObrazu k = KopiaWidoku(X, Y, wX, wY, aPoczatek, aRozmiar, SCROLLGRUBOSC());
            if (!bufor) bufor = oBitmap;
            if (k.lKopiuj && bufor) oDocelowa->KopiujObraz(*bufor, k.zrodlo, k.cel.x, k.cel.y);
        }
    }
    // nullptr tells the caller that a print job held the painting back.
    if (WTrakcieDrukowania && !lDruk) return nullptr;
    return this;
}

// The field to paint in slot nPole; nullptr outside the page. Painting never stops for a message
// box: a missing field is traced and left out.
CPole* Formularz::PoleDoMalowania(int nPole) const {
    // Slots run from 1 to ilPole.
    if (nPole < 1 || nPole > ilPole) return nullptr;
    CPole* pole = PoleNr(nPole);
    if (!pole) Diagnostyka().trace("Brak pola " + StrTrim(nPole));
    return pole;
}

Formularz& Formularz::RysujPoleEx(int nPole, bool lAktywne, bool lTlo) {
    CPole* pole = PoleDoMalowania(nPole);
    if (!pole) return *this;
    CPole& f = *pole;
    if (lTlo) {
        // Only types -1 to 19 have their box cleared here.
        if (f.typ >= -1 && f.typ <= 19) ProstW(f.pos, Koniec(f.pos, f.size), f.kolorTla);
        if (f.typ == PoleSkreslenie) ProstW(f._pos, Koniec(f._pos, f._size), f.kolorTla);
        // Also erases a focus frame drawn earlier.
        ProstK(f._pos, Koniec(f._pos, f._size), f.kolorTla);
    }
    // Types below -1 get at most their background and frame cleared, and no content.
    if (f.typ < -1) return *this;
    // The cursor is shown only in a field being edited: an active editable field, or any active
    // field in expert mode.
    const bool lEdycja = lAktywne && (f.editable || TrybEksperta());
    const int kursor = lEdycja ? PoleKursor : 0;
    const std::string widoczna = f.trescwidoczna();
    // Dispatch goes by kind first, then to cell fields (pola), then to plain text. Plain text is
    // right-aligned when typ is above 0, and it shows the cursor only while it is being edited.
    if (f.typ == PoleWybor)
        Wybor(f.pos, f.size, widoczna, f.dl);
    else if (f.typ == PoleSkreslenie)
        WyborNP(f.pos, f.size.szer, f.size.wys, widoczna, f.aNiepotrzebneSkreslic, f.editable);
    else if (f.typ == PoleTakNie)
        WyborO(f.pos, f.size, widoczna);
    else if (f.typ == PoleWyborStrony)
        WyborS(f.pos, f.size.szer, f.size.wys, widoczna, f.dl);
    else if (f.typ == PoleMiesiac)
        TekstDataM(f.pos, f.size.szer, f.size.wys, widoczna, kursor, false);
    else if (f.typ == PoleData)
        TekstData(f.pos, f.size.szer, f.size.wys, widoczna, kursor, false);
    else if (f.pola)
        TekstPola(f.pos, f.size.szer, f.size.wys, widoczna, f.dl, kursor, false);
    else if (lEdycja)
        Tekst(f.pos, f.size.szer, f.size.wys, f.Pisz(PoleKursor), false);
    else
        Tekst(f.pos, f.size.szer, f.size.wys, f.Pisz(0), f.typ > 0);
    return *this;
}

// Paints one field into the buffer oCel at scale 1 and copies only its frame rectangle to oKopia.
// oKopia's page size and viewport are kept and given back at the end.
Formularz& Formularz::RysujPole(PowierzchniaObrazu* oCel, PowierzchniaRysunku* oKopia, Punkt aPoczatek,
                                Rozmiar aRozmiar, int nPole, bool lAktywne, bool lArkusz) {
    CPole* pole = PoleDoMalowania(nPole);
    if (!pole) return *this;
    CPole& f = *pole;
    ZachowajCel(oKopia);
    oX = X;
    oY = Y;
    oPSForm = oCel;
    UstawCalaStrone(oCel, wX, wY);
    X = 0;
    Y = 0;
    // The choice kinds draw their own boxes, so their area is not cleared.
    if (f.typ != PoleWybor && f.typ != PoleTakNie && f.typ != PoleSkreslenie)
        ProstW(f.pos, Koniec(f.pos, f.size), f.kolorTla);
    if (f.typ == PoleSkreslenie) ProstW(f._pos, Koniec(f._pos, f._size), f.kolorTla);
    Kolor ramka = f.kolorTla;
    // Later frame colours win: 3 for active, 5 for editable, 2 for editable and feeding a sheet
    // that is not blocked, and 4 when bWykonaj is set. For example, an editable field with sumator
    // 1 and bWykonaj set gets 4. An inactive field gets its background colour, which wipes out an
    // old frame.
    if (lAktywne) {
        ramka = Kolor(3);
        if (f.editable) ramka = Kolor(5);
        if (f.editable && f.sumator > 0 && !f.blokujSumator) ramka = Kolor(2);
        if (f.bWykonaj) ramka = Kolor(4);
    }
    ProstK(f._pos, Koniec(f._pos, f._size), ramka);
    // The background is already cleared, so RysujPoleEx is told not to clear it again.
    RysujPoleEx(nPole, lAktywne, false);
    if (!lArkusz) {
        // The scroll offsets come back before the corners are converted, since KopiaPola takes
        // them as scrolled view pixels. In the sheet branch X and Y stay 0, and aRozmiar is copied
        // from the buffer's origin.
        X = oX;
        Y = oY;
        Punkt a = NaUrzadzenie(f._pos);
        Punkt b = NaUrzadzenie({f._pos.x + f._size.szer, f._pos.y + f._size.wys});
        KopiaObrazu k = KopiaPola(a, b, X, Y, aPoczatek, aRozmiar, SCROLLGRUBOSC());
        PowierzchniaObrazu* bufor = oCel ? oCel : oBitmap;
        if (k.lKopiuj && oKopia && bufor) oKopia->KopiujObraz(*bufor, k.zrodlo, k.cel.x, k.cel.y);
    } else {
        PowierzchniaObrazu* bufor = oCel ? oCel : oBitmapSum;
        if (oKopia && bufor) oKopia->KopiujObraz(*bufor, {0, 0, aRozmiar.szer, aRozmiar.wys}, aPoczatek.x, aPoczatek.y);
    }
    PrzywrocCel(oKopia);
    return *this;
}
