#pragma once
// The dynamic value of the original runtime. Used only where values really travel untyped:
// the value serialiser, the set record, the XML serialiser and callback cargo.

#include "platform/runtime/Data.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class Wartosc;
using Tablica = std::vector<Wartosc>;

// An object carried in a value. One that can be written by the value serialiser names its class
// and gives its state as a value; the class is recreated through RejestrujKlaseObiektu.
class ObiektWartosci {
public:
    virtual ~ObiektWartosci() = default;
    virtual std::string NazwaKlasy() const = 0;
    virtual bool Serializowalny() const { return false; }
    virtual Wartosc Stan() const;
};

// A stored callback. Its name lets a record refer to it; the code itself is never stored.
struct Blok {
    std::string nazwa;
    std::function<Wartosc(const Tablica&)> kod;
};

class Wartosc {
public:
    enum class Typ { Nil, Liczba, Tekst, Logiczna, Data, Tablica, Obiekt, Blok };

    Wartosc() = default;
    Wartosc(std::nullptr_t) {}
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
    Wartosc(T n) : v_(static_cast<double>(n)) {}
    Wartosc(bool l) : v_(l) {}
    Wartosc(const char* t) : v_(std::string(t)) {}
    Wartosc(std::string t) : v_(std::move(t)) {}
    Wartosc(std::string_view t) : v_(std::string(t)) {}
    Wartosc(::Data d) : v_(d) {}
    Wartosc(Tablica a) : v_(std::make_shared<Tablica>(std::move(a))) {}
    Wartosc(std::shared_ptr<Tablica> a) : v_(std::move(a)) {}
    Wartosc(std::shared_ptr<ObiektWartosci> o) : v_(std::move(o)) {}
    Wartosc(Blok b) : v_(std::make_shared<Blok>(std::move(b))) {}

    Typ Rodzaj() const { return static_cast<Typ>(v_.index()); }
    bool JestNil() const { return Rodzaj() == Typ::Nil; }
    bool JestLiczba() const { return Rodzaj() == Typ::Liczba; }
    bool JestTekst() const { return Rodzaj() == Typ::Tekst; }
    bool JestLogiczna() const { return Rodzaj() == Typ::Logiczna; }
    bool JestData() const { return Rodzaj() == Typ::Data; }
    bool JestTablica() const { return Rodzaj() == Typ::Tablica; }
    bool JestObiekt() const { return Rodzaj() == Typ::Obiekt; }
    bool JestBlok() const { return Rodzaj() == Typ::Blok; }

    // Reading a value of another kind gives that kind's empty value (0, "", false, empty date,
    // empty array), as the original's defensive callers expected.
    double Liczba() const;
    const std::string& Tekst() const;
    bool Logiczna() const;
    ::Data DataW() const;
    const Tablica& Elementy() const;
    Tablica& Elementy(); // turns a non-array into an empty array first
    std::shared_ptr<Tablica> TablicaWspolna() const; // the shared array itself (arrays are references)
    std::shared_ptr<ObiektWartosci> Obiekt() const;
    template <typename T> std::shared_ptr<T> ObiektJako() const { return std::dynamic_pointer_cast<T>(Obiekt()); }
    const Blok* BlokW() const;

    // Runs a callback; nil when the value is not one.
    Wartosc Wykonaj(const Tablica& argumenty = {}) const;

    // Element i counted from 1, as in the original; nil outside the array.
    const Wartosc& operator[](size_t i) const;
    size_t Dlugosc() const; // elements of an array, characters of a text, 0 otherwise

    // Deep copy: arrays are references, so a kept copy of a record must not share them.
    Wartosc Kopia() const;

    // Exact equality: texts equal only with the same length and the same characters; arrays by
    // element; objects and callbacks by identity.
    friend bool operator==(const Wartosc& a, const Wartosc& b);

private:
    std::variant<std::monostate, double, std::string, bool, ::Data, std::shared_ptr<Tablica>,
                 std::shared_ptr<ObiektWartosci>, std::shared_ptr<Blok>>
        v_;
};

const char* NazwaTypu(Wartosc::Typ t);
