// The mouse on a page: a click enters a field or works in the focused one, a double click runs a
// field's action, pressing and moving drags the page in its view.

#include "forms/input/Pomoc.h"

#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"

#include <chrono>
#include <ctime>

using namespace wejscie;

namespace {

// Seconds since local midnight, with the fraction of the current second added.
double TerazWSekundachDnia() {
    const auto teraz = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(teraz);
    std::tm lokalny{};
    localtime_r(&t, &lokalny);
    const double ulamek =
        std::chrono::duration<double>(teraz.time_since_epoch()).count() - static_cast<double>(t);
    return lokalny.tm_hour * 3600.0 + lokalny.tm_min * 60.0 + lokalny.tm_sec + ulamek;
}

constexpr int WskaznikZwykly = 0, WskaznikPrzesuwania = 4;

// The point lies inside the page view (between the frame and the scroll bars).
bool WWidoku(Punkt a, FKGrupaZakladek* Z) {
    // The view leaves out a one-unit frame and a band of width S at the top and the right.
    const double S = SCROLLGRUBOSC();
    const Rozmiar r = Z->RealSize();
    return a.x > 1 && a.y > 1 + S && a.x < r.szer - 1 - S && a.y < r.wys - 1;
}

// The width of the first n characters of a text in the font.
double Szerokosc(const Czcionka& c, const std::u32string& t, size_t n) {
    return TekstSzerokosc(c, ZZnakow(std::u32string_view(t).substr(0, n)));
}

// The caret at the clicked character of a free text.
void KursorWTekscie(Formularz& f, const CPole& p, double vx, double vy, double x0, double w, bool lPrawo) {
    const std::u32string tekst = NaZnaki(p.tresc);
    const long dl = static_cast<long>(tekst.size());
    double lh = p.size.wys;
    double y1 = 0;
    const bool wiele = lh > 250;
    if (wiele) {
        // In a tall field each line is a 40-unit band: the first band sits 40 units above the
        // field's bottom edge, and each later line is tested one band plus 5 higher.
        y1 = (p.pos.y + lh - 40) * f.wY / f.pY - f.Y;
        lh = 40;
    }
    lh = lh * f.wY / f.pY;
    Czcionka czcionka = Formularz::CzcionkaLinii(lh);
    if (wiele) {
        if (w > 0) {
            long start = 1;
            long n = f.ileMozeSieZmiescicWLinii(tekst, start, w, czcionka);
            // The count from ileMozeSieZmiescicWLinii is cut by one at a time until the line fits
            // width w.
            while (start <= dl && n > 0) {
                const std::u32string linia = tekst.substr(static_cast<size_t>(start - 1), static_cast<size_t>(n));
                const double szer = Szerokosc(czcionka, linia, linia.size());
                if (szer <= w) {
                    if (vy - y1 > 0 && vy - y1 < lh) {
                        for (size_t i = 1; i <= linia.size(); ++i)
                            if (vx - x0 < Szerokosc(czcionka, linia, i)) {
                                // A click on a line's character i puts the caret at start + i,
                                // after that character.
                                f.PoleKursor = static_cast<int>(start + static_cast<long>(i));
                                return;
                            }
                        f.PoleKursor = static_cast<int>(start + n);
                        return;
                    }
                    start += n;
                    n = f.ileMozeSieZmiescicWLinii(tekst, start, w, czcionka);
                    y1 -= lh + 5;
                } else {
                    --n;
                }
            }
        }
        f.PoleKursor = static_cast<int>(dl + 1);
        return;
    }
    if (w > 0) {
        // The font narrows in steps of 1 from a third of the line height until the whole text
        // fits, stopping at 1.
        for (double fw = lh / 3; fw >= 1; fw -= 1) {
            czcionka.szerokosc = fw;
            if (Szerokosc(czcionka, tekst, tekst.size()) <= w) break;
        }
    }
    // Right-aligned text begins at the width left over after the text.
    if (lPrawo) x0 += w - Szerokosc(czcionka, tekst, tekst.size());
    for (size_t i = 1; i <= tekst.size(); ++i)
        if (vx - x0 < Szerokosc(czcionka, tekst, i)) {
            f.PoleKursor = static_cast<int>(i);
            return;
        }
    f.PoleKursor = static_cast<int>(dl + 1);
}

} // namespace

// MyszkaKlik reads the clock through CzasDnia, which can be replaced.
std::function<double()> CzasDnia = TerazWSekundachDnia;

Formularz* Myszka(Formularz& f, int nCo, Punkt aPos, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    // nCo 1 picks or works in a field, 2 marks the button as down, 3 drags, 4 ends the drag.
    if (!Z || Z->wybrana != Zz) return &f;
    if (f.AktSum && f.FormSum) {
        Myszka(*f.FormSum, nCo, aPos, Z, Zz);
        return &f;
    }
    // The drag ends with the release of the button wherever the pointer is: the canvas holds the
    // mouse while the button is down.
    if (nCo == 4 && !WWidoku(aPos, Z)) {
        if (Zz) Zz->UstawWskaznik(WskaznikZwykly);
        f.wcisniety = false;
        return &f;
    }
    if (!WWidoku(aPos, Z)) return &f;
    const double S = SCROLLGRUBOSC();
    // On a sheet the point is shifted by its main page's scroll less the sheet's own offset.
    if (f.JestSum && F.Zawiera(f.nrglowny)) {
        const Formularz& g = *F[static_cast<size_t>(f.nrglowny)];
        aPos.x += g.X - f.XX;
        aPos.y += g.Y - f.YY;
    }
    const double vx = aPos.x - 1, vy = aPos.y - 1 - S;

    if (nCo == 1) {
        if (f.JestSum && (vx < 0 || vx > f.wXX || vy < 0 || vy > f.wYY)) {
            // A click beside the sheet closes it; a refused value keeps it open.
            if (ZamknijArkusz(f, Z, Zz, false)) return nullptr;
            return &f;
        }
        int nPole = 0;
        for (int i = 1; i <= f.ilPole; ++i) {
            const CPole* p = f.PoleNr(i);
            if (!p || p->typ < 0) continue;
            // The view point is turned into page units as (view + scroll) * p / w; if fields
            // overlap, the last match wins, and fields of negative kind are skipped.
            const double u = (vx + f.X) * f.pX / f.wX, v = (vy + f.Y) * f.pY / f.wY;
            if (p->_pos.x <= u && u <= p->_pos.x + p->_size.szer && p->_pos.y <= v && v <= p->_pos.y + p->_size.wys)
                nPole = i;
        }
        // A click on the focused field works inside it; one on another field leaves the current
        // one first and enters the new one only if leaving was allowed; a click on empty space
        // just leaves.
        if (nPole > 0 && nPole == f.aktPole) {
            MyszkaKlik(f, {vx, vy}, false, Z, Zz);
            if (StronaIstnieje(&f) && !f.AktSum) POKAZPOLE(&f, Z, Zz, nPole, true);
        } else if (nPole > 0) {
            bool ok = true;
            if (f.aktPole > 0) ok = Odznacz(f, f.aktPole, Z, Zz);
            if (ok && StronaIstnieje(&f)) Zaznacz(f, nPole, Z, Zz, true, Punkt{vx, vy}, true);
        } else if (f.aktPole > 0) {
            Odznacz(f, f.aktPole, Z, Zz);
        }
        if (!StronaIstnieje(&f)) return nullptr;
    } else if (nCo == 2) {
        // Pressing outside the focused field leaves it.
        if (f.aktPole > 0 && f.aktPole <= static_cast<int>(f.Pole.size())) {
            const double u = (aPos.x - 1 + f.X) * f.pX / f.wX, v = (aPos.y - 1 - S + f.Y) * f.pY / f.wY;
            if (const CPole* p = f.PoleNr(f.aktPole);
                p && (u < p->_pos.x || u > p->_pos.x + p->_size.szer || v < p->_pos.y || v > p->_pos.y + p->_size.wys))
                Odznacz(f, f.aktPole, Z, Zz);
        }
        f.wcisniety = true;
    } else if (nCo == 3) {
        f.PosOst = f.Pos;
        f.Pos = aPos;
        if (f.wcisniety) {
            if (Zz) Zz->UstawWskaznik(WskaznikPrzesuwania);
            if (WWidoku(aPos, Z)) {
                // The scroll bars follow the pointer: a move 10 units left adds 10 to the
                // horizontal bar, and a move 10 units down adds 10 to the vertical one.
                if (oScrH) oScrH->setData(oScrH->getData() + (f.PosOst.x - f.Pos.x));
                if (oScrV) oScrV->setData(oScrV->getData() - (f.PosOst.y - f.Pos.y));
                POKAZ(&f, Z, Z->wybrana, false);
            } else {
                if (Zz) Zz->UstawWskaznik(WskaznikZwykly);
                f.wcisniety = false;
            }
        }
    }
    if (nCo == 4 || nCo == 1) {
        if (Zz) Zz->UstawWskaznik(WskaznikZwykly);
        f.wcisniety = false;
    }
    return &f;
}

Formularz& MyszkaKlik(Formularz& f, Punkt aPos, bool lPrawo, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    CPole* pole = f.PoleNr(f.aktPole);
    if (!pole) return f;
    const double t = OstatniMyszkaKlik;
    OstatniMyszkaKlik = CzasDnia ? CzasDnia() : 0;
    const double roznica = OstatniMyszkaKlik - t;
    // Two clicks 0.3 seconds apart are two clicks, whatever the clock's rounding.
    if (t > 0 && roznica >= 0 && roznica < 0.3 - 1e-9 && pole->bWykonaj) {
        WykonajAktPole(f, Z, Zz);
        if (!StronaIstnieje(&f)) return f;
        pole = f.PoleNr(f.aktPole);
        if (!pole) return f;
    }
    CPole& p = *pole;
    if (!Edytowalne(p)) return f;
    if (f.Pole.empty()) return f;
    if (f.aktPole > 0 && ZSumatora(p)) {
        OtworzSumator(f, Z, Zz);
        return f;
    }
    const double vx = aPos.x, vy = aPos.y;
    const double x0 = p.pos.x * f.wX / f.pX - f.X, y0 = p.pos.y * f.wY / f.pY - f.Y;
    const double w = p.size.szer * f.wX / f.pX, h = p.size.wys * f.wY / f.pY;
    bool zmiana = false;
    switch (p.typ) {
    case PoleWybor:
        for (int i = 1; i <= p.dl; ++i) {
            // Options are spread evenly over the width: with dl 3 and w 200 their centres lie at
            // x0, x0 + 100 and x0 + 200, each hit area reaching 2.5h to either side.
            const double c = x0 + w * (i - 1) / (p.dl - 1);
            if (vx >= c - 2.5 * h && vx <= c + 2.5 * h && vy >= y0 - 2 * h && vy <= y0 + 3 * h) {
                const std::string opcja = StrTrim(i);
                p.tresc = p.tresc == opcja ? "-1" : opcja;
                ZmianaPola(f, Z, Zz);
                if (!StronaIstnieje(&f)) return f;
            }
        }
        return f;
    case PoleTakNie:
        zmiana = vx >= x0 - 2.5 * h && vx <= x0 + 2.5 * h && vy >= y0 - 2 * h && vy <= y0 + 3 * h;
        if (zmiana) p.tresc = StrTrim(VAL(p.tresc) == 0 ? 1 : 0);
        break;
    case PoleSkreslenie:
        zmiana = true;
        p.tresc = StrTrim(VAL(p.tresc) == 0 ? 1 : 0);
        break;
    case PoleWyborStrony:
        zmiana = true;
        p.poptresc = "a";
        p.poptrescwpisana = "a";
        break;
    case PoleData:
    // Date and month fields do not take the caret from a click.
    case PoleMiesiac: return f;
    default:
        if (p.typ < 0) return f;
        if (p.pola) {
            // A field split into dl equal cells puts the caret at the clicked cell: w 100, dl 10
            // and d 35 give 4, but never beyond one past the text.
            const double d = vx - x0;
            const long dl = static_cast<long>(LEN(p.tresc));
            for (int i = 1; i <= p.dl; ++i)
                if (d < w * i / p.dl) {
                    f.PoleKursor = static_cast<int>(std::min<long>(i, dl + 1));
                    return f;
                }
            f.PoleKursor = static_cast<int>(dl + 1);
            return f;
        }
        KursorWTekscie(f, p, vx, vy, x0, w, lPrawo);
        return f;
    }
    if (zmiana) ZmianaPola(f, Z, Zz);
    return f;
}
