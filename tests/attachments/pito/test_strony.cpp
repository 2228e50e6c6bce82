// The five PIT/O pages on the recording surface: the geometry anchors as one table, the
// field-to-position maps, every field inside the box drawn for its position, who may type where,
// and the pages of a filled copy as pictures.

#include "tests/attachments/pito/PomocStronPitO.h"

#include "forms/page/GlowaStrony.h"
#include "platform/runtime/Pliki.h"
#include "sections/Konwencje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace {

struct StronaPitO {
    int n;
    std::function<void(Formularz&)> rysuj;
    std::function<void(Formularz&, bool)> zrob;
};

const std::vector<StronaPitO>& TabelaStron() {
    static const std::vector<StronaPitO> s = {
        {1, RysujPitO, ZrobPitO},
        {2, RysujPitO_2, ZrobPitO_2},
        {3, RysujPitO_3, ZrobPitO_3},
        {4, RysujPitO_4, [](Formularz& f, bool) { ZrobPitO_4(f); }},
        {5, RysujPitO_5, [](Formularz& f, bool) { ZrobPitO_5(f); }},
    };
    return s;
}

// The filled grey panel of a page: its bottom and top (0 when none is drawn).
std::pair<double, double> SzaryPanel(const Nagranie& n) {
    for (const auto& p : n.z.Prymitywy())
        if (p.rodzaj == R::Prostokat && p.x1 == 165 && p.x2 == 1930 && p.tryb != TrybProstokata::Obrys &&
            p.y2 - p.y1 > 1000)
            return {p.y1, p.y2};
    return {0, 0};
}

// The y given for each text of line height h drawn exactly so (the surface writes the text a
// fifth of its height above that point).
std::vector<double> YTekstu(const Nagranie& n, const std::string& t, double h = 36) {
    std::vector<double> w;
    for (const auto& p : n.z.Prymitywy())
        if (p.rodzaj == R::Tekst && p.tekst == t) w.push_back(std::round((p.y - 0.2 * h) * 10) / 10);
    return w;
}

// The numbers of the position boxes: a box filled with the page colour and outlined, its
// number-led label right after it.
std::set<int> NumeryPol(const Nagranie& n) {
    std::set<int> w;
    const auto& p = n.z.Prymitywy();
    for (size_t i = 0; i + 2 < p.size(); ++i) {
        if (p[i].rodzaj != R::Prostokat || p[i].tryb == TrybProstokata::Obrys) continue;
        for (size_t j = i + 1; j < p.size(); ++j) {
            const bool lObrys = p[j].rodzaj == R::Prostokat && p[j].x1 == p[i].x1 && p[j].y1 == p[i].y1 &&
                                p[j].x2 == p[i].x2 && p[j].y2 == p[i].y2;
            if (p[j].rodzaj == R::Prostokat && !lObrys) break;
            if (p[j].rodzaj != R::Tekst) continue;
            if (!p[j].tekst.empty() && std::isdigit(static_cast<unsigned char>(p[j].tekst[0])) &&
                p[i].x2 - p[i].x1 < 1800)
                w.insert(std::stoi(p[j].tekst));
            break;
        }
    }
    return w;
}

// The position and part that field k of page s shows, from the form data's declaration.
std::pair<int, int> PozycjaPola(const FormularzDane& fd, int s, int k) {
    for (int poz = 1; poz <= fd.LiczbaPol(); ++poz)
        for (int sub = 1; sub <= fd.PoleLiczbaSub(poz); ++sub) {
            const FormularzDanePole& p = fd.aPole[static_cast<size_t>(poz)][static_cast<size_t>(sub)];
            if (p.nSumator == 0 && p.nStrona == s && p.nPole == k) return {poz, sub};
        }
    return {0, 0};
}

class StronyPitO : public PitONaEkranie {};

// The anchors that keep the painters and the builders in step, one row each.
TEST_F(StronyPitO, KotwiceGeometrii) {
    UstawStronyFormularza(PitO::LiczbaStron);
    struct Kotwica {
        const char* opis;
        std::function<double()> wynik;
        double oczekiwane;
    };
    auto narysowana = [](int s) {
        auto n = std::make_shared<Nagranie>();
        TabelaStron()[static_cast<size_t>(s - 1)].rysuj(n->f);
        return n;
    };
    const auto s1 = narysowana(1), s2 = narysowana(2), s3 = narysowana(3), s4 = narysowana(4), s5 = narysowana(5);
    auto blokiOdbiorcow = [](double y, int ile, bool lPola) {
        Nagranie n;
        Strona s(20);
        int nr = 7, pole = 1;
        for (int k = 1; k <= ile; ++k) {
            if (lPola) POLAPITO_OBDAROWANY(s.f, y, pole, true);
            else RYSUJPITO_OBDAROWANY(n.f, y, nr, k);
        }
        return y;
    };
    auto blokDziecka = [](double y, bool lPola) {
        Nagranie n;
        Strona s(10);
        int nr = 3, pole = 1;
        if (lPola) POLAPITO_DZIECKO(s.f, y, pole);
        else RYSUJPITO_DZIECKO(n.f, y, nr, 1);
        return y;
    };
    const std::vector<Kotwica> kotwice = {
        {"obdarowani strony 2 od 1855 (rysunek)", [&] { return blokiOdbiorcow(1855, 4, false); }, 415},
        {"obdarowani strony 2 od 1855 (pola)", [&] { return blokiOdbiorcow(1855, 4, true); }, 415},
        {"blok obdarowanego", [&] { return 2735 - blokiOdbiorcow(2735, 1, false); }, 360},
        {"blok obdarowanego (pola)", [&] { return 2735 - blokiOdbiorcow(2735, 1, true); }, 360},
        {"blok dziecka", [&] { return 2735 - blokDziecka(2735, false); }, 520},
        {"blok dziecka (pola)", [&] { return 2735 - blokDziecka(2735, true); }, 520},
        {"numer po bloku obdarowanego",
         [] {
             Nagranie n;
             double y = 2735;
             int nr = 40;
             RYSUJPITO_OBDAROWANY(n.f, y, nr, 8);
             return double(nr);
         },
         6},
        {"numer po bloku dziecka",
         [] {
             Nagranie n;
             double y = 2735;
             int nr = 0;
             RYSUJPITO_DZIECKO(n.f, y, nr, 8);
             return double(nr);
         },
         11},
        {"szare tlo strony 1 do", [&] { return SzaryPanel(*s1).first; }, 300},
        {"szare tlo strony 2 do", [&] { return SzaryPanel(*s2).first; }, 415},
        {"szare tlo strony 3 do", [&] { return SzaryPanel(*s3).first; }, 575},
        {"szare tlo strony 4 do", [&] { return SzaryPanel(*s4).first; }, 655},
        {"szare tlo strony 5 do", [&] { return SzaryPanel(*s5).first; }, 1175},
        {"objasnienie 1)", [&] { return YTekstu(*s5, "1)").at(0); }, 1035},
        {"objasnienie 4)", [&] { return YTekstu(*s5, "4)").at(0); }, 915},
        {"objasnienie 7)", [&] { return YTekstu(*s5, "7)").at(0); }, 720},
        // The last footnote's two lines, 65 above where the footnotes end (585).
        {"objasnienie 9)", [&] { return YTekstu(*s5, "9)").at(0); }, 620},
        {"koniec objasnien", [&] { return YTekstu(*s5, "9)").at(0) + 30 - 65; }, 585},
        {"naglowek czesci E", [&] {
             return YTekstu(*s3, "E. Informacja o dzieciach uprawniających do ulgi na dzieci 7) lub ulgi dla rodzin 4+ 8)", 56).at(0);
         }, 1225},
    };
    for (const Kotwica& k : kotwice) EXPECT_EQ(k.wynik(), k.oczekiwane) << k.opis;

    // Page 1 numbers its boxes 3 to 43 without a gap; the identifier boxes carry no number.
    const std::set<int> numery = NumeryPol(*s1);
    std::set<int> oczekiwane;
    for (int p = 3; p <= 43; ++p) oczekiwane.insert(p);
    EXPECT_EQ(numery, oczekiwane);
    // Block 8 carries its number twice in the title.
    const auto n3 = s3->Napisy();
    EXPECT_NE(std::find(n3.begin(), n3.end(), "D.8. Obdarowany (8)"), n3.end());
    EXPECT_NE(std::find(n3.begin(), n3.end(), "E.1. Dane identyfikacyjne dziecka (1)"), n3.end());
    const auto n2 = s2->Napisy();
    EXPECT_NE(std::find(n2.begin(), n2.end(), "D. Informacja o przekazanych darowiznach oraz o obdarowanych 6)"), n2.end());
}

// Which position and part each field of the five pages shows.
TEST_F(StronyPitO, PolaIPozycje) {
    z.nSklada = 1;
    FormularzDane fd(&z, 1, "PITO", 1, "PIT37");
    struct Mapa {
        int strona, odPola, doPola, odPoz, czesci; // fields odPola..doPola: positions from odPoz, czesci parts each
    };
    const std::vector<Mapa> mapy = {
        {1, 1, 6, 1, 3},    {1, 7, 42, 3, 1},    {1, 43, 44, 39, 2}, {1, 45, 48, 40, 1},
        {2, 1, 10, 44, 1},  {2, 11, 12, 54, 2},  {2, 13, 16, 55, 1}, {2, 17, 36, 59, 5},
        {3, 1, 20, 63, 5},  {3, 21, 30, 70, 10}, {4, 1, 40, 71, 10}, {5, 1, 30, 75, 10},
    };
    int razem = 0;
    for (const Mapa& m : mapy)
        for (int k = m.odPola; k <= m.doPola; ++k) {
            const int i = k - m.odPola;
            EXPECT_EQ(PozycjaPola(fd, m.strona, k), std::make_pair(m.odPoz + i / m.czesci, 1 + i % m.czesci))
                << "page " << m.strona << " field " << k;
            ++razem;
        }
    EXPECT_EQ(razem, 48 + 36 + 30 + 40 + 30);
}

// Every field's active rectangle lies inside the box drawn for what it shows: the position's own
// number on pages 1 and 2, the part's number inside its own recipient or child block.
TEST_F(StronyPitO, KazdePoleWRamceSwojejPozycji) {
    z.nSklada = 2;
    FormularzDane fd(&z, 1, "PITO", 1, "PIT37");
    UstawStronyFormularza(PitO::LiczbaStron);
    // The top of the block that field k of page s belongs to (0 outside the blocks).
    auto gora = [](int s, int k) -> double {
        if (s == 2) return k >= 17 ? 1855 - 360.0 * ((k - 17) / 5) : 0;
        if (s == 3) return k <= 20 ? 2735 - 360.0 * ((k - 1) / 5) : 1095;
        if (s >= 4) return 2735 - 520.0 * ((k - 1) / 10);
        return 0;
    };
    for (const StronaPitO& st : TabelaStron()) {
        SCOPED_TRACE(st.n);
        Nagranie rys;
        st.rysuj(rys.f);
        const auto ramki = rys.Ramki();
        Strona s(PitO::PolaStrony[st.n]);
        st.zrob(s.f, true);
        for (int k = 1; k <= PitO::PolaStrony[st.n]; ++k) {
            const CPole* p = s.f.PoleNr(k);
            ASSERT_NE(p, nullptr) << k;
            const auto [poz, sub] = PozycjaPola(fd, st.n, k);
            const Punkt a = p->_size.szer > 0 ? p->_pos : p->pos;
            const Rozmiar b = p->_size.szer > 0 ? p->_size : p->size;
            auto wRamce = [&](const Ramka& r) {
                return a.x >= r.x && a.y >= r.y && a.x + b.szer <= r.x + r.szer && a.y + b.wys <= r.y + r.wys;
            };
            const double g = gora(st.n, k);
            std::string numer;
            if (g > 0) numer = sekcje::Numer(sub);
            else if (poz > 2) numer = sekcje::Numer(poz);
            bool jest = false;
            for (const Ramka& r : ramki) {
                if (poz <= 2 && g == 0) {
                    // The identifier boxes are bare frames side by side.
                    jest = jest || (r.wys == 80 && r.y == 2655 && r.szer > 800 && wRamce(r));
                } else if (r.podpis.rfind(numer, 0) == 0 && wRamce(r)) {
                    const double d = st.n == 2 || (st.n == 3 && k <= 20) ? 360 : 520;
                    jest = jest || g == 0 || (r.y >= g - d && r.y + r.wys <= g);
                }
            }
            EXPECT_TRUE(jest) << "field " << k << " (" << poz << "/" << sub << ") at {" << a.x << ", " << a.y << "}";
        }
    }
}

// Who may type where when a page is built: the spouse's amounts only with two persons; the year,
// the copy number and the totals never; in a child block only the two squares.
TEST_F(StronyPitO, EdytowalnoscPrzyBudowie) {
    struct Przypadek {
        int strona;
        std::vector<int> pola;
        bool jedna, dwie; // editable in a set of one person, of two
    };
    const std::vector<Przypadek> tabela = {
        {1, {16, 18, 28, 42, 46}, false, true},
        {1, {15, 41, 45, 4, 5, 12, 13, 14}, true, true},
        {1, {7, 8, 47, 48}, false, false},
        {2, {2, 8, 14, 21, 36}, false, true},
        {2, {1, 6, 7, 17, 18, 19, 20}, true, true},
        {2, {5, 15, 16}, false, false},
        {3, {5, 20}, false, true},
        {3, {29, 30}, true, true},
        {3, {21, 22, 23, 24, 25, 26, 27, 28}, false, false},
    };
    for (bool lDwie : {false, true}) {
        for (const Przypadek& c : tabela) {
            Strona s(PitO::PolaStrony[c.strona]);
            TabelaStron()[static_cast<size_t>(c.strona - 1)].zrob(s.f, lDwie);
            for (int k : c.pola) EXPECT_EQ(s.P(k).editable, lDwie ? c.dwie : c.jedna) << c.strona << "/" << k << " " << lDwie;
        }
    }
    // The child relief row and every child field open the children wizard; the recipients do not.
    Strona s2(36), s3(30), s4(40);
    ZrobPitO_2(s2.f, false);
    ZrobPitO_3(s3.f, false);
    ZrobPitO_4(s4.f);
    for (int k : {5, 6, 7}) EXPECT_TRUE(s2.P(k).bWykonaj) << k;
    EXPECT_FALSE(s2.P(8).bWykonaj) << "one person: the spouse's relief opens nothing";
    for (int k = 1; k <= 20; ++k) EXPECT_FALSE(s3.P(k).bWykonaj) << k;
    for (int k = 21; k <= 30; ++k) EXPECT_TRUE(s3.P(k).bWykonaj) << k;
    for (int k = 1; k <= 40; ++k) EXPECT_TRUE(s4.P(k).bWykonaj) << k;
}

// A filled copy of one person and of spouses filing jointly as pictures: docs/pito-strona1.png ...
// and docs/pito-wspolnie-strona1.png ... come from it with FISKANO_OBRAZY_STRON set to the folder.
TEST_F(StronyPitO, ObrazyStron) {
    const char* katalog = std::getenv("FISKANO_OBRAZY_STRON");
    const std::string folder = katalog ? katalog : KatalogTymczasowyTestu();
    for (int nSklada : {1, 2}) {
        SCOPED_TRACE(nSklada);
        z.Wyczysc();
        Zestaw(nSklada);
        auto& o = z.aDaneOsobowe[1];
        o[1] = "5260001246";
        o[3] = "KOWALSKI";
        o[4] = "JAN";
        o[8] = "15031980";
        if (nSklada == 2) {
            auto& m = z.aDaneOsobowe[2];
            m[13] = "85070212340";
            m[14] = "1";
            m[3] = "KOWALSKA";
            m[4] = "ANNA";
            m[8] = "02071985";
        }
        Zwrot().P(52, 80000);
        ASSERT_TRUE(UruchomPitO(0, 2, 0, false));
        FormularzDane& fd = *oAktywnyFormularzDane;
        fd.P(11, 1000);
        fd.P(29, 5000);
        if (nSklada == 2) fd.P(12, 300);
        fd.DoFormularza();
        fd.Oblicz();
        fd.TSub(59, 1, "FUNDACJA POMOCY DZIECIOM");
        fd.TSub(59, 2, "POLSKA");
        fd.TSub(59, 3, "PL");
        fd.PSub(59, 4, 1000);
        if (nSklada == 2) fd.PSub(59, 5, 300);
        // The child block as the children wizard leaves it (the picture only; nothing recomputes).
        fd.TSub(70, 1, "15292900016");
        fd.TSub(70, 2, "ZOFIA");
        fd.TSub(70, 3, "KOWALSKA");
        fd.TSub(70, 5, "12");
        fd.PSub(70, 7, 1112.04);
        fd.DoFormularza();
        for (int n = 1; n <= 5; ++n) {
            const std::string png = folder + (nSklada == 1 ? "/pito-strona" : "/pito-wspolnie-strona") +
                                    std::to_string(n) + ".png";
            ASSERT_TRUE(ZapiszStroneDoPng(*F[static_cast<size_t>(n)], png)) << png;
            EXPECT_GT(CzytajPlik(png).value_or("").size(), 10000u) << png;
        }
        ZakonczenieFormularza();
    }
}

} // namespace
