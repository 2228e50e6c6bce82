/*
 * Exercises the drawing surfaces through the shared PowierzchniaRysunku interface.
 * PowierzchniaObrazu paints pixels that Piksel reads back, PowierzchniaZapisu records primitives
 * and replays them with Odtworz, and PowierzchniaDruku::Pdf writes pages to a file. The tests
 * cover the palette, coordinates with the origin at the bottom and y pointing up, page-size and
 * view scaling, text painting and text measurement, replay fidelity, image copies and the PDF page
 * lifecycle. All surfaces measure text with the free function TekstSzerokosc, and one test checks
 * that each surface agrees with it exactly.
 */
#include "platform/gui/Powierzchnia.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// Colours are 0xRRGGBB values, the form in which Kolor::Rgb and Piksel report them.
constexpr uint32_t Bialy = 0xFFFFFF, Niebieski = 0x0000FF, Czerwony = 0xFF0000;

// Reads the whole file in binary mode, so the PDF bytes reach the substring checks unaltered.
std::string Zawartosc(const std::string& sciezka) {
    std::ifstream f(sciezka, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The next search starts one past the last hit, so overlapping matches count: "aa" occurs twice in
// "aaa".
size_t Wystapienia(const std::string& t, const std::string& co) {
    size_t n = 0;
    for (size_t i = t.find(co); i != std::string::npos; i = t.find(co, i + 1)) ++n;
    return n;
}
} // namespace

// Palette indices -2 and 0 both give white. A colour built from components packs them directly:
// RGB(217, 199, 182) gives 0xD9C7B6, because 217 = 0xD9, 199 = 0xC7 and 182 = 0xB6.
TEST(Powierzchnia, Paleta) {
    struct {
        Kolor k;
        uint32_t rgb;
    } przypadki[] = {{Kolor(-2), Bialy}, {Kolor(0), Bialy}, {Kolor(1), Niebieski}, {Kolor(2), Czerwony},
                     {Kolor(3), 0xFF00FF}, {Kolor(4), 0x00FF00}, {Kolor(5), 0x00FFFF}, {Kolor::RGB(217, 199, 182), 0xD9C7B6}};
    for (const auto& p : przypadki) EXPECT_EQ(p.k.Rgb(), p.rgb);
    // Equality is not decided by the resulting RGB alone: palette colour 1 and RGB(0, 0, 255) both
    // give blue, yet they compare unequal.
    EXPECT_NE(Kolor(1), Kolor::RGB(0, 0, 255));
}

// The 100x80 image has its origin at the bottom, and Piksel uses the same coordinates. A rectangle
// from 0 to 10 therefore colours (5, 5), while (5, 75), near the top, stays white.
TEST(Powierzchnia, ObrazMaPoczatekNaDoleIOsYWGore) {
    PowierzchniaObrazu o(100, 80);
    o.UstawKolory(Kolor(1), Kolor(1));
    o.Prostokat(0, 0, 10, 10, TrybProstokata::Wypelnienie);
    EXPECT_EQ(o.Piksel(5, 5), Niebieski);
    EXPECT_EQ(o.Piksel(5, 75), Bialy);
    // An outline leaves the inside as it was.
    o.UstawKolory(Kolor(2), Kolor(-2));
    o.Prostokat(40, 40, 60, 60, TrybProstokata::Obrys);
    EXPECT_EQ(o.Piksel(50, 50), Bialy);
    EXPECT_EQ(o.Piksel(40, 50), Czerwony);
    // The filled-and-outlined rectangle comes out red inside, even though the second colour is -2.
    o.Prostokat(70, 10, 90, 30, TrybProstokata::WypelnienieIObrys);
    EXPECT_EQ(o.Piksel(80, 20), Czerwony);
    o.UstawKolory(Kolor(1), Kolor(-2));
    o.Linia(0, 70, 99, 70);
    // A horizontal line at y = 70 may land on pixel row 70 or row 69 depending on rounding, so the
    // test accepts either.
    EXPECT_TRUE(o.Piksel(50, 70) == Niebieski || o.Piksel(50, 69) == Niebieski);
    o.Wyczysc();
    EXPECT_EQ(o.Piksel(5, 5), Bialy);
}

TEST(Powierzchnia, RozmiarStronyIWidokSkaluja) {
    PowierzchniaObrazu o(200, 200);
    o.UstawRozmiarStrony(100, 100);
    o.UstawWidok({0, 0, 200, 200});
    o.UstawKolory(Kolor(1), Kolor(1));
    o.Prostokat(0, 0, 50, 50, TrybProstokata::Wypelnienie);
    EXPECT_EQ(o.Piksel(90, 90), Niebieski);
    EXPECT_EQ(o.Piksel(110, 110), Bialy);
}

// The text is blue on a red field, and the second colour is -2. The loop counts the pixels of ink
// and of white, and any ink that falls outside the measured width of the text.
TEST(Powierzchnia, TekstBezTlaWKolorzePierwszym) {
    PowierzchniaObrazu o(300, 100);
    o.UstawKolory(Kolor(2), Kolor(2));
    o.Prostokat(0, 0, 300, 100, TrybProstokata::Wypelnienie);
    o.UstawKolory(Kolor(1), Kolor(-2));
    Czcionka c{"Arial", 60, 0};
    o.UstawCzcionke(c);
    o.Tekst(10, 30, "ŻÓŁW");
    const double szer = o.SzerokoscTekstu("ŻÓŁW");
    int atrament = 0, bialych = 0, pozaTekstem = 0;
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 100; ++y) {
            uint32_t p = o.Piksel(x, y);
            if (p == Bialy) ++bialych;
            // A pixel counts as ink when its blue channel is above 0xC0 and its red channel is
            // below 0x40. Blended edge pixels that are mostly blue still count.
            if ((p & 0xFF) > 0xC0 && (p >> 16) < 0x40) {
                ++atrament;
                // Ink is allowed from x = 9 up to x = 10 + width + 1, which leaves one pixel of
                // slack on either side of the text drawn at x = 10.
                if (x < 9 || x > 10 + szer + 1) ++pozaTekstem;
            }
        }
    EXPECT_GT(atrament, 300);
    EXPECT_EQ(bialych, 0); // the background of the text is not painted
    EXPECT_EQ(pozaTekstem, 0); // the ink stays within the measured width
    EXPECT_EQ(o.Piksel(20, 10), Czerwony); // below the baseline, under no letter
}

TEST(Powierzchnia, MiaryTekstuJednakoweIProporcjonalne) {
    const std::string t = "Zażółć gęślą jaźń";
    const double w10 = TekstSzerokosc({"Arial", 10, 0}, t);
    EXPECT_GT(w10, 40);
    // Width scales exactly with the size, with no rounding to pixels: size 37.3 gives 3.73 times
    // the width at size 10, to within 1e-9.
    EXPECT_NEAR(TekstSzerokosc({"Arial", 37.3, 0}, t), w10 * 3.73, 1e-9);
    // The nominal width sets the horizontal size alone.
    EXPECT_NEAR(TekstSzerokosc({"Arial", 10, 4}, t), TekstSzerokosc({"Arial", 30, 4}, t), 1e-9);
    // Doubling the nominal width from 4 to 8 doubles the measured width.
    EXPECT_NEAR(TekstSzerokosc({"Arial", 10, 8}, t), 2 * TekstSzerokosc({"Arial", 10, 4}, t), 1e-9);
    // A carriage return adds no width, and empty text measures 0.
    EXPECT_EQ(TekstSzerokosc({"Arial", 10, 0}, "ab\r"), TekstSzerokosc({"Arial", 10, 0}, "ab"));
    EXPECT_EQ(TekstSzerokosc({"Arial", 10, 0}, ""), 0);
    // Liberation Sans has Arial's advances: "a" is 1139 and "W" 1933 units of a 2048-unit em.
    EXPECT_EQ(RodzinaRzeczywista("Arial"), "Liberation Sans");
    // At size 2048 one font unit equals one measured unit, so the measured widths are the glyph
    // advances themselves.
    EXPECT_NEAR(TekstSzerokosc({"Arial", 2048, 0}, "a"), 1139, 0.01);
    EXPECT_NEAR(TekstSzerokosc({"Arial", 2048, 0}, "W"), 1933, 0.01);
    // Every surface measures by the same rule.
    PowierzchniaObrazu o(10, 10);
    PowierzchniaZapisu z;
    auto pdf = PowierzchniaDruku::Pdf(KatalogTymczasowyTestu() + "/m.pdf");
    // The image, recording and PDF surfaces must each return exactly the width that TekstSzerokosc
    // gives for the same font.
    for (PowierzchniaRysunku* p : std::initializer_list<PowierzchniaRysunku*>{&o, &z, pdf.get()}) {
        p->UstawCzcionke({"Arial", 12, 4});
        EXPECT_EQ(p->SzerokoscTekstu(t), TekstSzerokosc({"Arial", 12, 4}, t));
    }
}

// The same commands are painted directly and through a recording that is replayed onto a second
// image. Every one of the 200x100 pixels must match.
TEST(Powierzchnia, ZapisOdtworzonyDajeTenSamObraz) {
    auto maluj = [](PowierzchniaRysunku& p) {
        p.UstawKolory(Kolor::RGB(217, 217, 217), Kolor::RGB(217, 217, 217));
        p.Prostokat(10, 10, 190, 60, TrybProstokata::Wypelnienie);
        p.UstawKolory(Kolor(1), Kolor(-2));
        p.Prostokat(10, 10, 190, 60, TrybProstokata::Obrys);
        p.Linia(10, 35, 190, 35);
        p.UstawCzcionke({"Arial", 18, 6});
        p.Tekst(20, 70, "Urząd Skarbowy");
    };
    PowierzchniaObrazu wprost(200, 100), odtworzony(200, 100);
    PowierzchniaZapisu z;
    maluj(wprost);
    maluj(z);
    z.Odtworz(odtworzony);
    // Tylko filters the recorded primitives by kind. The single text primitive keeps its string
    // and the first colour that was active when it was drawn.
    ASSERT_EQ(z.Tylko(Prymityw::Rodzaj::Tekst).size(), 1u);
    EXPECT_EQ(z.Teksty()[0], "Urząd Skarbowy");
    EXPECT_EQ(z.Tylko(Prymityw::Rodzaj::Tekst)[0].pierwszy, Kolor(1));
    int rozne = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 100; ++y) rozne += wprost.Piksel(x, y) != odtworzony.Piksel(x, y);
    EXPECT_EQ(rozne, 0);
}

TEST(Powierzchnia, KopiaObrazu) {
    PowierzchniaObrazu zrodlo(50, 50), cel(100, 100);
    zrodlo.UstawKolory(Kolor(4), Kolor(4));
    zrodlo.Prostokat(0, 0, 10, 10, TrybProstokata::Wypelnienie);
    // The source rectangle 0..20 is placed at (60, 70). Its green 0..10 square therefore lands at
    // 60..70 by 70..80, so (65, 75) is green. (75, 85) comes from the white part of the source,
    // and (5, 5) lies outside the copy.
    cel.KopiujObraz(zrodlo, {0, 0, 20, 20}, 60, 70);
    EXPECT_EQ(cel.Piksel(65, 75), 0x00FF00u);
    EXPECT_EQ(cel.Piksel(75, 85), Bialy);
    EXPECT_EQ(cel.Piksel(5, 5), Bialy);
    // A recording keeps the pixels as they were when copied.
    PowierzchniaZapisu z;
    z.KopiujObraz(zrodlo, {0, 0, 20, 20}, 60, 70);
    zrodlo.Wyczysc();
    PowierzchniaObrazu odtworzony(100, 100);
    // The replay still shows green after the source was cleared at 334.
    z.Odtworz(odtworzony);
    EXPECT_EQ(odtworzony.Piksel(65, 75), 0x00FF00u);
}

TEST(Powierzchnia, PdfStronaPionowaIPozioma) {
    const std::string plik = KatalogTymczasowyTestu() + "/strony.pdf";
    auto pdf = PowierzchniaDruku::Pdf(plik, "Test");
    // A PDF surface reports itself both as a printer and as a PDF.
    ASSERT_TRUE(pdf->JestDrukarka());
    ASSERT_TRUE(pdf->JestPdf());
    // No page exists until NowaStrona is called, and each call sets the paper size for that page:
    // first portrait 2100x2970, then landscape 2970x2100.
    EXPECT_FALSE(pdf->StronaRozpoczeta());
    ASSERT_TRUE(pdf->NowaStrona(2100, 2970));
    EXPECT_NEAR(pdf->SzerokoscPapieru(), 2100, 0.5);
    EXPECT_NEAR(pdf->WysokoscPapieru(), 2970, 0.5);
    pdf->UstawKolory(Kolor(1), Kolor(-2));
    pdf->Prostokat(100, 100, 2000, 2870, TrybProstokata::Obrys);
    pdf->UstawCzcionke({"Arial", 40, 13});
    pdf->Tekst(165, 2800, "Zeznanie o wysokości osiągniętego dochodu");
    ASSERT_TRUE(pdf->NowaStrona(2970, 2100));
    EXPECT_NEAR(pdf->SzerokoscPapieru(), 2970, 0.5);
    EXPECT_NEAR(pdf->WysokoscPapieru(), 2100, 0.5);
    ProstokatUrz obszar = pdf->ObszarDrukowania();
    // The printable area reaches the full paper width.
    EXPECT_EQ(obszar.x2, pdf->SzerokoscPapieru());
    pdf->Linia(0, 0, 2970, 2100);
    ASSERT_TRUE(pdf->Zakoncz());
    const std::string t = Zawartosc(plik);
    EXPECT_EQ(t.rfind("%PDF", 0), 0u);
    // "/Type /Page" is counted only when a newline, carriage return or space follows it, so "/Type
    // /Pages" is not counted. The file must hold exactly the two pages drawn.
    EXPECT_EQ(Wystapienia(t, "/Type /Page\n") + Wystapienia(t, "/Type /Page\r") + Wystapienia(t, "/Type /Page "), 2u)
        << "stron";
    // A second Zakoncz on a finished document returns false.
    EXPECT_FALSE(pdf->Zakoncz());

    // The directory does not exist, so the first page cannot be opened and Zakoncz reports
    // failure.
    auto zly = PowierzchniaDruku::Pdf(KatalogTymczasowyTestu() + "/brak/katalogu/x.pdf");
    EXPECT_FALSE(zly->NowaStrona(2100, 2970));
    zly->Linia(0, 0, 10, 10); // no page: nothing happens
    EXPECT_FALSE(zly->Zakoncz());
}
