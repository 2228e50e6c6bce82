// The PIT-2K e-declaration: header, the PIT/D's owner and, for spouses filing jointly, the other
// spouse as identifications, and the statement's positions 9 to 15.

#include "attachments/pit2k/EDeklaracjaPit2K.h"
#include "attachments/pit2k/Pit2K.h"

#include "forms/data/FormularzDane.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"
#include "platform/xml/Serializator.h"

#include <memory>
#include <string>

// The PIT-2K form code, variant "9" and the flag that no purpose of filing is required are set
// before the base Stworz runs, so that call finds them in place.
EDeklaracjaNaglowekPit2K& EDeklaracjaNaglowekPit2K::Stworz() {
    oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    oKodFormularza->Stworz("PIT-2K", "PIT-2K (9)", "PIT", "", "2-0E");
    cWariantFormularza = "9";
    lCelZlozeniaWymagany = false;
    EDeklaracjaNaglowek::Stworz();
    return *this;
}

// Without form data nothing is built, and a header already present is kept. Positions are then
// added in the form's order before the base Stworz. Each helper either writes its element or
// leaves a remark: years 12 and 13 may stay empty, while 14 must be given and lie within 2002 to
// 2006.
EDeklaracjaPit2K& EDeklaracjaPit2K::Stworz() {
    if (!oFD) return *this;
    if (!oNaglowek) {
        auto n = std::make_unique<EDeklaracjaNaglowekPit2K>();
        n->Stworz();
        oNaglowek = std::move(n);
    }
    cPouczenie.cTekst = "1";
    // Podmiot1 is the PIT/D's owner; the other spouse only when the spouses file jointly.
    StworzPodmioty("", "", true, "", "", false, false);
    DodajRodzajInwestycji();
    DodajKwoteDodatnia(10);
    DodajKwoteDodatnia(11);
    DodajRok(12, Pit2K::RokPoczatkuOd, 9999, false);
    DodajRok(13, Pit2K::RokKoncaOd, 9999, false);
    DodajRok(14, Pit2K::RokKredytuOd, Pit2K::RokKredytuDo, true);
    DodajKwoteDodatnia(15);
    EDeklaracja::Stworz();
    return *this;
}

XMLOBJECT EDeklaracjaPit2K::StworzXML(XMLOBJECT oRodzic) {
    return StworzXMLZalacznika(oRodzic, "Zalacznik_PIT-2K", true, true);
}

// Counts the squares of position 9 that hold 1 and sends the first of them. With squares 2 and 4
// marked, nIle is 2, the remark about several kinds is added and P_9 is "2".
void EDeklaracjaPit2K::DodajRodzajInwestycji() {
    int nZaznaczony = 0, nIle = 0;
    for (int i = 1; i <= 4; ++i)
        if (oFD->WSub(9, i) == 1) {
            ++nIle;
            if (!nZaznaczony) nZaznaczony = i;
        }
    if (nIle == 0) {
        DodajUwage("Brak wartości w polu P_9");
        return;
    }
    if (nIle > 1) DodajUwage("W poz. 9 zaznaczono więcej niż jeden rodzaj inwestycji; wysłany będzie pierwszy z nich.");
    DodajPozycje("P_9", std::to_string(nZaznaczony), true);
}

// Zero counts as empty and gets the missing-value remark, while a negative amount gets the
// above-zero remark instead.
void EDeklaracjaPit2K::DodajKwoteDodatnia(int nPoz) {
    const std::string cNazwa = "P_" + std::to_string(nPoz);
    const double n = oFD->W(nPoz);
    if (n > 0) DodajPozycjeKwote2(cNazwa, n, true);
    else DodajUwage(n == 0 ? "Brak wartości w polu " + cNazwa : "Wartość pola " + cNazwa + " musi być większa od zera.");
}

// A zero year means empty, and only a required one gets a remark. Otherwise the bounds are
// inclusive: position 14 holding 2008 is above 2006, so it yields the remark with "P_14=2008" and
// no element is written.
void EDeklaracjaPit2K::DodajRok(int nPoz, int nOd, int nDo, bool lObowiazkowe) {
    const std::string cNazwa = "P_" + std::to_string(nPoz);
    const double n = oFD->W(nPoz);
    if (n == 0) {
        if (lObowiazkowe) DodajUwage("Brak wartości w polu " + cNazwa);
        return;
    }
    if (n < nOd || n > nDo) {
        DodajUwage("Wartość pola " + cNazwa + "=" + StrTrim(n, 0) + " jest spoza lat, które przyjmuje formularz.");
        return;
    }
    DodajPozycjeRok(cNazwa, n, true);
}

void RejestrujEDeklaracjePit2K() {
    RejestrujKlaseXML("EDeklaracjaNaglowekPit2K", [] { return std::make_unique<EDeklaracjaNaglowekPit2K>(); });
    RejestrujKlaseEDeklaracji("EDeklaracjaPit2K", [] { return std::make_unique<EDeklaracjaPit2K>(); });
}
