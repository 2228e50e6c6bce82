// The computation of PIT-2K in the form's own order: the identification of both spouses in step
// with the set, their identifier checks, then one kind of investment marked and the three years
// held within the bounds of the relief.

#include "attachments/pit2k/Pit2K.h"

#include "app/globalne/GlobalneFormularzy.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "platform/shared/Funkcje.h"
#include "sections/Identyfikatory.h"
#include "set/FormularzZestawienie.h"

#include <string>

namespace {

constexpr int ElementyIdentyfikatoraPit2K[] = {14, 1, 13}; // choice, NIP, PESEL
constexpr int ElementyOsobyPit2K[] = {3, 4, 8};            // surname, first name, date of birth
constexpr int ElementReprezentantaPit2K = 26;

FormularzZestawienie* ZestawPit2K(const FormularzDane& fd) {
    FormularzZestawienieBaza* z = fd.Zestawienie() ? fd.Zestawienie() : oAktywneZestawienie;
    return dynamic_cast<FormularzZestawienie*>(z);
}

// Section A.1 always mirrors the set's row 1 (the taxpayer) and A.2 row 2, whichever spouse owns
// the PIT/D; the representative's name goes with row 1.
void IdentyfikacjaPit2K(FormularzDane& fd, FormularzZestawienie& z, int nPoz, bool lMalzonek) {
    auto& r1 = z.aDaneOsobowe[1];
    auto& r2 = z.aDaneOsobowe[2];
    if ((nPoz >= 1 && nPoz <= 28) || nPoz == 38) {
        if (nPoz == 1 && fd.WSub(1, 1) == 1 && !ALLTRIM(fd.Pole(1, 3)).empty()) PRZEPISZDATEZPESELU(fd, 1, 3, 5);
        if (lMalzonek && nPoz == 2 && fd.WSub(2, 1) == 1 && !ALLTRIM(fd.Pole(2, 3)).empty())
            PRZEPISZDATEZPESELU(fd, 2, 3, 8);
        for (int i = 0; i < 3; ++i) r1[ElementyIdentyfikatoraPit2K[i]] = fd.Pole(1, i + 1);
        if (lMalzonek && nPoz == 2)
            for (int i = 0; i < 3; ++i) r2[ElementyIdentyfikatoraPit2K[i]] = fd.Pole(2, i + 1);
        for (int i = 0; i < 3; ++i) r1[ElementyOsobyPit2K[i]] = fd.Pole(3 + i);
        if (lMalzonek && nPoz >= 6 && nPoz <= 8)
            for (int i = 0; i < 3; ++i) r2[ElementyOsobyPit2K[i]] = fd.Pole(6 + i);
        r1[ElementReprezentantaPit2K] = fd.Pole(16);
        return;
    }
    for (int i = 0; i < 3; ++i) fd.TSub(1, i + 1, r1[ElementyIdentyfikatoraPit2K[i]]);
    for (int i = 0; i < 3; ++i) fd.TSub(2, i + 1, lMalzonek ? r2[ElementyIdentyfikatoraPit2K[i]] : std::string());
    for (int i = 0; i < 3; ++i) fd.T(3 + i, r1[ElementyOsobyPit2K[i]]);
    for (int i = 0; i < 3; ++i) fd.T(6 + i, lMalzonek ? r2[ElementyOsobyPit2K[i]] : std::string());
    fd.T(16, r1[ElementReprezentantaPit2K]);
}

void SprawdzIdentyfikatoryPit2K(FormularzDane& fd, int nPoz, bool lMalzonek) {
    const double wybor1 = fd.WSub(1, 1), wybor2 = fd.WSub(2, 1);
    if (nPoz == 1 && wybor1 == 0) FORMULARZDANESPRAWDZNIP(fd, 1, 2);
    if (lMalzonek && nPoz == 2 && wybor2 == 0) FORMULARZDANESPRAWDZNIP(fd, 2, 2);
    if ((nPoz == 1 || nPoz == 5) && wybor1 == 1) FORMULARZDANESPRAWDZPESEL(fd, 5, 1, std::nullopt, 3);
    if (lMalzonek && (nPoz == 2 || nPoz == 8) && wybor2 == 1) FORMULARZDANESPRAWDZPESEL(fd, 8, 2, std::nullopt, 3);
}

// A year moved to its bound, and the user told so while hints are on.
void PrzesunRokPit2K(FormularzDane& fd, int nPoz, double nRok, const std::string& cPowod) {
    fd.P(nPoz, nRok);
    if (POKAZUJ_INFORMACJE)
        POWIADOMIENIE(cPowod + " Wpisano " + fd.Pole(nPoz) + ".\r\n\r\nInformację tę możesz wyłączyć w menu Opcje.");
}

// Each bound on the value the previous one left; an empty year (0) stays empty.
void GraniceLatPit2K(FormularzDane& fd) {
    if (fd.W(12) != 0 && fd.W(12) < Pit2K::RokPoczatkuOd)
        PrzesunRokPit2K(fd, 12, Pit2K::RokPoczatkuOd,
                        "Rok rozpoczęcia inwestycji (poz. 12) nie może być wcześniejszy niż 1990.");
    if (fd.W(13) != 0 && fd.W(13) < fd.W(12))
        PrzesunRokPit2K(fd, 13, fd.W(12),
                        "Rok zakończenia inwestycji (poz. 13) nie może być wcześniejszy niż rok jej rozpoczęcia "
                        "(poz. 12).");
    if (fd.W(13) != 0 && fd.W(13) < Pit2K::RokKoncaOd)
        PrzesunRokPit2K(fd, 13, Pit2K::RokKoncaOd,
                        "Rok zakończenia inwestycji (poz. 13) nie może być wcześniejszy niż 2002.");
    if (fd.W(14) != 0 && fd.W(14) < Pit2K::RokKredytuOd)
        PrzesunRokPit2K(fd, 14, Pit2K::RokKredytuOd,
                        "Kredyt mieszkaniowy (poz. 14) mógł być udzielony tylko w latach 2002-2006.");
    if (fd.W(14) != 0 && fd.W(14) > Pit2K::RokKredytuDo)
        PrzesunRokPit2K(fd, 14, Pit2K::RokKredytuDo,
                        "Kredyt mieszkaniowy (poz. 14) mógł być udzielony tylko w latach 2002-2006.");
}

} // namespace

void ObliczFormularzDanePIT2K(FormularzDane& oFD, int nPoz, int nSub, bool lUzupelniaj) {
    FormularzZestawienie* zestaw = ZestawPit2K(oFD);
    if (!zestaw) return;
    FormularzZestawienie& z = *zestaw;
    const bool lMalzonek = z.nSklada != 1;

    if (nPoz == 1 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 1, 3, 5);
    if (lMalzonek && nPoz == 2 && nSub == 3) PRZEPISZDATEZPESELU(oFD, 2, 3, 8);
    IdentyfikacjaPit2K(oFD, z, nPoz, lMalzonek);
    oFD.UwzglednijNumerReferencyjny();
    if (!lUzupelniaj) return;

    SprawdzIdentyfikatoryPit2K(oFD, nPoz, lMalzonek);
    bool lZaznaczony = false;
    for (int i = 1; i <= 4; ++i) lZaznaczony = lZaznaczony || oFD.WSub(9, i) != 0;
    if (!lZaznaczony) oFD.TSub(9, 1, "1");
    GraniceLatPit2K(oFD);
}
