#include "platform/company/Zbiory.h"

#include "platform/runtime/Liczby.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/StronaKodowa.h"
#include "platform/runtime/Tekst.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <shapefil.h>

namespace {
struct Obszar {
    DBFHandle dbf = nullptr;
    std::string stronaKodowa; // iconv name
    // A table opened read-only is read whole: a filter walks every record at each key typed, and
    // the file's own seek and read per record would cost more than the test.
    std::string dane;
    long rekord = 1;          // 1-based; LastRec()+1 is past the end
    bool bof = false;
    std::function<bool()> filtr;
    ~Obszar() {
        if (dbf) DBFClose(dbf);
    }
};

std::map<int, std::unique_ptr<Obszar>> obszary;
int wybrany = 0;
std::vector<std::string> katalogi;
std::string ostatniBlad;

Obszar* Biezacy() {
    auto it = obszary.find(wybrany);
    return it == obszary.end() ? nullptr : it->second.get();
}

// The language driver byte of the header names the code page; tables without one are in 852, as
// the accounting program writes them.
std::string StronaZNaglowka(DBFHandle h) {
    const char* cp = DBFGetCodePage(h);
    std::string s = cp ? cp : "";
    if (s.rfind("LDID/", 0) == 0) {
        int id = std::atoi(s.c_str() + 5);
        switch (id) {
        case 0x64: return "CP852";
        case 0xC8: return "CP1250";
        case 0x01: return "CP437";
        case 0x02: return "CP850";
        case 0x03: case 0x57: return "CP1252";
        default: return "CP852";
        }
    }
    if (!s.empty()) {
        std::string u = UPPER(s);
        if (u.find("1250") != std::string::npos) return "CP1250";
        if (u.find("852") != std::string::npos) return "CP852";
        if (u.find("UTF") != std::string::npos) return "UTF-8";
    }
    return "CP852";
}

const char* Krotka(Obszar* o, long rekord);

bool Przechodzi(Obszar* o, long rekord) {
    const char* krotka = Krotka(o, rekord);
    if (!krotka || *krotka == '*') return false;
    if (!o->filtr) return true;
    long zapamietany = o->rekord;
    o->rekord = rekord; // the filter reads fields of the record being tested
    bool w = o->filtr();
    o->rekord = zapamietany;
    return w;
}

long Ostatni(Obszar* o) { return DBFGetRecordCount(o->dbf); }

// The record as fixed in the file, its deletion flag first; null when it cannot be read.
const char* Krotka(Obszar* o, long rekord) {
    if (!o->dane.empty())
        return o->dane.data() + o->dbf->nHeaderLength + static_cast<size_t>(rekord - 1) * o->dbf->nRecordLength;
    return DBFReadTuple(o->dbf, static_cast<int>(rekord - 1));
}

// The raw bytes of a field in the current record, as fixed in the file.
std::string Surowe(Obszar* o, int pole) {
    const char* krotka = Krotka(o, o->rekord);
    if (!krotka) return "";
    return std::string(krotka + o->dbf->panFieldOffset[pole], static_cast<size_t>(o->dbf->panFieldSize[pole]));
}

// Texts of a single-byte code page, through a table of its 256 characters made once.
std::string Dekoduj(const std::string& surowe, const std::string& strona) {
    static std::map<std::string, std::array<std::string, 256>> tablice;
    auto it = tablice.find(strona);
    if (it == tablice.end()) {
        std::array<std::string, 256> t;
        for (int b = 0; b < 256; ++b) t[static_cast<size_t>(b)] = ZeStrony(std::string(1, static_cast<char>(b)), strona.c_str());
        it = tablice.emplace(strona, std::move(t)).first;
    }
    std::string w;
    w.reserve(surowe.size() + surowe.size() / 4);
    for (unsigned char c : surowe) w += it->second[c];
    return w;
}
} // namespace

void UstawKatalogiZbiorow(std::vector<std::string> k) { katalogi = std::move(k); }
const std::vector<std::string>& KatalogiZbiorow() { return katalogi; }
const std::string& OstatniBladZbioru() { return ostatniBlad; }

std::string ZnajdzZbior(const std::string& nazwa) {
    if (nazwa.find('/') != std::string::npos) return PlikIstnieje(nazwa) ? nazwa : "";
    std::string szukana = UPPER(nazwa);
    if (RozszerzeniePliku(szukana).empty()) szukana += ".DBF";
    for (const auto& k : katalogi) {
        std::error_code e;
        for (const auto& wpis : std::filesystem::directory_iterator(k, e)) {
            std::string n = wpis.path().filename().string();
            if (UPPER(n) == szukana && wpis.is_regular_file()) return wpis.path().string();
        }
    }
    return "";
}

namespace {
unsigned Bajty(const std::string& b, size_t gdzie, int ile) {
    unsigned v = 0;
    for (int i = ile - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[gdzie + static_cast<size_t>(i)]);
    return v;
}

// Whether the header fits the file: its length, the field descriptors, the record length they
// add up to and the records it claims. The last record may be short when lKrotkiOstatni (it is
// then read with blanks for what is missing). Checked before the table engine reads anything, so
// a damaged header neither walks millions of records that are not there nor complains per record.
bool NaglowekPasuje(const std::string& plik, bool lKrotkiOstatni) {
    constexpr size_t nPlik = 32, nPole = 32;
    if (plik.size() < nPlik) return false;
    const uint64_t rekordow = Bajty(plik, 4, 4);
    const size_t naglowek = Bajty(plik, 8, 2), rekord = Bajty(plik, 10, 2);
    if (naglowek < nPlik + nPole + 1 || naglowek > plik.size()) return false;
    size_t pol = 0, suma = 1;
    for (size_t d = nPlik; d + nPole <= naglowek && plik[d] != '\r'; d += nPole, ++pol) {
        const char typ = plik[d + 11];
        // As the engine reads it: the second byte is the decimals of a number, else the length's high byte.
        suma += typ == 'N' || typ == 'F' ? Bajty(plik, d + 16, 1) : Bajty(plik, d + 16, 2);
    }
    if (pol == 0 || suma != rekord) return false;
    const uint64_t dane = plik.size() - naglowek;
    if (rekordow == 0) return true;
    if (dane >= rekordow * rekord) return true;
    return lKrotkiOstatni && dane > (rekordow - 1) * rekord;
}
} // namespace

int OTWORZZBIOR(const std::string& nazwa, bool, bool tylkoOdczyt) {
    std::string sciezka = ZnajdzZbior(nazwa);
    if (sciezka.empty()) {
        ostatniBlad = "Nie znaleziono tabeli " + nazwa + ".";
        return 0;
    }
    const std::string uszkodzona = "Tabela " + nazwa + " jest uszkodzona lub nie można jej otworzyć.";
    // A table open for writing is written in place by the engine: it must hold every record whole.
    std::optional<std::string> plik = CzytajPlik(sciezka);
    if (!plik || !NaglowekPasuje(*plik, tylkoOdczyt)) {
        ostatniBlad = uszkodzona;
        return 0;
    }
    DBFHandle h = DBFOpen(sciezka.c_str(), tylkoOdczyt ? "rb" : "rb+");
    if (!h) {
        ostatniBlad = uszkodzona;
        return 0;
    }
    auto o = std::make_unique<Obszar>();
    o->dbf = h;
    o->stronaKodowa = StronaZNaglowka(h);
    if (tylkoOdczyt) {
        const size_t potrzeba = static_cast<size_t>(h->nHeaderLength) + static_cast<size_t>(h->nRecords) * h->nRecordLength;
        if (plik->size() < potrzeba) plik->resize(potrzeba, ' ');
        o->dane = std::move(*plik);
    }
    int numer = 1;
    while (obszary.count(numer)) ++numer;
    obszary[numer] = std::move(o);
    wybrany = numer;
    DbGoTop();
    ostatniBlad.clear();
    return numer;
}

void ZAMKNIJZBIOR() { obszary.erase(wybrany); }

int DbSelectArea(int obszar) {
    int poprzedni = wybrany;
    wybrany = obszar;
    return poprzedni;
}

int Select() { return wybrany; }
bool ObszarOtwarty(int obszar) { return obszary.count(obszar) != 0; }

void DbSetFilter(std::function<bool()> filtr) {
    if (Obszar* o = Biezacy()) o->filtr = std::move(filtr);
}

void DbClearFilter() {
    if (Obszar* o = Biezacy()) o->filtr = nullptr;
}

void DbGoTop() {
    Obszar* o = Biezacy();
    if (!o) return;
    long n = Ostatni(o), r = 1;
    while (r <= n && !Przechodzi(o, r)) ++r;
    o->rekord = r;
    o->bof = false;
}

void DbGoBottom() {
    Obszar* o = Biezacy();
    if (!o) return;
    long r = Ostatni(o);
    while (r >= 1 && !Przechodzi(o, r)) --r;
    o->rekord = r >= 1 ? r : Ostatni(o) + 1;
    o->bof = false;
}

void DbGoto(long rekord) {
    Obszar* o = Biezacy();
    if (!o) return;
    o->rekord = (rekord >= 1 && rekord <= Ostatni(o)) ? rekord : Ostatni(o) + 1;
    o->bof = false;
}

void DbSkip(long ile) {
    Obszar* o = Biezacy();
    if (!o) return;
    long n = Ostatni(o);
    o->bof = false;
    long r = o->rekord;
    if (ile >= 0) {
        for (long k = 0; k < ile && r <= n; ++k) {
            ++r;
            while (r <= n && !Przechodzi(o, r)) ++r;
        }
        o->rekord = std::min(r, n + 1);
    } else {
        for (long k = 0; k < -ile; ++k) {
            long p = r - 1;
            while (p >= 1 && !Przechodzi(o, p)) --p;
            if (p < 1) {
                // Before the first record: stay on the first one that passes, as the original did.
                o->bof = true;
                DbGoTop();
                o->bof = true;
                return;
            }
            r = p;
        }
        o->rekord = r;
    }
}

long DbSkipper(long n) {
    if (!Biezacy() || Eof()) return 0;
    long zrobione = 0;
    if (n > 0) {
        while (zrobione < n) {
            DbSkip(1);
            if (Eof()) {
                DbSkip(-1);
                break;
            }
            ++zrobione;
        }
    } else {
        while (zrobione > n) {
            DbSkip(-1);
            if (Bof()) break;
            --zrobione;
        }
    }
    return zrobione;
}

bool Eof() {
    Obszar* o = Biezacy();
    return !o || o->rekord > Ostatni(o);
}

bool Bof() {
    Obszar* o = Biezacy();
    return !o || o->bof;
}

long RecNo() {
    Obszar* o = Biezacy();
    return o ? o->rekord : 0;
}

long LastRec() {
    Obszar* o = Biezacy();
    return o ? Ostatni(o) : 0;
}

long FCount() {
    Obszar* o = Biezacy();
    return o ? DBFGetFieldCount(o->dbf) : 0;
}

int FieldPos(const std::string& nazwa) {
    Obszar* o = Biezacy();
    if (!o) return 0;
    std::string szukana = UPPER(ALLTRIM(nazwa));
    int n = DBFGetFieldCount(o->dbf);
    for (int i = 0; i < n; ++i) {
        char nazwaPola[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(o->dbf, i, nazwaPola, nullptr, nullptr);
        if (UPPER(nazwaPola) == szukana) return i + 1;
    }
    return 0;
}

std::string FieldName(int pozycja) {
    Obszar* o = Biezacy();
    if (!o || pozycja < 1 || pozycja > DBFGetFieldCount(o->dbf)) return "";
    char nazwaPola[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(o->dbf, pozycja - 1, nazwaPola, nullptr, nullptr);
    return nazwaPola;
}

Wartosc FieldGet(int pozycja) {
    Obszar* o = Biezacy();
    if (!o || pozycja < 1 || pozycja > DBFGetFieldCount(o->dbf) || o->rekord < 1 || o->rekord > Ostatni(o))
        return Wartosc();
    int i = pozycja - 1;
    std::string surowe = Surowe(o, i);
    switch (DBFGetNativeFieldType(o->dbf, i)) {
    case 'N':
    case 'F': return Wartosc(VAL(surowe));
    case 'D': return Wartosc(STOD(surowe));
    case 'L': {
        char c = surowe.empty() ? ' ' : surowe[0];
        return Wartosc(c == 'T' || c == 't' || c == 'Y' || c == 'y');
    }
    default:
        return Wartosc(o->stronaKodowa == "UTF-8" ? surowe : Dekoduj(surowe, o->stronaKodowa));
    }
}

Wartosc FieldGet(const std::string& nazwa) { return FieldGet(FieldPos(nazwa)); }

bool UtworzZbiorDbf(const std::string& sciezka, const std::vector<PoleZbioru>& pola,
                    const std::vector<std::vector<Wartosc>>& wiersze, int stronaKodowa) {
    const char* ldid = stronaKodowa == 1250 ? "LDID/200" : "LDID/100";
    const char* strona = stronaKodowa == 1250 ? "CP1250" : "CP852";
    // The engine names the file itself (lower-case ".dbf"); it writes a name of that form beside
    // the target, which then takes the name it was given.
    const std::string tworzony = sciezka + ".tworzony.dbf";
    DBFHandle h = DBFCreateEx(tworzony.c_str(), ldid);
    if (!h) return false;
    bool ok = true;
    for (const auto& p : pola)
        ok = ok && DBFAddNativeFieldType(h, p.nazwa.c_str(), p.typ, p.szerokosc, p.miejsca) >= 0;
    for (size_t r = 0; ok && r < wiersze.size(); ++r) {
        for (size_t k = 0; k < pola.size() && k < wiersze[r].size(); ++k) {
            const Wartosc& w = wiersze[r][k];
            int rr = static_cast<int>(r), kk = static_cast<int>(k);
            switch (pola[k].typ) {
            case 'N': ok = ok && DBFWriteDoubleAttribute(h, rr, kk, w.Liczba()); break;
            case 'L': ok = ok && DBFWriteLogicalAttribute(h, rr, kk, w.Logiczna() ? 'T' : 'F'); break;
            case 'D': {
                // shapelib writes a date given as text like a number; put the eight bytes in as they are.
                std::string d = DTOS(w.DataW());
                ok = ok && DBFWriteAttributeDirectly(h, rr, kk, d.data());
                break;
            }
            default: ok = ok && DBFWriteStringAttribute(h, rr, kk, NaStrone(w.Tekst(), strona).c_str()); break;
            }
        }
    }
    DBFClose(h);
    std::error_code e, u;
    if (ok) std::filesystem::rename(tworzony, sciezka, e);
    if (!ok || e) std::filesystem::remove(tworzony, u);
    return ok && !e;
}
