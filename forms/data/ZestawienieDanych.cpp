/*
 * Answers the set's joint-filing and display-name questions from the form code's registry entry;
 * an unknown code is never joint and keeps its code as its name.
 */
#include "forms/data/ZestawienieDanych.h"

#include "forms/data/RejestrFormularzy.h"

bool FormularzZestawienieBaza::CzySkladanyWspolnie(const std::string& cKod) const {
    const WpisFormularza* w = WpisRodzaju(cKod);
    if (!w) return false;
    switch (w->nWspolnie) {
    case Wspolnosc::Zawsze: return true;
    case Wspolnosc::GdyMalzonkowieWspolnie: return nSklada == 2;
    case Wspolnosc::Nigdy: break;
    }
    return false;
}

std::string FormularzZestawienieBaza::TlumaczNazweNaPrzyjazna(const std::string& cKod) {
    const WpisFormularza* w = WpisRodzaju(cKod);
    return w && !w->cNazwa.empty() ? w->cNazwa : cKod;
}
