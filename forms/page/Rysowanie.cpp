// The drawing operations of a page: lines, boxes, texts, choice boxes and character cells.

#include "forms/page/Formularz.h"

#include "forms/page/CPole.h"

#include "platform/runtime/Liczby.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Tekst.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the drawing of a page that has no surface yet, so a page built before its first paint
// can still be asked to draw.
class PowierzchniaPusta : public PowierzchniaRysunku {
protected:
    // These hooks do nothing, so anything drawn on the empty surface is discarded.
    void NaLinie(double, double, double, double) override {}
    void NaProstokat(double, double, double, double, TrybProstokata) override {}
    void NaTekst(double, double, std::string_view) override {}
    void NaKopie(const PowierzchniaObrazu&, ProstokatUrz, double, double) override {}
};

void AtramentNaBialym(PowierzchniaRysunku& c) { c.UstawKolory(Kolor(KolorAtramentu), Kolor(KolorBialy)); }

// Positions are 1-based. A position outside the text gives an empty string, so cells past the
// text's end show only their markers.
std::string Znak(const std::u32string& z, long i) {
    if (i < 1 || i > static_cast<long>(z.size())) return {};
    return ZZnakow(std::u32string_view(z).substr(static_cast<size_t>(i - 1), 1));
}

// A choice box: filled with ink when chosen, else a white box with an ink outline.
void KratkaWyboru(PowierzchniaRysunku& c, double x1, double y1, double x2, double y2, bool wybrana) {
    // A chosen box is a solid ink square with no separate outline.
    if (wybrana) {
        c.UstawKolory(Kolor(KolorAtramentu), Kolor(KolorAtramentu));
        c.Prostokat(x1, y1, x2, y2, TrybProstokata::Wypelnienie);
        return;
    }
    // An unchosen box is filled first and then outlined in ink, so the outline stays on top.
    c.UstawKolory(Kolor(KolorTlaStrony), Kolor(KolorBialy));
    c.Prostokat(x1, y1, x2, y2, TrybProstokata::Wypelnienie);
    AtramentNaBialym(c);
    c.Prostokat(x1, y1, x2, y2, TrybProstokata::Obrys);
}

} // namespace

// pX and pY are the page's size in form units that MapowanieWydruku scales from; wX and wY are the
// size the page is painted at.
Formularz::Formularz(double pX_, double pY_, double wX_, double wY_) : wX(wX_), wY(wY_), pX(pX_), pY(pY_) {}

// The order of choice is oDruk when it exists and JestDrukarka says no, then oPSForm, then one
// shared do-nothing surface, so drawing calls never meet a null target.
PowierzchniaRysunku& Formularz::Cel() const {
    if (oDruk && !oDruk->JestDrukarka()) return *oDruk;
    if (oPSForm) return *oPSForm;
    static PowierzchniaPusta pusta;
    return pusta;
}

// The font for a line h device units tall: for h 30 the glyphs are 27 high and 10 wide. Tekst and
// WyborS shrink the width to make text fit.
Czcionka Formularz::CzcionkaLinii(double h) {
    Czcionka c;
    c.rodzina = "Arial";
    c.wysokosc = 0.9 * h;
    c.szerokosc = h / 3;
    c.stronaKodowa = 238;
    return c;
}

// ---- lines and boxes ----

Formularz& Formularz::Linia(Punkt a, Punkt b) {
    // Lines and outlines are drawn in ink on white.
    AtramentNaBialym(Cel());
    a = NaUrzadzenie(a);
    b = NaUrzadzenie(b);
    Cel().Linia(a.x, a.y, b.x, b.y);
    return *this;
}

Formularz& Formularz::Prost(Punkt a, Punkt b) {
    AtramentNaBialym(Cel());
    a = NaUrzadzenie(a);
    b = NaUrzadzenie(b);
    Cel().Prostokat(a.x, a.y, b.x, b.y, TrybProstokata::Obrys);
    return *this;
}

// Drawn in the given colour. With a field's background colour it erases a frame, which is how
// RysujPoleEx and RysujPole use it.
Formularz& Formularz::ProstK(Punkt a, Punkt b, Kolor kolor) {
    Cel().UstawKolory(kolor, Kolor(KolorBialy));
    a = NaUrzadzenie(a);
    b = NaUrzadzenie(b);
    Cel().Prostokat(a.x, a.y, b.x, b.y, TrybProstokata::Obrys);
    return *this;
}

Formularz& Formularz::ProstW(Punkt a, Punkt b, Kolor kolor) {
    Cel().UstawKolory(kolor, kolor);
    a = NaUrzadzenie(a);
    b = NaUrzadzenie(b);
    Cel().Prostokat(a.x, a.y, b.x, b.y, TrybProstokata::Wypelnienie);
    return *this;
}

// No colour means nothing is drawn, not even the outline.
Formularz& Formularz::ProstR(Punkt a, Punkt b, std::optional<Kolor> kolor) {
    if (!kolor) return *this;
    a = NaUrzadzenie(a);
    b = NaUrzadzenie(b);
    Cel().UstawKolory(*kolor, *kolor);
    Cel().Prostokat(a.x, a.y, b.x, b.y, TrybProstokata::Wypelnienie);
    AtramentNaBialym(Cel());
    Cel().Prostokat(a.x, a.y, b.x, b.y, TrybProstokata::Obrys);
    return *this;
}

// Instead of an outline, draws four filled bars, each one device unit thick, along the sides
// inside a..b.
Formularz& Formularz::ProstG(Punkt a, Punkt b) {
    AtramentNaBialym(Cel());
    a = NaUrzadzenie(a);
    b = NaUrzadzenie(b);
    PowierzchniaRysunku& c = Cel();
    c.Prostokat(a.x, a.y, a.x + 1, b.y, TrybProstokata::Wypelnienie);
    c.Prostokat(b.x - 1, a.y, b.x, b.y, TrybProstokata::Wypelnienie);
    c.Prostokat(a.x, a.y, b.x, a.y + 1, TrybProstokata::Wypelnienie);
    c.Prostokat(a.x, b.y - 1, b.x, b.y, TrybProstokata::Wypelnienie);
    return *this;
}

// Converts both corners to device units and keeps the order x1, y1, x2, y2.
std::array<double, 4> Formularz::PoliczProst(const std::array<double, 4>& r) const {
    Punkt a = NaUrzadzenie({r[0], r[1]});
    Punkt b = NaUrzadzenie({r[2], r[3]});
    return {a.x, a.y, b.x, b.y};
}

// ---- text ----

long Formularz::ileMozeSieZmiescicWLinii(const std::u32string& znaki, long start, double szer,
                                         const Czcionka& czcionka) const {
    // start is 1-based; zostalo counts it and everything after it.
    const long zostalo = static_cast<long>(znaki.size()) - start + 1;
    long ile = zostalo;
    if (czcionka.szerokosc > 0) {
        // Allows half again the nominal count, and Tekst then drops one character at a time until
        // the line fits. For szer 100 and font width 10, at most 15 characters are offered.
        const double nominalnych = std::floor(szer / czcionka.szerokosc);
        ile = std::min(zostalo, static_cast<long>(std::floor(1.5 * nominalnych)));
    }
    if (start >= 1 && start <= static_cast<long>(znaki.size())) {
        // A carriage return ends the line and is counted in it: for "ab\rcd" from 1 the CR is at
        // index 2, which gives 3.
        size_t cr = znaki.find(U'\r', static_cast<size_t>(start - 1));
        if (cr != std::u32string::npos) ile = std::min(ile, static_cast<long>(cr) - start + 2);
    }
    return ile;
}

long Formularz::ileMozeSieZmiescicWLinii(std::string_view tekst, long start, double szer,
                                         const Czcionka& czcionka) const {
    return ileMozeSieZmiescicWLinii(NaZnaki(tekst), start, szer, czcionka);
}

Formularz& Formularz::Tekst(Punkt pos, double szer, double wys, std::string_view tekst, bool doPrawej,
                            bool wysrodkuj, double* pKoniec) {
    if (EMPTY(tekst)) return *this;
    bool zawijaj = false;
    if (wys > 250) {
        pos.y += wys - 40;
        wys = 40;
        zawijaj = true;
    }
    AtramentNaBialym(Cel());
    pos = NaUrzadzenie(pos);
    szer = SzerNaUrzadzenie(szer);
    wys = WysNaUrzadzenie(wys);
    // The baseline is raised by a fifth of the line height.
    pos.y += wys / 5;
    Czcionka czcionka = CzcionkaLinii(wys);
    Cel().UstawCzcionke(czcionka);

    if (zawijaj) {
        // No line fits in a zero or negative width, so nothing is drawn.
        if (szer <= 0) return *this;
        const std::u32string znaki = NaZnaki(tekst);
        const long dlugosc = static_cast<long>(znaki.size());
        long start = 1;
        long ile = ileMozeSieZmiescicWLinii(znaki, start, szer, czcionka);
        // Stops when the text is used up, or when not even one character fits; the rest is then
        // left undrawn.
        while (start <= dlugosc && ile > 0) {
            std::string linia = ZZnakow(std::u32string_view(znaki).substr(static_cast<size_t>(start - 1),
                                                                           static_cast<size_t>(ile)));
            double szerLinii = Cel().SzerokoscTekstu(linia);
            if (szerLinii <= szer) {
                Punkt p = pos;
                if (doPrawej) p.x += szer - szerLinii;
                else if (wysrodkuj) p.x += (szer - szerLinii) / 2;
                Cel().Tekst(p.x, p.y, linia);
                start += ile;
                ile = ileMozeSieZmiescicWLinii(znaki, start, szer, czcionka);
                // The next line goes one line height plus 5 lower, below the one just drawn.
                pos.y -= wys + 5;
            } else {
                --ile;
            }
        }
        return *this;
    }

    if (szer > 0) {
        // Narrows the font one unit at a time, from wys/3 down to 1, until the text fits. If it
        // never fits, the width stays at the last value tried.
        for (double w = wys / 3; w >= 1; w -= 1) {
            czcionka.szerokosc = w;
            Cel().UstawCzcionke(czcionka);
            if (Cel().SzerokoscTekstu(tekst) <= szer) break;
        }
    }
    const double szerTekstu = Cel().SzerokoscTekstu(tekst);
    double koniec;
    // pKoniec gets the text's right end in form units. With right alignment it gets the text's
    // left start instead.
    if (doPrawej) {
        pos.x += szer - szerTekstu;
        koniec = pos.x;
    } else if (wysrodkuj) {
        pos.x += (szer - szerTekstu) / 2;
        koniec = pos.x + szerTekstu;
    } else {
        koniec = pos.x + szerTekstu;
    }
    Cel().Tekst(pos.x, pos.y, tekst);
    if (pKoniec) *pKoniec = XZUrzadzenia(koniec);
    return *this;
}

double Formularz::TekstWielkosc(double wys, std::string_view tekst) {
    // Empty text is measured as one space.
    const std::string_view mierzony = tekst.empty() ? std::string_view(" ") : tekst;
    const double h = WysNaUrzadzenie(wys);
    Cel().UstawCzcionke(CzcionkaLinii(h));
    return SzerZUrzadzenia(Cel().SzerokoscTekstu(mierzony));
}

// ---- choice boxes ----

Formularz& Formularz::Wybor(Punkt pos, Rozmiar size, std::string_view wartosc, int n) {
    pos = NaUrzadzenie(pos);
    const double w = SzerNaUrzadzenie(size.szer), h = WysNaUrzadzenie(size.wys);
    const double k = VAL(wartosc);
    // Spreads n box centres evenly from pos.x to pos.x + w: n 3 and w 200 put them 0, 100 and 200
    // past pos.x. Box i is filled when the value equals i, so a value outside 1..n fills none.
    for (int i = 1; i <= n; ++i) {
        const double c = n > 1 ? pos.x + w * (i - 1) / (n - 1) : pos.x;
        const double x1 = c - h / 2, x2 = c + h / 2, y1 = pos.y, y2 = pos.y + h;
        KratkaWyboru(Cel(), x1, y1, x2, y2, k == i);
    }
    return *this;
}

Formularz& Formularz::WyborO(Punkt pos, Rozmiar size, std::string_view wartosc) {
    pos = NaUrzadzenie(pos);
    const double h = WysNaUrzadzenie(size.wys);
    // Draws one box, h wide and centred on pos.x, and fills it when the value is 1.
    const double x1 = pos.x - h / 2, x2 = pos.x + h / 2, y1 = pos.y, y2 = pos.y + h;
    KratkaWyboru(Cel(), x1, y1, x2, y2, VAL(wartosc) == 1);
    return *this;
}

Formularz& Formularz::WyborNP(Punkt pos, double szer, double wys, std::string_view wartosc,
                              const std::optional<std::vector<std::string>>& lista, bool edytowalne) {
    // No list draws nothing; an empty list only sets the font.
    if (!lista) return *this;
    const double k = VAL(wartosc);
    AtramentNaBialym(Cel());
    pos = NaUrzadzenie(pos);
    [[maybe_unused]] const double w = SzerNaUrzadzenie(szer);
    const double h = WysNaUrzadzenie(wys);
    const double b = pos.y + h / 5;
    Cel().UstawCzcionke(CzcionkaLinii(h));
    const std::vector<std::string>& l = *lista;
    if (l.empty()) return *this;
    // The list is a leading text, then option, separator, option and so on. Option j, counted from
    // 0, is struck through when it is not the value and the field is editable. With {"A", "x",
    // "/", "y"} and value 1, "x" is struck and "y" is not.
    double x = pos.x;
    double s = Cel().SzerokoscTekstu(l[0]);
    Cel().Tekst(x, b, l[0]);
    x += s;
    int j = 0;
    for (size_t i = 1; i < l.size();) {
        s = Cel().SzerokoscTekstu(l[i]);
        Cel().Tekst(x, b, l[i]);
        // The strike sits a quarter of the line height above the baseline.
        if (k != j && edytowalne) Cel().Linia(x, b + h / 4, x + s, b + h / 4);
        x += s;
        ++i;
        if (i < l.size()) {
            Cel().Tekst(x, b, l[i]);
            x += Cel().SzerokoscTekstu(l[i]);
            ++i;
        }
        ++j;
    }
    return *this;
}

Formularz& Formularz::WyborS(Punkt pos, double szer, double wys, std::string_view wartosc, int dl) {
    const std::string_view tekst = wartosc.empty() ? std::string_view(" ") : wartosc;
    AtramentNaBialym(Cel());
    pos = NaUrzadzenie(pos);
    const double w = SzerNaUrzadzenie(szer), h = WysNaUrzadzenie(wys);
    const double b = pos.y + h / 5;
    Czcionka czcionka = CzcionkaLinii(h);
    Cel().UstawCzcionke(czcionka);
    // -1 marks that no width was measured, which happens when w leaves no room.
    double szerTekstu = -1;
    if (w > 0) {
        for (double f = h / 3; f >= 1; f -= 1) {
            czcionka.szerokosc = f;
            Cel().UstawCzcionke(czcionka);
            szerTekstu = Cel().SzerokoscTekstu(tekst);
            if (szerTekstu <= w) break;
        }
    }
    Cel().Tekst(pos.x, b, tekst);
    // With dl 1, a line is drawn through the text at the height WyborNP uses for its strikes.
    if (dl == 1) {
        if (szerTekstu < 0) szerTekstu = Cel().SzerokoscTekstu(tekst);
        Cel().Linia(pos.x, b + h / 4, pos.x + szerTekstu, b + h / 4);
    }
    return *this;
}

// ---- character cells ----

void Formularz::TekstWKomorkach(Punkt pos, double szer, double wys, std::string_view tekst, int n, int kursor,
                                bool bezZnacznikow, UkladKomorek uklad) {
    AtramentNaBialym(Cel());
    pos = NaUrzadzenie(pos);
    const double W = SzerNaUrzadzenie(szer), H = WysNaUrzadzenie(wys);
    // Each cell's markers are a bottom line a tenth of the line height below the baseline and two
    // sides rising from it to the baseline.
    const double yb = pos.y + H / 5;
    const double yt = yb - H / 10;
    Cel().UstawCzcionke(CzcionkaLinii(H));
    // With no cells, only the colours and the font are set.
    if (n <= 0) return;
    const std::u32string znaki = NaZnaki(tekst);
    // Cell width: Rowne divides the width equally. Data splits it into 9 units for 8 cells, and
    // Miesiac into 6.5 units for 6 cells.
    const double u = uklad == UkladKomorek::Rowne ? W / n : uklad == UkladKomorek::Data ? W / 9 : W / 6.5;
    for (int i = 1; i <= n; ++i) {
        double l, r;
        switch (uklad) {
        case UkladKomorek::Rowne: l = (i - 1) * u, r = i * u; break;
        // Data leaves half-cell gaps after cells 2 and 4: cells at 0-1, 1-2, 2.5-3.5 and 3.5-4.5,
        // then 5-6 up to 8-9.
        case UkladKomorek::Data:
            if (i <= 2) l = (i - 1) * u, r = i * u;
            else if (i <= 4) l = (i - 0.5) * u, r = (i + 0.5) * u;
            else l = i * u, r = (i + 1) * u;
            break;
        // Miesiac leaves one half-cell gap after cell 2: 0-1 and 1-2, then 2.5-3.5 up to 5.5-6.5.
        case UkladKomorek::Miesiac:
        default:
            if (i <= 2) l = (i - 1) * u, r = i * u;
            else l = (i - 0.5) * u, r = (i + 0.5) * u;
            break;
        }
        const double L = pos.x + l, R = pos.x + r;
        PowierzchniaRysunku& c = Cel();
        if (!bezZnacznikow) {
            c.Linia(L, yt, R, yt);
            c.Linia(L, yt, L, yb);
            c.Linia(R, yt, R, yb);
        }
        const std::string znak = Znak(znaki, i);
        const double w = c.SzerokoscTekstu(znak);
        std::string napis = znak;
        // The cursor bar goes before character kursor, or after the last cell when kursor is past
        // n; kursor 0 shows no bar. The character is centred by its own width, without the bar.
        if (kursor <= n && kursor == i) napis = "|" + znak;
        else if (kursor > n && i == n) napis = znak + "|";
        c.Tekst((L + R) / 2 - w / 2, yb, napis);
    }
}

Formularz& Formularz::TekstPola(Punkt pos, double szer, double wys, std::string_view tekst, int n, int kursor,
                                bool bezZnacznikow) {
    // Empty text draws nothing, not even cell markers. TekstData and TekstDataM instead draw an
    // empty value as a space, so their cells still show.
    if (EMPTY(tekst)) return *this;
    TekstWKomorkach(pos, szer, wys, tekst, n, kursor, bezZnacznikow, UkladKomorek::Rowne);
    return *this;
}

Formularz& Formularz::TekstData(Punkt pos, double szer, double wys, std::string_view tekst, int kursor,
                                bool bezZnacznikow) {
    TekstWKomorkach(pos, szer, wys, tekst.empty() ? std::string_view(" ") : tekst, 8, kursor, bezZnacznikow,
                    UkladKomorek::Data);
    return *this;
}

Formularz& Formularz::TekstDataM(Punkt pos, double szer, double wys, std::string_view tekst, int kursor,
                                 bool bezZnacznikow) {
    TekstWKomorkach(pos, szer, wys, tekst.empty() ? std::string_view(" ") : tekst, 6, kursor, bezZnacznikow,
                    UkladKomorek::Miesiac);
    return *this;
}
