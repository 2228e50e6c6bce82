#pragma once
// Fixtures of the set tests: the program's twenty form codes registered as small test forms for
// the length of one test, and a short text naming a form by its identification.

#include "../forms/data/PomocDanych.h"

#include "set/FormularzZestawienie.h"

#include <gtest/gtest.h>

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

// Two persons filing separately with several forms and copies, values in them, PIT-11 rows,
// children and child-relief results.
inline void Wypelnij(FormularzZestawienie& z) {
    z.nSklada = 3;
    z.nOpcjaWspolnegoRozliczania = 2;
    z.lTrybEksperta = true;
    z.cTXUID = "uid-1";
    z.nPitDKogo = 2;
    z.nPitDGdzie = 3;
    z.lPitD = z.lPit2K = true;
    z.lPit37 = {true, true};
    z.nPit37PitO = {2, 1};
    z.lPit36[1] = true;
    z.nPit36PitB[1] = 3;
    z.nPit36PitBR[1] = 1;
    z.lPit36OrdZU[1] = true;
    z.nPitZG[2] = 2;
    z.nPitZGGdzie = {0, 1};
    z.lPit38[2] = true;
    z.nPit36Opcja[1] = 1;
    for (int p = 1; p <= 2; ++p)
        for (int i = 1; i <= 30; ++i) z.aDaneOsobowe[p][i] = "o" + std::to_string(p) + "-" + std::to_string(i) + " ż";
    z.StworzFormularze();
    int k = 0;
    for (auto& f : z.aFormularzDane) {
        f->T(1, "wartość " + std::to_string(++k));
        f->TSub(3, 2, std::to_string(k * 10));
        f->cInfo = "info " + std::to_string(k);
    }
    z.aPit11[1].push_back(Tablica{"Firma", 2, Tablica{1.5, "a"}, Tablica{true}});
    z.aPit11[2].push_back(Tablica{"", 0, Tablica{}, Tablica{}});
    z.aPit11[2].push_back(Tablica{"Druga", 1, Tablica{Wartosc()}, Tablica{"x"}});
    z.UstalLiczbeDzieci(2);
    z.aDzieci[0].cImie = "Ala";
    z.aDzieci[1].aUlgaOsoby[2].nWpisana = 100;
    z.aDzieci[1].lNiepelnosprawne = true;
    z.aDzieciUZ.nNalezna = {1.5, 2.5};
    z.aDzieciUZ.nDoZwrotu = {0.5, 0};
}

inline void ExpectRowne(FormularzZestawienie& a, FormularzZestawienie& b) {
    EXPECT_EQ(Opisy(a), Opisy(b));
    for (size_t i = 0; i < a.aFormularzDane.size() && i < b.aFormularzDane.size(); ++i) {
        const FormularzDane &fa = *a.aFormularzDane[i], &fb = *b.aFormularzDane[i];
        EXPECT_EQ(fa.cInfo, fb.cInfo);
        for (int p = 1; p <= fa.LiczbaPol(); ++p)
            for (int j = 1; j <= fa.PoleLiczbaSub(p); ++j) EXPECT_EQ(fa.Pole(p, j), fb.Pole(p, j)) << Opis(fa);
    }
    EXPECT_EQ(a.aDaneOsobowe, b.aDaneOsobowe);
    EXPECT_EQ(a.aPit11[1], b.aPit11[1]);
    EXPECT_EQ(a.aPit11[2], b.aPit11[2]);
    EXPECT_EQ(a.aDzieci, b.aDzieci);
    EXPECT_EQ(a.aDzieciUZ, b.aDzieciUZ);
    EXPECT_EQ(a.Eksportuj(), b.Eksportuj()) << "every stored variable comes back";
}

