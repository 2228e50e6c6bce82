// PIT-37 pages 1 and 2 as a new user meets them: a set of one person, the return opened, the
// identifiers and the name typed on page 1, the income typed into table E.1 on page 2 with the
// totals shown after every commit; and every field inside the box drawn for its position.

#include "tests/returns/pit37/PomocStronPit37.h"
#include "tests/sections/PomocSekcji.h"

#include "platform/runtime/Liczby.h"
#include "platform/runtime/Pliki.h"
#include "sections/Konwencje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace {

class StronyPit37 : public OtwartyPit37Test {
protected:
    // A new set of one person with its PIT-37, opened on page 1 with the focus on the page.
    FormularzDane& Otworz(int nSklada = 1) {
        zestaw.nSklada = nSklada;
        zestaw.lPit37[1] = true;
        EXPECT_TRUE(zestaw.StworzFormularze());
        oAktywneZestawienie = &zestaw;
        EXPECT_TRUE(UruchomPit37(0));
        EXPECT_NE(oAktywnyFormularzDane, nullptr);
        ZFormularz->zakladka(1)->UstawFocus();
        return *oAktywnyFormularzDane;
    }
    // The page's tab clicked.
    void NaStrone(int n) { ZFormularz->ustawAktywna(ZFormularz->zakladka(n)); }

    FormularzZestawienie zestaw;
};

TEST_F(StronyPit37, Strona1IdentyfikacjaWpisanaJakUzytkownik) {
    FormularzDane& fd = Otworz();
    EXPECT_EQ(Pole(1, 9).tresc, "2024") << "the year comes from the set";
    EXPECT_EQ(Pole(1, 15).tresc, "1") << "one person files individually";
    for (int n : {4, 5, 6, 33, 44, 9, 15, 16, 17, 18}) EXPECT_FALSE(Pole(1, n).editable) << n;
    EXPECT_TRUE(Pole(1, 19).editable);

    // Tab from the top: the choice, then the NIP (the PESEL is switched off), then past every
    // field that takes no typing to the tax office.
    Klawisz("Tab");
    ASSERT_EQ(F[1]->aktPole, 1);
    EXPECT_EQ(Pole(1, 3).typ, -2);
    Klawisz("Tab");
    ASSERT_EQ(F[1]->aktPole, 2);
    Pisz("1234563218");
    Klawisz("Tab");
    EXPECT_EQ(F[1]->aktPole, 4) << "the spouse's box is entered, to be read only";
    EXPECT_EQ(fd.Pole(1, 2), "1234563218");

    // Back to the choice; the space bar makes the PESEL live and Tab passes over the NIP.
    Klawisz("Shift+Tab");
    Klawisz("Shift+Tab");
    ASSERT_EQ(F[1]->aktPole, 1);
    Pisz("x");
    EXPECT_EQ(Pole(1, 1).tresc, "0") << "a choice takes no letters";
    Klawisz("Space");
    EXPECT_EQ(Pole(1, 1).tresc, "1");
    EXPECT_EQ(Pole(1, 2).typ, -2);
    EXPECT_EQ(Pole(1, 3).typ, PolePesel);
    Klawisz("Tab");
    ASSERT_EQ(F[1]->aktPole, 3);

    // A PESEL whose check digit is wrong is warned about.
    DialogiTestu().Wyczysc();
    Pisz("44051401358");
    Klawisz("Tab");
    EXPECT_FALSE(DialogiTestu().Pokazane().empty()) << "a bad PESEL is warned about";
    DialogiTestu().Wyczysc();
    Wpisz(1, 3, "44051401359");
    EXPECT_EQ(fd.Pole(1, 3), "44051401359");
    EXPECT_EQ(fd.Pole(1, 1), "1");
    EXPECT_EQ(Pole(1, 23).tresc, "14051944") << "the date of birth follows the PESEL";

    Wpisz(1, 21, "Kowalska");
    Wpisz(1, 22, "Anna");
    EXPECT_EQ(fd.Pole(10), Pole(1, 21).tresc);
    EXPECT_NE(fd.Pole(10).find("owalska"), std::string::npos);
    EXPECT_EQ(fd.Pole(11), Pole(1, 22).tresc);

    // The kind of correction takes a tick only for a correction.
    EXPECT_FALSE(Pole(1, 13).editable);
    Zaznacz(*F[1], 12, ZFormularz, ZFormularz->zakladka(1));
    Klawisz("Space");
    Klawisz("Tab");
    EXPECT_EQ(fd.Pole(7, 2), "1");
    EXPECT_TRUE(Pole(1, 13).editable);
    EXPECT_TRUE(Pole(1, 14).editable);
    Zaznacz(*F[1], 11, ZFormularz, ZFormularz->zakladka(1));
    Klawisz("Space");
    Klawisz("Tab");
    EXPECT_EQ(fd.Pole(7, 1), "1");
    EXPECT_NE(fd.Pole(7, 2), "1");
    EXPECT_FALSE(Pole(1, 13).editable);
}

TEST_F(StronyPit37, Strona2DochodyWpisaneSumyPoKazdymZatwierdzeniu) {
    FormularzDane& fd = Otworz();
    NaStrone(2);
    // Slot = position - 33 on page 2.
    // What the field shows: an amount of 0 shows nothing.
    auto pokazane = [this](int nPoz) {
        const CPole& p = Pole(2, nPoz - 33);
        return VAL(p.trescwidoczna()) == 0 && !p.zerowpis ? std::string() : p.trescwidoczna();
    };
    EXPECT_EQ(pokazane(83), "") << "an empty return shows the table blank";
    for (int nPoz : {35, 43, 51, 54, 55, 83, 84, 85, 86}) EXPECT_FALSE(Pole(2, nPoz - 33).editable) << nPoz;

    struct Krok {
        int nPoz;
        const char* wpis;
        std::vector<std::pair<int, const char*>> pokazane;
    };
    const std::vector<Krok> kroki = {
        {52, "40000,50", {{54, "40000.50"}, {83, "40000.50"}, {85, "40000.50"}}},
        {53, "1000", {{54, "39000.50"}, {84, "1000.00"}, {85, "39000.50"}}},
        {56, "3000", {{56, "3000"}, {86, "3000.00"}}},
        // A loss of row 3 does not lower the income of the others.
        {62, "1000", {{64, "1000.00"}, {83, "41000.50"}}},
        {63, "1500", {{64, ""}, {65, "500.00"}, {84, "2500.00"}, {85, "39000.50"}}},
        // Revenue of the reliefs: the field shows the limit, the total is of the capped amounts.
        {42, "90000", {{42, "85528.00"}, {50, "85528.00"}}},
    };
    for (const Krok& k : kroki) {
        SCOPED_TRACE(k.nPoz);
        Wpisz(2, k.nPoz - 33, k.wpis);
        for (const auto& [nPoz, tekst] : k.pokazane) EXPECT_EQ(pokazane(nPoz), tekst) << nPoz;
    }
    EXPECT_DOUBLE_EQ(fd.W(42), 85528.0);
    EXPECT_EQ(fd.Pole(42), "90000.00") << "the typed amount is kept";
    EXPECT_FALSE(fd.Pole(130).empty()) << "the tax of page 3 follows the table";
}

// Every field's cell lies inside the box drawn for the position it shows; the office's boxes,
// which cannot be entered, by their value boxes inside the dark box of the office.
TEST_F(StronyPit37, KazdePoleWRamceSwojejPozycji) {
    FormularzZestawienie z;
    z.nSklada = 2;
    oAktywneZestawienie = &z;
    FormularzDane fd(&z, 1, "PIT37");
    UstawStronyFormularza(Pit37::LiczbaStron); // the page colours
    struct StronaTestu {
        int n;
        void (*rysuj)(Formularz&);
        void (*zrob)(Formularz&, bool);
        int pierwsza, ostatnia;
    };
    for (const StronaTestu& st : {StronaTestu{1, RysujPit37, ZrobPit37, 1, 33},
                                  StronaTestu{2, RysujPit37_2, ZrobPit37_2, 34, 86},
                                  StronaTestu{3, RysujPit37_3, ZrobPit37_3, 87, 136},
                                  StronaTestu{4, RysujPit37_4, ZrobPit37_4, 137, 162},
                                  StronaTestu{5, RysujPit37_5, ZrobPit37_5, 163, 168}}) {
        SCOPED_TRACE(st.n);
        Nagranie rys;
        st.rysuj(rys.f);
        const auto ramki = rys.Ramki();
        Strona s(Pit37::PolaStrony[st.n]);
        st.zrob(s.f, true);

        // The position numbers drawn run without a gap.
        std::set<int> numery;
        for (const Ramka& r : RamkiNumerowane(ramki)) numery.insert(std::stoi(r.podpis));
        for (int p = st.pierwsza; p <= st.ostatnia; ++p) {
            if (p == 1 || p == 2 || p == 4) continue;
            EXPECT_TRUE(numery.count(p)) << "no box of position " << p;
        }

        std::vector<Ramka> identyfikatory;
        for (const Ramka& r : ramki)
            if (r.podpis.empty() && r.szer == 1100 && r.wys == 80) identyfikatory.push_back(r);

        for (int k = 1; k <= Pit37::PolaStrony[st.n]; ++k) {
            const CPole* p = s.f.PoleNr(k);
            ASSERT_NE(p, nullptr) << k;
            const int poz = fd.ZnajdzNrPola(st.n, k);
            ASSERT_GE(poz, st.pierwsza) << k;
            ASSERT_LE(poz, st.ostatnia) << k;
            const bool lKomorka = p->_size.szer > 0;
            const Punkt a = lKomorka ? p->_pos : p->pos;
            const Rozmiar b = lKomorka ? p->_size : p->size;
            auto wRamce = [&](const Ramka& r, double xOd, double xDo) {
                return a.x >= std::max(r.x, xOd) && a.y >= r.y && a.x + b.szer <= std::min(r.x + r.szer, xDo) &&
                       a.y + b.wys <= r.y + r.wys;
            };
            bool jest = false;
            if (poz <= 2) {
                jest = identyfikatory.size() == 2 && wRamce(identyfikatory[static_cast<size_t>(poz - 1)], 0, 2100);
            } else {
                // Positions 3 and 4 share the office's box, parted by the line at 1701.
                const std::string numer = sekcje::Numer(poz == 4 ? 3 : poz);
                for (const Ramka& r : ramki)
                    if (r.podpis.rfind(numer, 0) == 0)
                        jest = jest || wRamce(r, poz == 4 ? 1701 : 0, poz == 3 ? 1701 : 2100);
            }
            EXPECT_TRUE(jest) << "field " << k << " of position " << poz << " at {" << a.x << ", " << a.y << "}";
        }
    }
}

// The sub-row texts carry the table's own positions, and the grey of page 1 covers the spouse's
// last row of boxes.
TEST_F(StronyPit37, TekstyTabeliIPoleSzare) {
    struct Przypadek {
        int nKto, nPoz;
        double y;
        std::vector<std::string> teksty;
        const char* tytul;
    };
    for (const Przypadek& c : {Przypadek{1, 52, 1630, {"W poz.57 wpisz przychody, do których w", "poz.58 stosujesz 50% koszty uzyskania",
                                                       "W poz.74 wpisz przychody, do których w", "poz.75 stosujesz 50% koszty",
                                                       "ustawy, a w poz. 68 koszty uzyskania"},
                                         "E.1. Dochody/straty podatnika"},
                               Przypadek{2, 87, 2735, {"W poz.92 wpisz przychody, do których w", "W poz.109 wpisz przychody, do których w",
                                                       "poz.110 stosujesz 50% koszty", "W poz.116 wpisz przychody z praktyk"},
                                         "E.2. Dochody/straty małżonka"}}) {
        Nagranie n;
        double y = c.y;
        int poz = c.nPoz;
        RYSUJPIT37_SEKCJAD(n.f, c.nKto, poz, y);
        EXPECT_EQ(poz, c.nPoz + 35);
        EXPECT_EQ(y, c.y - 1150);
        const auto napisy = n.Napisy();
        for (const std::string& t : c.teksty) EXPECT_NE(std::find(napisy.begin(), napisy.end(), t), napisy.end()) << t;
        EXPECT_NE(std::find(napisy.begin(), napisy.end(), std::string(c.tytul)), napisy.end());

        Strona s(c.nKto == 1 ? 53 : 50);
        int pole = c.nKto == 1 ? 19 : 1;
        double y2 = c.y;
        ZROBPIT37_SEKCJAD(s.f, c.nKto, false, pole, y2);
        EXPECT_EQ(pole, (c.nKto == 1 ? 19 : 1) + 35);
        EXPECT_EQ(y2, y);
    }

    UstawStronyFormularza(Pit37::LiczbaStron);
    Nagranie n;
    RysujPit37(n.f);
    bool lSzareDoSpodu = false;
    for (const Ramka& r : n.Ramki()) lSzareDoSpodu = lSzareDoSpodu || (r.x == 165 && r.y <= 355 && r.y + r.wys >= 1940);
    EXPECT_TRUE(lSzareDoSpodu);
}

} // namespace

namespace {

// Pages 1 and 2 of a filled return as pictures (docs/pit37-strona1.png and -strona2.png come from
// it with FISKANO_OBRAZY_STRON set to the folder).
TEST_F(StronyPit37, ObrazyStron) {
    FormularzDane& fd = Otworz(2);
    fd.TSub(1, 1, "1");
    fd.TSub(1, 3, "44051401359");
    fd.T(10, "KOWALSKA");
    fd.T(11, "ANNA");
    fd.T(13, "POLSKA");
    fd.T(14, "MAZOWIECKIE");
    fd.T(20, "WARSZAWA");
    fd.T(22, "KOWALSKI");
    fd.T(23, "JAN");
    fd.P(42, 30000);
    fd.P(52, 40000.50);
    fd.P(53, 3000);
    fd.P(56, 3800);
    fd.P(62, 1000);
    fd.P(63, 1500);
    fd.T(34, "1");
    fd.P(87, 25000);
    fd.PSub(122, 2, 4000);
    fd.T(131, "Zwrot ulgi");
    fd.P(132, 120);
    fd.T(147, "0000012345");
    fd.T(159, "ANNA KOWALSKA");
    fd.T(162, "PL61109010140000071219812874");
    // The identification goes to the set's personal data as a commit on page 1 takes it there.
    for (int p : {1, 10, 22}) fd.Oblicz(p, 1);
    fd.Oblicz();
    fd.DoFormularza();
    UZUPELNIJPIT37();
    const char* katalog = std::getenv("FISKANO_OBRAZY_STRON");
    const std::string folder = katalog ? katalog : KatalogTymczasowyTestu();
    for (int n : {1, 2, 3, 4, 5}) {
        const std::string png = folder + "/pit37-strona" + std::to_string(n) + ".png";
        ASSERT_TRUE(ZapiszStroneDoPng(*F[static_cast<size_t>(n)], png)) << png;
        EXPECT_GT(CzytajPlik(png).value_or("").size(), 10000u) << png;
    }
}

} // namespace
