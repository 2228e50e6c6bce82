/*
 * Implements the Wartosc accessors over its variant. Each reader checks the held alternative with
 * get_if and otherwise falls back to a function-local static empty value, so a wrong-kind read
 * returns a reference that stays valid for the program's life. Arrays are held through shared_ptr,
 * so copies of a value share one array; Kopia and operator== are where that sharing is looked
 * through.
 */
#include "platform/runtime/Wartosc.h"

#include "platform/runtime/Tekst.h"

Wartosc ObiektWartosci::Stan() const { return Wartosc(); }

double Wartosc::Liczba() const {
    if (auto p = std::get_if<double>(&v_)) return *p;
    return 0.0;
}

const std::string& Wartosc::Tekst() const {
    static const std::string pusty;
    if (auto p = std::get_if<std::string>(&v_)) return *p;
    return pusty;
}

bool Wartosc::Logiczna() const {
    if (auto p = std::get_if<bool>(&v_)) return *p;
    return false;
}

::Data Wartosc::DataW() const {
    if (auto p = std::get_if<::Data>(&v_)) return *p;
    return ::Data();
}

const Tablica& Wartosc::Elementy() const {
    static const Tablica pusta;
    if (auto p = std::get_if<std::shared_ptr<Tablica>>(&v_); p && *p) return **p;
    return pusta;
}

Tablica& Wartosc::Elementy() {
    // Any non-array value, nil included, is replaced by a new empty array, discarding what it
    // held. A null array pointer is treated the same way.
    auto p = std::get_if<std::shared_ptr<Tablica>>(&v_);
    if (!p || !*p) {
        v_ = std::make_shared<Tablica>();
        p = std::get_if<std::shared_ptr<Tablica>>(&v_);
    }
    return **p;
}

std::shared_ptr<Tablica> Wartosc::TablicaWspolna() const {
    if (auto p = std::get_if<std::shared_ptr<Tablica>>(&v_)) return *p;
    return nullptr;
}

std::shared_ptr<ObiektWartosci> Wartosc::Obiekt() const {
    if (auto p = std::get_if<std::shared_ptr<ObiektWartosci>>(&v_)) return *p;
    return nullptr;
}

const Blok* Wartosc::BlokW() const {
    if (auto p = std::get_if<std::shared_ptr<Blok>>(&v_)) return p->get();
    return nullptr;
}

Wartosc Wartosc::Wykonaj(const Tablica& argumenty) const {
    const Blok* b = BlokW();
    if (!b || !b->kod) return Wartosc();
    return b->kod(argumenty);
}

const Wartosc& Wartosc::operator[](size_t i) const {
    static const Wartosc nil;
    const Tablica& a = Elementy();
    // Index 0 and any index past the end both give the shared nil; for three elements, indexes 1
    // to 3 map to slots 0 to 2.
    if (i < 1 || i > a.size()) return nil;
    return a[i - 1];
}

size_t Wartosc::Dlugosc() const {
    if (JestTablica()) return Elementy().size();
    if (JestTekst()) return LEN(Tekst());
    return 0;
}

Wartosc Wartosc::Kopia() const {
    // Non-array values are copied as they stand. An object or callback, even inside an array,
    // still points to the same instance afterwards.
    if (!JestTablica()) return *this;
    Tablica kopia;
    kopia.reserve(Elementy().size());
    for (const Wartosc& w : Elementy()) kopia.push_back(w.Kopia());
    return Wartosc(std::move(kopia));
}

bool operator==(const Wartosc& a, const Wartosc& b) {
    // Relies on Rodzaj following the variant's alternative order, so a number never equals the
    // same digits held as a text.
    if (a.Rodzaj() != b.Rodzaj()) return false;
    switch (a.Rodzaj()) {
    case Wartosc::Typ::Nil: return true;
    case Wartosc::Typ::Liczba: return a.Liczba() == b.Liczba();
    case Wartosc::Typ::Tekst: return a.Tekst() == b.Tekst();
    case Wartosc::Typ::Logiczna: return a.Logiczna() == b.Logiczna();
    case Wartosc::Typ::Data: return a.DataW() == b.DataW();
    case Wartosc::Typ::Tablica: {
        auto pa = a.TablicaWspolna(), pb = b.TablicaWspolna();
        // One shared array, or two null pointers, counts as equal without a look inside. Otherwise
        // vector comparison calls this operator element by element.
        if (pa == pb) return true;
        if (!pa || !pb) return false;
        return *pa == *pb;
    }
    case Wartosc::Typ::Obiekt: return a.Obiekt() == b.Obiekt();
    case Wartosc::Typ::Blok: return a.BlokW() == b.BlokW();
    }
    return false;
}

const char* NazwaTypu(Wartosc::Typ t) {
    switch (t) {
    case Wartosc::Typ::Nil: return "NIL";
    case Wartosc::Typ::Liczba: return "liczba";
    case Wartosc::Typ::Tekst: return "tekst";
    case Wartosc::Typ::Logiczna: return "wartość logiczna";
    case Wartosc::Typ::Data: return "data";
    case Wartosc::Typ::Tablica: return "tablica";
    case Wartosc::Typ::Obiekt: return "obiekt";
    case Wartosc::Typ::Blok: return "blok kodu";
    }
    return "?";
}
