#pragma once
// Dictionaries of codes and their names read from XML: a schema whose enumerations carry
// documentation texts (tax offices, countries), or the dictionary's own file written by Zapisz.
// SLOWNIK is the code dictionary of the core library by name: "KODUS" (tax offices) and "KRAJ"
// (countries), read from the schemas shipped with the program.

#include <memory>
#include <optional>
#include <string>
#include <vector>

class XMLOBJECT;

class EDeklaracjaSlownikKrotka {
public:
    EDeklaracjaSlownikKrotka(std::string cKlucz, std::string cWartosc, std::vector<std::string> aWartosci)
        : cKlucz(std::move(cKlucz)), cWartosc(std::move(cWartosc)), aWartosci(std::move(aWartosci)) {}
    std::string cKlucz;
    std::string cWartosc;
    std::vector<std::string> aWartosci; // the value's words, upper-cased, without the ignored words
};

// What a search found: one key, nothing, or several keys that the text names equally well.
struct WynikSzukania {
    enum Stan { Znaleziony, Nieznany, Niejednoznaczny };
    Stan nStan = Nieznany;
    std::string cKlucz;                  // when found
    std::vector<std::string> aKandydaci; // keys, in dictionary order, when ambiguous
};

class EDeklaracjaSlownik {
public:
    // Reads the entries of the XML file cPlik; a file that cannot be read leaves the dictionary empty.
    EDeklaracjaSlownik(const std::string& cPlik, std::optional<std::vector<std::string>> aPomijaj = std::nullopt);
    virtual ~EDeklaracjaSlownik() = default;

    // The key that a free text names: all words of an entry and of the text found in each other at
    // once; else the entry that holds every word of the text, or whose words all occur in it, with
    // the fewest words left over. Empty when none, or when several entries are equally good.
    std::string ZnajdzKlucz(const std::string& cTekst) const;
    WynikSzukania Szukaj(const std::string& cTekst) const;
    // The value of the first entry whose key is exactly cKlucz; empty when none.
    std::string ZnajdzWartosc(const std::string& cKlucz) const;
    // Writes "Slownik" with one "Wartosc" (attribute klucz) per entry; nothing when it has no entries.
    EDeklaracjaSlownik& Zapisz(const std::string& cPlik);

    const std::vector<EDeklaracjaSlownikKrotka>& Krotki() const { return aKrotki; }
    bool Wczytany() const { return lWczytany; }

protected:
    explicit EDeklaracjaSlownik(std::optional<std::vector<std::string>> aPomijaj) : aPomijaj(std::move(aPomijaj)) {}
    void Wczytaj(const std::string& cPlik);

private:
    void PobierzKlucze(const XMLOBJECT& oElement);
    void PobierzWartosc(const XMLOBJECT& oElement, const std::string& cKlucz);
    std::vector<std::string> Podziel(const std::string& cTekst) const;
    std::string Pomin(const std::string& cTekst) const;

    std::vector<EDeklaracjaSlownikKrotka> aKrotki;
    std::optional<std::vector<std::string>> aPomijaj;
    bool lWczytany = false;
};

class SLOWNIK : public EDeklaracjaSlownik {
public:
    // The dictionary of that name from the shipped schemas; nullptr for an unknown name or when
    // its schema cannot be read (the caller tries again later).
    static std::unique_ptr<SLOWNIK> Otworz(const std::string& cNazwa,
                                           std::optional<std::vector<std::string>> aPomijane = std::nullopt);
    const std::string& Nazwa() const { return cNazwa; }

private:
    SLOWNIK(std::string cNazwa, std::optional<std::vector<std::string>> aPomijane);
    std::string cNazwa;
};

// The published address of the schema from which SLOWNIK of that name is read; empty when none.
std::string AdresZrodlaSlownika(const std::string& cNazwa);
