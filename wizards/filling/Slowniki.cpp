/*
 * Keeps the dictionary tables the wizards read: it names the program's and the user's dictionary
 * folders, checks that a table opens with its fields, and rebuilds tables from shipped sources.
 * PodzielCSV splits semicolon-separated text, and WierszeWykazuOPP turns such text into rows of
 * KRS, name and town. ZapiszTabeleOPP writes those rows both for a list the user loads
 * (WczytajWykazOPP) and for the built set (ZbudujSlowniki). Every table goes through Zapisz, which
 * builds the DBF beside the target and then copies its bytes over it.
 */
#include "wizards/filling/Slowniki.h"

#include "edeclaration/Slownik.h"
#include "platform/company/Zbiory.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/system/Foldery.h"
#include "sections/WniosekOPP.h"

#include <algorithm>

namespace {
// A DBF text field holds at most this many bytes; a code page of one byte per character.
constexpr long NajszerszePole = 254;

// Headings compare trimmed and upper-cased, so " krs " matches KRS.
std::string Naglowek(const std::string& t) { return UPPER(ALLTRIM(t)); }

long Szerokosc(const std::vector<std::vector<Wartosc>>& wiersze, size_t kolumna) {
    // Starts at 1 so an all-empty column still gets a width; texts of 3 and 300 bytes give 254.
    long w = 1;
    for (const auto& r : wiersze) w = std::max(w, static_cast<long>(LEN(r[kolumna].Tekst())));
    return std::min(w, NajszerszePole);
}

bool Zapisz(const std::string& cel, const std::vector<PoleZbioru>& pola, const std::vector<std::vector<Wartosc>>& wiersze) {
    // Made beside the target and put over it in one step, so a failure keeps the old table.
    const std::string tymczasowy = cel + ".nowy";
    if (!UtworzZbiorDbf(tymczasowy, pola, wiersze)) return false;
    // The new table is read back whole and the temporary file removed before the target is
    // touched.
    auto dane = CzytajPlik(tymczasowy);
    UsunPlik(tymczasowy);
    if (!dane) return false;
    try {
        // A write error on the target returns false instead of propagating.
        ZapiszPlik(cel, *dane);
    } catch (const BladPliku&) {
        return false;
    }
    return true;
}
} // namespace

namespace {
std::string& KatalogUzytkownikaUstawiony() {
    // Empty until set; an empty value means the default user folder.
    static std::string k;
    return k;
}
} // namespace

std::string KatalogSlownikow() { return PolaczSciezke(PolaczSciezke(KatalogInstalacji(), "data"), "slowniki"); }
std::string KatalogSlownikowUzytkownika() {
    if (!KatalogUzytkownikaUstawiony().empty()) return KatalogUzytkownikaUstawiony();
    return PolaczSciezke(KatalogDanychUzytkownika(), "slowniki");
}

void UstawKatalogiSlownikow(const std::string& cProgramu, const std::string& cUzytkownika) {
    KatalogUzytkownikaUstawiony() = cUzytkownika;
    // The user's folder is listed before the program's; an empty program path means the installed
    // data/slowniki folder.
    UstawKatalogiZbiorow({KatalogSlownikowUzytkownika(), cProgramu.empty() ? KatalogSlownikow() : cProgramu});
}

bool SlownikGotowy(const std::string& cNazwa, const std::vector<std::string>& aPola) {
    // The current work area is remembered and restored on both paths, so a check leaves the
    // caller's selection as it was.
    const int poprzedni = Select();
    const int obszar = OTWORZZBIOR(cNazwa, true, true);
    if (obszar == 0) {
        DbSelectArea(poprzedni);
        return false;
    }
    // Ready means at least one record and every named field present; with no names, only the
    // records count.
    bool dobry = LastRec() > 0;
    for (const auto& p : aPola) dobry = dobry && FieldPos(p) > 0;
    ZAMKNIJZBIOR();
    DbSelectArea(poprzedni);
    return dobry;
}

std::vector<std::vector<std::string>> PodzielCSV(const std::string& t) {
    std::vector<std::vector<std::string>> wiersze;
    std::vector<std::string> wiersz;
    std::string pole;
    bool wCudzyslowie = false, cokolwiek = false;
    // Skips three leading marker bytes when the text starts with them.
    size_t i = t.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (wCudzyslowie) {
            // Inside quotes, a doubled quote is one quote, and separators and line ends are kept
            // as text: a;"b;""c""" gives the fields a and b;"c".
            if (c == '"' && i + 1 < t.size() && t[i + 1] == '"') pole += '"', ++i;
            else if (c == '"') wCudzyslowie = false;
            else pole += c;
            continue;
        }
        // cokolwiek marks that the line has content even if its fields are empty, so a line of
        // only ; or "" still yields a row while a blank line yields none.
        if (c == '"') wCudzyslowie = cokolwiek = true;
        else if (c == ';') wiersz.push_back(std::move(pole)), pole.clear(), cokolwiek = true;
        else if (c == '\n' || c == '\r') {
            // CR LF counts as one line end; a lone CR or LF also ends a line.
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            if (cokolwiek || !pole.empty()) {
                wiersz.push_back(std::move(pole));
                wiersze.push_back(std::move(wiersz));
            }
            wiersz.clear(), pole.clear(), cokolwiek = false;
        } else pole += c, cokolwiek = true;
    }
    // A last line without a line end is kept.
    if (cokolwiek || !pole.empty()) {
        wiersz.push_back(std::move(pole));
        wiersze.push_back(std::move(wiersz));
    }
    return wiersze;
}

std::vector<std::vector<std::string>> WierszeWykazuOPP(const std::string& cTekst, int& nPominiete) {
    nPominiete = 0;
    std::vector<std::vector<std::string>> wynik;
    const auto linie = PodzielCSV(cTekst);
    // The heading may follow a title block: the first line naming a KRS and a name column.
    size_t n = 0;
    int kKRS = -1, kNazwa = -1, kMiejscowosc = -1;
    // Lines are scanned until one names both KRS and a name column, and the indices reset on each
    // line so headings never mix across lines. Title lines and the heading itself are not counted
    // as skipped.
    for (; n < linie.size() && (kKRS < 0 || kNazwa < 0); ++n) {
        kKRS = kNazwa = kMiejscowosc = -1;
        for (size_t k = 0; k < linie[n].size(); ++k) {
            const std::string h = Naglowek(linie[n][k]);
            if (h == "KRS") kKRS = static_cast<int>(k);
            else if (h == "NAZWA" || h == "NAZWA OPP") kNazwa = static_cast<int>(k);
            else if (h == "MIEJSCOWOSC" || h == "MIEJSCOWOŚĆ") kMiejscowosc = static_cast<int>(k);
        }
    }
    // Without a heading nothing is taken, and every line counts as skipped.
    if (kKRS < 0 || kNazwa < 0) {
        nPominiete = static_cast<int>(linie.size());
        return wynik;
    }
    auto pole = [](const std::vector<std::string>& w, int k) {
        return k >= 0 && static_cast<size_t>(k) < w.size() ? ALLTRIM(w[static_cast<size_t>(k)]) : std::string();
    };
    for (; n < linie.size(); ++n) {
        const std::string krs = NormalizujKRS(pole(linie[n], kKRS));
        const std::string nazwa = pole(linie[n], kNazwa);
        // A row is skipped when its name or KRS cell is blank or the normalised KRS fails
        // PoprawnyKRS; a list without a town column gets empty towns.
        if (nazwa.empty() || ALLTRIM(pole(linie[n], kKRS)).empty() || !PoprawnyKRS(krs)) {
            ++nPominiete;
            continue;
        }
        // Names are cut to 254 and towns to 60, the field widths ZapiszTabeleOPP writes.
        wynik.push_back({krs, LEFT(nazwa, NajszerszePole), LEFT(pole(linie[n], kMiejscowosc), 60)});
    }
    return wynik;
}

bool ZapiszTabeleOPP(const std::string& cTabela, const std::vector<std::vector<std::string>>& aWiersze) {
    std::vector<std::vector<Wartosc>> w;
    w.reserve(aWiersze.size());
    // Each row must have three elements, as WierszeWykazuOPP produces them.
    for (const auto& r : aWiersze) w.push_back({Wartosc(r[0]), Wartosc(r[1]), Wartosc(r[2])});
    // Fixed widths: a loaded list replaces the shipped one whatever its names' lengths.
    return Zapisz(cTabela, {{"NR_KRS", 'C', 10}, {"NAZWA", 'C', static_cast<int>(NajszerszePole)}, {"MIEJSCOWOS", 'C', 60}}, w);
}

WynikWczytaniaWykazu WczytajWykazOPP(const std::string& cPlik, const std::string& cTabela) {
    WynikWczytaniaWykazu w;
    auto tekst = CzytajPlik(cPlik);
    if (!tekst) {
        w.cKomunikat = "Nie można odczytać pliku " + cPlik + ". Wykaz pozostaje bez zmian.";
        return w;
    }
    const auto wiersze = WierszeWykazuOPP(*tekst, w.nPominiete);
    // The counts are set before the checks, so a failure message still carries them; lZastapiono
    // is set only once the table is written.
    w.nWczytane = static_cast<int>(wiersze.size());
    // A list with no usable row is not written, and the old table stays.
    if (wiersze.empty()) {
        w.cKomunikat = "W pliku nie znaleziono żadnej organizacji (kolumny KRS i nazwy). Wykaz pozostaje bez zmian.";
        return w;
    }
    UtworzKatalog(KatalogPliku(cTabela));
    if (!ZapiszTabeleOPP(cTabela, wiersze)) {
        w.cKomunikat = "Nie udało się zapisać wykazu organizacji. Wykaz pozostaje bez zmian.";
        return w;
    }
    w.lZastapiono = true;
    w.cKomunikat = "Wczytano organizacji: " + std::to_string(w.nWczytane) + ", pominięto wierszy: " +
                   std::to_string(w.nPominiete) + ".";
    return w;
}

bool ZbudujSlowniki(const std::string& cKatalog, std::string& cBlad) {
    UtworzKatalog(cKatalog);
    // The tax-office codes come from the schema dictionary, each value trimmed; a missing or empty
    // dictionary stops the build.
    auto urzedy = SLOWNIK::Otworz("KODUS");
    if (!urzedy || urzedy->Krotki().empty()) {
        cBlad = "Nie można odczytać słownika urzędów skarbowych ze schematów.";
        return false;
    }
    std::vector<std::vector<Wartosc>> wUS;
    for (const auto& k : urzedy->Krotki()) wUS.push_back({Wartosc(ALLTRIM(k.cWartosc))});
    if (!Zapisz(PolaczSciezke(cKatalog, "KODUS.DBF"), {{"WARTOSC", 'C', static_cast<int>(Szerokosc(wUS, 0))}}, wUS)) {
        cBlad = "Nie można zapisać KODUS.DBF.";
        return false;
    }

    // Both CSV sources are read from the program's dictionary folder, not from cKatalog.
    auto ds = CzytajPlik(PolaczSciezke(KatalogSlownikow(), "ds.csv"));
    if (!ds) {
        cBlad = "Nie można odczytać ds.csv.";
        return false;
    }
    auto linie = PodzielCSV(*ds);
    std::vector<std::vector<Wartosc>> wDS;
    for (size_t i = 1; i < linie.size(); ++i) {
        linie[i].resize(3);
        wDS.push_back({Wartosc(linie[i][0]), Wartosc(linie[i][1]), Wartosc(linie[i][2])});
    }
    // The first field is fixed at 2 wide; the other two widths follow their longest value, up to
    // 254.
    if (!Zapisz(PolaczSciezke(cKatalog, "DS.DBF"),
               {{"DZIAL", 'C', 2}, {"NAZWA", 'C', static_cast<int>(Szerokosc(wDS, 1))}, {"JM", 'C', static_cast<int>(Szerokosc(wDS, 2))}},
               wDS)) {
        cBlad = "Nie można zapisać DS.DBF.";
        return false;
    }

    auto opp = CzytajPlik(PolaczSciezke(KatalogSlownikow(), "opp.csv"));
    if (!opp) {
        cBlad = "Nie można odczytać opp.csv.";
        return false;
    }
    int pominiete = 0;
    // The skipped count is not reported, and the table is written from whatever rows are found.
    if (!ZapiszTabeleOPP(PolaczSciezke(cKatalog, "OPP.DBF"), WierszeWykazuOPP(*opp, pominiete))) {
        cBlad = "Nie można zapisać OPP.DBF.";
        return false;
    }
    // Each step returns at its first failure with cBlad set, and tables written by earlier steps
    // stay.
    return true;
}
