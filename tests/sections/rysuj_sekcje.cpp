// Paints the test page of the shared sections, with sample values in their fields, into a PNG for
// a reviewer to look at (docs/sekcje-a.png comes from it).
//
//   rysuj_sekcje [sekcje.png]

#include "platform/gui/Aplikacja.h"
#include "tests/sections/StronaSekcji.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void Wpisz(Formularz& f, int n, const std::string& tresc) {
    if (CPole* p = f.PoleNr(n)) p->tresc = tresc;
}
} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string png = argc > 1 ? argv[1] : "sekcje.png";
    UtworzAplikacje(argc, argv);

    // On screen at the zoom 1.5: the back buffer is 1200 by 1684.5 pixels.
    Formularz f(2100, 2950, 800 * 1.5, 1123 * 1.5);
    f.ilPole = strona_sekcji::kPola;
    f.Pole.resize(strona_sekcji::kPola);
    strona_sekcji::Zbuduj(f);

    // The taxpayer gives a PESEL; the spouse's box (not editable) shows both options.
    Wpisz(f, 1, "1");
    Wpisz(f, 3, "85031512345");
    Wpisz(f, 7, "Pierwszy Urząd Skarbowy Warszawa-Śródmieście");
    const char* dane[] = {"GRZEGÓŁKA-ŹDŹBŁOWSKA", "JADWIGA", "15031985", "POLSKA", "MAZOWIECKIE", "warszawski",
                          "Warszawa", "Świętokrzyska", "12", "34", "Warszawa", "00-950"};
    for (int i = 0; i < 12; ++i) Wpisz(f, 12 + i, dane[i]);
    Wpisz(f, 24, "GRZEGÓŁKA-ŹDŹBŁOWSKI");
    Wpisz(f, 25, "JAN");
    Wpisz(f, 36, "NOWAK");
    Wpisz(f, 42, "0");
    Wpisz(f, 43, "1234563218");
    Wpisz(f, 45, "1");
    Wpisz(f, 47, "44051401359");
    Wpisz(f, 49, "2");
    Wpisz(f, 50, "1");
    UZUPELNIJFORMULARZNIPPESEL_2(f);
    UZUPELNIJFORMULARZNIPPESEL(f, 42);
    UZUPELNIJFORMULARZNIPPESEL(f, 45);

    PowierzchniaObrazu bufor(static_cast<int>(f.wX), static_cast<int>(f.wY));
    bufor.Wyczysc(Kolor(KolorBialy));
    f.oPSForm = &bufor;
    strona_sekcji::Rysuj(f);
    for (int k = 1; k <= strona_sekcji::kPola; ++k) f.RysujPoleEx(k, false, false);
    if (!bufor.ZapiszPng(png)) {
        std::fprintf(stderr, "Nie można zapisać pliku %s\n", png.c_str());
        return 1;
    }
    std::printf("%s\n", png.c_str());
    ZniszczAplikacje();
    return 0;
}
