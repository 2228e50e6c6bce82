// The set's side of the link to Tobrix: a set started from Tobrix chooses its return from the
// company's tables and is filled from them; the status texts of its linked copies; the next
// identifier of a corrected set.

#include "set/PolaczenieTX.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "platform/company/Zbiory.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"

#include <algorithm>
#include <filesystem>

namespace {
// The table open as the selected work area for the life of the object; the area selected before
// comes back afterwards.
class TabelaOtwarta {
public:
    // The area selected before is saved first. When the file is missing or does not open, obszar_
    // stays 0 and the old area is selected again, so a failed open leaves the caller where it was.
    TabelaOtwarta(const std::string& cKatalog, const std::string& cNazwa) : poprzedni_(Select()) {
        const std::string plik = TabelaTX(cKatalog, cNazwa);
        if (!plik.empty()) obszar_ = OTWORZZBIOR(plik, false, true);
        if (!obszar_) DbSelectArea(poprzedni_);
    }
    // ZAMKNIJZBIOR takes no area, so the table's own area is selected before closing and the saved
    // one is restored after. An object that never opened touches nothing.
    ~TabelaOtwarta() {
        if (!obszar_) return;
        DbSelectArea(obszar_);
        ZAMKNIJZBIOR();
        DbSelectArea(poprzedni_);
    }
    // Copies are barred so that one area is never closed by two destructors.
    TabelaOtwarta(const TabelaOtwarta&) = delete;
    TabelaOtwarta& operator=(const TabelaOtwarta&) = delete;
    bool Otwarta() const { return obszar_ != 0; }

private:
    int poprzedni_;
    int obszar_ = 0;
};

// True only for a logical field holding true; a field of any other kind reads as false.
bool Logiczne(const char* cPole) {
    const Wartosc w = FieldGet(cPole);
    return w.JestLogiczna() && w.Logiczna();
}

// Gives the trimmed text of the field, or "" when it holds no text, so a comparison with a
// non-empty key fails on non-text fields.
std::string Pole(const char* cPole) {
    const Wartosc w = FieldGet(cPole);
    return w.JestTekst() ? ALLTRIM(w.Tekst()) : std::string();
}

// The first record for which the test holds; 0 when none.
template <class Test>
long Pierwszy(Test test) {
    // Scans from the top of the selected table and leaves the record pointer on the match, or at
    // the end when nothing matched.
    for (DbGoTop(); !Eof(); DbSkip())
        if (test()) return RecNo();
    return 0;
}

// FIRMA's first record: the flat rate alone, and the flat rate beside the other return.
struct RodzajFirmy {
    bool lRyczalt = false;
    bool lRyczaltObok = false;
};
RodzajFirmy CzytajFirme(const std::string& cKatalog) {
    RodzajFirmy r;
    TabelaOtwarta t(cKatalog, "FIRMA");
    if (!t.Otwarta()) return r;
    DbGoTop();
    if (Eof()) return r;
    r.lRyczalt = Logiczne("RYCZALT");
    // Set only when RYCZALT is false, so at most one of the two flags holds.
    r.lRyczaltObok = !r.lRyczalt && Logiczne("RYCZALT_N");
    return r;
}

// The partner's record by the set's identifiers; a match by name alone only once the user said so.
WspolnikTX WspolnikZestawu(const FormularzZestawienie& z, long& nPotwierdzony) {
    WspolnikTX w = ZnajdzWspolnikaTX(z.cTXKatalogDanych, z.cTXWspolnikImie, z.cTXWspolnikNazwisko, z.cTXWspolnikNIP,
                                     z.cTXWspolnikPESEL);
    // The question is skipped when nothing matched, when an identifier matched, or when this is
    // the record already confirmed. After the user accepts record 7 once, later calls that find
    // record 7 go straight through.
    if (w.nRekord == 0 || !w.lTylkoPoNazwisku || w.nRekord == nPotwierdzony) return w;
    // Declining gives an empty WspolnikTX, whose nRekord of 0 the callers treat as no partner.
    if (!PYTANIE(PytanieOWspolnikaTX(w))) return {};
    nPotwierdzony = w.nRekord;
    return w;
}

// A return's label for the status texts: its name, marked when the form is a correction.
std::string Etykieta(FormularzZestawienie& z, int nKto, const char* cKod, const char* cNazwa, int nPozycjaCelu) {
    std::string t = cNazwa;
    // The mark is added only when the form for that person and code exists and its value at
    // nPozycjaCelu equals 2, e.g. "PIT-36 (korekta)".
    if (FormularzDane* f = z.ZnajdzFormularz(nKto, std::string(cKod)); f && f->W(nPozycjaCelu) == 2) t += " (korekta)";
    return t;
}

std::string Polacz(const std::vector<std::string>& a) {
    std::string t;
    // The separator goes only between elements: {"PIT-28", "PIT-38"} gives "PIT-28, PIT-38", and
    // an empty list gives "".
    for (const std::string& e : a) t += (t.empty() ? "" : ", ") + e;
    return t;
}

bool SameCyfry(const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// The decimal digits plus one, however many there are.
std::string Nastepna(std::string cyfry) {
    // Adds one with a carry from the last digit and keeps the width: "0129" becomes "0130". When
    // every digit is 9, they all turn to 0 and a 1 goes in front, so "99" becomes "100".
    for (size_t i = cyfry.size(); i-- > 0;) {
        if (cyfry[i] != '9') {
            ++cyfry[i];
            return cyfry;
        }
        cyfry[i] = '0';
    }
    return "1" + cyfry;
}
} // namespace

std::string TabelaTX(const std::string& cKatalog, const std::string& cNazwa) {
    if (cKatalog.empty()) return "";
    const std::filesystem::path rok = std::filesystem::path(cKatalog) / "2024";
    const std::string szukana = UPPER(cNazwa + ".dbf");
    std::error_code b;
    // The error_code overload does not throw, so a missing year folder or a failed listing ends
    // the loop and gives "".
    for (const auto& wpis : std::filesystem::directory_iterator(rok, b))
        if (UPPER(wpis.path().filename().string()) == szukana && wpis.is_regular_file(b)) return wpis.path().string();
    return "";
}

WspolnikTX ZnajdzWspolnikaTX(const std::string& cKatalog, const std::string& cImie, const std::string& cNazwisko,
                             const std::string& cNIP, const std::string& cPESEL) {
    WspolnikTX w;
    TabelaOtwarta t(cKatalog, "WSPOLNIK");
    if (!t.Otwarta()) return w;
    const std::string pesel = ALLTRIM(cPESEL), nip = ALLTRIM(cNIP), imie = ALLTRIM(cImie), nazwisko = ALLTRIM(cNazwisko);
    if (!pesel.empty()) w.nRekord = Pierwszy([&] { return Pole("PESEL") == pesel; });
    // NIP is tried only when PESEL was empty or found nobody.
    if (!w.nRekord && !nip.empty()) w.nRekord = Pierwszy([&] { return Pole("NIP") == nip; });
    if (!w.nRekord) {
        w.nRekord = Pierwszy([&] { return Pole("IMIE") == imie && Pole("NAZWISKO") == nazwisko; });
        // Only this step sets the flag, which is what makes WspolnikZestawu ask before the data
        // are taken.
        w.lTylkoPoNazwisku = w.nRekord != 0;
    }
    if (w.nRekord) {
        // The names come from the found record, so after a PESEL or NIP match they may differ from
        // the names passed in.
        DbGoto(w.nRekord);
        w.cImie = Pole("IMIE");
        w.cNazwisko = Pole("NAZWISKO");
    }
    return w;
}

std::string PytanieOWspolnikaTX(const WspolnikTX& w) {
    // ALLTRIM over the joined names drops the space when either name is empty.
    return "W danych programu Tobrix nie znaleziono wspólnika o przekazanym numerze PESEL ani NIP. Wspólnik " +
           ALLTRIM(w.cImie + " " + w.cNazwisko) +
           " ma tylko to samo imię i nazwisko.\r\n\r\nCzy pobrać dane tego wspólnika?";
}

void FormularzZestawienie::UstawLaczeTX(const std::string& cUID, const std::string& cKatalog, const std::string& cImie,
                                         const std::string& cNazwisko, const std::string& cNIP, const std::string& cPESEL) {
    cTXUID = cUID;
    cTXKatalogDanych = cKatalog;
    cTXWspolnikImie = cImie;
    cTXWspolnikNazwisko = cNazwisko;
    cTXWspolnikNIP = cNIP;
    cTXWspolnikPESEL = cPESEL;
}

bool FormularzZestawienie::ZainicjujZintegrowanyZTX(const std::string& cUID, const std::string& cKatalog,
                                                    const std::string& cImie, const std::string& cNazwisko,
                                                    const std::string& cNIP, const std::string& cPESEL) {
    // The set is cleared first. A set whose partner is not found or is declined keeps only the
    // link values and still reports success.
    Wyczysc();
    UstawLaczeTX(cUID, cKatalog, cImie, cNazwisko, cNIP, cPESEL);
    const WspolnikTX w = WspolnikZestawu(*this, nPotwierdzonyWspolnikTX_);
    if (w.nRekord == 0) return true;
    const RodzajFirmy firma = CzytajFirme(cTXKatalogDanych);
    bool lLiniowy = false;
    {
        // WSPOLNIK is opened again here because ZnajdzWspolnikaTX closed it, and the record number
        // found there leads back to the same partner. The inner scope closes the table as soon as
        // PIT5L is read.
        TabelaOtwarta t(cTXKatalogDanych, "WSPOLNIK");
        if (t.Otwarta()) {
            DbGoto(w.nRekord);
            const Wartosc pit5l = FieldGet("PIT5L");
            // Linear only when PIT5L holds the number 2; a field of another kind counts as not
            // linear.
            lLiniowy = pit5l.JestLiczba() && pit5l.Liczba() == 2;
        }
    }
    // Each chosen return is set for the taxpayer both as a return of the set and as the link's
    // choice. The flat rate alone wins over the linear rate, which wins over the default PIT-36.
    if (firma.lRyczalt) lPit28[1] = lPit28TX[1] = true;
    else if (lLiniowy) lPit36L[1] = lPit36LTX[1] = true;
    else lPit36[1] = lPit36TX[1] = true;
    // A flat rate beside the other return adds PIT-28 to the PIT-36 or PIT-36L chosen above. With
    // the flat rate alone lRyczaltObok is false, so the first branch is never repeated.
    if (firma.lRyczaltObok) lPit28[1] = lPit28TX[1] = true;
    return true;
}

FormularzZestawienie& FormularzZestawienie::UaktualnijKatalogDanychDlaTX(const std::string& cKatalog) {
    // A set without the link keeps its folder; the object is returned for chaining.
    if (CzyJestTX()) cTXKatalogDanych = cKatalog;
    return *this;
}

bool FormularzZestawienie::AutomatycznieWypelnijDlaTX(const std::string& cUID, const std::string& cKatalog,
                                                      const std::string& cImie, const std::string& cNazwisko,
                                                      const std::string& cNIP, const std::string& cPESEL) {
    // Unlike ZainicjujZintegrowanyZTX, this does not clear the set. The link values are replaced,
    // and forms that cannot stand are removed before the imports.
    UstawLaczeTX(cUID, cKatalog, cImie, cNazwisko, cNIP, cPESEL);
    UsunNiemozliweFormularze();
    const WspolnikTX w = WspolnikZestawu(*this, nPotwierdzonyWspolnikTX_);
    if (w.nRekord == 0) return true;
    const RodzajFirmy firma = CzytajFirme(cTXKatalogDanych);
    // When the import service is missing the user is told, and the call still returns true with
    // nothing imported.
    if (!UslugaDostepna(NazwyUslug::ImportowaniePrzygotujDlaKatalogu)) {
        POWIADOMIENIE(TEKST_BRAK_IMPORTU_TX);
        return true;
    }
    // The folder and the record number are wrapped once and passed to each service; the record
    // number travels as a double.
    const Wartosc katalog(cTXKatalogDanych), rekord(static_cast<double>(w.nRekord));
    Usluga(NazwyUslug::ImportowaniePrzygotujDlaKatalogu, {katalog});
    UslugaJesliJest(NazwyUslug::ImportowanieWczytajDaneFirmy);
    // Only the returns the link chose and the new-set window kept; the imports' results are theirs.
    if (lPit28[1] && lPit28TX[1])
        UslugaJesliJest(NazwyUslug::ImportowanieImportujRyczaltWg, {0, katalog, rekord, firma.lRyczaltObok});
    if (lPit36[1] && lPit36TX[1]) UslugaJesliJest(NazwyUslug::ImportowanieImportujKPIRWg, {0, katalog, rekord, 0});
    // PIT-36 and PIT-36L use the same import service, told apart by the last argument: 0 for
    // PIT-36, 1 for PIT-36L.
    if (lPit36L[1] && lPit36LTX[1]) UslugaJesliJest(NazwyUslug::ImportowanieImportujKPIRWg, {0, katalog, rekord, 1});
    return true;
}

FormularzZestawienie& FormularzZestawienie::OkreslInformacjeTX(const std::string& cKod, const std::string& cSzczegoly) {
    cTXKodInformacji = cKod;
    cTXInformacjaSzczegolowa = cSzczegoly;
    cTXOpis.clear();
    const int nOsob = nSklada == 1 ? 1 : 2;
    struct Zwrot {
        const ParaOsob<bool>* flaga;
        const char* kod;
        const char* nazwa;
        int nPozycjaCelu;
    };
    // nPozycjaCelu is the form position that Etykieta checks for the value 2.
    const Zwrot wspolne[] = {{&lPit36, "PIT36", "PIT-36", 10}, {&lPit37, "PIT37", "PIT-37", 7}};
    const Zwrot osobne[] = {{&lPit28, "PIT28", "PIT-28", 6},
                            {&lPit36L, "PIT36L", "PIT-36L", 6},
                            {&lPit38, "PIT38", "PIT-38", 6},
                            {&lPit39, "PIT39", "PIT-39", 6}};
    // With nSklada 2, the taxpayer's PIT-36 and PIT-37 flags stand for the couple and are listed
    // once; the spouse's flags for these two are not read.
    if (nSklada == 2) {
        std::vector<std::string> a;
        for (const Zwrot& r : wspolne)
            if ((*r.flaga)[1]) a.push_back(Etykieta(*this, 1, r.kod, r.nazwa, r.nPozycjaCelu));
        if (!a.empty()) cTXOpis += "Wspólnie z małżonkiem " + Polacz(a) + ". ";
    }
    for (int i = 1; i <= 2; ++i) {
        std::vector<std::string> a;
        if (nSklada != 2)
            for (const Zwrot& r : wspolne)
                if ((*r.flaga)[i]) a.push_back(Etykieta(*this, i, r.kod, r.nazwa, r.nPozycjaCelu));
        // Separately filed returns are listed only for persons within nOsob, so with nSklada 1
        // only the taxpayer's appear.
        if (i <= nOsob)
            for (const Zwrot& r : osobne)
                if ((*r.flaga)[i]) a.push_back(Etykieta(*this, i, r.kod, r.nazwa, r.nPozycjaCelu));
        if (a.empty()) continue;
        // Example with nSklada 2, the taxpayer's PIT-36 a correction and the spouse filing PIT-38:
        // after the final trim the text is "Wspólnie z małżonkiem PIT-36 (korekta). Małżonek
        // PIT-38."
        if (nSklada != 1) cTXOpis += i == 1 ? "Indywidualnie " : "Małżonek ";
        cTXOpis += Polacz(a) + ". ";
    }
    if (!aEDeklaracje.empty()) {
        // A null entry counts as not confirmed, so a single null entry gives the "do wysyłki"
        // text.
        const bool potwierdzone = std::all_of(aEDeklaracje.begin(), aEDeklaracje.end(),
                                              [](const auto& e) { return e && e->CzyWyslanaIPotwierdzona(); });
        const bool jedna = aEDeklaracje.size() == 1;
        if (potwierdzone) cTXOpis += jedna ? "Z wysłaną i potwierdzoną e-deklaracją. " : "Z wysłanymi i potwierdzonymi e-deklaracjami. ";
        else cTXOpis += jedna ? "Z e-deklaracją do wysyłki. " : "Z e-deklaracjami do wysyłki. ";
    }
    cTXOpis = ALLTRIM(cTXOpis);
    cTXInformacjaSzczegolowa = ALLTRIM(cTXInformacjaSzczegolowa);
    return *this;
}

FormularzZestawienie& FormularzZestawienie::NadajKolejnyTXUID() {
    if (!CzyJestTX()) return *this;
    // The counter is what follows the last "_" when that is digits alone; any other identifier
    // gets its first counter.
    const size_t p = cTXUID.rfind('_');
    // "ABC_9" becomes "ABC_10" and "ABC_009" becomes "ABC_010". "ABC", "A_B" and "ABC_" (nothing
    // after the "_") get "_1" appended, so "ABC_" becomes "ABC__1".
    if (p != std::string::npos && SameCyfry(cTXUID.substr(p + 1)))
        cTXUID = cTXUID.substr(0, p + 1) + Nastepna(cTXUID.substr(p + 1));
    else
        cTXUID += "_1";
    return *this;
}
