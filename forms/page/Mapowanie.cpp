/*
 * Plain arithmetic for painting a page: scaling a page of pX by pY form units onto a printable
 * area with the paper margins added, and working out which back-buffer pixels land where in a
 * scrolled canvas. The functions share no state, and each returns its result as a value.
 */
#include "forms/page/Mapowanie.h"

#include <algorithm>

MapowanieStrony MapowanieWydruku(Punkt p0, Rozmiar r, double pX, double pY) {
    double wX = r.szer, wY = r.wys;
    const double proporcja = pX / pY;
    // Ratios within 0.833 to 1.2 times the page's are kept. With pX 1000 and pY 2000 on a 1000 by
    // 1000 area, 1 > 0.6, so wX becomes 500, then X = p0.x + 82.5 and wX = 667.5.
    if (wY > 0 && wX / wY > proporcja * 1.2)
        wX = wY * pX / pY;
    else if (wY > 0 && wX / wY < proporcja * 0.833)
        wY = wX * pY / pX;
    MapowanieStrony m;
    m.X = 165 * wX / pX + p0.x;
    m.wX = wX + 335 * wX / pX;
    m.Y = 200 * wY / pY + p0.y;
    m.wY = wY + 350 * wY / pY;
    return m;
}

KopiaObrazu KopiaWidoku(double X, double Y, double wX, double wY, Punkt p0, Rozmiar r, double SB) {
    double w = r.szer, h = r.wys;
    // When the room (canvas less 2 and SB) holds the whole page width, the copy is cut to wX - 1:
    // canvas 800, SB 16 and wX 500 give 499.
    if (w - 2 - SB >= wX) w = wX + 1 + SB;
    if (h - 2 - SB >= wY) h = wY + 1 + SB;
    KopiaObrazu k;
    k.lKopiuj = w - 2 - SB > 0 && h - 2 - SB > 0;
    k.zrodlo = {X, Y, X + w - 2 - SB, Y + h - 2 - SB};
    k.cel = {p0.x + 1, p0.y + 1 + SB};
    return k;
}

KopiaObrazu KopiaPola(Punkt a, Punkt b, double X, double Y, Punkt p0, Rozmiar r, double SB) {
    const double W = r.szer, H = r.wys;
    KopiaObrazu k;
    // A frame that starts past the room, or ends at or before 0, gives no copy.
    if (!(a.x <= W - 2 - SB && a.y <= H - 2 - SB && b.x > 0 && b.y > 0)) return k;
    if (b.x >= W - 2 - SB) b.x = W - 2 - SB - 1;
    if (b.y >= H - 2 - SB) b.y = H - 2 - SB - 1;
    a.x = std::max(a.x, 0.0);
    a.y = std::max(a.y, 0.0);
    b.x += 1;
    b.y += 1;
    k.lKopiuj = true;
    k.zrodlo = {a.x + X, a.y + Y, b.x + X, b.y + Y};
    k.cel = {a.x + 1 + p0.x, a.y + 1 + SB + p0.y};
    return k;
}

double PoczatkoweX(double nSzerokoscKanwy, double wX, double pX, double SB) {
    const double a = nSzerokoscKanwy - 2 - SB;
    if (a < wX) return std::min(wX - a / 2, 165 * wX / pX);
    return 0;
}
