// Page 2 of DSF-1: the explanations that the marks of page 1 point to, and the instructions. It
// holds no field.

#include "declarations/dsf1/Dsf1.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"

#include <memory>
#include <vector>

namespace {

struct ObjasnienieDsf1 {
    const char* cZnak;
    std::vector<const char*> aLinie;
};

const ObjasnienieDsf1 ObjasnieniaDsf1[] = {
    {"1)", {"Niepotrzebne skreślić."}},
    {"2)",
     {"Należy wpisać rok, w którym z 30 kwietnia upływa termin zapłaty daniny solidarnościowej od dochodów podlegających "
      "wykazaniu",
      "w zeznaniach PIT-36, PIT-36L, PIT-37, PIT-38, PIT-CFC oraz w rocznym obliczeniu podatku PIT-40A, dla których "
      "termin złożenia upływa",
      "w okresie od 1 maja roku poprzedniego do 30 kwietnia roku, w którym upływa termin zapłaty daniny."}},
    {"3)",
     {"Ilekroć jest mowa o Ordynacji podatkowej, oznacza to ustawę z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa "
      "(Dz. U. z 2023 r. poz. 2383, z późn. zm.)."}},
    {"4)", {"W przypadku zaznaczenia w poz. 7 kwadratu nr 2 korektę składa się wraz z uzasadnieniem przyczyn korekty."}},
    {"5)",
     {"W sumie dochodów uwzględnia się dochody podlegające wykazaniu w zeznaniach PIT-36, PIT-36L, PIT-37, PIT-38, "
      "PIT-CFC",
      "oraz w rocznym obliczeniu podatku PIT-40A, dla których termin złożenia upływa w okresie od 1 maja roku "
      "poprzedzającego rok",
      "wskazany w poz. 4 do 30 kwietnia roku wskazanego w poz. 4. Dochody wykazane w rocznym obliczeniu podatku PIT-40A "
      "uwzględnia się,",
      "jeżeli podatek wynikający z tego obliczenia stanowi podatek należny, o którym mowa w art. 34 ust. 9 ustawy."}},
};

const char* const PouczeniaDsf1[] = {
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 27 \"Należna danina solidarnościowa - DO ZAPŁATY\" "
    "lub wpłacenia jej",
    "w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z "
    "przepisami ustawy",
    "z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2023 r. poz. 2505, z późn. zm.).",
    "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi odpowiedzialność "
    "przewidziana",
    "w Kodeksie karnym skarbowym.",
};

} // namespace

std::unique_ptr<Formularz> ZrobDsf1_2(FKGrupaZakladek* oGrupa, KanwaStrony* oZakladka, bool) {
    // Page 2 is created with 0 fields and is text only.
    auto s = std::make_unique<Formularz>(0, 2100, 2950, 800, 1123, oGrupa, oZakladka, "rys");
    s->Tlo = RysujDsf1_2;
    // Page 2 changes are passed on without forcing a redraw, as on page 1.
    s->Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaDsf1_2(nStrona, nPole, Z); };
    return s;
}

void RysujDsf1_2(Formularz& oF) {
    REZERE(oF);
    // The cursor marks the top of the next line, and the text is drawn 30 units below it.
    double y = 2735;
    y -= 10;
    oF.Tekst({165, y - 30}, 1765, 36, "Objaśnienia", false, true);
    // After the heading the cursor moves 55 units down before the first note.
    y -= 25 + 30;
    for (const ObjasnienieDsf1& o : ObjasnieniaDsf1) {
        // The mark is drawn once at the left, level with the note's first line. Each line of the
        // note is indented to 200 and moves the cursor down 30.
        oF.Tekst({165, y - 30}, 0, 36, o.cZnak);
        for (const char* cLinia : o.aLinie) {
            oF.Tekst({200, y - 30}, 1720, 36, cLinia);
            y -= 30;
        }
    }
    // The last note's last line did not move the cursor on.
    y += 30;
    // A 45-unit gap separates the notes from the "Pouczenia" heading.
    y -= 35 + 10;
    oF.Tekst({165, y - 30}, 1765, 36, "Pouczenia", false, true);
    y -= 25 + 30;
    // The instruction lines run at full width from the left margin, with no marks.
    for (const char* cLinia : PouczeniaDsf1) {
        oF.Tekst({165, y - 30}, 1765, 36, cLinia);
        y -= 30;
    }
    // This prints the page number as page 2 of LiczbaStron.
    NUMERSTRONY(oF, Dsf1::Nazwa, Dsf1::Wariant, 2, Dsf1::LiczbaStron);
}

void ZmianaDsf1_2(int nr, int nPole, FKGrupaZakladek*, bool lWymus) {
    // With no fields, page 2 only forwards positive field numbers to the data. It redraws only
    // when the data reports a change.
    if (nPole <= 0) return;
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nr, nPole, lWymus)) return;
    if (F.Zawiera(2) && F[2]) F[2]->PrzerysujPola(lWymus, nPole);
}
