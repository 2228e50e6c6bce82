/*
 * Tests the grid editor PrzegladarkaKreator through a probe subclass whose rows are arrays {text,
 * kind, date, mark, amount}. Columns 2 to 5 open an in-place cell that writes the user's value
 * straight into element 1 to 4 of the current row, and column 1 shows the read-only row number.
 * Selecting column 6 opens a modal PrzegladarkaKreatorOkno, which writes the amount only when the
 * user accepts. The tests drive the modal windows through UstawObserwatoraOknaModalnego and
 * restore the previous observer afterwards. Indexing a Wartosc is 1-based (wiersz[1] is the text),
 * while a Tablica is 0-based.
 */
#include "platform/core/PrzegladarkaKreator.h"
#include "platform/core/PrzegladarkaKreatorOkno.h"
#include "platform/gui/Aplikacja.h"

#include <gtest/gtest.h>

namespace {
// A row {text, kind, date, mark, amount}; the last column opens a window on the row's amount.
class SiatkaProbna : public PrzegladarkaKreator {
public:
    int nOkien = 0;
    int nPustych = 0;
    // Each column getter reads the current row wiersz and its 1-based position nPos.
    SiatkaProbna(Kontrolka& rodzic) : PrzegladarkaKreator(rodzic, {10, 10}, {500, 200}) {
        addColumn([this] { return std::to_string(nPos); }, 2, "Lp");
        addColumn([this] { return wiersz[1].Tekst(); }, 20, "Opis");
        // A kind of 2 shows "B", and any other value shows "A".
        addColumn([this] { return std::string(wiersz[2].Liczba() == 2 ? "B" : "A"); }, 5, "Typ");
        addColumn([this] { return wiersz[3].JestData() ? DataWyswietlana(wiersz[3].DataW(), ".") : std::string(); }, 10,
                  "Data");
        addColumn([this] { return std::string(wiersz[4].Logiczna() ? "tak" : "nie"); }, 4, "Znak");
        // Column 6 draws bitmap 6, which is what obrazKomorki returns in the image-cell test.
        addColumn([] { return BITMAPA(6); }, 4, "Dane", nullptr, 2);
    }
    // Called once for each row the count asks for beyond the rows of data. The counter lets tests
    // check how many rows were made this way, and each call returns a fresh array.
    Wartosc pustyWiersz() override {
        ++nPustych;
        return Tablica{"Nowy", 1, Data(), false, Tablica{}};
    }
    // Picks an editor by the column in aPos[1]. Each editor is bound to one element of the row,
    // and ustawZwrot(nPos, k) makes it write back to element k of row nPos. The editor is stored
    // in oXbp as the open cell. Column 6 returns false and is handled by itemSelected instead.
    bool StworzKomorke(const std::vector<int>& aPos) override {
        switch (aPos[1]) {
        case 1:
            return KomorkaNumeruWiersza(aPos);
        case 2: {
            auto k = std::make_shared<KOMORKATEKSTOWA>(*this, aPos, 10);
            k->create();
            k->ustawDana(wiersz[1]);
            k->ustawZwrot(nPos, 1);
            oXbp = k;
            return true;
        }
        case 3: {
            auto k = std::make_shared<KOMORKAZWIJANA>(*this, aPos);
            k->create();
            k->addItem("A");
            k->addItem("B");
            k->ustawDana(wiersz[2]);
            k->ustawZwrot(nPos, 2);
            oXbp = k;
            return true;
        }
        case 4: {
            auto k = std::make_shared<KOMORKADATY>(*this, aPos);
            k->create();
            k->ustawDana(wiersz[3]);
            k->ustawZwrot(nPos, 3);
            oXbp = k;
            return true;
        }
        case 5: {
            auto k = std::make_shared<KOMORKAZAZNACZENIA>(*this, aPos);
            k->ustawZwrot(nPos, 4);
            k->create();
            k->ustawDana(wiersz[4]);
            oXbp = k;
            return true;
        }
        default:
            return false;
        }
    }
    // Copying a Wartosc shares its array, so dane is the row's own amount array. The accept
    // callback, which captures dane, therefore writes into the row. An empty array is grown to one
    // slot before the field's value is stored.
    void itemSelected() override {
        if (colPos != 6) return;
        ++nOkien;
        Wartosc dane = wiersz[5];
        PrzegladarkaKreatorOkno okno({300, 150}, "Kwota");
        auto pole = std::make_shared<POLEZLOTOWKI>(okno.drawingArea(), PunktOkna{10, 40}, RozmiarOkna{70, 20});
        pole->create();
        pole->UstawDana(dane[1]);
        okno.dodajPole(pole, "1", [dane, pole](PrzegladarkaKreatorOkno&) mutable {
            Tablica& a = dane.Elementy();
            if (a.empty()) a.resize(1);
            a[0] = pole->PobierzDana();
        });
        // Activate runs the window modally. In the tests, the modal observer fills the field and
        // then accepts or cancels.
        okno.Activate();
    }
};

// The grid lives in a 600x300 dialog. poprzedni holds the modal observer that was in place before
// a test replaced it, and TearDown puts it back.
struct SiatkaKreatora : ::testing::Test {
    XbpDialogScalable okno{PunktOkna{0, 0}, RozmiarOkna{600, 300}};
    SiatkaProbna siatka{okno.drawingArea()};
    std::function<void(OknoModalne&)> poprzedni;
    void SetUp() override { siatka.create(); }
    void TearDown() override { UstawObserwatoraOknaModalnego(poprzedni); }
    // Builds new arrays on every call, so Wiersze(1)[0] can serve as an untouched reference row.
    Tablica Wiersze(int n) {
        Tablica a;
        for (int i = 1; i <= n; ++i) a.push_back(Tablica{"Wiersz " + std::to_string(i), 1, Data(), false, Tablica{}});
        return a;
    }
};

TEST_F(SiatkaKreatora, IloscIDaneDajaPierwszeWierszeINoweZPustegoWiersza) {
    struct Przypadek {
        int nIlosc; // -1: ustawIlosc not called
        int nDanych;
        int nWierszy;
        int nNowych;
    };
    // Each case is {count, data rows, rows shown, rows made by pustyWiersz}. For {3, 1, 3, 2}, one
    // data row is topped up with two new rows. For {1, 2, 1, 0}, the count keeps only the first
    // row. For {-1, 2, 2, 0}, with no count set, every data row is shown. For {0, 2, 0, 0}, no
    // rows are shown.
    for (const Przypadek& p : std::vector<Przypadek>{{3, 1, 3, 2}, {1, 2, 1, 0}, {2, 2, 2, 0}, {-1, 2, 2, 0}, {0, 2, 0, 0}}) {
        SiatkaProbna s(okno.drawingArea());
        s.create();
        if (p.nIlosc >= 0) s.ustawIlosc(p.nIlosc);
        const Tablica dane = Wiersze(p.nDanych);
        s.UstawDana(dane);
        const Wartosc x = s.pobierzDana();
        ASSERT_EQ(static_cast<int>(x.Dlugosc()), p.nWierszy) << p.nIlosc << "/" << p.nDanych;
        EXPECT_EQ(s.nPustych, p.nNowych);
        // The rows given are the very arrays shown and read back.
        for (int i = 1; i <= std::min(p.nWierszy, p.nDanych); ++i)
            EXPECT_EQ(x[i].TablicaWspolna(), dane[static_cast<size_t>(i - 1)].TablicaWspolna());
        if (p.nWierszy > p.nDanych) {
            EXPECT_EQ(s.tekstKomorki(p.nWierszy, 2), "Nowy");
        }
        if (p.nWierszy > 0) {
            EXPECT_EQ(s.tekstKomorki(1, 1), "1");
        }
    }
}

TEST_F(SiatkaKreatora, KomorkiZapisujaWartoscUzytkownikaDoElementuWiersza) {
    struct Przypadek {
        int nKolumna;
        Wartosc x;
        int nElement;
        Wartosc oczekiwana;
        std::string pokazany;
    };
    // 5 March 2024 is shown as "05.03.2024".
    const Data d = Data::Z(2024, 3, 5);
    const std::vector<Przypadek> przypadki{
        {2, "Zakład", 1, "Zakład", "Zakład"},
        {3, 2, 2, 2, "B"},
        {4, d, 3, d, "05.03.2024"},
        {5, true, 4, true, "tak"},
    };
    for (const auto& p : przypadki) {
        // The grid is reset with fresh rows on every case, so one case cannot carry values into
        // the next.
        siatka.ustawIlosc(2);
        const Tablica dane = Wiersze(2);
        siatka.UstawDana(dane);
        siatka.wybierzKomorke(2, p.nKolumna);
        ASSERT_TRUE(siatka.oXbp) << p.nKolumna;
        EXPECT_EQ(siatka.nPos, 2);
        EXPECT_EQ(siatka.colPos, p.nKolumna);
        // wypelnij stands in for the user typing or choosing a value in the open cell.
        siatka.oXbp->kontrolka().wypelnij(p.x);
        // Written at once, into the caller's own row; the other row untouched.
        EXPECT_EQ(dane[1][static_cast<size_t>(p.nElement)], p.oczekiwana) << p.nKolumna;
        EXPECT_EQ(dane[0][static_cast<size_t>(p.nElement)], Wiersze(1)[0][static_cast<size_t>(p.nElement)]);
        // Picking another cell closes this one and shows the new value.
        siatka.wybierzKomorke(1, 1);
        EXPECT_EQ(siatka.tekstKomorki(2, p.nKolumna), p.pokazany);
        siatka.zamknijKomorke();
        EXPECT_FALSE(siatka.oXbp);
    }
}

TEST_F(SiatkaKreatora, KomorkaNumeruJestTylkoDoOdczytuIWierszBezTablicyNiePadnie) {
    // Row 2 is a plain string rather than an array, and row 3 is an array with a single element.
    Tablica dane = Wiersze(1);
    dane.push_back(Wartosc("uszkodzony"));
    dane.push_back(Tablica{"krótki"});
    siatka.ustawIlosc(3);
    siatka.UstawDana(dane);
    siatka.wybierzKomorke(1, 1);
    ASSERT_TRUE(siatka.oXbp);
    EXPECT_FALSE(siatka.oXbp->kontrolka().isEnabled());
    // The read-only number cell holds the row number, 1.
    EXPECT_EQ(siatka.oXbp->kontrolka().pobierzDana(), Wartosc(1));
    // A row that is no array takes nothing; a short one grows to the element.
    siatka.wybierzKomorke(2, 2);
    siatka.oXbp->kontrolka().wypelnij("x");
    EXPECT_EQ(dane[1], Wartosc("uszkodzony"));
    siatka.wybierzKomorke(3, 5);
    siatka.oXbp->kontrolka().wypelnij(true);
    // Column 5 writes element 4, so the one-element row grows to a length of 4.
    EXPECT_EQ(dane[2].Dlugosc(), 4u);
    EXPECT_EQ(dane[2][4], Wartosc(true));
    siatka.zamknijKomorke();
}

TEST_F(SiatkaKreatora, KomorkaObrazuOtwieraOknoKtoreZapisujeTylkoPoAkceptacji) {
    const Tablica dane = Wiersze(1);
    siatka.UstawDana(dane);
    // The first pass cancels and the second accepts. Both passes fill in 125.5, but only the
    // accepted pass stores it.
    EXPECT_EQ(siatka.obrazKomorki(1, 6), 6);
    for (bool akceptuj : {false, true}) {
        // The previous observer is kept so that it can be restored right after the selection and
        // again in TearDown.
        poprzedni = UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
            auto& okno = dynamic_cast<PrzegladarkaKreatorOkno&>(o);
            EXPECT_EQ(okno.title(), "Kwota");
            okno.znajdzPole("1")->oPole->wypelnij(125.5);
            akceptuj ? okno.akceptuj() : okno.anuluj();
        });
        siatka.wybierzKomorke(1, 6);
        UstawObserwatoraOknaModalnego(poprzedni);
        EXPECT_FALSE(siatka.oXbp);
        EXPECT_EQ(dane[0][5], akceptuj ? Wartosc(Tablica{125.5}) : Wartosc(Tablica{})) << akceptuj;
    }
    // Another column opens no window.
    siatka.wybierzKomorke(1, 2);
    siatka.zamknijKomorke();
    // Two windows were opened, both from column 6; selecting column 2 opened none.
    EXPECT_EQ(siatka.nOkien, 2);
}

TEST_F(SiatkaKreatora, OknoAkceptujeWKolejnosciRejestracjiIZnajdujePolaISasiadow) {
    PrzegladarkaKreatorOkno okno({380, 265}, "Próba");
    // The drawing area is the window's height minus the strip of buttons.
    EXPECT_EQ(okno.drawingAreaCurrentSize(), (RozmiarOkna{380, 265 - PrzegladarkaKreatorOkno::WysokoscPrzyciskow}));
    std::vector<std::string> kolejnosc;
    std::vector<std::shared_ptr<POLEZLOTOWKI>> pola;
    for (const char* id : {"1.1.1", "1.1.2", "2.1.1"}) {
        auto p = std::make_shared<POLEZLOTOWKI>(okno.drawingArea(), PunktOkna{10, 10}, RozmiarOkna{70, 20});
        p->create();
        pola.push_back(p);
        // Every field registers an accept callback. These callbacks run on accept, in the order
        // the fields were registered, and never run on cancel.
        okno.dodajPole(p, id, [&kolejnosc, &okno, id](PrzegladarkaKreatorOkno& o) {
            EXPECT_EQ(&o, &okno);
            kolejnosc.push_back(id);
        });
    }
    PoleOkna* a = okno.znajdzPole("1.1.1");
    // A field can be found by its id or by the control it wraps, and an unknown id gives null.
    PoleOkna* b = okno.znajdzPole(pola[1].get());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->cId, "1.1.2");
    EXPECT_EQ(okno.znajdzPole("9.9.9"), nullptr);
    a->oPrawo = b;
    // przejdz with 'P' succeeds once a->oPrawo is set to b, while with 'D' it returns false
    // because no other link is set.
    EXPECT_TRUE(okno.przejdz(a, 'P'));
    EXPECT_FALSE(okno.przejdz(a, 'D'));

    poprzedni = UstawObserwatoraOknaModalnego([](OknoModalne& o) { dynamic_cast<PrzegladarkaKreatorOkno&>(o).anuluj(); });
    okno.Activate();
    EXPECT_FALSE(okno.zaakceptowane());
    EXPECT_TRUE(kolejnosc.empty());
    UstawObserwatoraOknaModalnego([](OknoModalne& o) { dynamic_cast<PrzegladarkaKreatorOkno&>(o).akceptuj(); });
    okno.Activate();
    EXPECT_TRUE(okno.zaakceptowane());
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"1.1.1", "1.1.2", "2.1.1"}));
}

TEST(POLEZLOTOWKI, PustePoleToNilALiczbaWracaBezZmian) {
    XbpDialogScalable okno(PunktOkna{0, 0}, RozmiarOkna{200, 100});
    POLEZLOTOWKI p(okno.drawingArea(), {10, 10}, {70, 20});
    p.create();
    struct Przypadek {
        Wartosc x;
        Wartosc odczyt;
    };
    // Numbers, including zero and negative values, read back unchanged. Nil stays nil, and text
    // placed in the amount field reads back as nil.
    for (const auto& c : std::vector<Przypadek>{{1234.5, 1234.5}, {0.0, 0.0}, {-12.3, -12.3}, {Wartosc(), Wartosc()},
                                                {"tekst", Wartosc()}}) {
        p.UstawDana(c.x);
        EXPECT_EQ(p.PobierzDana(), c.odczyt);
    }
    p.UstawDana(5);
    // Filling the field with nil clears the earlier 5.
    p.wypelnij(Wartosc());
    EXPECT_TRUE(p.PobierzDana().JestNil());
    int n = 0;
    // utracFokus calls the bUtrataFokusu callback exactly once.
    p.bUtrataFokusu = [&] { ++n; };
    p.utracFokus();
    EXPECT_EQ(n, 1);
}
} // namespace
