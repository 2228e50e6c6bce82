/*
 * Draws and fields the 1.5% public-benefit request, and normalises and checks KRS numbers. The
 * painter and the field builder are separate passes over the same strip of the page. The painter
 * prints the texts and numbered frames. The field builder then inserts four fields in matching
 * order (KRS, amount, purpose, consent) at matching heights. Both branch on the form code: only
 * "PIT-37" gets its own wording and geometry, and any other value, or none, uses the general one.
 */
#include "sections/WniosekOPP.h"

#include "app/globalne/Uslugi.h"
#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"
#include "platform/runtime/Tekst.h"
#include "sections/Konwencje.h"

#include <algorithm>
#include <memory>

namespace {
constexpr size_t DlugoscKRS = 10;
}

// "0 000 012 345" loses its blanks ("0000012345"), then its leading zeros ("12345"), and is padded
// back to "0000012345". A result longer than ten characters is not cut, so PoprawnyKRS rejects it.
// Input of only blanks and zeros gives ten zeros.
std::string NormalizujKRS(const std::string& cKRS) {
    std::string t;
    for (char c : cKRS)
        if (c != ' ') t += c;
    t = ALLTRIM(t);
    size_t i = 0;
    while (i < t.size() && t[i] == '0') ++i;
    t.erase(0, i);
    if (t.size() < DlugoscKRS) t.insert(0, DlugoscKRS - t.size(), '0');
    return t;
}

bool PoprawnyKRS(const std::string& t) {
    // Exactly ten ASCII digits; any other character or length fails.
    return t.size() == DlugoscKRS && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {
using sekcje::RamkaNumerowana;

std::string Nr(int n) { return std::to_string(n); }

// nDl is the length handed to CPole: -1 for the amount and the consent square, 400 for text.
std::unique_ptr<CPole> Pole(Punkt pos, Rozmiar size, Punkt apos, Rozmiar asize, int nTyp, double nDl) {
    return std::make_unique<CPole>(pos, size, apos, asize, "", nTyp, nDl, false, true, 0);
}

std::unique_ptr<CPole> PoleKrs(Punkt pos, Rozmiar size, Punkt apos, Rozmiar asize) {
    // The KRS field is text of length 400; activating it ignores the three ints passed in and
    // opens the wizard.
    auto p = Pole(pos, size, apos, asize, PoleTekst, 400);
    // The wizard is a later subsystem: it is reached by its service name.
    p->bWykonaj = [](int, int, int) { UslugaPolecenia(NazwyUslug::KreatorOPP); };
    return p;
}
} // namespace

void FORMULARZWYSWIETLWNIOSEKOJEDNYMPROCENCIE(Formularz& f, double& nY, int& nPoz, const std::string& cLitera,
                                              const std::optional<std::string>& cFormularz, int nPozPodatku,
                                              std::optional<int> nPozPodatku2) {
    // With a second position, for example 45 and 46, the amount rule reads "45 i 46".
    std::string cPodatek = Nr(nPozPodatku);
    if (nPozPodatku2) cPodatek += " i " + Nr(*nPozPodatku2);
    // p keeps the first number before nPoz advances, so the texts can name the later boxes before
    // they are drawn. With nPoz 100: KRS 100, amount 101, purpose 102, consent 103.
    const int p = nPoz;

    // The PIT-37 wording lowers nY by 80, 115, 105 and 80 (380 in all) and uses a 105-high amount
    // frame.
    if (cFormularz.value_or("") == "PIT-37") {
        f.Tekst({175, nY - 70}, 1745, 56,
                ALLTRIM(cLitera) + ". Przekazanie 1,5% podatku należnego na rzecz organizacji pożytku publicznego (OPP)");
        nY -= 80;
        f.Tekst({225, nY - 25}, 1695, 36,
                "Jeśli podasz numer wpisu do Krajowego Rejestru Sądowego (numer KRS) OPP wybranej z wykazu zamieszczonego "
                "na stronie Narodowego Instytutu");
        f.Tekst({225, nY - 55}, 1695, 36,
                "Wolności - Centrum Rozwoju Społeczeństwa Obywatelskiego oraz wpiszesz kwotę, to złożysz wniosek o "
                "przekazanie tej kwoty OPP. W poz. " + Nr(p + 2) + " możesz");
        f.Tekst({225, nY - 85}, 1695, 36,
                "podać cel, na jaki chciałbyś, aby wskazana przez Ciebie OPP przeznaczyła tę kwotę (cel szczegółowy). "
                "Jeśli zaznaczysz kwadrat w poz. " + Nr(p + 3) + ", wyrazisz");
        f.Tekst({225, nY - 115}, 1695, 36,
                "zgodę na to, żeby urząd skarbowy przekazał OPP: imię, nazwisko, adres wraz z informacją o kwocie z poz. " +
                    Nr(p + 1) + ".");
        nY -= 115;
        RamkaNumerowana(f, 165, nY - 105, 470, 105, nPoz, ". Numer KRS");
        f.Prost({635, nY - 105}, {1430, nY});
        f.Tekst({645, nY - 30}, 775, 36, "Kwota dla OPP");
        f.Tekst({645, nY - 55}, 775, 36, "Kwota, jaką chcesz przekazać, nie może być większa niż 1,5% podatku,");
        f.Tekst({645, nY - 80}, 775, 36,
                "należnego (1,5% kwoty z poz. " + cPodatek + "). Zaokrąglij ją do pełnych dziesiątek");
        f.Tekst({645, nY - 105}, 775, 36, "groszy w dół.");
        // The amount frame is drawn directly with the current number, so the position is advanced
        // by hand after it.
        f.FPole({1430, nY - 105}, {500, 105}, sekcje::Numer(nPoz));
        f.Tekst({1680, nY - 30}, 230, 36, "zł,  gr", true);
        ++nPoz;
        nY -= 105;
        RamkaNumerowana(f, 165, nY - 80, 1265, 80, nPoz, ". Cel szczegółowy 1,5%");
        RamkaNumerowana(f, 1430, nY - 80, 500, 80, nPoz, ". Wyrażam zgodę");
        nY -= 80;
        return;
    }

    // The general wording lowers nY by 180, 80 and 80 (340 in all) and uses an 80-high amount
    // frame.
    f.Tekst({175, nY - 55}, 1745, 56,
            ALLTRIM(cLitera) + ". WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI");
    f.Tekst({235, nY - 105}, 1685, 56, "POŻYTKU PUBLICZNEGO (OPP)");
    f.Tekst({850, nY - 105}, 1745, 36,
            "Należy podać numer wpisu do Krajowego Rejestru Sądowego (numer KRS) organizacji wybranej z");
    f.Tekst({235, nY - 135}, 1745, 36,
            "wykazu prowadzonego na podstawie odrębnych przepisów oraz wysokość kwoty na jej rzecz. W poz. " + Nr(p + 2) +
                " można podać cel szczegółowy 1,5%,");
    f.Tekst({235, nY - 165}, 1745, 36,
            "a zaznaczając kwadrat w poz. " + Nr(p + 3) +
                ", wyrazić zgodę na przekazanie OPP swojego imienia, nazwiska i adresu wraz z informacją o kwocie z poz. " +
                Nr(p + 1) + ".");
    nY -= 180;
    RamkaNumerowana(f, 235, nY - 80, 600, 80, nPoz, ". Numer KRS");
    f.Prost({835, nY - 80}, {1630, nY});
    f.Tekst({845, nY - 30}, 775, 36, "Wnioskowana kwota");
    f.Tekst({845, nY - 55}, 775, 36, "Kwota z poz. " + Nr(nPoz) + " nie może przekroczyć 1,5% kwoty z poz. " + cPodatek + ",");
    f.Tekst({845, nY - 80}, 775, 36, "po zaokrągleniu do pełnych dziesiątek groszy w dół");
    f.FPole({1630, nY - 80}, {300, 80}, sekcje::Numer(nPoz));
    f.Tekst({1680, nY - 30}, 230, 36, "zł,  gr", true);
    ++nPoz;
    nY -= 80;
    RamkaNumerowana(f, 235, nY - 80, 1395, 80, nPoz, ". Cel szczegółowy 1,5%");
    RamkaNumerowana(f, 1630, nY - 80, 300, 80, nPoz, ". Wyrażam zgodę");
    nY -= 80;
}

void FORMULARZDODAJPOLAWNIOSKUOJEDNYMPROCENCIE(Formularz& f, double& nY, int& nPole,
                                               const std::optional<std::string>& cFormularz) {
    using sekcje::WstawPole;
    // The first 180 matches the general painter's heading block; PIT-37 drops 30 more.
    nY -= 180;
    if (cFormularz.value_or("") == "PIT-37") {
        nY -= 30;
        // Fields are inserted in the painter's box order, so the four take consecutive field
        // numbers.
        WstawPole(f, nPole, PoleKrs({185, nY - 65}, {430, 50}, {175, nY - 75}, {450, 65}));
        WstawPole(f, nPole, Pole({1450, nY - 65}, {460, 50}, {1440, nY - 75}, {480, 65}, PoleKwota, -1));
        nY -= 95;
        // This +2 and the −2 after the row raise that row by 2 without changing the total: 180 +
        // 30 + 95 + 80 = 385.
        nY += 2;
        WstawPole(f, nPole, Pole({185, nY - 75}, {1225, 50}, {175, nY - 75}, {1245, 50}, PoleTekst, 400));
        // The 20×20 square sits inside a second rectangle as wide as the consent frame.
        WstawPole(f, nPole, Pole({1680, nY - 68}, {20, 20}, {1440, nY - 75}, {480, 50}, PoleTakNie, -1));
        nY -= 80;
        nY -= 2;
        return;
    }
    WstawPole(f, nPole, PoleKrs({255, nY - 73}, {560, 50}, {245, nY - 73}, {580, 50}));
    WstawPole(f, nPole, Pole({1650, nY - 73}, {260, 50}, {1640, nY - 73}, {280, 50}, PoleKwota, -1));
    nY -= 80;
    WstawPole(f, nPole, Pole({255, nY - 73}, {1355, 50}, {245, nY - 73}, {1375, 50}, PoleTekst, 400));
    WstawPole(f, nPole, Pole({1780, nY - 66}, {20, 20}, {1640, nY - 73}, {280, 50}, PoleTakNie, -1));
    // General total: 180 + 80 + 80 = 340, the same drop as the painter's.
    nY -= 80;
}
