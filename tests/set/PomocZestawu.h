#pragma once
// Fixtures of the set tests: the program's twenty form codes registered as small test forms for
// the length of one test, and a short text naming a form by its identification.

#include "../forms/data/PomocDanych.h"

#include "set/FormularzZestawienie.h"

#include <sstream>

// Every standard code as a test form of three positions of one value each.
class FormularzeTestowe {
public:
    explicit FormularzeTestowe(std::vector<std::string> pomin = {}) {
        for (const char* kod : {"PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "PIT28", "DSF1", "PITO", "PITB",
                                "PITBR", "PITMIT", "PITDS", "PITIP", "PITZ", "ORDZU", "PITZG", "PITM", "PIT28B",
                                "PITD", "PIT2K"})
            if (std::find(pomin.begin(), pomin.end(), kod) == pomin.end())
                f_.push_back(std::make_unique<FormularzTestowy>(kod, Pozycje({1, 1, 2})));
    }

private:
    std::vector<std::unique_ptr<FormularzTestowy>> f_;
};

// "1 PITB 2 PIT36": person, code, copy, parent; "-" for what the form does not keep.
inline std::string Opis(const FormularzDane& f) {
    std::ostringstream s;
    s << (f.nSklada ? std::to_string(*f.nSklada) : "-") << ' ' << f.cFormularz << ' '
      << (f.nZalacznikNr ? std::to_string(*f.nZalacznikNr) : "-") << ' ' << f.cZalacznikDo.value_or("-");
    return s.str();
}

inline std::vector<std::string> Opisy(const FormularzZestawienie& z) {
    std::vector<std::string> w;
    for (const auto& f : z.aFormularzDane) w.push_back(Opis(*f));
    return w;
}
