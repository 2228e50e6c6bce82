// Page 5: the large family card (O), contact data (P), the statement and signatures (Q), the
// explanations of the footnote marks and the instructions.

#include "returns/pit37/Pit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/GlowaStrony.h"
#include "forms/page/Widok.h"
#include "sections/Informacje.h"
#include "sections/Konwencje.h"

#include <memory>
#include <vector>

// Places page 5's fields: the large-family-card block (with the spouse's card only in a joint
// return), then the contact block, then one text field, with n running on through the shared
// builders.
void ZrobPit37_5(Formularz& oF, bool lWspolnie) {
    oF.bitmapa = "rys";
    oF.Tlo = [](Formularz& f) { RysujPit37_5(f); };
    double y = 2735;
    int n = 1;
    // The spouse's card only in a joint return.
    FORMULARZDODAJPOLAKDRMALZENSTWO(oF, y, n, "PIT-37", lWspolnie);
    FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(oF, y, n, "PIT-37");
    y -= 220;
    // Its width, 175 to 1920, matches the full-width frame of the person signing for the taxpayer
    // or spouse; the argument in the slot that Pit37_4Wstaw uses for lEdyt is true here.
    sekcje::WstawPole(oF, n, std::make_unique<CPole>(Punkt{185, y - 75}, Rozmiar{1725, 50}, Punkt{175, y - 75},
                                                     Rozmiar{1745, 50}, "", PoleTekst, 400, false, true, 0));
    // The canvas is dropped, and lWymus takes its declared default.
    oF.Zmiana = [](int nStrona, int nPole, FKGrupaZakladek* Z, KanwaStrony*) { ZmianaPit37_5(nStrona, nPole, Z); };
}

// Draws page 5 with p starting at 163, the number after page 4's last position; from Q down,
// everything sits at an absolute y rather than where P leaves the cursor.
void RysujPit37_5(Formularz& oF) {
    // The grey covers only O and P, from 2235 to 2735.
    oF.ProstR({165, 2235}, {1930, 2735}, FormSzary);
    double y = 2735;
    int p = 163;
    FORMULARZWYSWIETLKDRMALZENSTWO(oF, y, p, "O", "PIT-37");
    FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(oF, y, p, "P", "PIT-37");

    oF.Tekst({175, 2340}, 1745, 56,
             "Q. Oświadczenie i podpis podatnika/małżonka/osoby reprezentującej podatnika lub małżonka");
    y = 2330;
    oF.Tekst({235, 2305}, 1745, 36,
             "Jeśli rozliczasz podatek wspólnie z małżonkiem i sam podpisujesz zeznanie, to jednocześnie oświadczasz, "
             "że małżonek upoważnił Cię do złożenia");
    oF.Tekst({235, 2280}, 1745, 36,
             "wniosku o łączne opodatkowanie waszych dochodów. Oświadczenie to składasz pod rygorem odpowiedzialności "
             "karnej za fałszywe zeznania.");
    y = 2270;
    // Two signature frames side by side, then one across the page below, numbered on from p; 885 +
    // 880 = 1765, the full width.
    sekcje::RamkaNumerowana(oF, 165, 2190, 885, 80, p, ". Podpis podatnika");
    sekcje::RamkaNumerowana(oF, 1050, 2190, 880, 80, p, ". Podpis małżonka");
    y = 2190;
    sekcje::RamkaNumerowana(oF, 165, 2110, 1765, 80, p,
                            ". Imię i nazwisko oraz podpis osoby uprawnionej do podpisania zeznania w imieniu "
                            "podatnika lub małżonka");
    y = 2110;
    y = 2070;

    oF.Tekst({165, 2030}, 1765, 46, "Objaśnienia", false, true);
    y = 1990;
    // Each footnote mark is paired with its lines; 6), 7) and 8) are the marks used in the
    // captions of page 4's section J.
    const std::vector<std::pair<const char*, std::vector<const char*>>> objasnienia = {
        {"1)",
         {"Jeśli Twoje miejsce zamieszkania w Polsce ustało w ciągu roku, właściwy jest urząd skarbowy według "
          "ostatniego miejsca zamieszkania w Polsce. Jeśli jesteś",
          "nierezydentem, właściwy jest urząd skarbowy dla osób zagranicznych."}},
        {"2)", {"Korekta składana na podstawie art. 81 ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa."}},
        {"3)",
         {"Korekta składana na podstawie art. 81b § 1a ustawy z dnia 29 sierpnia 1997 r. - Ordynacja podatkowa. Do "
          "tej korekty dołączasz uzasadnienie przyczyn jej złożenia."}},
        {"4)",
         {"Praca na etacie to praca wykonywana na podstawie stosunku służbowego, stosunku pracy, spółdzielczego "
          "stosunku pracy lub pracy nakładczej."}},
        {"5)",
         {"Zaokrąglasz w ten sposób, że końcówki kwot wynoszące mniej niż 50 groszy pomijasz, a końcówki kwot "
          "wynoszące 50 i więcej groszy podwyższasz do pełnych",
          "złotych."}},
        {"6)",
         {"Wpisujesz składki, o których mowa w art. 27f ust. 9 ustawy. Wpisz kwotę składek zapłaconych w roku "
          "podatkowym: w kolumnie \"podatnik\" - przez podatnika,",
          "a w kolumnie \"małżonek\" - przez małżonka. Składki wpisujesz w wysokości, w jakiej nie zostały odliczone "
          "od dochodu ani od podatku w tym",
          "zeznaniu ani w innym zeznaniu za rok podatkowy."}},
        {"7)", {"Poz. 143 wypełniasz, jeśli rozliczasz podatek wspólnie z małżonkiem."}},
        {"8)",
         {"W przypadku obojga rodziców, opiekunów prawnych dziecka, rodziców zastępczych, pozostających w związku "
          "małżeńskim, kwota wykazana w pozycji",
          "\"Dodatkowy zwrot z tytułu ulgi na dzieci\" nie może przekroczyć łącznej kwoty składek z poz. 140 i poz. "
          "141. W pozostałych przypadkach nie może",
          "przekroczyć kwoty składek podatnika. Dodatkowy zwrot przysługuje na zasadach określonych w art. 27f ust. "
          "8-10 ustawy. Kwotę dodatkowego zwrotu z tytułu",
          "ulgi na dzieci traktuje się na równi z nadpłatą."}},
    };
    // The mark shares the first line. Each later line lowers y by 30 and each note ends 35 lower,
    // so the three-line note 6) takes 30 + 30 + 35 = 95.
    for (const auto& [znak, linie] : objasnienia) {
        oF.Tekst({165, y - 30}, 1765, 36, znak);
        for (size_t i = 0; i < linie.size(); ++i) {
            if (i > 0) y -= 30;
            oF.Tekst({200, y - 30}, 1765, 36, linie[i]);
        }
        y -= 35;
    }

    // The eight notes take 490 from 1990 and end at 1500; the instructions restart at a fixed
    // 1440.
    y = 1440;
    oF.Tekst({165, 1400}, 1765, 46, "Pouczenia", false, true);
    y = 1360;
    oF.Tekst({165, 1330}, 1765, 36,
             "Jeśli nie wpłacisz podatku do zapłaty w obowiązującym terminie lub wpłacisz go w niepełnej wysokości, to "
             "na podstawie tego zeznania możemy wystawić tytuł");
    oF.Tekst({165, 1300}, 1765, 36,
             "wykonawczy. Będziemy działać zgodnie z ustawą z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym w "
             "administracji (art. 3a § 1 pkt 1).");
    oF.Tekst({165, 1265}, 1765, 36,
             "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
             "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.");

    NUMERSTRONY(oF, "PIT-37", 30, 5, 5);
}

// Unlike page 4, nothing is recomputed here: page 5 is redrawn only when ZmianaWFormularzu reports
// the change, and not at all without active form data.
void ZmianaPit37_5(int nStrona, int nPole, FKGrupaZakladek*, bool lWymus) {
    const int nZmienione = nPole;
    if (!oAktywnyFormularzDane || !oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nZmienione, lWymus)) return;
    if (F.Zawiera(5) && F[5]) F[5]->PrzerysujPola(lWymus, nZmienione);
}
