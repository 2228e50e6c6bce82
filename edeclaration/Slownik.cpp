/*
 * Builds a dictionary of codes and names from XML and finds the code that a free text names.
 * Reading walks the whole document. Each schema enumeration gives its value as the key and its
 * first documentation text as the name. Each Wartosc element, the form that Zapisz writes, gives
 * its klucz attribute and its text. Every entry also keeps the words of its name, upper-cased and
 * without the ignored words, for matching. SLOWNIK adds a table from dictionary names to schema
 * addresses, loading through the base's protected constructor and Wczytaj.
 */
#include "edeclaration/Slownik.h"

#include "platform/runtime/Tekst.h"
#include "platform/xml/Schematy.h"
#include "platform/xml/Xml.h"

#include <cstdint>

namespace {

// A dictionary name and the published address of its schema; AdresZrodlaSlownika matches names
// here exactly, case included.
struct ZrodloSlownika {
    const char* cNazwa;
    const char* cAdres;
};
// Tax offices of every PIT form (the specialised offices left out) and the countries.
const ZrodloSlownika ZRODLA[] = {
    {"KODUS", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/12/23/eD/KodyUrzedowSkarbowychExWUS/"
              "KodyUrzedowSkarbowychExWUS_v8-0E.xsd"},
    {"KRAJ", "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/KodyKrajow_v13-0E.xsd"},
};

// Whole-word test: blanks padded around both sides stop partial matches, so "WARSZAWA BIELANY"
// contains "BIELANY" but not "BIELAN".
bool Zawiera(const std::string& cGdzie, const std::string& cSlowo) {
    return (" " + cGdzie + " ").find(" " + cSlowo + " ") != std::string::npos;
}

} // namespace

EDeklaracjaSlownik::EDeklaracjaSlownik(const std::string& cPlik, std::optional<std::vector<std::string>> aPomijaj)
    : aPomijaj(std::move(aPomijaj)) {
    Wczytaj(cPlik);
}

void EDeklaracjaSlownik::Wczytaj(const std::string& cPlik) {
    XMLDOCUMENT oDok;
    // Entries are appended, never cleared; a failed load sets lWczytany false and adds nothing.
    lWczytany = oDok.load(cPlik);
    if (lWczytany) PobierzKlucze(oDok.GetRootElement());
}

void EDeklaracjaSlownik::PobierzKlucze(const XMLOBJECT& oElement) {
    if (!oElement) return;
    // Enumeration and Wartosc elements end the descent; any other element is searched in turn, so
    // both are found at any depth.
    for (const XMLOBJECT& d : oElement.GetChildList()) {
        const std::string nazwa = d.GetName();
        if (nazwa == "xsd:enumeration") {
            PobierzWartosc(d, d.GetAtribute("value"));
        } else if (nazwa == "Wartosc") {
            aKrotki.emplace_back(d.GetAtribute("klucz"), d.GetValue(), Podziel(d.GetValue()));
        } else {
            PobierzKlucze(d);
        }
    }
}

// The first documentation text below an enumeration names its key; one without any adds nothing.
void EDeklaracjaSlownik::PobierzWartosc(const XMLOBJECT& oElement, const std::string& cKlucz) {
    // The direct children of each popped element are checked for documentation before any of them
    // is descended into. Children go on the stack reversed, so the first child is popped first.
    // For enumeration > annotation > documentation: the enumeration has no documentation child, so
    // annotation is pushed, and its child supplies the text.
    std::vector<XMLOBJECT> stos{oElement};
    while (!stos.empty()) {
        XMLOBJECT e = stos.back();
        stos.pop_back();
        auto dzieci = e.GetChildList();
        for (const XMLOBJECT& d : dzieci)
            if (d.GetName() == "xsd:documentation") {
                aKrotki.emplace_back(cKlucz, d.GetValue(), Podziel(d.GetValue()));
                return;
            }
        for (auto it = dzieci.rbegin(); it != dzieci.rend(); ++it) stos.push_back(*it);
    }
}

std::string EDeklaracjaSlownik::Pomin(const std::string& cTekst) const {
    // Without an ignore list the text comes back as given, not upper-cased; the callers upper-case
    // and trim it afterwards.
    if (!aPomijaj) return cTekst;
    std::string t = UPPER(ALLTRIM(cTekst));
    for (const std::string& slowo : *aPomijaj) t = ALLTRIM(STRTRAN(t, UPPER(slowo), " "));
    return t;
}

std::vector<std::string> EDeklaracjaSlownik::Podziel(const std::string& cTekst) const {
    std::vector<std::string> slowa;
    for (const std::string& s : ::Podziel(UPPER(ALLTRIM(Pomin(cTekst))), " "))
        if (!s.empty()) slowa.push_back(s);
    return slowa;
}

WynikSzukania EDeklaracjaSlownik::Szukaj(const std::string& cTekst) const {
    WynikSzukania wynik;
    const std::string szukany = UPPER(ALLTRIM(Pomin(cTekst)));
    const std::vector<std::string> slowa = Podziel(szukany);
    if (slowa.empty()) return wynik;

    std::vector<const EDeklaracjaSlownikKrotka*> dokladne, najlepsze;
    size_t najmniejszaRoznica = SIZE_MAX;
    for (const auto& k : aKrotki) {
        const std::string wartosc = UPPER(ALLTRIM(Pomin(k.cWartosc)));
        // a counts the searched words found in the entry, b the entry's words found in the text.
        // For the text "A B": entry "A B" is exact (a=2, b=2). Entry "A B C" gives a=2 and b=2 of
        // 3, a difference of 1. Entry "A B C D" gives a difference of 2, so "A B C" is kept.
        size_t a = 0, b = 0;
        for (const auto& w : slowa) a += Zawiera(wartosc, w);
        for (const auto& v : k.aWartosci) b += Zawiera(szukany, v);
        const bool lWszystkieSzukane = a == slowa.size(), lWszystkieWpisu = b == k.aWartosci.size();
        if (lWszystkieSzukane && lWszystkieWpisu) {
            dokladne.push_back(&k);
            continue;
        }
        // An entry that matches neither way, such as "A C" for "A B", is skipped.
        if (!lWszystkieSzukane && !lWszystkieWpisu) continue;
        const size_t roznica = (slowa.size() - a) + (k.aWartosci.size() - b);
        if (roznica < najmniejszaRoznica) {
            najmniejszaRoznica = roznica;
            najlepsze.clear();
        }
        if (roznica == najmniejszaRoznica) najlepsze.push_back(&k);
    }
    // Exact entries win outright; the nearest entries count only when no entry is exact. Ties give
    // every key, in dictionary order.
    const auto& kandydaci = dokladne.empty() ? najlepsze : dokladne;
    if (kandydaci.size() == 1) {
        wynik.nStan = WynikSzukania::Znaleziony;
        wynik.cKlucz = kandydaci.front()->cKlucz;
    } else if (kandydaci.size() > 1) {
        wynik.nStan = WynikSzukania::Niejednoznaczny;
        for (const auto* k : kandydaci) wynik.aKandydaci.push_back(k->cKlucz);
    }
    return wynik;
}

std::string EDeklaracjaSlownik::ZnajdzKlucz(const std::string& cTekst) const {
    WynikSzukania w = Szukaj(cTekst);
    return w.nStan == WynikSzukania::Znaleziony ? w.cKlucz : std::string();
}

std::string EDeklaracjaSlownik::ZnajdzWartosc(const std::string& cKlucz) const {
    for (const auto& k : aKrotki)
        if (k.cKlucz == cKlucz) return k.cWartosc;
    return "";
}

EDeklaracjaSlownik& EDeklaracjaSlownik::Zapisz(const std::string& cPlik) {
    // Only value and key are written; the words are rebuilt on reading with the reader's own
    // ignore list.
    if (aKrotki.empty()) return *this;
    XMLDOCUMENT oDok;
    XMLOBJECT oSlownik = oDok.GetRootElement().addChild(XMLOBJECT(oDok.GetRootElement(), "Slownik"));
    for (const auto& k : aKrotki) {
        XMLOBJECT oWartosc = oSlownik.addChild(XMLOBJECT(oSlownik, "Wartosc", k.cWartosc));
        oWartosc.setAtribute("klucz", k.cKlucz);
    }
    oDok.save(cPlik);
    return *this;
}

std::string AdresZrodlaSlownika(const std::string& cNazwa) {
    for (const auto& z : ZRODLA)
        if (cNazwa == z.cNazwa) return z.cAdres;
    return "";
}

SLOWNIK::SLOWNIK(std::string cNazwa, std::optional<std::vector<std::string>> aPomijane)
    : EDeklaracjaSlownik(std::move(aPomijane)), cNazwa(std::move(cNazwa)) {}

std::unique_ptr<SLOWNIK> SLOWNIK::Otworz(const std::string& cNazwa, std::optional<std::vector<std::string>> aPomijane) {
    const std::string plik = LokalnySchemat(AdresZrodlaSlownika(cNazwa));
    // An unknown name or no local file gives nullptr; a schema that loads but yields no entries is
    // refused as well.
    if (plik.empty()) return nullptr;
    auto s = std::unique_ptr<SLOWNIK>(new SLOWNIK(cNazwa, std::move(aPomijane)));
    s->Wczytaj(plik);
    if (!s->Wczytany() || s->Krotki().empty()) return nullptr;
    return s;
}
