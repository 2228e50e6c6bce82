/*
 * Shows the children of the set in a grid and lets each row's deductions be edited in a window.
 * The grid's cells write back into the record through ustawZwrot with the record's element number,
 * and column 7 opens PrzegladarkaDzieciOdliczenia for the marked child. That window builds its
 * fields over the child's record and keeps a copy of every grid row, with this child's copy in its
 * place. After each change it reads all fields into the child's copy, runs the set's
 * ObliczOdliczeniaDzieci on all rows and shows the months and proposed limits that come back. Each
 * field also has a registered writer that copies it into the child's record.
 */
#include "wizards/filling/PrzegladarkaDzieci.h"

#include "app/globalne/ZmienneProgramu.h"
#include "forms/data/GlobalneDanych.h"
#include "platform/company/Pesel.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"
#include "set/FormularzZestawienie.h"
#include "wizards/filling/KreatorDzieci.h"

namespace {
const char* const NazwyMiesiecy[12] = {"styczeń", "luty",     "marzec",   "kwiecień", "maj",      "czerwiec",
                                       "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};

// nullptr when there is no active set or it is not a FormularzZestawienie.
FormularzZestawienie* Zestaw() { return dynamic_cast<FormularzZestawienie*>(oAktywneZestawienie); }

BITMAPA Obraz(const ObrazekRdzenia& o) { return BITMAPA(o.numer, o.skala, ZbiorObrazow::Rdzen); }

// Elements 4 and 3 of the person's data, trimmed; the outer trim drops the space when either is
// empty, so both empty give an empty name.
std::string Osoba(const FormularzZestawienie& z, int p) {
    return ALLTRIM(ALLTRIM(z.aDaneOsobowe[p][4]) + " " + ALLTRIM(z.aDaneOsobowe[p][3]));
}

// Two for any nSklada other than 1; one without a set.
int IleOsob() {
    FormularzZestawienie* z = Zestaw();
    return z && z->nSklada != 1 ? 2 : 1;
}

// Element i counted from 1, like the Wartosc subscript, over Elementy() counted from 0.
Wartosc& Element(Wartosc& a, size_t i) { return a.Elementy()[i - 1]; }

// The columns' widths are given in units of two of the kit's characters: a full date and an
// eleven-digit PESEL then fit their columns.
constexpr int Szer(int n) { return 2 * n; }
} // namespace

// ---------------------------------------------------------------- the grid

PrzegladarkaDzieci::PrzegladarkaDzieci(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize)
    : PrzegladarkaKreator(oParent, aPos, aSize), obraz_(6, std::nullopt, ZbiorObrazow::Rdzen) {
    // Columns 2 to 6 show the record's elements 1, 2, 3, 4 and 14, the same ones StworzKomorke
    // edits by column number; column 7 shows the fixed image.
    addColumn([this] { return StrTrim(nPos); }, Szer(2), "Lp");
    addColumn([this] { return ALLTRIM(wiersz[1].Tekst()); }, Szer(9), "Imię");
    addColumn([this] { return ALLTRIM(wiersz[2].Tekst()); }, Szer(13), "Nazwisko");
    addColumn([this] { return ALLTRIM(wiersz[3].Tekst()); }, Szer(7), "PESEL");
    addColumn([this] { return DToC(wiersz[4]); }, Szer(6), "Data urodzenia");
    addColumn([this] { return Obraz(wiersz[14].Logiczna() ? XbpBitmapYes : XbpBitmapNo); }, Szer(6),
              "Orz. o niepełnosprawn.", nullptr, 2);
    addColumn([this] { return obraz_; }, Szer(5), "Odliczenia", nullptr, 2);
}

PrzegladarkaDzieci& PrzegladarkaDzieci::create() {
    PrzegladarkaKreator::create();
    return *this;
}

// A new row has the shape of the set's empty child row.
Wartosc PrzegladarkaDzieci::pustyWiersz() { return FormularzZestawienie::PustyWierszDzieci().Tablica(); }

// A value that is not a date shows a mask with the current separator, e.g. DD.MM.RRRR when the
// separator is a dot.
std::string PrzegladarkaDzieci::DToC(const Wartosc& xData) {
    const std::string s = SeparatorFormatuDaty();
    if (!xData.JestData()) return "DD" + s + "MM" + s + "RRRR";
    return DTOC(xData.DataW());
}

// The column is aPos[1], counted from 1: column 1 gets the row-number cell, columns 2 to 6 an
// editor, and any other column or a row outside the grid gets no cell.
bool PrzegladarkaDzieci::StworzKomorke(const std::vector<int>& aPos) {
    const int nKolumna = aPos.size() > 1 ? aPos[1] : 0;
    if (nKolumna == 1) return KomorkaNumeruWiersza(aPos);
    if (nKolumna < 2 || nKolumna > 6 || nPos < 1 || nPos > liczbaWierszy()) return false;
    // A record of an old or damaged set gets its shape before a cell writes into it.
    Wartosc& w = aArray[static_cast<size_t>(nPos - 1)];
    UzupelnijDziecko(w);
    wiersz = w;
    switch (nKolumna) {
    case 2:
    case 3: {
        // Up to 100 characters, returned to element 1 or 2 of row nPos.
        auto k = std::make_shared<KOMORKATEKSTOWA>(*this, aPos, 100);
        k->create();
        k->ustawDana(w[static_cast<size_t>(nKolumna - 1)]);
        k->ustawZwrot(nPos, nKolumna - 1);
        oXbp = k;
        return true;
    }
    case 4: {
        // Eleven digits only, returned to element 3.
        auto k = std::make_shared<KOMORKATEKSTOWA>(*this, aPos, 11, "0123456789");
        k->create();
        k->ustawDana(w[3]);
        k->ustawZwrot(nPos, 3);
        KOMORKATEKSTOWA* p = k.get();
        Wartosc rekord = w;
        // Only a valid PESEL gives the birth date; a half-typed one leaves the date as it was.
        k->bZmiana = [p, rekord]() mutable {
            const std::string cPesel = p->pobierzDana().Tekst();
            if (PESEL::Poprawny(cPesel)) Element(rekord, 4) = PESEL().data(ALLTRIM(cPesel));
        };
        oXbp = k;
        return true;
    }
    case 5: {
        auto k = std::make_shared<KOMORKADATY>(*this, aPos);
        k->create();
        // A record without a date starts the cell from Data()'s value.
        k->ustawDana(w[4].JestData() ? w[4] : Wartosc(Data()));
        k->ustawZwrot(nPos, 4);
        oXbp = k;
        return true;
    }
    case 6: {
        auto k = std::make_shared<KOMORKAZAZNACZENIA>(*this, aPos);
        // The box returns to element 14, the flag shown in the same column.
        k->ustawZwrot(nPos, 14);
        k->create();
        k->ustawDana(w[14]);
        oXbp = k;
        return true;
    }
    default: return false;
    }
}

void PrzegladarkaDzieci::itemSelected() {
    // Only column 7 opens the window, and only for a row within the grid.
    if (colPos != 7 || nPos < 1 || nPos > liczbaWierszy()) return;
    Wartosc& w = aArray[static_cast<size_t>(nPos - 1)];
    UzupelnijDziecko(w);
    wiersz = w;
    PrzegladarkaDzieciOdliczenia okno(w, *this, nPos);
    okno.Activate();
}

// ---------------------------------------------------------------- the window

PrzegladarkaDzieciOdliczenia::PrzegladarkaDzieciOdliczenia(Wartosc aDziecko, PrzegladarkaKreator& oGrid, int nDz)
    : PrzegladarkaKreatorOkno(RozmiarOkna{830, IleOsob() == 1 ? 275 - 70 : 275 + 40}, "Odliczenia na dziecko"),
      rozmiar_{830, IleOsob() == 1 ? 275 - 70 : 275 + 40} {
    if (FormularzZestawienie* z = Zestaw()) {
        if (const std::string c = Osoba(*z, 1); !c.empty()) cPodatnik = c;
        if (const std::string c = Osoba(*z, 2); !c.empty()) cMalzonek = c;
        nIleOsob = z->nSklada != 1 ? 2 : 1;
    }
    const int H = drawingAreaCurrentSize().wysokosc;
    aDaneRef = aDziecko;
    UzupelnijDziecko(aDaneRef);
    oPrzegladarka = &oGrid;
    nDziecko = nDz;
    // Every row is copied, and the edited child's row is replaced by SkopiujDziecko's copy; an nDz
    // outside the grid leaves the copied rows as they were.
    aDzieciKopia = oGrid.pobierzDana().Kopia().Elementy();
    aDzieckoKopia = KreatorDzieci::SkopiujDziecko(aDaneRef);
    if (nDziecko >= 1 && static_cast<size_t>(nDziecko) <= aDzieciKopia.size())
        aDzieciKopia[static_cast<size_t>(nDziecko - 1)] = aDzieckoKopia;

    dodajNapis({10, H - 30}, "Proszę zaznaczyć, w których miesiącach następują odliczenia");
    dodajNapis({480, H - 25}, "Limit proponowany").centruj(140);
    dodajNapis({480, H - 40}, "przez program").centruj(140);
    dodajNapis({650, H - 25}, "Faktyczny limit").centruj(140);
    dodajNapis({650, H - 40}, "(proszę uzupełnić, jeśli").centruj(140);
    dodajNapis({650, H - 55}, "inny od proponowanego)").centruj(140);

    // A limit field for amount k of element nElement: k = 1 is the proposal, which is disabled,
    // and k = 2 is the actual limit. A change recomputes, and the registered writer copies the
    // value into aDaneRef.
    auto kwota = [this](PunktOkna pos, size_t nElement, size_t k) {
        auto p = std::make_shared<POLEZLOTOWKI>(drawingArea(), pos, RozmiarOkna{140, 20});
        p->Create();
        p->bZmiana = [this] { PobierzObliczIUaktualnij(); };
        POLEZLOTOWKI* q = p.get();
        PoleOkna* o = dodajPole(p, "", [this, q, nElement, k](PrzegladarkaKreatorOkno&) {
            Element(aDaneRef, nElement).Elementy()[k - 1] = q->PobierzDana();
        });
        if (k == 1) p->Disable();
        return std::make_pair(p, o);
    };

    std::array<std::array<PoleOkna*, 12>, 2> aPolaMiesiecy{};
    std::array<std::array<PoleOkna*, 2>, 3> aPolaKwot{};
    for (int i = 1; i <= nIleOsob; ++i) {
        dodajNapis({15, H - 70 * i + 10}, i == 1 ? cPodatnik : cMalzonek);
        for (int j = 1; j <= 12; ++j) {
            const PunktOkna pos = j <= 6 ? PunktOkna{20 + 75 * (j - 1), H - 70 * i - 10}
                                         : PunktOkna{20 + 75 * (j - 7), H - 70 * i - 30};
            auto b = std::make_shared<POLEZAZNACZENIA>(drawingArea(), pos, RozmiarOkna{75, 20}, NazwyMiesiecy[j - 1]);
            b->create();
            b->ustawDana(aDaneRef[static_cast<size_t>(5 + i - 1)][static_cast<size_t>(j)]);
            b->bZmiana = [this] { PobierzObliczIUaktualnij(); };
            POLEZAZNACZENIA* q = b.get();
            const size_t nElement = static_cast<size_t>(5 + i - 1), m = static_cast<size_t>(j);
            // Month m is written into position m - 1 of Elementy(), the same cell the subscript
            // [m] read above.
            aPolaMiesiecy[static_cast<size_t>(i - 1)][m - 1] =
                dodajPole(b, "", [this, q, nElement, m](PrzegladarkaKreatorOkno&) {
                    Element(aDaneRef, nElement).Elementy()[m - 1] = q->pobierzDana();
                });
            aOdliczenia[static_cast<size_t>(i - 1)][m - 1] = b;
        }
        for (size_t k = 1; k <= 2; ++k) {
            auto [p, o] = kwota({k == 1 ? 480 : 650, H - 70 * i - 10}, static_cast<size_t>(8 + i - 1), k);
            aOdliczeniaKwoty[static_cast<size_t>(i - 1)][k - 1] = p;
            aPolaKwot[static_cast<size_t>(i - 1)][k - 1] = o;
        }
    }
    if (nIleOsob > 1) {
        dodajNapis({15, H - 200}, "Łączny limit na dziecko");
        dodajNapis({15, H - 220},
                   "Proponowane limity dla podatnika i małżonka będą automatycznie ograniczone tak do łącznego limitu");
        for (size_t k = 1; k <= 2; ++k) {
            auto [p, o] = kwota({k == 1 ? 480 : 650, H - 200}, 7, k);
            aOdliczeniaKwoty[2][k - 1] = p;
            aPolaKwot[2][k - 1] = o;
        }
    }

    // Arrow moves run along each line of six and from month j down to j + 6. Both line ends lead
    // right to the proposed limit, which leads back left to month 6 and right to the actual limit.
    auto obok = [](PoleOkna* l, PoleOkna* p) {
        l->oPrawo = p;
        p->oLewo = l;
    };
    auto nad = [](PoleOkna* g, PoleOkna* d) {
        g->oDol = d;
        d->oGora = g;
    };
    for (size_t i = 0; i < static_cast<size_t>(nIleOsob); ++i) {
        auto& m = aPolaMiesiecy[i];
        for (size_t j = 0; j < 5; ++j) {
            obok(m[j], m[j + 1]);
            obok(m[j + 6], m[j + 7]);
        }
        for (size_t j = 0; j < 6; ++j) nad(m[j], m[j + 6]);
        m[5]->oPrawo = aPolaKwot[i][0];
        m[11]->oPrawo = aPolaKwot[i][0];
        aPolaKwot[i][0]->oLewo = m[5];
        obok(aPolaKwot[i][0], aPolaKwot[i][1]);
    }
    // With two persons, the taxpayer's lower line leads down to the spouse's upper line and the
    // spouse's lower line down to the joint proposal; the limit columns are stacked.
    if (nIleOsob > 1) {
        for (size_t j = 0; j < 6; ++j) {
            nad(aPolaMiesiecy[0][j + 6], aPolaMiesiecy[1][j]);
            aPolaMiesiecy[1][j + 6]->oDol = aPolaKwot[2][0];
        }
        for (size_t k = 0; k < 2; ++k) {
            nad(aPolaKwot[0][k], aPolaKwot[1][k]);
            nad(aPolaKwot[1][k], aPolaKwot[2][k]);
        }
        aPolaKwot[2][0]->oLewo = aPolaMiesiecy[1][5];
        obok(aPolaKwot[2][0], aPolaKwot[2][1]);
    }
    // The limits as stored (also what stays without a set); the computation then refills the
    // proposals.
    for (int i = 1; i <= nIleOsob + (nIleOsob > 1 ? 1 : 0); ++i) {
        // Rows 1 and 2 are the persons' limits (elements 8 and 9), row 3 the joint one (element
        // 7).
        const size_t nElement = i <= 2 ? static_cast<size_t>(8 + i - 1) : 7;
        for (size_t k = 1; k <= 2; ++k)
            aOdliczeniaKwoty[static_cast<size_t>(i - 1)][k - 1]->UstawDana(aDzieckoKopia[nElement][k]);
    }
    // Fills the proposals and month boxes from the computation at once.
    ObliczIUaktualnij();
}

// All fields go into the child's copy before the computation, so it sees every change, not only
// the one that fired.
void PrzegladarkaDzieciOdliczenia::PobierzObliczIUaktualnij() {
    for (int i = 1; i <= nIleOsob; ++i) {
        Tablica& m = Element(aDzieckoKopia, static_cast<size_t>(5 + i - 1)).Elementy();
        for (size_t j = 0; j < 12; ++j) m[j] = aOdliczenia[static_cast<size_t>(i - 1)][j]->pobierzDana();
        Tablica& l = Element(aDzieckoKopia, static_cast<size_t>(8 + i - 1)).Elementy();
        for (size_t k = 0; k < 2; ++k) l[k] = aOdliczeniaKwoty[static_cast<size_t>(i - 1)][k]->PobierzDana();
    }
    if (nIleOsob > 1) {
        Tablica& l = Element(aDzieckoKopia, 7).Elementy();
        for (size_t k = 0; k < 2; ++k) l[k] = aOdliczeniaKwoty[2][k]->PobierzDana();
    }
    ObliczIUaktualnij();
}

void PrzegladarkaDzieciOdliczenia::ObliczIUaktualnij() {
    FormularzZestawienie* z = Zestaw();
    // Without a set the fields keep what they show.
    if (!z) return;
    std::vector<WierszDzieci> aWiersze;
    // Each row is turned into the set's row type, computed together with its siblings and copied
    // back in place.
    for (const Wartosc& w : aDzieciKopia) aWiersze.push_back(DzieckoDoZestawu(w));
    z->ObliczOdliczeniaDzieci(aWiersze, nullptr);
    for (size_t i = 0; i < aWiersze.size(); ++i) PrzepiszWyliczoneDziecka(aWiersze[i], aDzieciKopia[i]);
    // The actual limits are the user's own, never changed by the computation: the field being
    // typed in is not rewritten under the cursor.
    for (int i = 1; i <= nIleOsob; ++i) {
        for (size_t j = 0; j < 12; ++j)
            aOdliczenia[static_cast<size_t>(i - 1)][j]->ustawDana(
                aDzieckoKopia[static_cast<size_t>(5 + i - 1)][j + 1]);
        aOdliczeniaKwoty[static_cast<size_t>(i - 1)][0]->UstawDana(aDzieckoKopia[static_cast<size_t>(8 + i - 1)][1]);
    }
    if (nIleOsob > 1) aOdliczeniaKwoty[2][0]->UstawDana(aDzieckoKopia[7][1]);
}
