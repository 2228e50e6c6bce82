// Paints a small sample page with every drawing operation of a form page into a PNG (and the
// same page into a PDF), for a reviewer to look at.
//
//   rysuj_strone_testowa [strona.png] [strona.pdf]

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "forms/page/GlowaStrony.h"
#include "platform/gui/Aplikacja.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The grey fills the section backgrounds; the darker grey backs the amount fields.
const Kolor FormSzary = Kolor::RGB(217, 217, 217);
const Kolor FormCiemny = Kolor::RGB(191, 191, 191);

// A field drawn as the page's field painter will draw it: by its kind.
void RysujPole(Formularz& f, const CPole& p) {
    const std::string t = p.trescwidoczna();
    switch (p.typ) {
    case PoleWybor: f.Wybor(p.pos, p.size, t, p.dl); break;
    case PoleTakNie: f.WyborO(p.pos, p.size, t); break;
    case PoleSkreslenie: f.WyborNP(p.pos, p.size.szer, p.size.wys, t, p.aNiepotrzebneSkreslic, p.editable); break;
    case PoleWyborStrony: f.WyborS(p.pos, p.size.szer, p.size.wys, t, p.dl); break;
    case PoleData: f.TekstData(p.pos, p.size.szer, p.size.wys, t, 0); break;
    case PoleMiesiac: f.TekstDataM(p.pos, p.size.szer, p.size.wys, t, 0); break;
    default:
        if (p.pola) f.TekstPola(p.pos, p.size.szer, p.size.wys, t, p.dl, 0);
        else f.Tekst(p.pos, p.size.szer, p.size.wys, p.Pisz(0), p.typ > 0);
    }
}

// The frame is 5 units wider than the active area on each side. For example, pos {420, 2300} with
// size {1450, 50} gives a frame at {415, 2295} of size {1460, 60}.
CPole Pole(Punkt pos, Rozmiar size, std::string tresc, int typ, std::optional<double> dl, bool pola = false) {
    return CPole(pos, size, {pos.x - 5, pos.y - 5}, {size.szer + 10, size.wys + 10}, std::move(tresc), typ, dl, pola,
                 true, 0);
}

void RysujStrone(Formularz& f) {
    REZERE(f);
    f.Tekst({165, 2600}, 1765, 70, "PIT-37", false, true);
    f.Tekst({165, 2530}, 1765, 40, "ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU (PONIESIONEJ STRATY)", false, true);

    f.ProstR({165, 2200}, {1930, 2480}, FormSzary);
    f.Tekst({180, 2430}, 0, 36, "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA");
    f.ProstR({400, 2230}, {1900, 2410}, Kolor(0));
    f.Tekst({410, 2370}, 0, 30, "6. Urząd skarbowy, do którego adresowane jest zeznanie");
    CPole urzad = Pole({420, 2300}, {1450, 50}, "Pierwszy Urząd Skarbowy Warszawa-Śródmieście w Warszawie", 21, 0);
    RysujPole(f, urzad);
    f.Tekst({410, 2260}, 0, 30, "7. Cel złożenia formularza:");
    CPole cel = Pole({1000, 2255}, {300, 36}, "1", 20, 2);
    RysujPole(f, cel);
    f.Tekst({1040, 2255}, 0, 30, "1. złożenie zeznania");
    f.Tekst({1340, 2255}, 0, 30, "2. korekta zeznania");

    f.ProstR({165, 1800}, {1930, 2180}, FormSzary);
    f.Tekst({180, 2130}, 0, 36, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA");
    f.ProstR({190, 1990}, {1900, 2110}, Kolor(0));
    CPole wybor = Pole({200, 2060}, {900, 36}, "1", PoleSkreslenie, 1);
    wybor.aNiepotrzebneSkreslic = std::vector<std::string>{"1. Identyfikator podatkowy ", "NIP", " / ", "numer PESEL",
                                                           " (niepotrzebne skreślić)"};
    RysujPole(f, wybor);
    // pola is set, so the 11 digits go through TekstPola.
    CPole pesel = Pole({220, 2000}, {660, 50}, "85031512345", PolePesel, 11, true);
    RysujPole(f, pesel);
    f.Tekst({1150, 2070}, 0, 30, "3. Data urodzenia (dzień - miesiąc - rok)");
    CPole data = Pole({1150, 2000}, {540, 50}, "15031985", PoleData, 8);
    RysujPole(f, data);
    f.ProstR({190, 1820}, {1900, 1970}, Kolor(0));
    f.Tekst({200, 1930}, 0, 30, "4. Nazwisko");
    f.Tekst({220, 1840}, 700, 50, "GRZEGÓŁKA-ŹDŹBŁOWSKA");
    f.Tekst({1000, 1930}, 0, 30, "5. Okres, za który składa się zeznanie (miesiąc - rok)");
    CPole okres = Pole({1000, 1840}, {390, 50}, "122024", PoleMiesiac, 6);
    RysujPole(f, okres);

    f.ProstR({165, 1200}, {1930, 1780}, FormSzary);
    f.Tekst({180, 1730}, 0, 36, "C. DOCHODY PODLEGAJĄCE OPODATKOWANIU");
    const char* zrodla[] = {"Wynagrodzenia i inne przychody", "Działalność wykonywana osobiście",
                            "Prawa autorskie i inne prawa", "Inne źródła"};
    // The amounts have two, one and no decimals, plus a small negative value, so the amount
    // field's formatting is shown on each.
    const char* kwoty[] = {"84213.57", "1234.5", "0", "-0.001"};
    double y = 1640;
    // Rows step 110 units lower: y is 1640, 1530, 1420 and 1310. Each row box spans y - 30 to y +
    // 60, so 90 units high, and neighbouring boxes do not overlap.
    for (int i = 0; i < 4; ++i, y -= 110) {
        f.ProstR({190, y - 30}, {1900, y + 60}, Kolor(0));
        f.Tekst({200, y}, 700, 36, zrodla[i]);
        f.Linia({920, y - 30}, {920, y + 60});
        CPole kwota = Pole({1300, y}, {580, 40}, kwoty[i], PoleKwota, -1);
        // The backing is drawn before the field so that the field's text lands on top of it.
        f.ProstW({1300, y - 5}, {1880, y + 45}, FormCiemny);
        RysujPole(f, kwota);
    }
    f.Tekst({200, 1230}, 1700, 36,
            "Przychody wykazane w tej części są sumą przychodów ze wszystkich informacji otrzymanych od płatników, "
            "z wyjątkiem przychodów zwolnionych od podatku dochodowego.");

    f.ProstR({165, 500}, {1930, 1180}, FormSzary);
    f.Tekst({180, 1130}, 0, 36, "D. INFORMACJE UZUPEŁNIAJĄCE");
    f.ProstR({190, 560}, {1900, 1110}, Kolor(0));
    // The text holds a carriage return, so the field gets a second paragraph.
    CPole informacje = Pole({200, 580}, {1680, 500},
                            "Zażółć gęślą jaźń. Uzasadnienie korekty: w zeznaniu pierwotnym błędnie wykazano "
                            "przychód z tytułu umowy o dzieło zawartej z płatnikiem, który w informacji PIT-11 "
                            "wykazał tę kwotę jako przychód z praw autorskich.\rDrugi akapit po znaku końca wiersza.",
                            PoleTekst, 0);
    RysujPole(f, informacje);
    f.Tekst({200, 520}, 0, 30, "Wniosek o przekazanie 1,5% podatku:");
    CPole tak = Pole({900, 520}, {40, 36}, "1", PoleTakNie, 1);
    RysujPole(f, tak);
    CPole nie = Pole({1000, 520}, {40, 36}, "0", PoleTakNie, 1);
    RysujPole(f, nie);
    f.ProstG({1500, 510}, {1900, 550});

    NUMERSTRONY(f, "PIT-37", 30, 1, 4);
}

} // namespace

int main(int argc, char** argv) {
    // Uses Qt's offscreen platform unless the variable is already set, so the program runs without
    // a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string png = argc > 1 ? argv[1] : "strona_testowa.png";
    const std::string pdf = argc > 2 ? argv[2] : "strona_testowa.pdf";
    // The application must exist before any surface or form is made.
    UtworzAplikacje(argc, argv);

    // On screen at the zoom 1.5: the back buffer is 1200 by 1684.5 pixels.
    Formularz ekran(2100, 2950, 800 * 1.5, 1123 * 1.5);
    // The buffer is 1200 by 1684 pixels, since the int cast drops the half pixel. The 2100 by 2950
    // form units map onto it at about 0.571 pixels per unit.
    PowierzchniaObrazu bufor(static_cast<int>(ekran.wX), static_cast<int>(ekran.wY));
    // All drawing goes through oPSForm, so it must point at the buffer before RysujStrone.
    ekran.oPSForm = &bufor;
    RysujStrone(ekran);
    // A failed PNG ends the run before any PDF is made.
    if (!bufor.ZapiszPng(png)) {
        std::fprintf(stderr, "Nie można zapisać pliku %s\n", png.c_str());
        return 1;
    }

    // On A4 paper, one form unit a tenth of a millimetre.
    auto druk = PowierzchniaDruku::Pdf(pdf, "Strona testowa");
    // The form's units equal the page's units, so the page is drawn at 1:1.
    Formularz papier(2100, 2950, 2100, 2950);
    papier.oPSForm = druk.get();
    // A page must be begun before anything is drawn on it; failing that, the run ends with 1.
    if (!druk->NowaStrona(2100, 2970)) {
        std::fprintf(stderr, "Nie można utworzyć pliku %s\n", pdf.c_str());
        return 1;
    }
    RysujStrone(papier);
    if (!druk->Zakoncz()) return 1;
    // Both output paths are printed only after both files are finished.
    std::printf("%s\n%s\n", png.c_str(), pdf.c_str());
    ZniszczAplikacje();
    return 0;
}
