#pragma once
// A second test page: the 1.5% request in both wordings, the frame with twelve months, the table of
// advances, income under art. 45 ust. 3c, supplementary information and the large family card, one
// painter and one builder walking the same sections. The PIT-37 request's builder goes 5 units
// further than its painter; the builder makes up for it, as the PIT-37 page code does.

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "sections/Informacje.h"
#include "sections/Konwencje.h"
#include "sections/Miesiace.h"
#include "sections/WniosekOPP.h"

#include <string>

namespace strona_sekcji_b {

inline constexpr int kPola = 4 + 4 + 12 + 52 + 1 + 1 + 2 + 1 + 1 + 2;
const std::string kPit37 = "PIT-37";

inline double Rysuj(Formularz& f) {
    double y = 2860;
    int poz = 147;
    FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, poz, " L ", kPit37, 137);
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    poz = 64;
    FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(f, y, poz, "J", std::string("PIT-38"), 33, 43);
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    poz = 51;
    FORMULARZWYSWIETLRAMKEZMIESIACAMI(f, y, poz, "Podatek");
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    poz = 300;
    NALEZNEZALICZKIRYSUJ(f, poz, y);
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(f, y, poz, " R ");
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_JEDNALINIA(f, y, poz, "O");
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, poz, "P", kPit37);
    FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(f, y, poz, "T", std::string("PIT-36"));
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLKDR(f, y, poz, "N");
    FORMULARZWYSWIETLKDRMALZENSTWO(f, y, poz, "O", kPit37);
    return y;
}

// The spouse's family-card square is not editable: a return of one person.
inline double Zbuduj(Formularz& f) {
    double y = 2860;
    int pole = 1;
    FORMULARZDODAJPOLAWNIOSKUOJEDNYMPROCENCIE(f, y, pole, kPit37);
    y += 5;
    y -= 10;
    FORMULARZDODAJPOLAWNIOSKUOJEDNYMPROCENCIE(f, y, pole, std::string("PIT-38"));
    y -= 10;
    FORMULARZDODAJPOLARAMKIZMIESIACAMI(f, y, pole);
    y -= 10;
    NALEZNEZALICZKIPOLA(f, pole, y);
    y -= 10;
    FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(f, y, pole);
    y -= 10;
    FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_JEDNALINIA(f, y, pole);
    y -= 10;
    FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, pole, kPit37);
    FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(f, y, pole, std::string("PIT-36"));
    y -= 10;
    FORMULARZDODAJPOLAKDR(f, y, pole);
    FORMULARZDODAJPOLAKDRMALZENSTWO(f, y, pole, kPit37, false);
    return y;
}

} // namespace strona_sekcji_b
