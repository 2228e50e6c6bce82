// The income table of one person (E.1 on page 2, E.2 on page 3): six rows by six columns, the
// spouse's positions those of the taxpayer + 35 in the same cells.

#include "returns/pit37/Pit37.h"

#include "forms/page/CPole.h"
#include "sections/Konwencje.h"

#include <memory>
#include <string>

namespace {

// Left edges of the columns a to f and the right edge of the table.
constexpr double SekcjaEKolumny[7] = {165, 680, 930, 1180, 1430, 1680, 1930};

// One cell of the table: its column (1 b ... 5 f), value box and cell from the table's top, kind,
// and whether the user types it.
struct SekcjaEKomorka {
    // Index into SekcjaEKolumny, from 1 (column b) to 5 (column f). Column a holds only the row
    // labels and gets no field, so 0 never occurs in the table.
    int kolumna;
    // yWartosci and yKomorki are distances below the table top T that ZROBPIT37_SEKCJAD is given.
    // The first places the 50-high value box, the second the clickable cell of height wysKomorki.
    // A cell that spans a row and its sub-row, such as row 1's columns d to f at 180, is taller
    // than a single band.
    double yWartosci; // below T
    double yKomorki;  // below T
    double wysKomorki;
    int typ;
    // False for columns d and e and for all of row 6. When false the field is never editable,
    // whatever lEdytowalne says.
    bool lWpisywana;
};

// Short aliases so the table fits: amounts are in zł and gr, while column f holds whole złoty,
// which is why its header reads only zł.
constexpr int K = PoleKwota, C = PoleCalkowita;
// In position order (offset 0 to 34).
constexpr SekcjaEKomorka SekcjaEKomorki[35] = {
    {1, 240, 280, 90, K, true},    {2, 240, 280, 90, K, true},    {3, 240, 370, 180, K, false},
    {4, 240, 370, 180, K, false},  {5, 240, 370, 180, C, true},   {1, 360, 374, 64, K, true},
    {2, 360, 374, 64, K, true},    {1, 455, 455, 50, K, true},    {3, 455, 455, 50, K, false},
    {5, 455, 455, 50, C, true},    {1, 535, 535, 50, K, true},    {2, 535, 535, 50, K, true},
    {3, 535, 630, 145, K, false},  {4, 535, 630, 145, K, false},  {5, 535, 630, 145, C, true},
    {1, 615, 629, 64, K, true},    {2, 615, 629, 64, K, true},    {1, 720, 720, 50, K, true},
    {2, 720, 720, 50, K, true},    {3, 720, 815, 145, K, false},  {4, 720, 815, 145, K, false},
    {5, 720, 815, 145, C, true},   {1, 800, 814, 64, K, true},    {2, 800, 814, 64, K, true},
    {1, 905, 905, 50, K, true},    {2, 905, 1065, 210, K, true},  {3, 905, 1065, 210, K, false},
    {4, 905, 1065, 210, K, false}, {5, 905, 1065, 210, C, true},  {1, 985, 985, 50, K, true},
    {1, 1065, 1065, 50, K, true},  {1, 1145, 1145, 50, K, false}, {2, 1145, 1145, 50, K, false},
    {3, 1145, 1145, 50, K, false}, {5, 1145, 1145, 50, C, false},
};

// Position boxes of one row: the columns (1 b ... 5 f) with their height below the row's top.
void SekcjaERamki(Formularz& oF, double y, int& nPoz, std::initializer_list<std::pair<int, double>> ramki) {
    // Each pair draws a 250-wide numbered frame at its column's left edge, reaching wys below y.
    // The order of the pairs is the order in which positions are taken, so it must follow
    // SekcjaEKomorki, where the fields are created in the same order.
    for (const auto& [kol, wys] : ramki) sekcje::RamkaNumerowana(oF, SekcjaEKolumny[kol], y - wys, 250, wys, nPoz, ".");
}

std::string SekcjaENr(int nPoz) { return std::to_string(nPoz); }

} // namespace

// Draws one income table from nY downward: a title, a 70-high header band, a 25-high band of
// column letters, then six rows. nPoz is handed to every frame, and the instruction texts assume
// the frames take consecutive numbers from P. nY leaves 1150 lower, the same drop
// ZROBPIT37_SEKCJAD makes.
void RYSUJPIT37_SEKCJAD(Formularz& oF, int nKto, int& nPoz, double& nY) {
    // Kept because nPoz moves as frames are drawn, while the texts name sub-row positions by their
    // offset from the table's first position.
    const int P = nPoz;
    double y = nY;
    oF.Linia({165, y}, {1930, y});
    oF.Tekst({175, y - 60}, 1700, 56, nKto == 1 ? "E.1. Dochody/straty podatnika" : "E.2. Dochody/straty małżonka");

    // Header band: six boxes between consecutive column edges, each 70 high.
    y -= 70;
    for (int k = 0; k < 6; ++k) oF.Prost({SekcjaEKolumny[k], y - 70}, {SekcjaEKolumny[k + 1], y});
    oF.Tekst({165, y - 45}, 445, 36, "Źródła przychodów", false, true);
    oF.Tekst({680, y - 45}, 250, 36, "Przychód", false, true);
    const char* glowy[4][2] = {{"Koszty uzyskania", "przychodów"}, {"Dochód", "(b-c)"}, {"Strata", "(c-b)"},
                               {"Zaliczka pobrana", "przez płatnika"}};
    for (int k = 0; k < 4; ++k) {
        oF.Tekst({SekcjaEKolumny[k + 2], y - 30}, 250, 36, glowy[k][0], false, true);
        oF.Tekst({SekcjaEKolumny[k + 2], y - 52}, 250, 36, glowy[k][1], false, true);
    }
    // Unit captions under columns b to f. Column f reads only zł because its fields hold whole
    // złoty.
    for (int k = 1; k <= 5; ++k) oF.Tekst({SekcjaEKolumny[k], y - 70}, 230, 36, k == 5 ? "     zł" : "zł,  gr", true);

    y -= 70;
    for (int k = 0; k < 6; ++k) {
        oF.Prost({SekcjaEKolumny[k], y - 25}, {SekcjaEKolumny[k + 1], y});
        // Letters a to f come from 'a' + k. Column a's box is 515 wide, the others 250.
        oF.Tekst({SekcjaEKolumny[k], y - 27}, k == 0 ? 515 : 250, 36, std::string(1, static_cast<char>('a' + k)), false,
                 true);
    }

    // Rows start 165 below the table's top (70 + 70 + 25).
    y -= 25;
    // Row 1 and its sub-row.
    oF.Prost({165, y - 215}, {680, y});
    oF.Tekst({180, y - 30}, 415, 36, "1.");
    oF.Tekst({205, y - 30}, 465, 36, "Praca na etacie (art. 12 ust. 1 ustawy) 4)");
    // Columns b and c stop at the 120-high main row so the sub-row can take its own frames below.
    // Columns d, e and f run 215, through the sub-row as well.
    SekcjaERamki(oF, y, nPoz, {{1, 120}, {2, 120}, {3, 215}, {4, 215}, {5, 215}});
    y -= 120;
    // Row 1's five frames took P to P+4, so the sub-row's two frames are P+5 and P+6.
    oF.Tekst({205, y - 20}, 465, 36, "W poz." + SekcjaENr(P + 5) + " wpisz przychody, do których w");
    oF.Tekst({205, y - 45}, 465, 36, "poz." + SekcjaENr(P + 6) + " stosujesz 50% koszty uzyskania");
    oF.Tekst({205, y - 70}, 465, 36, "przychodów (art. 22 ust. 9 pkt 3 ustawy).");
    SekcjaERamki(oF, y, nPoz, {{1, 95}, {2, 95}});

    y -= 95;
    oF.Prost({165, y - 80}, {680, y});
    oF.Tekst({180, y - 30}, 415, 36, "2.");
    oF.Tekst({205, y - 30}, 465, 36, "Emerytury - renty oraz inne krajowe");
    oF.Tekst({205, y - 55}, 465, 36, "świadczenia (art. 34 ust. 7 ustawy)");
    // Row 2 has no cost or loss frame, only b, d and f, which are offsets 7 to 9.
    SekcjaERamki(oF, y, nPoz, {{1, 80}, {3, 80}, {5, 80}});

    y -= 80;
    oF.Prost({165, y - 185}, {680, y});
    oF.Tekst({180, y - 30}, 415, 36, "3.");
    oF.Tekst({205, y - 30}, 465, 36, "Działalność wykonywana osobiście,");
    oF.Tekst({205, y - 55}, 465, 36, "(art. 13 ustawy)");
    SekcjaERamki(oF, y, nPoz, {{1, 80}, {2, 80}, {3, 185}, {4, 185}, {5, 185}});
    y -= 80;
    oF.Tekst({205, y - 30}, 465, 36, "W poz." + SekcjaENr(P + 15) + " wpisz przychody, z umów");
    oF.Tekst({205, y - 55}, 465, 36, "zlecenia, o których mowa w art. 13 pkt 8");
    oF.Tekst({205, y - 80}, 465, 36, "ustawy, a w poz. " + SekcjaENr(P + 16) + " koszty uzyskania");
    oF.Tekst({205, y - 105}, 465, 36, "dotyczące tych przychodów.");
    SekcjaERamki(oF, y, nPoz, {{1, 105}, {2, 105}});

    y -= 105;
    oF.Prost({165, y - 185}, {680, y});
    oF.Tekst({180, y - 30}, 415, 36, "4.");
    oF.Tekst({205, y - 30}, 465, 36, "Prawa autorskie i inne prawa");
    oF.Tekst({205, y - 55}, 465, 36, "(art. 18 ustawy)");
    SekcjaERamki(oF, y, nPoz, {{1, 80}, {2, 80}, {3, 185}, {4, 185}, {5, 185}});
    y -= 80;
    // The official wording: "do których" once.
    oF.Tekst({205, y - 30}, 465, 36, "W poz." + SekcjaENr(P + 22) + " wpisz przychody, do których w");
    oF.Tekst({205, y - 55}, 465, 36, "poz." + SekcjaENr(P + 23) + " stosujesz 50% koszty");
    oF.Tekst({205, y - 80}, 465, 36, "uzyskania przychodów");
    oF.Tekst({205, y - 105}, 465, 36, "(art. 22 ust. 9 pkt 1-3 ustawy).");
    SekcjaERamki(oF, y, nPoz, {{1, 105}, {2, 105}});

    y -= 105;
    oF.Prost({165, y - 240}, {680, y});
    oF.Tekst({180, y - 30}, 415, 36, "5.");
    oF.Tekst({205, y - 30}, 465, 36, "Inne źródła, niewymienione");
    oF.Tekst({205, y - 55}, 465, 36, "w wierszach od 1 do 4");
    // Row 5 is 240 high. Its b frame covers only the first 80, while c to f also span the two
    // 80-high sub-rows drawn below it.
    SekcjaERamki(oF, y, nPoz, {{1, 80}, {2, 240}, {3, 240}, {4, 240}, {5, 240}});
    y -= 80;
    oF.Tekst({205, y - 30}, 465, 36, "W poz." + SekcjaENr(P + 29) + " wpisz przychody z praktyk");
    oF.Tekst({205, y - 55}, 465, 36, "absolwenckich oraz staży uczniowskich");
    SekcjaERamki(oF, y, nPoz, {{1, 80}});
    y -= 80;
    oF.Tekst({205, y - 55}, 465, 36, "W poz." + SekcjaENr(P + 30) + " wpisz przychody z zasiłku");
    oF.Tekst({205, y - 80}, 465, 36, "macierzyńskiego");
    SekcjaERamki(oF, y, nPoz, {{1, 80}});

    y -= 80;
    oF.Prost({165, y - 80}, {680, y});
    oF.Tekst({180, y - 40}, 415, 36, "6.");
    oF.Tekst({205, y - 40}, 465, 36, "RAZEM");
    oF.Tekst({205, y - 80}, 465, 36, "Wpisz sumę kwot z wierszy od 1 do 5.");
    // Row 6 has no frame in column e.
    SekcjaERamki(oF, y, nPoz, {{1, 80}, {2, 80}, {3, 80}, {5, 80}});

    y -= 80;
    // 165 + 215 + 80 + 185 + 185 + 240 + 80 = 1150 below the incoming nY.
    nY = y;
}

// Creates the 35 fields of one income table in SekcjaEKomorki order, placed against the same top T
// that RYSUJPIT37_SEKCJAD is given. Both must therefore receive an equal nY for the fields to sit
// in their frames. The person argument is unused, and lEdytowalne switches only the user-typed
// cells.
void ZROBPIT37_SEKCJAD(Formularz& oF, int, bool lEdytowalne, int& nPole, double& nY) {
    const double T = nY;
    for (const SekcjaEKomorka& k : SekcjaEKomorki) {
        // Inside a 250-wide column, the value box starts 20 in and is 210 wide, and the clickable
        // cell starts 10 in and is 230 wide.
        const double x = SekcjaEKolumny[k.kolumna];
        sekcje::WstawPole(oF, nPole,
                          std::make_unique<CPole>(Punkt{x + 20, T - k.yWartosci}, Rozmiar{210, 50},
                                                  Punkt{x + 10, T - k.yKomorki}, Rozmiar{230, k.wysKomorki}, "", k.typ,
                                                  -1.0, false, k.lWpisywana && lEdytowalne, 0));
    }
    // This is the same 1150 the drawing consumes, so both paths end at one y.
    nY = T - 1150;
}
