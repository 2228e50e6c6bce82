// Page 1: the identifiers, the office's boxes, the title and instructions, sections A to C.

#include "returns/pit37/Pit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "platform/runtime/Liczby.h"
#include "sections/DaneIdentyfikacyjne.h"
#include "sections/Konwencje.h"
#include "sections/MiejsceICel.h"
#include "sections/NipPesel.h"

#include <memory>

namespace {

// Makes a yes/no square of width szer and height 20 at (x, y), with a 50-high clickable strip of
// width szerAkt from xAkt that starts 15 lower.
std::unique_ptr<CPole> Pit37_1Kwadrat(double x, double y, double szer, double xAkt, double szerAkt, bool lEdyt) {
    return std::make_unique<CPole>(Punkt{x, y}, Rozmiar{szer, 20}, Punkt{xAkt, y - 15}, Rozmiar{szerAkt, 50}, "",
                                   PoleTakNie, 1, false, lEdyt, 0);
}

} // namespace

// Builds page 1's fields in a fixed order: the two NIP/PESEL blocks, the office's two boxes, the
// year, the place and purpose block, the six squares of section B and the two identification
// blocks. n is passed by reference to every inserter. RysujPit37 draws the frames these fields sit
// in, and lWspolnie decides whether the spouse's parts can be edited.
void ZrobPit37(Formularz& oF, bool lWspolnie) {
    oF.bitmapa = "rys";
    // Each call of Tlo draws the background through RysujPit37.
    oF.Tlo = [](Formularz& f) { RysujPit37(f); };

    double y = 2735;
    int n = 1;
    FORMULARZDODAJPOLADANYCHNIPPESEL(oF, y, n, true, 1, "podatnika (skreśl ten, którego nie wskazujesz)", {}, "");
    // The spouse's block is always called. lWspolnie is passed through to it rather than the block
    // being skipped.
    FORMULARZDODAJPOLADANYCHNIPPESEL(oF, y, n, lWspolnie, 2, "małżonka (skreśl ten, którego nie wskazujesz)", {}, "");

    // The office's own boxes: shown dark, never reached.
    y = 2735;
    // The boxes line up with the frames RysujPit37 draws at 1265 to 1701 (document number) and
    // 1701 to 1930 (status). They have no clickable area and are not editable.
    for (const auto& [x, szer] : {std::pair{1275.0, 415.0}, std::pair{1710.0, 200.0}}) {
        auto p = std::make_unique<CPole>(Punkt{x, y - 75}, Rozmiar{szer, 50}, Punkt{}, Rozmiar{}, "", PoleWyswietlane,
                                         100, false, false, 0);
        // The dark colour is applied only when FormCiemny is set.
        if (FormCiemny) p->kolorTla = *FormCiemny;
        sekcje::WstawPole(oF, n, std::move(p));
    }

    // 2500 + 10 − 90 − 40 − 40 = 2340, the y of the year frame in RysujPit37 (x 1000, 300 wide),
    // so the field at x 1020 lies 20 inside it.
    y = 2500;
    y += 10;
    y -= 90;
    y -= 40;
    y -= 40;
    // The year is a whole number and is not editable here.
    sekcje::WstawPole(oF, n, std::make_unique<CPole>(Punkt{1020, y + 5}, Rozmiar{260, 50}, Punkt{1010, y + 5},
                                                     Rozmiar{280, 50}, "", PoleCalkowita, 4, true, false, 0));

    // 2340 − 480 = 1860 is where the place and purpose block is added.
    y -= 480;
    FORMULARZDODAJPOLADANYCHMIEJSCEICELSKLADANIA(oF, y, n, "PIT-37");

    y -= 60;
    y -= 25;
    // Boxes 1 to 4 of the way of settling follow the set; 5 and 6 are the user's.
    for (int i = 0; i < 4; ++i) sekcje::WstawPole(oF, n, Pit37_1Kwadrat(230, y - 10 - 50 * i, 260, 175, 700, false));
    // Squares 5 and 6 sit at x 910, beside the labels drawn at x 950 on the same 50 spacing, and
    // they stay editable.
    for (int i = 0; i < 2; ++i) sekcje::WstawPole(oF, n, Pit37_1Kwadrat(910, y - 10 - 50 * i, 20, 890, 1030, true));

    // Each identification block starts 80 lower, the height of the C.1/C.2 title band that
    // RysujPit37 draws before it. The taxpayer's block is always editable; the spouse's only on a
    // joint return.
    y -= 315;
    for (bool lEdyt : {true, lWspolnie}) {
        y -= 80;
        FORMULARZDODAJPOLADANYCHIDENTYFIKACYJNYCH(oF, y, n, "PIT-37", lEdyt);
    }

    // The canvas argument is dropped, and ZmianaPit37 is called without lWymus.
    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPit37(nStrona, nPole, Z); };
}

// Draws page 1's background. p is the printed position number: the NIP/PESEL block continues it,
// then it is set outright to 4 for Status and 5 for the year, and section A's numbering follows
// from there.
void RysujPit37(Formularz& oF) {
    double y = 2735;
    int p = 1;
    FORMULARZWYSWIETLNIPPESEL_2(oF, y, p);

    y = 2735;
    // Dark band of the office's boxes, split at x 1701 by the line drawn below.
    oF.ProstR({1265, 2575}, {1930, 2735}, FormCiemny);
    oF.Tekst({1275, 2705}, 0, 36, sekcje::Numer(p) + " Numer dokumentu");
    p = 4;
    oF.Linia({1701, 2575}, {1701, 2735});
    oF.Tekst({1711, 2705}, 0, 36, sekcje::Numer(p) + " Status");
    p = 5;

    // Coloured band behind the title and instructions, from 1925 to 2575.
    oF.ProstR({165, 1925}, {1930, 2575}, FormKolor);

    y = 2500;
    oF.Tekst({175, y}, 0, 70, "PIT-37");
    y = 2510;
    y = 2470;
    oF.Tekst({165, y}, 1765, 50, "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty)", false, true);
    y = 2370;
    oF.Tekst({400, y}, 580, 42, "za rok podatkowy", true);
    y = 2340;
    sekcje::RamkaNumerowana(oF, 1000, y, 300, 80, p, ". Rok");

    // Read once and used in two sentences below.
    const std::string portal = Pit37::AdresPortaluPodatkowego;
    oF.Tekst({175, 2285}, 1745, 36, "Zeznanie PIT-37 wypełniasz, jeśli:");
    oF.Tekst({175, 2255}, 0, 36, "1)");
    oF.Tekst({215, 2255}, 1705, 36,
             "podatek dochodowy od osób fizycznych obliczasz według skali podatkowej, a przychody uzyskałeś wyłącznie "
             "za pośrednictwem płatnika, który wykazał je w informacjach PIT-11,");
    oF.Tekst({215, 2230}, 1705, 36, "PIT-11A, PIT-40A, PIT-R lub IFT-1R,");
    oF.Tekst({175, 2200}, 0, 36, "2)");
    oF.Tekst({215, 2200}, 1705, 36, "nie doliczasz dochodów małoletnich dzieci do swoich dochodów,");
    oF.Tekst({175, 2170}, 0, 36, "3)");
    oF.Tekst({215, 2170}, 1705, 36, "nie odliczasz straty z lat ubiegłych,");
    oF.Tekst({175, 2140}, 0, 36, "4)");
    oF.Tekst({215, 2140}, 1705, 36, "nie odliczasz podatku dochodowego od przychodów z budynków.");
    oF.Tekst({175, 2105}, 1745, 36, "Informacje jak wypełnić i złożyć zeznanie znajdziesz na stronie: " + portal + ".");
    oF.Tekst({175, 2080}, 1745, 36,
             "W formularzu wypełnij pola jasne. Wypełnij je czytelnie, czarnym lub niebieskim kolorem. Pola ciemne "
             "wypełni urząd skarbowy.");
    oF.Tekst({175, 2050}, 225, 36, "Podstawa prawna:");
    oF.Tekst({400, 2050}, 1530, 36,
             "Art. 45 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych, zwanej dalej "
             "\"ustawą\".");
    oF.Tekst({175, 2020}, 225, 36, "Termin składania:");
    oF.Tekst({400, 2020}, 1530, 36,
             "Od 15 lutego do 30 kwietnia roku następującego po roku podatkowym. Jeśli jesteś nierezydentem, który "
             "zamierza wyjechać z Polski przed");
    oF.Tekst({400, 1995}, 1530, 36, "30 kwietnia, złóż zeznanie zanim wyjedziesz.");
    oF.Tekst({175, 1965}, 225, 36, "Sposób składania:");
    oF.Tekst({400, 1965}, 1530, 36,
             "Ten formularz możesz złożyć elektronicznie na stronie: " + portal +
                 ". Możesz go złożyć również papierowo w dowolnym urzędzie");
    oF.Tekst({400, 1940}, 1530, 36,
             "skarbowym, a także np. w konsulacie lub nadać na poczcie. Niezależnie od miejsca złożenia zeznania w "
             "poz. 6 wpisz swój urząd skarbowy.");
    y = 1940;

    // The grey of sections A to C reaches below the spouse's last row of boxes (355).
    oF.ProstR({165, 355}, {1930, 1940}, FormSzary);

    FORMULARZWYSWIETLMIEJSCEICELZLOZENIA(oF, y, p, "A", "PIT-37");

    oF.Tekst({175, 1540}, 1745, 56, "B. Sposób rozliczenia podatku");
    y = 1530;
    // Section B's single frame is 245 high (1285 to 1530) and holds the six labels drawn inside
    // it, 50 apart.
    sekcje::RamkaNumerowana(oF, 165, 1285, 1765, 245, p,
                            ". Sposób rozliczenia podatku (z kwadratów od 1 do 4 zaznacz tylko jeden z nich. Jeśli "
                            "spełniasz warunki, dodatkowo możesz zaznaczyć kwadrat 5 lub 6):");
    oF.Tekst({270, 1455}, 0, 36, "1. indywidualnie");
    oF.Tekst({270, 1405}, 0, 36, "2. wspólnie z małżonkiem");
    oF.Tekst({270, 1355}, 0, 36, "3. jako wdowa/wdowiec");
    oF.Tekst({270, 1305}, 0, 36, "4. jako osoba samotnie wychowująca dzieci");
    oF.Tekst({950, 1455}, 0, 36,
             "5. jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy - w przypadku podatnika");
    oF.Tekst({950, 1405}, 0, 36,
             "6. jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy - w przypadku małżonka");
    y = 1285;

    oF.Tekst({175, 1215}, 0, 56, "C. Dane identyfikacyjne i aktualny adres zamieszkania");
    y = 1215;
    oF.Tekst({225, 1185}, 1705, 36,
             "Możesz nie podawać adresu małżonka, jeśli wspólnie rozliczacie podatek i macie ten sam adres. Nie "
             "podajesz adresu małżonka, jeśli rozliczasz podatek jako");
    oF.Tekst({225, 1160}, 1705, 36, "wdowa/wdowiec.");
    y = 1155;

    // Mirrors the loop in ZrobPit37: each block drops 80 below its title line before the
    // identification fields are drawn.
    for (const char* cTytul : {"C.1. Dane podatnika", "C.2. Dane małżonka"}) {
        oF.Linia({165, y}, {1930, y});
        oF.Tekst({175, y - 60}, 1745, 46, cTytul);
        y -= 80;
        FORMULARZWYSWIETLDANEIDENTYFIKACYJNE(oF, y, p, "PIT-37");
    }

    // Page 1 of 5.
    NUMERSTRONY(oF, "PIT-37", 30, 1, 5);
}

// Handles a change on page 1. The NIP/PESEL fields are updated first. The correction flags are
// refreshed and the changed field redrawn only if the form data accepts the change, that is, if
// ZmianaWFormularzu returns true.
void ZmianaPit37(int nStrona, int nPole, FKGrupaZakladek*, bool lWymus) {
    // Page 1 must exist in F, or the change is ignored.
    if (!F.Zawiera(1) || !F[1]) return;
    const int nZmienione = nPole;
    ZMIANAFORMULARZNIPPESEL_2(*F[1], nZmienione);
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nZmienione, lWymus)) return;
    // Runs before the redraw so that a change to the editable flags shows at once.
    ZMIANAPIT37KOREKTA();
    F[1]->PrzerysujPola(lWymus, nZmienione);
}

// Makes the two fields of data item 8 (subs 1 and 2) editable only when the square of item 7 sub 2
// shows a non-zero value. Each field is found through its stored page and field number.
void ZMIANAPIT37KOREKTA() {
    FormularzDane* fd = oAktywnyFormularzDane;
    // Returns without changes when there is no active data or either item has fewer than two subs.
    if (!fd || fd->PoleLiczbaSub(7) < 2 || fd->PoleLiczbaSub(8) < 2) return;
    const FormularzDanePole& korekta = fd->aPole[7][2];
    if (!F.Zawiera(korekta.nStrona) || !F[static_cast<size_t>(korekta.nStrona)]) return;
    const Formularz& strona = *F[static_cast<size_t>(korekta.nStrona)];
    const CPole* kwadrat = strona.PoleNr(korekta.nPole);
    // A square that cannot be found counts as unset, which locks both fields.
    const bool lKorekta = kwadrat && VAL(kwadrat->trescwidoczna()) != 0;
    for (int k = 1; k <= 2; ++k) {
        const FormularzDanePole& rodzaj = fd->aPole[8][static_cast<size_t>(k)];
        // A missing page skips only that field; the other one is still updated.
        if (!F.Zawiera(rodzaj.nStrona) || !F[static_cast<size_t>(rodzaj.nStrona)]) continue;
        if (CPole* c = F[static_cast<size_t>(rodzaj.nStrona)]->PoleNr(rodzaj.nPole)) c->editable = lKorekta;
    }
}
