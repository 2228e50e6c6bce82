#pragma once
// A test page made of the shared sections, as a form's page code would make it: one painter and
// one builder walking the same sections in the same order from the same vertical position.

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "sections/DaneIdentyfikacyjne.h"
#include "sections/Konwencje.h"
#include "sections/MiejsceICel.h"
#include "sections/NipPesel.h"

#include <string>

namespace strona_sekcji {

inline constexpr int kPola = 59;

// The painter; gives the vertical position it ends at.
inline double Rysuj(Formularz& f) {
    double y = 2735;
    int poz = 1;
    FORMULARZWYSWIETLNIPPESEL_2(f, y, poz);
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, poz, " A ", std::string("PIT-37"));
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    f.Tekst({175, y - 55}, 1745, 56, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA");
    y -= 70;
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, y, poz, std::string("PIT-37"));
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(f, y, poz);
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, poz, std::string("PIT/O"));
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNEKROTKO(f, y, poz);
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLNIPPESEL_2_ZAL(f, y, poz);
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, poz, "C");
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, poz, "D", std::string("DSF-1"));
    FORMULARZWYSWIETLSEPARATORSEKCJI(f, y);
    FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(f, y, poz, "E", std::string("PIT-28"));
    return y;
}

// The builder, into a page of kPola slots; the spouse's fields are not editable (a return of one
// person). Gives the vertical position it ends at.
inline double Zbuduj(Formularz& f) {
    double y = 2735;
    int pole = 1;
    FORMULARZDODAJPOLADANYCHNIPPESEL_2(f, y, pole, false);
    y -= 10;
    // The place and purpose builder starts below the painter's heading and ends 55 lower than the
    // painter.
    y -= 80;
    FORMULARZDODAJPOLADANYCHMIEJSCEICELSKLADANIA(f, y, pole, std::string("PIT-37"));
    y += 55;
    y -= 10;
    y -= 70;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, y, pole, std::string("PIT-37"));
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, y, pole, {}, false);
    y -= 10;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, pole, std::string("PIT/O"));
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCHKROTKO(f, y, pole);
    y -= 10;
    FORMULARZDODAJPOLADANYCHNIPPESEL_2_ZAL(f, y, pole);
    for (const char* cNazwa : {"", "DSF-1", "PIT-28"}) {
        y -= 10;
        y -= 60;
        FORMULARZDODAJPOLADANYCHMIEJSCEICELSKLADANIA(f, y, pole, std::string(cNazwa));
        y += 55;
    }
    return y;
}

} // namespace strona_sekcji
