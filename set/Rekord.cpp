// The set record: everything of a set that survives a save, as one flat run of typed values of
// format version 25, and the personal data and children read from another saved set.
//
// Each block after the forms carries its element count, and a block is read only when its marker
// stands at its place; a missing block consumes nothing, so it never shifts the blocks after it.
// A value of the wrong kind in the fixed part, or outside what the record allows, is damage: the
// reading stops with BladWykonania and the caller reports it.

#include "set/FormularzZestawienie.h"

#include "app/globalne/ZmienneProgramu.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/InterfejsEDeklaracji.h"
#include "platform/company/FKBinEksport.h"
#include "platform/core/AplikacjaRamy.h"
#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Blad.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/SerializatorWartosci.h"
#include "platform/runtime/Tekst.h"
#include "platform/system/Procesy.h"

#include <cmath>

namespace {
// Eksportuj writes this after "Wersja". Readers refuse records with a higher version, and they
// read the nine link texts only from version 25 on.
constexpr int WersjaRekordu = 25;
// Copies of one attachment beyond this are no set anyone composed: the record is damaged.
constexpr double MaksKopii = 1000;

// Every record starts with this text; Importuj and ImportujDaneOsobowe both refuse data that does
// not.
const char* const Wersja = "Wersja";
const char* const KoniecFD = "Koniec FD";
const char* const EDeklaracje = "E-Deklaracje";
const char* const KoniecEDeklaracji = "Koniec E-Deklaracji";
// Block markers are plain text values compared exactly by JestZnacznik, and each block's marker
// comes before its count.
const char* const Pit11Podatnika = "@ Pity-11 Podatnika";
const char* const Pit11Malzonka = "@ Pity-11 Małżonka";
const char* const KoniecPit11 = "@ Koniec Pitów-11";
const char* const Dzieci = "@ Dzieci";
const char* const DzieciUZ = "@ DzieciUZ";

// A function-local static, left default-constructed until UstawSerializatorEDeklaracji fills it.
// Every use tests the callable it needs, so without one, e-declarations are neither written nor
// kept on reading.
SerializatorEDeklaracji& SerializatorED() {
    static SerializatorEDeklaracji s;
    return s;
}

PrzekazanieInnemuRokowi& Przekazanie() {
    // The default starts the other year's program and quits this one, and gives false when the
    // start fails; UstawPrzekazanieInnemuRokowi replaces it.
    static PrzekazanieInnemuRokowi f = [](const std::string& program, const std::vector<std::string>& argumenty) {
        if (!UruchomProgram(program, argumenty)) return false;
        APPQUIT();
    };
    return f;
}

// The text in parentheses names the value being read when the damage showed.
[[noreturn]] void Uszkodzony(const std::string& co) {
    throw BladWykonania("Zapis zestawienia jest uszkodzony (" + co + ").");
}

// Typed reading of the fixed part: a missing value or one of another kind is damage.
std::string Tekst(FKBINEKSPORT& r, const char* co) {
    Wartosc w = r.Czytaj();
    if (!w.JestTekst()) Uszkodzony(co);
    return w.Tekst();
}
bool Logiczna(FKBINEKSPORT& r, const char* co) {
    Wartosc w = r.Czytaj();
    if (!w.JestLogiczna()) Uszkodzony(co);
    return w.Logiczna();
}
double Liczba(FKBINEKSPORT& r, const char* co) {
    Wartosc w = r.Czytaj();
    if (!w.JestLiczba()) Uszkodzony(co);
    return w.Liczba();
}
int Calkowita(FKBINEKSPORT& r, const char* co, double od, double doN) {
    const double n = Liczba(r, co);
    // The range is inclusive and the value must be whole: for 1 to 3, the value 3 passes while 2.5
    // and 4 fail, and NaN fails the range test.
    if (!(n >= od && n <= doN) || n != std::floor(n)) Uszkodzony(co);
    return static_cast<int>(n);
}
// The count of a block: a whole number no larger than the values left.
size_t Licznik(FKBINEKSPORT& r, const char* co, size_t naElement) {
    const int n = Calkowita(r, co, 0, 1e9);
    // A damaged count cannot make a loop read past the data. With 10 values left and 4 per PIT-11
    // row, at most 2 rows are accepted.
    if (static_cast<size_t>(n) > r.Pozostalo() / naElement) Uszkodzony(co);
    return static_cast<size_t>(n);
}
bool JestZnacznik(const FKBINEKSPORT& r, const char* znacznik) {
    // Looks at the next value without consuming it.
    const Wartosc& w = r.Podejrzyj();
    return w.JestTekst() && w.Tekst() == znacznik;
}
// Consumes the marker when it stands next; true then.
bool Znacznik(FKBINEKSPORT& r, const char* znacznik) {
    if (!JestZnacznik(r, znacznik)) return false;
    r.Czytaj();
    return true;
}

// A value stored as the value serialiser's bytes.
Wartosc ZBajtow(const Wartosc& w, const char* co) {
    if (!w.JestTekst()) Uszkodzony(co);
    try {
        // Bytes that do not deserialise are reported as damage of the named value, not as a
        // serialiser error.
        return DeserializujDane(w.Tekst());
    } catch (const BladSerializacji&) {
        Uszkodzony(co);
    }
}

// The per-person values in their stored order.
struct WartoscOsoby {
    // Exactly one of flaga and licznik is set, except for the entry with neither. That entry
    // stands for nPitZGGdzie, a plain array reached by index p-1.
    ParaOsob<bool> FormularzZestawienie::*flaga;
    ParaOsob<int> FormularzZestawienie::*licznik;
    double maks;
};
using FZ = FormularzZestawienie;
WartoscOsoby L(ParaOsob<bool> FZ::*f) { return {f, nullptr, 0}; }
// Counters are capped at MaksKopii unless given another limit; nPit36Opcja is limited to 1.
WartoscOsoby N(ParaOsob<int> FZ::*n, double maks = MaksKopii) { return {nullptr, n, maks}; }
// This order is the stored order. Eksportuj and Importuj walk it the same way for each person, so
// moving or inserting an entry changes the format.
const WartoscOsoby WartosciOsoby[] = {
    L(&FZ::lPit28),        L(&FZ::lPit36),         L(&FZ::lPit36L),       L(&FZ::lPit37),
    N(&FZ::nPit36PitB),    N(&FZ::nPit36LPitB),    N(&FZ::nPit36PitBR),   N(&FZ::nPit36LPitBR),
    N(&FZ::nPit36PitDS),   N(&FZ::nPit36LPitDS),   N(&FZ::nPit36PitMIT),  N(&FZ::nPit36LPitMIT),
    L(&FZ::lPit36PitZ),    L(&FZ::lPit36LPitZ),    N(&FZ::nPit36PitO),    N(&FZ::nPit36LPitO),
    N(&FZ::nPit37PitO),    N(&FZ::nPit28PitO),     L(&FZ::lPit36PitIP),   L(&FZ::lPit36LPitIP),
    L(&FZ::lPitM),         N(&FZ::nPit28Pit28B),   N(&FZ::nPit36Opcja, 1), L(&FZ::lPit38),
    L(&FZ::lPit39),        L(&FZ::lDsf1),          N(&FZ::nPitZG),        {nullptr, nullptr, 2}, // nPitZGGdzie
    L(&FZ::lPit28OrdZU),   L(&FZ::lPit36OrdZU),    L(&FZ::lPit36LOrdZU),  L(&FZ::lPit37OrdZU),
    L(&FZ::lPit38OrdZU),   L(&FZ::lPit39OrdZU),    L(&FZ::lDsf1OrdZU),
};
// 35 values per person make 70 in all, and ImportujDaneOsobowe skips exactly 70.
static_assert(std::size(WartosciOsoby) == 35);

// An absent value is written as a default Wartosc; CzytajFormularze takes a nil value there as
// absent.
Wartosc Opcjonalna(const std::optional<int>& n) { return n ? Wartosc(*n) : Wartosc(); }
Wartosc Opcjonalna(const std::optional<std::string>& t) { return t ? Wartosc(*t) : Wartosc(); }

// What follows the fixed part, read by the set and by the import of personal data alike.
struct Bloki {
    std::vector<std::shared_ptr<InterfejsEDeklaracji>> aEDeklaracje;
    ParaOsob<std::vector<Tablica>> aPit11;
    std::vector<WierszDzieci> aDzieci;
    // Empty when the record had no "@ DzieciUZ" block, so the reader can keep what the set already
    // had.
    std::optional<WynikiUlgiNaDzieci> aDzieciUZ;
};

std::vector<WierszDzieci> CzytajDzieci(FKBINEKSPORT& r) {
    std::vector<WierszDzieci> dzieci;
    const size_t n = Licznik(r, "liczba dzieci", 1);
    for (size_t i = 0; i < n; ++i) {
        const Wartosc w = ZBajtow(r.Czytaj(), "wiersz dziecka");
        std::optional<WierszDzieci> wiersz = WierszDzieci::ZTablicy(w);
        const size_t dl = w.Dlugosc();
        // A row that ZTablicy rejects is dropped with a trace, and the rows after it still load.
        if (!wiersz) {
            Diagnostyka().trace("Pominięto wiersz dziecka " + std::to_string(i + 1) + " o " + std::to_string(dl) +
                                " elementach zamiast 14.");
            continue;
        }
        // Rows of 13 or 14 elements are taken silently; any other accepted length is traced as
        // completed to 14.
        if (dl != 13 && dl != 14)
            Diagnostyka().trace("Uzupełniono wiersz dziecka " + std::to_string(i + 1) + " o " + std::to_string(dl) +
                                " elementach do 14.");
        dzieci.push_back(std::move(*wiersz));
    }
    return dzieci;
}

Bloki CzytajBloki(FKBINEKSPORT& r) {
    Bloki b;
    if (Znacznik(r, EDeklaracje)) {
        const size_t n = Licznik(r, "liczba e-deklaracji", 1);
        for (size_t i = 0; i < n; ++i) {
            const std::string xml = Tekst(r, "e-deklaracja");
            // The text is read even without a reader, so the position after the block stays right.
            if (!SerializatorED().Odczytaj) continue;
            if (auto e = SerializatorED().Odczytaj(xml)) b.aEDeklaracje.push_back(std::move(e));
        }
        // The end marker is consumed when present and tolerated when missing.
        Znacznik(r, KoniecEDeklaracji);
    }
    // The block is entered when either person's section comes next. A section missing for one
    // person is skipped, and the taxpayer's section is read only when it comes before the
    // spouse's.
    if (JestZnacznik(r, Pit11Podatnika) || JestZnacznik(r, Pit11Malzonka)) {
        for (int osoba = 1; osoba <= 2; ++osoba) {
            if (!Znacznik(r, osoba == 1 ? Pit11Podatnika : Pit11Malzonka)) continue;
            // Each row takes four values: a text, a number and two serialised values.
            const size_t n = Licznik(r, "liczba PIT-11", 4);
            for (size_t i = 0; i < n; ++i) {
                Tablica wiersz;
                wiersz.push_back(Tekst(r, "PIT-11"));
                wiersz.push_back(Liczba(r, "PIT-11"));
                wiersz.push_back(ZBajtow(r.Czytaj(), "PIT-11"));
                wiersz.push_back(ZBajtow(r.Czytaj(), "PIT-11"));
                b.aPit11[osoba].push_back(std::move(wiersz));
            }
        }
        Znacznik(r, KoniecPit11);
    }
    if (Znacznik(r, Dzieci)) b.aDzieci = CzytajDzieci(r);
    if (Znacznik(r, DzieciUZ)) b.aDzieciUZ = WynikiUlgiNaDzieci::ZTablicy(ZBajtow(r.Czytaj(), "wyniki ulgi na dzieci"));
    return b;
}

// The form entries, each given to the callback with its identification; the callback reads or
// drops the value list.
template <typename Wpis>
void CzytajFormularze(FKBINEKSPORT& r, Wpis wpis) {
    for (;;) {
        const Wartosc pierwsza = r.Czytaj();
        // Reading stops at KoniecFD. A nil first value with nothing left means the data ended
        // before that marker, which is reported as damage instead of looping on.
        if (pierwsza.JestTekst() && pierwsza.Tekst() == KoniecFD) return;
        if (pierwsza.JestNil() && !r.CzyCosDoCzytania()) Uszkodzony("brak końca formularzy");
        std::optional<int> osoba;
        if (pierwsza.JestLiczba()) {
            // The person is 1, 2 or nil (absent); anything else is damage.
            if (pierwsza.Liczba() != 1 && pierwsza.Liczba() != 2) Uszkodzony("osoba formularza");
            osoba = static_cast<int>(pierwsza.Liczba());
        } else if (!pierwsza.JestNil()) {
            Uszkodzony("osoba formularza");
        }
        const std::string kod = Tekst(r, "kod formularza");
        std::optional<int> nr;
        const Wartosc wNr = r.Czytaj();
        if (wNr.JestLiczba()) {
            // The attachment number is either nil or a whole number from 1 to MaksKopii.
            if (!(wNr.Liczba() >= 1 && wNr.Liczba() <= MaksKopii) || wNr.Liczba() != std::floor(wNr.Liczba()))
                Uszkodzony("numer załącznika");
            nr = static_cast<int>(wNr.Liczba());
        } else if (!wNr.JestNil()) {
            Uszkodzony("numer załącznika");
        }
        std::optional<std::string> rodzic;
        const Wartosc wDo = r.Czytaj();
        if (wDo.JestTekst()) rodzic = wDo.Tekst();
        else if (!wDo.JestNil()) Uszkodzony("formularz nadrzędny");
        const std::string info = Tekst(r, "opis formularza");
        // The callback must consume the form's own values, or the next entry would be read from
        // the middle of them.
        wpis(osoba, kod, nr, rodzic, info);
    }
}

// The values after "Wersja", the version and the year: the link texts from version 25 on, and
// the three logicals.
struct Naglowek {
    std::vector<std::string> aTX;
    bool lTrybEksperta = false, lDodatkoweSumatory = false;
};
Naglowek CzytajNaglowek(FKBINEKSPORT& r, int wersja) {
    Naglowek n;
    // Records older than version 25 lack the nine link texts. The third logical is read and
    // dropped; Eksportuj always writes false there.
    if (wersja >= 25)
        for (int i = 0; i < 9; ++i) n.aTX.push_back(Tekst(r, "powiązanie"));
    n.lTrybEksperta = Logiczna(r, "tryb eksperta");
    n.lDodatkoweSumatory = Logiczna(r, "dodatkowe sumatory");
    Logiczna(r, "wartość zarezerwowana");
    return n;
}

// Only a four-digit year can count as another year: "" or "24" does not.
bool CzteryCyfry(const std::string& t) {
    return t.size() == 4 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

void UstawSerializatorEDeklaracji(SerializatorEDeklaracji s) { SerializatorED() = std::move(s); }
void UstawPrzekazanieInnemuRokowi(PrzekazanieInnemuRokowi f) { Przekazanie() = std::move(f); }
// For "2023" this is the file "fiskano2023" in the program folder.
std::string ProgramRoku(const std::string& cRok) { return PolaczSciezke(KatalogProgramu, "fiskano" + cRok); }

// ---------------------------------------------------------------- writing

std::string FormularzZestawienie::Eksportuj(bool lBezDanychAutoryzujacych) const {
    // The layout is: marker, version, year, nine link texts, three logicals, personal data, seven
    // household values, 70 per-person values, forms ended by KoniecFD, then every block with its
    // marker.
    FKBINEKSPORT z;
    z.Zapisz(Wersja).Zapisz(WersjaRekordu).Zapisz(cRok);
    for (const std::string* t : {&cTXUID, &cTXKodInformacji, &cTXOpis, &cTXInformacjaSzczegolowa, &cTXKatalogDanych,
                                 &cTXWspolnikImie, &cTXWspolnikNazwisko, &cTXWspolnikNIP, &cTXWspolnikPESEL})
        z.Zapisz(*t);
    z.Zapisz(lTrybEksperta).Zapisz(lDodatkoweSumatory).Zapisz(false);
    for (int p = 1; p <= 2; ++p)
        for (const std::string& t : aDaneOsobowe[p]) z.Zapisz(t);
    z.Zapisz(nSklada).Zapisz(nOpcjaWspolnegoRozliczania).Zapisz(lWychowujeSamotnieDzieci).Zapisz(lPitD);
    z.Zapisz(nPitDKogo).Zapisz(nPitDGdzie).Zapisz(lPit2K);
    for (int p = 1; p <= 2; ++p)
        for (const WartoscOsoby& w : WartosciOsoby) {
            if (w.flaga) z.Zapisz((this->*(w.flaga))[p]);
            else if (w.licznik) z.Zapisz((this->*(w.licznik))[p]);
            else z.Zapisz(nPitZGGdzie[static_cast<size_t>(p - 1)]);
        }
    for (const auto& f : aFormularzDane) {
        // The five identifying values go in the order CzytajFormularze reads them, and EksportujDo
        // then writes the form's own values.
        z.Zapisz(Opcjonalna(f->nSklada)).Zapisz(f->cFormularz).Zapisz(Opcjonalna(f->nZalacznikNr));
        z.Zapisz(Opcjonalna(f->cZalacznikDo)).Zapisz(f->cInfo);
        f->EksportujDo(z);
    }
    z.Zapisz(KoniecFD);

    std::vector<std::string> xml;
    // The variant without authorising data is used only when asked for and set. When neither
    // serialiser is set, no texts are written, but the block still goes out with count 0.
    const auto& zapis = lBezDanychAutoryzujacych && SerializatorED().ZapiszBezDanychAutoryzujacych
                            ? SerializatorED().ZapiszBezDanychAutoryzujacych
                            : SerializatorED().Zapisz;
    if (zapis)
        for (const auto& e : aEDeklaracje)
            if (e) xml.push_back(zapis(*e));
    // The count is of texts produced, so null entries skipped above never leave the count ahead of
    // the data.
    z.Zapisz(EDeklaracje).Zapisz(xml.size());
    for (const std::string& t : xml) z.Zapisz(t);
    z.Zapisz(KoniecEDeklaracji);

    for (int p = 1; p <= 2; ++p) {
        z.Zapisz(p == 1 ? Pit11Podatnika : Pit11Malzonka).Zapisz(aPit11[p].size());
        for (const Tablica& w : aPit11[p]) {
            // Rows shorter than four elements are padded with default values, so each row always
            // takes the four values that Licznik allows for.
            auto element = [&w](size_t i) { return i < w.size() ? w[i] : Wartosc(); };
            z.Zapisz(element(0).Tekst()).Zapisz(element(1).Liczba());
            z.Zapisz(SerializujWartosc(element(2))).Zapisz(SerializujWartosc(element(3)));
        }
    }
    z.Zapisz(KoniecPit11);
    z.Zapisz(Dzieci).Zapisz(aDzieci.size());
    for (const WierszDzieci& w : aDzieci) z.Zapisz(SerializujWartosc(w.Tablica()));
    z.Zapisz(DzieciUZ).Zapisz(SerializujWartosc(aDzieciUZ.Tablica()));
    return z.Dane();
}

// ---------------------------------------------------------------- reading

void FormularzZestawienie::CzytajDaneOsobowe(FKBINEKSPORT& r, int, ParaOsob<WierszDanychOsobowych>& aDane) {
    // Each field is read with CzytajC in the order Eksportuj wrote it, always for both persons;
    // the version is not used.
    for (int p = 1; p <= 2; ++p)
        for (std::string& t : aDane[p]) t = r.CzytajC();
}

bool FormularzZestawienie::Importuj(const Wartosc& dane, const std::string& cPlik) {
    FKBINEKSPORT r;
    // Set first, so a failure that brings no message of its own leaves this one.
    cInfoImportowania = "Nieznany błąd w trakcie importowania.";
    r.Dane(dane);
    if (r.CzytajC() != Wersja) {
        cInfoImportowania = "Nieobsługiwany format.";
        return false;
    }
    const int wersja = Calkowita(r, "wersja", 0, 1e9);
    cRok = Tekst(r, "rok");
    // Only a four-digit year other than 2024 counts as another year.
    const bool innyRok = CzteryCyfry(cRok) && cRok != "2024";
    lWczytanyZStarszychLat = FKWERSJANADUZA(wersja) < 14 || VAL(cRok) < 2024;

    // A set from another year opened from a file goes to that year's program when the program
    // exists and the handoff succeeds; this program then reads nothing more.
    if (!cPlik.empty() && innyRok) {
        const std::string program = ProgramRoku(cRok);
        if (PlikIstnieje(program) && Przekazanie()(program, {KatalogProgramu, cPlik})) {
            cInfoImportowania = "Zestawienie z roku " + cRok + " przekazano do programu Fiskano " + cRok + ".";
            return false;
        }
    }
    // Also reached when the handoff was not possible.
    if (innyRok && VAL(cRok) > 2024) {
        // A set of a later year read as this year's would lose what that year added.
        cInfoImportowania =
            "Zestawienie dotyczy roku " + cRok + ". Do jego otwarcia potrzebny jest program Fiskano " + cRok + ".";
        return false;
    }
    // Checked after the year, so a later year's set can still be handed on before its version
    // would be refused here.
    if (wersja > WersjaRekordu) {
        cInfoImportowania = "Próba wczytania zestawienia z nowszej wersji programu.";
        return false;
    }
    const Naglowek n = CzytajNaglowek(r, wersja);
    // Sets older than version 25 keep whatever link values the object already had.
    if (!n.aTX.empty()) {
        std::string* tx[] = {&cTXUID, &cTXKodInformacji, &cTXOpis, &cTXInformacjaSzczegolowa, &cTXKatalogDanych,
                             &cTXWspolnikImie, &cTXWspolnikNazwisko, &cTXWspolnikNIP, &cTXWspolnikPESEL};
        for (size_t i = 0; i < 9; ++i) *tx[i] = n.aTX[i];
    }
    if (!cTXKatalogDanych.empty()) {
        // Where a linked copy lies names a data folder, but a file can lie anywhere: the folder
        // stored with the set stays, and the one taken from the location is only offered (the
        // data folder given on the command line is taken when it is the same).
        const bool slad = Diagnostyka().wlaczona();
        if (slad) Diagnostyka().trace("przeczytany katalog danych " + cTXKatalogDanych);
        // cRok is still the stored year at this point. With year 2023,
        // "/dane/firma/2023/Fiskano/z.fis" gives "/dane/firma"; a match at the very start gives
        // nothing.
        const std::string szukany = "/" + cRok + "/Fiskano";
        const size_t p = cPlik.rfind(szukany);
        if (p != std::string::npos && p > 0) {
            cTXKatalogZPolozenia = cPlik.substr(0, p);
            if (slad) Diagnostyka().trace("katalog danych z położenia pliku " + cTXKatalogZPolozenia);
        }
    }
    lTrybEksperta = n.lTrybEksperta;
    lDodatkoweSumatory = n.lDodatkoweSumatory;
    // These are typed reads, so unlike in CzytajDaneOsobowe a non-text field is damage.
    for (int p = 1; p <= 2; ++p)
        for (std::string& t : aDaneOsobowe[p]) t = Tekst(r, "dane osobowe");
    nSklada = Calkowita(r, "kto składa", 1, 3);
    nOpcjaWspolnegoRozliczania = Calkowita(r, "wspólne rozliczenie", 0, 2);
    lWychowujeSamotnieDzieci = Logiczna(r, "samotny rodzic");
    lPitD = Logiczna(r, "PIT/D");
    nPitDKogo = Calkowita(r, "PIT/D osoby", 0, 3);
    nPitDGdzie = Calkowita(r, "PIT/D zeznania", 0, 3);
    lPit2K = Logiczna(r, "PIT-2K");
    // 35 values per person in table order. Counters must lie between 0 and their maks, and
    // nPitZGGdzie between 0 and 2.
    for (int p = 1; p <= 2; ++p)
        for (const WartoscOsoby& w : WartosciOsoby) {
            if (w.flaga) (this->*(w.flaga))[p] = Logiczna(r, "flaga osoby");
            else if (w.licznik) (this->*(w.licznik))[p] = Calkowita(r, "licznik osoby", 0, w.maks);
            else nPitZGGdzie[static_cast<size_t>(p - 1)] = Calkowita(r, "PIT/ZG", 0, w.maks);
        }
    // The set becomes this year's once its fixed part is read, before the forms are created.
    cRok = "2024";
    StworzFormularze();

    const bool innaGeneracja = FKWERSJANADUZA(wersja) != FKWERSJANADUZA(WersjaRekordu);
    CzytajFormularze(r, [&](std::optional<int> osoba, const std::string& kod, std::optional<int> nr,
                            const std::optional<std::string>& rodzic, const std::string& info) {
        FormularzDane* f = ZnajdzFormularz(osoba, kod, nr, rodzic);
        // A form this set does not have still has its values read and dropped, so the reading
        // stays in step.
        if (!f) {
            FormularzDane::PustyImportZ(r);
            return;
        }
        f->cInfo = info;
        f->ImportujZ(r);
        // A form from another generation is read to keep the position, then cleared.
        if (innaGeneracja) f->Wyczysc();
    });

    Bloki b = CzytajBloki(r);
    aEDeklaracje = std::move(b.aEDeklaracje);
    aPit11 = std::move(b.aPit11);
    aDzieci = std::move(b.aDzieci);
    // The other blocks replace the set's values even when missing, but the child relief results
    // are replaced only when present.
    if (b.aDzieciUZ) aDzieciUZ = *b.aDzieciUZ;

    // Reference numbers are completed only for sets not from earlier years, and only when the
    // serialiser can do it.
    if (!lWczytanyZStarszychLat && SerializatorED().UzupelnijNumerReferencyjny)
        for (const auto& e : aEDeklaracje) SerializatorED().UzupelnijNumerReferencyjny(*e);
    cInfoImportowania = lWczytanyZStarszychLat
                            ? "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe."
                            : "Wczytano zestawienie.";
    UsunNiemozliweFormularze();
    return true;
}

DaneOsoboweZZestawu FormularzZestawienie::ImportujDaneOsobowe(const Wartosc& dane) {
    DaneOsoboweZZestawu wynik;
    if (dane.JestTablica()) {
        // The layout of old program generations: an array of texts.
        if (dane.Dlugosc() < 99 || !dane[2].JestTekst()) throw BladWykonania("Nieobsługiwany format.");
        const int osob = ALLTRIM(dane[2].Tekst()) == "1" ? 1 : 2;
        for (int i = 1; i <= osob; ++i) {
            WierszDanychOsobowych w;
            // The taxpayer's fields start at 50 and the spouse's at 70, and field 2 comes from 99
            // for both. For the spouse, fields 15 to 24 come from 74 to 83.
            const size_t k = 50 + static_cast<size_t>(i - 1) * 20;
            // Elements that are not text become "".
            auto el = [&dane](size_t n) { return dane[n].JestTekst() ? dane[n].Tekst() : std::string(); };
            w[1] = el(k);
            w[2] = el(99);
            w[3] = el(k + 1);
            w[4] = el(k + 2);
            w[8] = el(k + 3);
            for (int f = 15; f <= 24; ++f) w[f] = el(k + 4 + static_cast<size_t>(f - 15));
            wynik.aOsoby.push_back(std::move(w));
        }
        return wynik;
    }
    FKBINEKSPORT r;
    r.Dane(dane);
    // Unlike Importuj, failures here are thrown, and no other year's program is tried.
    if (r.CzytajC() != Wersja) throw BladWykonania("Nieobsługiwany format.");
    const int wersja = Calkowita(r, "wersja", 0, 1e9);
    if (wersja > WersjaRekordu) throw BladWykonania("Próba wczytania zestawienia z nowszej wersji programu.");
    // The year and the header are read only to reach the personal data.
    Tekst(r, "rok");
    CzytajNaglowek(r, wersja);
    ParaOsob<WierszDanychOsobowych> osoby;
    CzytajDaneOsobowe(r, wersja, osoby);
    const int sklada = Calkowita(r, "kto składa", 1, 3);
    wynik.aOsoby.push_back(osoby[1]);
    // The spouse is returned unless only the taxpayer files.
    if (sklada != 1) wynik.aOsoby.push_back(osoby[2]);
    // The rest is walked value by value in its own shape, so that a form value that happens to
    // read like a marker is never taken for one.
    for (int i = 0; i < 6; ++i) r.Czytaj();
    for (int i = 0; i < 70; ++i) r.Czytaj();
    // Forms are read only to be dropped.
    CzytajFormularze(r, [&r](auto&&...) { FormularzDane::PustyImportZ(r); });
    // Of the blocks, only the children are kept.
    wynik.aDzieci = CzytajBloki(r).aDzieci;
    return wynik;
}
