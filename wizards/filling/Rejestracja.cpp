/*
 * Sets the dictionary folders and keeps the callback that returns focus after a wizard. It then
 * maps each wizard's service name to a lambda that builds a fresh wizard and returns the result of
 * its init as a Wartosc.
 */
#include "wizards/filling/Rejestracja.h"

#include "app/globalne/Uslugi.h"
#include "wizards/filling/KreatorDO.h"
#include "wizards/filling/KreatorDzieci.h"
#include "wizards/filling/KreatorDS.h"
#include "wizards/filling/KreatorF.h"
#include "wizards/filling/KreatorOPP.h"
#include "wizards/filling/KreatorPit11.h"
#include "wizards/filling/KreatorUS.h"
#include "wizards/filling/Slowniki.h"

void ZarejestrujKreatoryDanych(std::function<void()> bFokus) {
    // The folders are set before any service is registered that could open a wizard's tables.
    UstawKatalogiSlownikow();
    UstawPowrotFokusuKreatora(std::move(bFokus));
    RejestrujUsluge(NazwyUslug::KreatorDO, [](const Tablica&) { return Wartosc(KreatorDO().init()); });
    RejestrujUsluge(NazwyUslug::KreatorUS, [](const Tablica&) { return Wartosc(KreatorUS().init()); });
    RejestrujUsluge(NazwyUslug::KreatorOPP, [](const Tablica&) { return Wartosc(KreatorOPP().init()); });
    RejestrujUsluge(NazwyUslug::KreatorPit11, [](const Tablica&) { return Wartosc(KreatorPit11().init()); });
    RejestrujUsluge(NazwyUslug::KreatorDzieci, [](const Tablica&) { return Wartosc(KreatorDzieci().init()); });
    RejestrujUsluge(NazwyUslug::KreatorDS, [](const Tablica& a) {
        // KreatorDS needs two numeric arguments; anything else returns false without building a
        // wizard, and the numbers are truncated to int.
        if (a.size() < 2 || !a[0].JestLiczba() || !a[1].JestLiczba()) return Wartosc(false);
        return Wartosc(KreatorDS().init(static_cast<int>(a[0].Liczba()), static_cast<int>(a[1].Liczba())));
    });
}
