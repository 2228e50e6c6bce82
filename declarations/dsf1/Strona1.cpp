// Page 1 of DSF-1 (variant 2): every position. Its builder, its painting and its change handler.

#include "declarations/dsf1/Dsf1.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "sections/DaneIdentyfikacyjne.h"
#include "sections/Konwencje.h"
#include "sections/MiejsceICel.h"
#include "sections/NipPesel.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Part C: the position, whether the user types it, and its description lines.
struct WierszDaniny {
    // The number printed on the form, from 20 to 27.
    int nPoz;
    // This is passed as the field's edit flag. Rows marked false are filled by the computation.
    bool lWpisywany;
    std::vector<const char*> aLinie;
};

// The order matters. The builder adds one field per row and the painter numbers one box per row,
// both in this order. The text is printing only; the amounts are computed from the Dsf1 constants.
const WierszDaniny WierszeDaniny[] = {
    {20, true,
     {"Łączne dochody",
      "Należy wpisać sumę dochodów podlegających opodatkowaniu na zasadach określonych w art. 27 ust. 1, 9",
      "i 9a, art. 30b art. 30c i art. 30f ustawy 5)."}},
    {21, true,
     {"Składki na ubezpieczenie społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy, oraz składki",
      "na ubezpieczenie zdrowotne, o których mowa w art. 30c ust. 2 pkt 2 ustawy",
      "Należy wykazać kwotę składek podlegających odliczeniu od dochodów, o których mowa w poz. 20."}},
    {22, true, {"Kwoty, o których mowa w art. 30f ust. 5 ustawy"}},
    {23, false, {"Dochody po pomniejszeniach", "Od kwoty z poz. 20 należy odjąć sumę kwot z poz. 21 i 22."}},
    {24, false,
     {"Podstawa obliczenia daniny solidarnościowej (po zaokrągleniu do pełnych złotych)",
      "Od kwoty z poz. 23 należy odjąć 1 000 000 zł"}},
    {25, false, {"Danina solidarnościowa", "4% kwoty z poz. 24."}},
    {26, true, {"Podatek zapłacony za granicą (przeliczony na złote)"}},
    {27, false,
     {"Należna danina solidarnościowa - DO ZAPŁATY (po zaokrągleniu do pełnych złotych)",
      "Od kwoty z poz. 25 należy odjąć kwotę z poz. 26. Jeżeli różnica jest liczbą ujemną, należy wpisać 0."}},
};

struct NaglowekDsf1 {
    const char* cPodpis; // the caption on the left; nullptr for a continued line
    const char* cTekst;
};

// The rows are drawn top-down, 30 units apart. A null caption continues the text of the row before
// it.
const NaglowekDsf1 NaglowkiDsf1[] = {
    {"Podstawa prawna:",
     "Art. 30h ust. 4 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2021 r. "
     "poz 1128, z późn. zm.),"},
    {nullptr, "zwanej dalej \"ustawą\"."},
    {"Składający:", "Osoba fizyczna, o której mowa w art. 30h ust. 1 ustawy."},
    {"Termin składania:", "Do 30 kwietnia roku kalendarzowego wskazanego w poz. 4."},
    {"Miejsce składania:", "Urząd skarbowy, o którym mowa w art. 45 ust. 1b albo 1c ustawy."},
};

// All page 1 fields start with empty text, and the last constructor argument is always 0.
std::unique_ptr<CPole> Dsf1Pole(Punkt pos, Rozmiar size, Punkt apos, Rozmiar asize, int nTyp, double nDl, bool lPola,
                                bool lEdyt) {
    return std::make_unique<CPole>(pos, size, apos, asize, "", nTyp, nDl, lPola, lEdyt, 0);
}

} // namespace

std::unique_ptr<Formularz> ZrobDsf1(FKGrupaZakladek* oGrupa, KanwaStrony* oZakladka, bool) {
    // Fields take their numbers n in the order they are inserted. That order must follow the
    // position table of Pozycje.cpp: identifier, the two office boxes, year, place and purpose,
    // identification, 20 to 27, then 29. Otherwise a field would bind to another position's value.
    auto s = std::make_unique<Formularz>(Dsf1::PolaStrony1, 2100, 2950, 800, 1123, oGrupa, oZakladka, "rys");
    Formularz& f = *s;
    f.Tlo = RysujDsf1;

    double y = 2735;
    int n = 1;
    FORMULARZDODAJPOLADANYCHNIPPESEL(f, y, n, true, 1, "składającego 1)", {}, "");

    // The office's own boxes: the reference number and status of a sent declaration, never reached.
    y = 2735;
    // Both office boxes are display-only and not editable. They are shaded only when FormCiemny is
    // set.
    for (const auto& [x, szer] : {std::pair{1275.0, 415.0}, std::pair{1710.0, 200.0}}) {
        auto p = Dsf1Pole({x, y - 75}, {szer, 50}, {}, {}, PoleWyswietlane, 100, false, false);
        if (FormCiemny) p->kolorTla = *FormCiemny;
        sekcje::WstawPole(f, n, std::move(p));
    }
    // The year is a 4-digit integer that is not editable. The computation fills it with the year
    // after the set's tax year.
    sekcje::WstawPole(f, n, Dsf1Pole({1070, 2395}, {260, 50}, {960, 2395}, {380, 50}, PoleCalkowita, 4, true, false));

    // The cursor steps mirror the painter's layout, so each field lands inside its drawn box.
    y = 2380;
    y -= 260;
    FORMULARZDODAJPOLADANYCHMIEJSCEICELSKLADANIA(f, y, n, std::string(Dsf1::Nazwa));
    y -= 15;
    FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(f, y, n, std::string(Dsf1::Nazwa));

    y -= 10;
    y -= 60;
    // Each levy row is 80 high, as in the painter, and is editable only when the user types it.
    for (const WierszDaniny& w : WierszeDaniny) {
        sekcje::WstawPole(f, n, Dsf1Pole({1450, y - 75}, {460, 50}, {1440, y - 75}, {480, 50}, PoleKwota, -1, false,
                                         w.lWpisywany));
        y -= 80;
    }
    y -= 10;
    y -= 60;
    // This is the last field, position 29, taking up to 400 characters. The signature, 28, has no
    // field.
    sekcje::WstawPole(f, n, Dsf1Pole({1060, y - 75}, {850, 50}, {1050, y - 145}, {870, 120}, PoleTekst, 400, false, true));

    // Page 1 changes are passed on without forcing a redraw.
    f.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaDsf1(nStrona, nPole, Z); };
    return s;
}

void RysujDsf1(Formularz& oF) {
    REZERE(oF);
    double y = 2735;
    int nPoz = 1;
    // The position counter advances through the sections in the same order the builder adds
    // fields, so the printed numbers match the stored positions.
    FORMULARZWYSWIETLNIPPESEL_1(oF, y, nPoz);

    y = 2735;
    // These are the shaded office boxes, numbered with the current counter and the next one, which
    // is why the counter then advances by 2.
    oF.ProstR({1265, 2655}, {1930, 2735}, FormCiemny);
    oF.Tekst({1275, 2705}, 0, 36, sekcje::Numer(nPoz) + " Nr dokumentu");
    oF.Linia({1701, 2655}, {1701, 2735});
    oF.Tekst({1711, 2705}, 0, 36, sekcje::Numer(nPoz + 1) + " Status");
    nPoz += 2;

    oF.Tekst({175, 2590}, 0, 70, Dsf1::Nazwa);
    oF.Tekst({1050, 2520}, 0, 50, "DEKLARACJA O WYSOKOŚCI DANINY SOLIDARNOŚCIOWEJ", false, true);
    oF.Tekst({0, 2430}, 940, 50, "do zapłaty w roku kalendarzowym", true);
    oF.FPole({950, 2390}, {400, 80}, sekcje::Numer(nPoz) + " Rok 2)");
    ++nPoz;

    // A grey background runs from the signature part at 540 up to 30 units below the year box.
    y = 2380 - 30;
    oF.ProstR({165, 540}, {1930, y}, FormSzary);
    oF.Linia({165, y}, {1930, y});
    y = 2310;
    for (const NaglowekDsf1& w : NaglowkiDsf1) {
        if (w.cPodpis) oF.Tekst({175, y}, 225, 36, w.cPodpis);
        oF.Tekst({400, y}, 1530, 36, w.cTekst);
        y -= 30;
    }
    // This undoes the last 30-unit step, so the separator sits right under the last header row.
    y += 30;

    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(oF, y, nPoz, "A", std::string(Dsf1::Nazwa));

    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    oF.Tekst({175, 1800}, 1745, 56, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA SKŁADAJĄCEGO");
    y = 1800;
    FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(oF, y, nPoz);

    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    oF.Tekst({175, 1410}, 1745, 56, "C. OBLICZENIE WYSOKOŚCI DANINY SOLIDARNOŚCIOWEJ");
    y = 1410;
    for (const WierszDaniny& w : WierszeDaniny) {
        oF.Prost({235, y - 80}, {1430, y});
        const size_t nLinii = w.aLinie.size();
        for (size_t i = 0; i < nLinii; ++i) {
            // First line at the top, the last at the foot, a middle one between.
            const double yl = i == 0 ? y - 30 : (i + 1 == nLinii ? y - 80 : y - 55);
            oF.Tekst({245, yl}, 1175, 36, w.aLinie[i]);
        }
        // The 500-wide number box frames the amount field that the builder places at 1450.
        oF.FPole({1430, y - 80}, {500, 80}, sekcje::Numer(nPoz));
        y -= 80;
        ++nPoz;
    }

    FORMULARZWYSWIETLSEPARATORSEKCJI(oF, y);
    oF.Tekst({175, 705}, 1745, 56, "D. PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO");
    // Position 28 is drawn with no field, so the counter still advances before 29.
    oF.FPole({235, 540}, {800, 160}, sekcje::Numer(nPoz) + " Podpis składającego");
    ++nPoz;
    oF.FPole({1035, 540}, {895, 160}, sekcje::Numer(nPoz) + " Imię i nazwisko oraz podpis osoby reprezentującej składającego");

    NUMERSTRONY(oF, Dsf1::Nazwa, Dsf1::Wariant, 1, Dsf1::LiczbaStron);
}

// The NIP/PESEL part reacts to every call, even when the field number is 0 or below. The page is
// redrawn only when the data reports a change, and lWymus forces both the change and the redraw.
void ZmianaDsf1(int nr, int nPole, FKGrupaZakladek*, bool lWymus) {
    if (!F.Zawiera(1) || !F[1]) return;
    ZMIANAFORMULARZNIPPESEL_1(*F[1], nPole);
    if (nPole <= 0) return;
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nr, nPole, lWymus)) return;
    F[1]->PrzerysujPola(lWymus, nPole);
}
