// Paints the two test pages of the shared sections, with sample values in their fields, into PNGs
// for a reviewer to look at (docs/sekcje-a.png and docs/sekcje-b.png come from it).
//
//   rysuj_sekcje [sekcje-a.png] [sekcje-b.png]

#include "platform/gui/Aplikacja.h"
#include "tests/sections/StronaSekcji.h"
#include "tests/sections/StronaSekcjiB.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {
void Wpisz(Formularz& f, int n, const std::string& tresc) {
    if (CPole* p = f.PoleNr(n)) p->tresc = tresc;
}

// On screen at the zoom 1.5: the back buffer is 1200 by 1684.5 pixels.
bool Zapisz(Formularz& f, int nPol, const std::function<double(Formularz&)>& rysuj, const std::string& png) {
    PowierzchniaObrazu bufor(static_cast<int>(f.wX), static_cast<int>(f.wY));
    bufor.Wyczysc(Kolor(KolorBialy));
    f.oPSForm = &bufor;
    rysuj(f);
    for (int k = 1; k <= nPol; ++k) f.RysujPoleEx(k, false, false);
    if (!bufor.ZapiszPng(png)) {
        std::fprintf(stderr, "Nie można zapisać pliku %s\n", png.c_str());
        return false;
    }
    std::printf("%s\n", png.c_str());
    return true;
}
} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string png = argc > 1 ? argv[1] : "sekcje-a.png";
    const std::string pngB = argc > 2 ? argv[2] : "sekcje-b.png";
    UtworzAplikacje(argc, argv);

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

    if (!Zapisz(f, strona_sekcji::kPola, strona_sekcji::Rysuj, png)) return 1;

    // The PIT-37 request filled by the wizard, months and advances, contact data, the family card
    // of a return of one person (the spouse's square cannot be ticked).
    Formularz b(2100, 2950, 800 * 1.5, 1123 * 1.5);
    b.ilPole = strona_sekcji_b::kPola;
    b.Pole.resize(strona_sekcji_b::kPola);
    strona_sekcji_b::Zbuduj(b);
    Wpisz(b, 1, "0000270809");
    Wpisz(b, 2, "123.40");
    Wpisz(b, 3, "Na leczenie Zosi");
    Wpisz(b, 4, "1");
    for (int m = 0; m < 12; ++m) Wpisz(b, 9 + m, std::to_string(100 * (m + 1)) + ".50");
    for (int k = 0; k < 6; ++k) Wpisz(b, 21 + k, std::to_string(400 + 10 * k));
    Wpisz(b, 73, "5000.00");
    Wpisz(b, 75, "600 100 200");
    Wpisz(b, 76, "jadwiga@example.pl");
    Wpisz(b, 78, "1");
    Wpisz(b, 79, "1");
    if (!Zapisz(b, strona_sekcji_b::kPola, strona_sekcji_b::Rysuj, pngB)) return 1;
    ZniszczAplikacje();
    return 0;
}
