#pragma once
// An open test form for the input tests: a page strip whose canvases pass the focus as the
// desktop does, the form's data with a computation, and pages whose change callbacks run the
// change path and repaint the changed fields, as every form's page code does.

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/gui/Powierzchnia.h"
#include "platform/print/Drukowanie.h"
#include "platform/runtime/Tekst.h"

#include <gtest/gtest.h>
#include <array>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The strip without windows: its canvases pass the focus as the desktop does (the one losing it
// hears first).
struct GrupaWejscia : FKGrupaZakladek {
    Rozmiar rozmiar{1000, 800};
    Rozmiar RealSize() const override { return rozmiar; }
};

class ZestawWejscia : public FormularzZestawienieBaza {
public:
    FormularzDane* ZnajdzFormularz(std::optional<int>, std::optional<std::string>, std::optional<int>,
                                   std::optional<std::string>) override {
        return nullptr;
    }
};

// Field numbers of page 1 of the test form.
namespace P1 {
constexpr int Imie = 1, Kwota1 = 2, Kwota2 = 3, Suma = 4, Data = 5, Opis = 6, TakNie = 7, Wybor = 8, Uwagi = 9,
              Urzad = 10, Pesel = 11, Rok = 12;
}

// A form of three pages. Page 1: a name, two amounts and their computed sum, a date, a label, a
// yes/no box, a choice of three, a multi-line remark, an action field, an identifier in cells and
// a year in four cells; page 2: a text and an amount; page 3: a text. Positions 1 to 12 map them.
class FormularzWejscia {
public:
    explicit FormularzWejscia(const std::string& kod = "PIT37") : kod_(kod) {
        WpisFormularza w = *WpisStandardowy(kod);
        w.InicjalizujFormularzDane = [this](FormularzDane& fd) {
            fd.UstalLiczbePol(14);
            const int mapa[][2] = {{1, P1::Imie},  {1, P1::Kwota1}, {1, P1::Kwota2}, {1, P1::Suma},   {1, P1::Data},
                                   {1, P1::TakNie}, {1, P1::Wybor}, {1, P1::Uwagi},  {1, P1::Pesel}, {1, P1::Rok},
                                   {2, 1},        {2, 2},         {3, 1}};
            for (int i = 0; i < 13; ++i) fd.DodajPole(i + 1, mapa[i][0], mapa[i][1]);
            // Position 14 lives in the data only.
            fd.DodajPole(14, 1, 1, std::nullopt, -1);
            fd.KorzystajZ(
                [this](FormularzDane& d, int nPoz, int nSub, bool) {
                    obliczenia.push_back(nPoz);
                    d.P(4, d.W(2) + d.W(3));
                },
                {});
        };
        RejestrujFormularz(std::move(w));
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        ZainstalujWejscieStron();
        oAktywneZestawienie = &zestaw;
        dane = std::make_unique<FormularzDane>(&zestaw, 1, kod);
        oAktywnyFormularzDane = dane.get();
        ZFormularz = &grupa;
        POKAZUJ_INFORMACJE = false;
        Zbuduj();
    }
    ~FormularzWejscia() {
        ZakonczenieFormularza();
        F.clear();
        Filosc = 0;
        FSum = nullptr;
        ZFormularz = nullptr;
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
        CzasDnia = nullptr;
        OstatniMyszkaKlik = 0;
        Sumatory() = {};
        WyrejestrujFormularz(kod_);
    }

    static std::unique_ptr<CPole> Pole(Punkt pos, Rozmiar size, std::string tresc, int typ, std::optional<double> dl,
                                       bool edytowalne = true, bool pola = false) {
        return std::make_unique<CPole>(pos, size, Punkt{pos.x - 5, pos.y - 5}, Rozmiar{size.szer + 10, size.wys + 10},
                                       std::move(tresc), typ, dl, pola, edytowalne, 0);
    }

    void Zbuduj() {
        InicjalizacjaFormularza();
        grupa.formularz("Test", 3);
        const int ile[] = {12, 2, 1};
        for (int i = 1; i <= 3; ++i) {
            auto s = std::make_unique<Formularz>(ile[i - 1], 2100, 2950, 800, 1123, &grupa, grupa.zakladka(i), "rys");
            s->Tlo = [](Formularz& f) { f.Prost({165, 200}, {1930, 2740}); };
            s->Zmiana = [this](int nStrona, int nPole, FKGrupaZakladek*, KanwaStrony*) {
                zmiany.push_back({nStrona, nPole});
                if (!oAktywnyFormularzDane->ZmianaWFormularzu(nStrona, nPole)) return;
                F[static_cast<size_t>(nStrona)]->PrzerysujPola(false, nPole);
            };
            s->NaZmianePola = [this](int nStrona, int nNowe, int nPoprzednie, FKGrupaZakladek*) {
                naZmianePola.push_back({nStrona, nNowe, nPoprzednie});
            };
            s->nr = i;
            s->nrmin = 1;
            s->nrmax = 3;
            F[static_cast<size_t>(i)] = std::move(s);
        }
        Formularz& s1 = Strona(1);
        s1.Pole[P1::Imie] = Pole({200, 2600}, {900, 50}, "Jan", PoleTekst, 40);
        s1.Pole[P1::Kwota1] = Pole({1200, 2500}, {500, 50}, "", PoleKwota, -1.0);
        s1.Pole[P1::Kwota2] = Pole({1200, 2400}, {500, 50}, "", PoleKwota, -1.0);
        s1.Pole[P1::Suma] = Pole({1200, 2300}, {500, 50}, "", PoleKwota, -1.0, false);
        s1.Pole[P1::Data] = Pole({200, 2200}, {400, 50}, "", PoleData, 8);
        s1.Pole[P1::Opis] = Pole({700, 2200}, {400, 50}, "opis", PoleWyswietlane, 10);
        s1.Pole[P1::TakNie] = Pole({200, 2100}, {40, 40}, "", PoleTakNie, 1.0);
        s1.Pole[P1::Wybor] = Pole({600, 2100}, {600, 40}, "", PoleWybor, 3.0);
        s1.Pole[P1::Uwagi] = Pole({200, 1700}, {1500, 300}, "", PoleTekst, 100);
        s1.Pole[P1::Urzad] = Pole({200, 1600}, {900, 50}, "Urząd", PoleTekst, 40, false);
        s1.Pole[P1::Urzad]->bWykonaj = [this](int, int, int) { ++akcje; };
        s1.Pole[P1::Pesel] = Pole({200, 1500}, {1100, 50}, "", PolePesel, 11, true, true);
        s1.Pole[P1::Rok] = Pole({1400, 1500}, {400, 50}, "", PoleCalkowita, 4, true, true);
        Strona(2).Pole[1] = Pole({200, 2600}, {900, 50}, "", PoleTekst, 40);
        Strona(2).Pole[2] = Pole({1200, 2600}, {500, 50}, "", PoleKwota, -1.0);
        Strona(3).Pole[1] = Pole({200, 2600}, {900, 50}, "", PoleTekst, 40);
        // The texts the pages were built with are the form's stored values.
        dane->ZFormularza();
        dane->DoFormularza();
        Strona(1).Aktywuj(&grupa, grupa.zakladka(1));
        // The page gets the keyboard focus as when the user clicks into the window.
        grupa.zakladka(1)->UstawFocus();
    }

    Formularz& Strona(int i) { return *F[static_cast<size_t>(i)]; }
    CPole& Pole(int s, int p) { return *Strona(s).Pole[static_cast<size_t>(p)]; }
    KanwaStrony& Kanwa(int i) { return *grupa.zakladka(i); }
    // The page shown now.
    Formularz& Pokazana() {
        for (int i = 1; i <= 3; ++i)
            if (grupa.wybrana == grupa.zakladka(i)) return Strona(i);
        return Strona(1);
    }

    // Keys as the main loop hands them on: named as on the keyboard ("Tab", "Shift+Tab", "ż").
    void Klawisz(const std::string& nazwa) {
        const int kod = testy::KodKlawiszaONazwie(nazwa);
        ASSERT_NE(kod, 0) << nazwa;
        ASSERT_TRUE(ObslugaKlawiatury);
        ObslugaKlawiatury(kod);
    }
    void Pisz(const std::string& tekst) {
        for (char32_t z : NaZnaki(tekst)) ObslugaKlawiatury(static_cast<int>(z));
    }

    // The canvas point of a point of page s in form units, for the mouse.
    Punkt PunktKanwy(int s, Punkt u) {
        Formularz& f = Strona(s);
        const double S = SCROLLGRUBOSC();
        return {u.x * f.wX / f.pX - f.X + 1, u.y * f.wY / f.pY - f.Y + 1 + S};
    }
    void Klik(int s, Punkt u) {
        Punkt p = PunktKanwy(s, u);
        Kanwa(s).lbDown(p);
        Kanwa(s).lbUp(p);
        Kanwa(s).lbClick(p);
    }
    // The middle of a field's box.
    Punkt Srodek(int s, int n) {
        const CPole& p = Pole(s, n);
        return {p.pos.x + p.size.szer / 2, p.pos.y + p.size.wys / 2};
    }

    // A fingerprint of the back buffer's pixels over a field's box.
    unsigned long long Odcisk(int s, int n) {
        Formularz& f = Strona(s);
        const CPole& p = Pole(s, n);
        unsigned long long h = 1469598103934665603ull;
        const int x0 = static_cast<int>(p.pos.x * f.wX / f.pX), x1 = static_cast<int>((p.pos.x + p.size.szer) * f.wX / f.pX);
        const int y0 = static_cast<int>(p.pos.y * f.wY / f.pY), y1 = static_cast<int>((p.pos.y + p.size.wys) * f.wY / f.pY);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) h = (h ^ static_cast<unsigned long long>(oForm->Piksel(x, y))) * 1099511628211ull;
        return h;
    }

    GrupaWejscia grupa;
    ZestawWejscia zestaw;
    std::unique_ptr<FormularzDane> dane;
    std::vector<std::pair<int, int>> zmiany;
    std::vector<std::array<int, 3>> naZmianePola;
    std::vector<int> obliczenia;
    int akcje = 0;

private:
    std::string kod_;
};
