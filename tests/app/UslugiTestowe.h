/*
 * Each Dodaj registers a service and keeps its name, so the destructor removes every service this
 * object added once it leaves scope. The registered code records the call as text built by Tekst,
 * then answers with the given code's result, or with nil when no code was given.
 */
#pragma once
// Services registered for one test and removed after it; every call is recorded as its name with
// its arguments, "Serializator:Otworz(/a/b.pit)".

#include "app/globalne/Uslugi.h"
#include "platform/runtime/Liczby.h"

#include <functional>
#include <string>
#include <vector>

class UslugiTestowe {
public:
    UslugiTestowe() = default;
    // Copying is deleted because the registered lambdas capture this, and a copy's destructor
    // would remove the same names a second time.
    UslugiTestowe(const UslugiTestowe&) = delete;
    ~UslugiTestowe() {
        for (const auto& n : nazwy_) UsunUsluge(n);
    }

    void Dodaj(const std::string& nazwa, std::function<Wartosc(const Tablica&)> kod = {}) {
        nazwy_.push_back(nazwa);
        RejestrujUsluge(nazwa, [this, nazwa, kod](const Tablica& a) {
            std::string z = nazwa + "(";
            for (size_t i = 0; i < a.size(); ++i) z += (i ? "," : "") + Tekst(a[i]);
            wywolania.push_back(z + ")");
            return kod ? kod(a) : Wartosc();
        });
    }
    // A service that answers with a fixed value.
    void Stala(const std::string& nazwa, Wartosc w) {
        Dodaj(nazwa, [w](const Tablica&) { return w; });
    }

    static std::string Tekst(const Wartosc& w) {
        switch (w.Rodzaj()) {
        case Wartosc::Typ::Nil: return "NIL";
        case Wartosc::Typ::Tekst: return w.Tekst();
        case Wartosc::Typ::Logiczna: return w.Logiczna() ? ".T." : ".F.";
        case Wartosc::Typ::Liczba: return LiczbaNaTekst(w.Liczba(), 0);
        case Wartosc::Typ::Tablica: {
            std::string t = "{";
            // Elements are read from 1 to Dlugosc and nested arrays recurse, so an array of nil
            // and true prints as {NIL,.T.}.
            for (size_t i = 1; i <= w.Dlugosc(); ++i) t += (i > 1 ? "," : "") + Tekst(w[i]);
            return t + "}";
        }
        default: return "?";
        }
    }

    std::vector<std::string> wywolania;

private:
    std::vector<std::string> nazwy_;
};
