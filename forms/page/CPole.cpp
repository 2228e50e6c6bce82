/*
 * Builds fields and checks, repairs and formats their text by kind. The constructor derives the
 * length limit dl and the bound zakres from the seventh argument and the kind. Sprawdz uses these
 * to refuse a value or rewrite it into normal form. Pisz turns the text into what is drawn: the
 * raw text with the caret mark while edited, or the capped value passed through the shared display
 * masks otherwise.
 */
#include "forms/page/CPole.h"

#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"

#include <cmath>
#include <cstdio>

namespace {

// A number with no decimals and no leading blanks.
std::string TekstCalkowity(double n) { return LiczbaNaTekst(n, 0); }

// Gregorian leap rule: 2024 and 2000 give 29, 1900 gives 28.
int DniMiesiaca(int miesiac, int rok) {
    switch (miesiac) {
    case 2: return (rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

// Groups of three digits from the right, separated by blanks.
std::string Grupuj(const std::string& cyfry) {
    // A blank goes before each digit whose remaining count is a multiple of three: "1234567" gives
    // "1 234 567".
    std::string w;
    const size_t n = cyfry.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) w += ' ';
        w += cyfry[i];
    }
    return w;
}

// The display masks hold 18 digits before the point; a longer number fills them with stars.
std::string Maska(double nLiczba, int miejsca) {
    // The absolute value is formatted and the sign added back after grouping, so -9876543.2 with 2
    // places gives "-9 876 543.20".
    const bool ujemna = nLiczba < 0;
    std::string t = LiczbaNaTekst(std::fabs(nLiczba), miejsca);
    const size_t kropka = t.find('.');
    std::string calosc = t.substr(0, kropka);
    std::string ulamek = kropka == std::string::npos ? std::string() : t.substr(kropka + 1);
    // More than 18 whole digits become 18 stars, grouped like digits, and every decimal becomes a
    // star too.
    if (calosc.size() > 18) {
        calosc = std::string(18, '*');
        if (!ulamek.empty()) ulamek = std::string(ulamek.size(), '*');
    }
    std::string w = Grupuj(calosc);
    if (!ulamek.empty()) w += "." + ulamek;
    return ujemna ? "-" + w : w;
}

} // namespace

// Only nDec 2 gives two places; every other value gives four.
std::string MAGICZNALICZBAWYSWIETLANIA(double nLiczba, int nDec) { return Maska(nLiczba, nDec == 2 ? 2 : 4); }

std::string MAGICZNALICZBAWYSWIETLANIACALA(double nLiczba) { return Maska(nLiczba, 0); }

CPole::CPole(Punkt pos_, Rozmiar size_, Punkt pos2, Rozmiar size2, std::string tresc_, int typ_,
             std::optional<double> dlLubZakres, bool pola_, bool editable_, int sumator_, bool zerowpis_,
             int ilMPprzecinku_, bool zachowajPuste_, bool pozwalajWpisacPustePole_)
    : pos(pos_), size(size_), _pos(pos2), _size(size2), tresc(std::move(tresc_)), ilMPprzecinku(ilMPprzecinku_),
      typ(typ_), zerowpis(zerowpis_), zachowajPuste(zachowajPuste_), pozwalajWpisacPustePole(pozwalajWpisacPustePole_),
      pola(pola_), editable(editable_), sumator(sumator_) {
    // An omitted seventh argument counts as 1.
    const double siodmy = dlLubZakres.value_or(1);
    // A field with a value must look changed to the page's first repaint test.
    poptresc = poptrescwpisana = tresc.empty() ? std::string() : std::string(".-.");
    dl = static_cast<int>(siodmy);
    // These kinds get fixed lengths whatever the argument says; a choice gets at least 2 boxes.
    switch (typ) {
    case PoleNip: dl = 13; break;
    case PoleData: dl = 8; break;
    case PoleMiesiac: dl = 6; break;
    case PolePesel: dl = 11; break;
    case PoleWybor:
        if (dl < 2) dl = 2;
        break;
    default: break;
    }
    // For bounded kinds dl is the digit count of the bound. Bound 99999 gives 5, and bound 100
    // gives 3 + 15 = 18. A negative bound (none) allows 100 characters.
    if (typ == PoleKwota || typ == PoleKwotaZeZnakiem || JestOgraniczona()) {
        zakres = siodmy;
        dl = static_cast<int>(LEN(TekstCalkowity(zakres)));
        if (zakres < 0) dl = 100;
        if (zakres == 100) dl += 15;
    } else if (typ == PoleUlamek) {
        zakres = siodmy;
        dl = 100;
    }
}

std::string CPole::trescwidoczna() const {
    // The comparison is numeric: cap "500" with value "750" shows "500".
    if (!ograniczenie.empty() && VAL(ograniczenie) < VAL(tresc)) return ograniczenie;
    return tresc;
}

CPole& CPole::UstalPoleGlowne(int nNr, int nDziel) {
    nrPolaGlownego = nNr;
    nDzielDlaPolaGlownego = nDziel;
    return *this;
}

bool CPole::Sprawdz(bool lNapraw) {
    // A blank field that may stay empty passes before any kind check.
    if (pozwalajWpisacPustePole && ALLTRIM(tresc).empty()) return true;

    if (JestOgraniczona()) {
        const double n = VAL(tresc);
        // A negative bound means none, as for amounts.
        if (zakres >= 0 && n > zakres && editable) {
            if (lNapraw) tresc = TekstCalkowity(zakres);
            return false;
        }
        // An empty field stays empty; only what the user typed is repaired or padded.
        if (!ALLTRIM(tresc).empty()) {
            // A value below 1 is refused only once the text has reached length dl. With dl 2, "00"
            // is refused and repaired to "1".
            if (n < 1 && (typ == PoleOgraniczoneOd1 || typ == PoleDwucyfroweOd1) &&
                LEN(tresc) >= static_cast<size_t>(std::max(dl, 0))) {
                if (lNapraw) tresc = "1";
                return false;
            }
            // This padding happens in check mode too: "7" becomes "07" or, for four digits,
            // "0007".
            if (typ == PoleDwucyfroweOd1 || typ == PoleDwucyfrowe) tresc = STRZERO(n, 2);
            else if (typ == PoleCzterocyfrowe) tresc = STRZERO(n, 4);
        }
    }

    // For all remaining kinds an empty text is valid.
    if (tresc.empty()) return true;

    switch (typ) {
    case PoleData: {
        // DDMMYYYY: day at 1 to 2, month at 3 to 4, year at 5 to 8, all 1-based.
        const int rok = static_cast<int>(VAL(SUBSTR(tresc, 5, 4)));
        int miesiac = static_cast<int>(VAL(SUBSTR(tresc, 3, 2)));
        int dzien = static_cast<int>(VAL(SUBSTR(tresc, 1, 2)));
        if (miesiac < 1 || miesiac > 12) {
            if (!lNapraw) return false;
            miesiac = miesiac < 1 ? 1 : 12;
        }
        const int dni = DniMiesiaca(miesiac, rok);
        // The day is clamped to the month's length in that year: "31022023" repairs to "28022023",
        // and the call then returns true.
        if (dzien < 1 || dzien > dni) {
            if (!lNapraw) return false;
            dzien = dzien < 1 ? 1 : dni;
        }
        tresc = STRZERO(dzien, 2) + STRZERO(miesiac, 2) + STRZERO(rok, 4);
        return true;
    }
    case PoleMiesiac: {
        int miesiac = static_cast<int>(VAL(SUBSTR(tresc, 1, 2)));
        const int rok = static_cast<int>(VAL(SUBSTR(tresc, 3, 4)));
        if (miesiac < 1 || miesiac > 12) {
            if (!lNapraw) return false;
            miesiac = miesiac < 1 ? 1 : 12;
        }
        tresc = STRZERO(miesiac, 2) + STRZERO(rok, 4);
        return true;
    }
    case PoleCalkowita:
    case PoleCalkowitaZeZnakiem:
        if (lNapraw) tresc = TekstCalkowity(VAL(tresc));
        // Boxed three-digit unsigned integers are padded with leading blanks: "7" becomes "  7".
        if (typ == PoleCalkowita && pola && dl == 3) {
            if (LEN(tresc) == 1) tresc = " " + tresc;
            if (LEN(tresc) == 2) tresc = " " + tresc;
        }
        return true;
    case PoleKwota:
    case PoleKwotaZeZnakiem: {
        // Both sides are rounded to the field's decimals first, so 100.004 against bound 100 at 2
        // decimals is not refused.
        const double wartosc = ZAOKRAGLIJ(VAL(tresc), ilMPprzecinku);
        const double granica = ZAOKRAGLIJ(zakres, ilMPprzecinku);
        if (wartosc > granica && zakres >= 0 && editable) {
            if (lNapraw) tresc = LiczbaNaTekst(zakres, ilMPprzecinku);
            return false;
        }
        if (lNapraw) tresc = LiczbaNaTekst(VAL(tresc), ilMPprzecinku);
        return true;
    }
    case PoleUlamek:
        if (lNapraw) {
            // Printed as the double stands: the shared rounding's correction, meant for grosze,
            // would shift the 13th decimal.
            char b[64];
            std::snprintf(b, sizeof b, "%.13f", VAL(tresc));
            std::string t = b;
            // A negative zero loses its sign. Trailing zeros and a bare point go, so 0.25 gives
            // "0.25" and 3 gives "3".
            if (t.rfind("-", 0) == 0 && VAL(t.substr(1)) == 0) t.erase(0, 1);
            while (!t.empty() && t.back() == '0') t.pop_back();
            if (!t.empty() && t.back() == '.') t.pop_back();
            tresc = t;
        }
        return true;
    default: return true;
    }
}

std::string CPole::Pisz(int nKursor) const {
    if (nKursor > 0) {
        std::string t = tresc;
        // While edited, amounts show "," for ".". A caret past the end appends the mark: "12.5" at
        // 3 gives "12|,5", and at 5 gives "12,5|".
        if (typ == PoleKwota || typ == PoleKwotaZeZnakiem) t = STRTRAN(t, ".", ",");
        const long n = static_cast<long>(LEN(t));
        if (nKursor > n) return t + "|";
        if (nKursor == 1) return "|" + t;
        return LEFT(t, nKursor - 1) + "|" + SUBSTR(t, nKursor);
    }
    std::string t = trescwidoczna();
    if (zachowajPuste && t.empty()) return t;
    switch (typ) {
    case PoleCalkowita:
    case PoleCalkowitaZeZnakiem: t = MAGICZNALICZBAWYSWIETLANIACALA(VAL(t)); break;
    case PoleKwota:
    case PoleKwotaZeZnakiem: t = MAGICZNALICZBAWYSWIETLANIA(VAL(t), ilMPprzecinku); break;
    case PoleUlamek: t = MAGICZNALICZBAWYSWIETLANIA(VAL(t), 2); break;
    default: return t;
    }
    // Commas become points and blanks are removed before VAL, so grouped text like "1 234.50"
    // parses whole; a zero such as "0.00" is then blanked unless zerowpis is set.
    if (!zerowpis && VAL(STRTRAN(STRTRAN(t, ",", "."), " ", "")) == 0) t.clear();
    return t;
}
