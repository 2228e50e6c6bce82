// The stored positions of PIT-37, numbered as the e-declaration numbers them. Field numbers run
// per page in the order the values are added, so the table's order is the pages' field order.

#include "returns/pit37/Pit37.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/ZestawienieDanych.h"
#include "sections/UslugiZalacznikow.h"

namespace {

struct WierszPozycji {
    int nOd, nDo; // positions nOd to nDo
    int nStrona;
    int nIle;     // values of each, shown in consecutive fields
};

// Pages 1 to 5: 44, 53, 50, 28 and 5 fields. Positions 166 and 167 (the signatures) hold nothing.
constexpr WierszPozycji Strony[] = {
    {1, 2, 1, 3},     // identifier boxes: choice, NIP, PESEL
    {3, 6, 1, 1},     // document number, status, year, tax office
    {7, 8, 1, 2},     // purpose of filing, kind of correction
    {9, 9, 1, 6},     // method of settlement
    {10, 33, 1, 1},   // the taxpayer's and the spouse's identification and address
    {34, 86, 2, 1},   // D.1, D.2 and the taxpayer's income table E.1
    {87, 136, 3, 1},  // E.2, deductions, tax
    {137, 157, 4, 1}, // liability, child refund, 1.5%, attachments, PIT/D reference
    {158, 158, 4, 2},
    {159, 161, 4, 1},
    {162, 162, 4, 2}, // IBAN and SWIFT
    {163, 163, 5, 2}, // large family card
    {164, 165, 5, 1},
    {168, 168, 5, 1},
};

// Values kept in the data only, after every other value of their position: the amount typed into
// the 1.5% request, two further parts of each contribution total, and what the child-refund
// fields show.
constexpr int Ukryte[] = {148, 122, 123, 122, 123, 140, 141};

void DodajSumatoryDochodow(FormularzDane& oFD) {
    for (int nOsoba = 0; nOsoba < 2; ++nOsoba)
        for (int g = 0; g < 7; ++g) {
            const int nPierwsza = Pit37::PierwszaPozycjaSumatora[g] + nOsoba * Pit37::PrzesuniecieMalzonka;
            const int nSumator = 10 + 10 * nOsoba + g;
            int nKomorka = 1;
            for (int r = 1; r <= Pit37::WierszeSumatora; ++r)
                for (int c = 0; c < Pit37::KolumnySumatora[g]; ++c) oFD.DodajPole(nPierwsza + c, 1, nKomorka++, 2, nSumator);
        }
}

} // namespace

void InicjalizujFormularzDanePIT37(FormularzDane& oFD) {
    oFD.UstalLiczbePol(Pit37::LiczbaPozycji);
    int nStrona = 0, nPole = 0;
    for (const WierszPozycji& w : Strony) {
        if (w.nStrona != nStrona) {
            // The justification lines of a correction follow page 1.
            if (nStrona == 1) DODAJPOLAUZASADNIENIADLAORDZU(oFD, 7);
            nStrona = w.nStrona;
            nPole = 0;
        }
        for (int p = w.nOd; p <= w.nDo; ++p)
            for (int i = 0; i < w.nIle; ++i) oFD.DodajPole(p, w.nStrona, ++nPole);
        // The income-table sheets follow page 3, before page 4.
        if (w.nDo == 136) {
            DodajSumatoryDochodow(oFD);
            // Sheet 1 (contributions) and sheet 3 (PIT/O part B) share their cells; the spouse's
            // column only in a joint set.
            const bool lWspolnie = oFD.Zestawienie() && oFD.Zestawienie()->nSklada == 2;
            const int nOstatnia = lWspolnie ? 123 : 122;
            int nKomorka = 1;
            for (int r = 1; r <= Pit37::WierszeSumatora; ++r)
                for (int p = 122; p <= nOstatnia; ++p, ++nKomorka) {
                    oFD.DodajPole(p, 1, nKomorka, 2, 1);
                    oFD.DodajPole(p + 2, 1, nKomorka, 2, 3);
                }
        }
    }
    for (int p : Ukryte) oFD.DodajPole(p, 1, 1, 2, -1);

    oFD.KorzystajZ(ObliczFormularzDanePIT37,
                   [](FormularzDane& fd) { UruchomPit37(fd.nSklada.value_or(1) - 1); },
                   ZmienionoDodatkoweSumatoryPit37);
}
