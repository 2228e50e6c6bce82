/*
 * Paints the closing sections of a return and builds their input fields: income under art. 45 ust.
 * 3c in three layouts, supplementary or contact information, and the large family card for one
 * person or for spouses. Each section has a painter and a field builder. The painter draws
 * headings and numbered frames and advances the position number; the builder places one field per
 * frame and advances the field number. A painter and its builder start from the same vertical
 * position and lower it by the same amount, so each field lands inside its frame; where both take
 * a form name, it has to agree for the same reason.
 */
#include "sections/Informacje.h"

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "platform/runtime/Tekst.h"
#include "sections/Konwencje.h"

#include <memory>

namespace {
using sekcje::RamkaNumerowana;
using sekcje::WstawPole;

// Fields built here start with empty text and are editable unless the caller says otherwise.
std::unique_ptr<CPole> Pole(Punkt pos, Rozmiar size, Punkt apos, Rozmiar asize, int nTyp, double nDl,
                            bool lEdytowalne = true) {
    return std::make_unique<CPole>(pos, size, apos, asize, "", nTyp, nDl, false, lEdytowalne, 0);
}

// The two variants with a heading across the page: the heading at nNaglowekY below the top, the
// frame of the whole width on the band below.
void Art45JednaRamka(Formularz& f, double& nY, int& nPoz, double nNaglowekY, const std::string& cNaglowek) {
    // The heading sits 55 or 60 below the top. The frame then takes the band from 60 to 140 below
    // it, so the section is 140 high, matching its builder's 60 + 80.
    f.Tekst({175, nY - nNaglowekY}, 1700, 56, cNaglowek);
    nY -= 60;
    RamkaNumerowana(f, 235, nY - 80, 1695, 80, nPoz, ". Dochody (przychody)");
    f.Tekst({1680, nY - 75}, 230, 36, "zł,  gr", true);
    nY -= 80;
}

void Art45JednaRamkaPole(Formularz& f, double& nY, int& nPole) {
    nY -= 60;
    // The text rectangle runs from 245 to 1835, inside the frame that runs from 235 to 1930.
    WstawPole(f, nPole, Pole({245, nY - 75}, {1590, 50}, {240, nY - 75}, {1600, 50}, PoleKwota, -1));
    nY -= 80;
}

// nPoz is taken by value, so the note names the number that the frame drawn next will carry, e.g.
// "poz. 62" above frame 62.
void NaglowekKdr(Formularz& f, double& nY, int nPoz, const std::string& cLitera) {
    f.Tekst({175, nY - 55}, 1745, 56, ALLTRIM(cLitera) + ". KARTA DUŻEJ RODZINY (KDR)");
    f.Tekst({235, nY - 80}, 1745, 36, "Wypełnienie poz. " + std::to_string(nPoz) + " nie jest obowiązkowe.");
    nY -= 80;
}
} // namespace

void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C(Formularz& f, double& nY, int& nPoz, const std::string& cLitera) {
    f.Tekst({175, nY - 55}, 1700, 56, ALLTRIM(cLitera) + ". DOCHODY (PRZYCHODY) WYKAZANE NA PODSTAWIE");
    f.Tekst({225, nY - 105}, 1645, 56, "ART. 45 UST. 3C USTAWY");
    // The frame stands beside both heading lines, from 1480 to 1930, over the full 105 of the
    // section.
    RamkaNumerowana(f, 1480, nY - 105, 450, 105, nPoz, ". Dochody (przychody)");
    f.Tekst({1680, nY - 55}, 230, 36, "zł,  gr", true);
    nY -= 105;
}

void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C(Formularz& f, double& nY, int& nPole) {
    WstawPole(f, nPole, Pole({1500, nY - 98}, {410, 50}, {1490, nY - 98}, {430, 50}, PoleKwota, -1));
    nY -= 105;
}

void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_DWIELINIE(Formularz& f, double& nY, int& nPoz,
                                                                const std::string& cLitera) {
    Art45JednaRamka(f, nY, nPoz, 55,
                    ALLTRIM(cLitera) + ". DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY");
}

void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_DWIELINIE(Formularz& f, double& nY, int& nPole) {
    Art45JednaRamkaPole(f, nY, nPole);
}

void FORMULARZWYSWIETLINFORMACJEODOCHODACHART45UST3C_JEDNALINIA(Formularz& f, double& nY, int& nPoz,
                                                                 const std::string& cLitera) {
    Art45JednaRamka(f, nY, nPoz, 60,
                    ALLTRIM(cLitera) + ". DOCHODY (PRZYCHODY WYKAZANE NA PODSTAWIE ART. 45 UST. 3C USTAWY");
}

void FORMULARZDODAJPOLAINFORMACJIODOCHODACHART45UST3C_JEDNALINIA(Formularz& f, double& nY, int& nPole) {
    Art45JednaRamkaPole(f, nY, nPole);
}

void FORMULARZWYSWIETLINFORMACJEUZUPELNIAJACE(Formularz& f, double& nY, int& nPoz, const std::string& cLitera,
                                              const std::optional<std::string>& cFormularz) {
    // Only the exact name "PIT-37" selects the contact layout; an absent name compares as empty
    // and takes the general one.
    if (cFormularz.value_or("") == "PIT-37") {
        f.Tekst({175, nY - 55}, 1745, 56, ALLTRIM(cLitera) + ". Dane kontaktowe");
        f.Tekst({235, nY - 85}, 1745, 36,
                "Możesz podać telefon lub e-mail, które ułatwią urzędowi skarbowemu kontakt z Tobą w sprawie tego "
                "formularza.");
        nY -= 85;
        // Two frames share the row, 165 to 1050 and 1050 to 1930, and get consecutive numbers.
        RamkaNumerowana(f, 165, nY - 80, 885, 80, nPoz, ". Telefon");
        RamkaNumerowana(f, 1050, nY - 80, 880, 80, nPoz, ". E-Mail");
    } else {
        f.Tekst({175, nY - 55}, 1745, 56, ALLTRIM(cLitera) + ". INFORMACJE UZUPEŁNIAJĄCE");
        // The text is built before RamkaNumerowana advances nPoz, so it names the frame's own
        // number.
        f.Tekst({235, nY - 85}, 1745, 36,
                "W poz. " + std::to_string(nPoz) +
                    " można podać dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail).");
        nY -= 85;
        RamkaNumerowana(f, 235, nY - 80, 1695, 80, nPoz, ". Informacje dodatkowe");
    }
    nY -= 80;
}

void FORMULARZDODAJPOLAINFORMACJIUZUPELNIAJACYCH(Formularz& f, double& nY, int& nPole,
                                                 const std::optional<std::string>& cFormularz) {
    // Steps over the 85 of the heading band that the painter drew first.
    nY -= 85;
    if (cFormularz.value_or("") == "PIT-37") {
        WstawPole(f, nPole, Pole({185, nY - 73}, {855, 50}, {175, nY - 73}, {865, 50}, PoleTekst, 400));
        WstawPole(f, nPole, Pole({1070, nY - 73}, {850, 50}, {1060, nY - 73}, {860, 50}, PoleTekst, 400));
    } else {
        WstawPole(f, nPole, Pole({255, nY - 73}, {1655, 50}, {245, nY - 73}, {1675, 50}, PoleTekst, 400));
    }
    nY -= 80;
}

void FORMULARZWYSWIETLKDR(Formularz& f, double& nY, int& nPoz, const std::string& cLitera) {
    NaglowekKdr(f, nY, nPoz, cLitera);
    RamkaNumerowana(f, 235, nY - 80, 1695, 80, nPoz, ". Podatnik posiada ważną KDR");
    f.Tekst({1090, nY - 67}, 1745, 36, "1. tak");
    nY -= 80;
}

void FORMULARZDODAJPOLAKDR(Formularz& f, double& nY, int& nPole) {
    nY -= 80;
    // The square is 20 by 20 beside "1. tak", while its active rectangle spans the frame's width.
    WstawPole(f, nPole, Pole({1060, nY - 60}, {20, 20}, {245, nY - 75}, {1675, 50}, PoleTakNie, -1));
    nY -= 80;
}

void FORMULARZWYSWIETLKDRMALZENSTWO(Formularz& f, double& nY, int& nPoz, const std::string& cLitera,
                                    const std::optional<std::string>& cFormularz) {
    if (cFormularz.value_or("") == "PIT-37") {
        f.Tekst({175, nY - 55}, 1745, 56, ALLTRIM(cLitera) + ". Karta Dużej Rodziny (KDR)");
        f.Tekst({235, nY - 80}, 1745, 36, "Możesz nie podawać tej informacji.");
        nY -= 80;
        RamkaNumerowana(f, 165, nY - 80, 1765, 80, nPoz,
                        ". Osoba posiadająca ważną KDR (kwadrat nr 2 możesz zaznaczyć tylko wtedy, gdy rozliczasz "
                        "podatek wspólnie z małżonkiem):");
    } else {
        NaglowekKdr(f, nY, nPoz, cLitera);
        RamkaNumerowana(f, 235, nY - 80, 1695, 80, nPoz,
                        ". Osoba posiadająca ważną KDR (kwadrat nr 2 można zaznaczyć wyłącznie w przypadku zaznaczenia w "
                        "poz. 6 kwadratu nr 2):");
    }
    f.Tekst({800, nY - 67}, 1745, 36, "1. podatnik");
    f.Tekst({1200, nY - 67}, 1745, 36, "2. małżonek");
    nY -= 80;
}

// The form name is ignored: both painter variants put the squares' labels at the same x, 800 and
// 1200, so one geometry serves both.
void FORMULARZDODAJPOLAKDRMALZENSTWO(Formularz& f, double& nY, int& nPole, const std::optional<std::string>&,
                                     std::optional<bool> lMalzonekEdytowalny) {
    nY -= 80;
    WstawPole(f, nPole, Pole({770, nY - 60}, {20, 20}, {750, nY - 75}, {350, 50}, PoleTakNie, -1));
    WstawPole(f, nPole,
              Pole({1170, nY - 60}, {20, 20}, {1150, nY - 75}, {350, 50}, PoleTakNie, -1, lMalzonekEdytowalny.value_or(true)));
    nY -= 80;
}
