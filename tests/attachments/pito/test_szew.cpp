// The routines across the seam of PIT/O and its return, and the opening of its copies.

#include "tests/attachments/pito/PomocStronPitO.h"

namespace {

// One row of the deduction table: the set's filing mode nSklada, the person kto and part czesc
// passed to ODLICZENIAPITO, and the sum it must give back.
struct Odliczenia {
    const char* opis;
    int nSklada;
    int kto, czesc;
    double oczekiwane;
};

// Copies being recomputed are read as stored: the totals written here stay.
TEST_F(PitOTest, OdliczeniaPitOWgSposobuRozliczenia) {
    // Traced against the copies built below: field 42 holds 1000 and field 58 holds 58, so in a
    // one-person set the taxpayer gets 1000 and the spouse and person 0 get 0. In joint filing,
    // part 1 for the spouse reads the 58. In separate filing (mode 3) the spouse reads the 2000
    // from his or her own PIT-37's copy.
    const std::vector<Odliczenia> tabela = {
        {"jedna osoba, podatnik", 1, 1, 0, 1000}, {"jedna osoba, malzonek", 1, 2, 0, 0},
        {"osoba 0", 1, 0, 0, 0},                 {"wspolnie, czesc C malzonka", 2, 2, 1, 58},
        {"wspolnie, czesc B podatnika", 2, 1, 0, 1000}, {"osobno, malzonek", 3, 2, 0, 2000},
    };
    for (const Odliczenia& o : tabela) {
        SCOPED_TRACE(o.opis);
        // Each row starts from a fresh fixture, since every row adds forms and flags to the set.
        TearDown();
        SetUp();
        Zestaw(o.nSklada);
        // Separate filing only: the spouse gets a PIT-37 of his or her own with its own PIT/O
        // copy, whose field 42 holds 2000.
        if (o.nSklada == 3) {
            z.DodajFormularz(2, "PIT37");
            z.DodajFormularz(2, "PITO", "PIT37");
            Kopia(1, "PIT37", 2).P(42, 2000);
            Kopia(1, "PIT37", 2).lUaktualniany = true;
        }
        Kopia().P(42, 1000);
        Kopia().P(58, 58);
        // Marked as being recomputed, so the routine reads the stored totals written just above.
        Kopia().lUaktualniany = true;
        EXPECT_DOUBLE_EQ(ODLICZENIAPITO(&z, o.kto, o.czesc, "PIT37"), o.oczekiwane);
        // The flags are dropped before the set is emptied, so no copy stays marked for the next
        // row.
        for (auto& f : z.aFormularzDane) f->lUaktualniany = false;
        z.Wyczysc();
    }
}

// The limit is 400 + 100 = 500 from return fields 130 and 132, and only for PIT-37. Computing it
// returns 0 but cuts field 46 from 400 to 200, which is the 500 less the 300 in field 44.
TEST_F(PitOTest, LimitNaDzieci) {
    Zestaw(1);
    Zwrot().P(130, 400);
    Zwrot().P(132, 100);
    Kopia().P(44, 300);
    Kopia().P(46, 400);
    EXPECT_DOUBLE_EQ(PitO::LIMITZPODATKUPITO(z, 1, "PIT37"), 500);
    EXPECT_DOUBLE_EQ(PitO::LIMITZPODATKUPITO(z, 1, "PIT39"), 0);
    EXPECT_DOUBLE_EQ(LIMITNADZIECIPOLICZPITO(z, 1, "PIT37"), 0);
    EXPECT_DOUBLE_EQ(Kopia().W(46), 200);
    // The spouse of a one-person set has no PIT-37: nothing, and the caps stay.
    EXPECT_DOUBLE_EQ(LIMITNADZIECIPOLICZPITO(z, 2, "PIT37"), 0);
    EXPECT_DOUBLE_EQ(Kopia().W(46), 200);
    // The amount typed in field 50 is read back as it stands.
    Kopia().P(50, 321);
    EXPECT_DOUBLE_EQ(WPISANEODLICZENIEZTYTULUDZIECIPITO(z, 1, "PIT37"), 321);
}

// A set built without a PIT/O copy (third argument false) gives no limit.
TEST_F(PitOTest, LimitNaDzieciBezPitO) {
    Zestaw(1, "PIT37", false);
    Zwrot().P(130, 400);
    EXPECT_DOUBLE_EQ(LIMITNADZIECIPOLICZPITO(z, 1, "PIT37"), 0);
}

// The set made by Zestaw plus two more copies gives three. They are collected in order, numbered
// 1, 2 and 3.
TEST_F(PitOTest, ZbierzKopieWKolejnosci) {
    Zestaw(1, "PIT36");
    z.DodajFormularz(1, "PITO", "PIT36");
    z.DodajFormularz(1, "PITO", "PIT36");
    std::vector<FormularzDane*> lista;
    PitO::ZBIERZZALICZNIKIPITO(Kopia(2, "PIT36"), lista);
    ASSERT_EQ(lista.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lista[static_cast<size_t>(i)]->nZalacznikNr, i + 1);
}

// The page framework ready, as for a copy opened on screen.
using PitOOtwarty = PitONaEkranie;

// One opening case: doKtorego, ktory and lDodaj go straight to UruchomPitO, and the rest is what
// the active copy and the PIT-37 copy count must be afterwards.
struct Otwarcie {
    const char* opis;
    int kopii;           // copies of PIT-37's PIT/O before
    bool lPit28ZPitO;    // the taxpayer also has PIT-28 with a PIT/O
    int doKtorego, ktory;
    bool lDodaj;
    const char* zwrot;   // the return of the copy opened
    int nr;              // its number
    int kopiiPo;         // copies of PIT-37's PIT/O after
};

TEST_F(PitOOtwarty, UruchomPitO) {
    // With no PIT-37 copy but a PIT-28 one, doKtorego 0 opens PIT-28's copy 1 and adds nothing.
    // ktory 5 past two copies adds copy 3 when lDodaj is set, or else falls back to copy 2. ktory
    // -1 opens copy 1.
    const std::vector<Otwarcie> tabela = {
        {"liczniki przed flagami", 0, true, 0, 0, true, "PIT28", 1, 0},
        {"bez PIT/O dodaje kopie", 0, false, 0, 0, true, "PIT37", 1, 1},
        {"indeks za koncem dodaje jedna", 2, false, 2, 5, true, "PIT37", 3, 3},
        {"indeks za koncem bez dodawania", 2, false, 2, 5, false, "PIT37", 2, 2},
        {"indeks -1", 2, false, 2, -1, true, "PIT37", 1, 2},
    };
    for (const Otwarcie& o : tabela) {
        SCOPED_TRACE(o.opis);
        z.Wyczysc();
        z.nSklada = 1;
        z.lInicjalizacja = false;
        z.DodajFormularz(1, "PIT37");
        for (int i = 0; i < o.kopii; ++i) z.DodajFormularz(1, "PITO", "PIT37");
        if (o.lPit28ZPitO) {
            z.DodajFormularz(1, "PIT28");
            z.DodajFormularz(1, "PITO", "PIT28");
        }
        ASSERT_TRUE(UruchomPitO(0, o.doKtorego, o.ktory, o.lDodaj));
        ASSERT_NE(oAktywnyFormularzDane, nullptr);
        EXPECT_EQ(oAktywnyFormularzDane->cFormularz, "PITO");
        EXPECT_EQ(oAktywnyFormularzDane->cZalacznikDo, o.zwrot);
        EXPECT_EQ(oAktywnyFormularzDane->nZalacznikNr, o.nr);
        EXPECT_EQ(KtorySkladaO[1], o.nr);
        EXPECT_EQ(z.nPit37PitO[1], o.kopiiPo);
        EXPECT_EQ(TypFormularza, 4);
        // Field 4 holds the copy number after one leading space, e.g. " 3".
        EXPECT_EQ(oAktywnyFormularzDane->Pole(4), " " + std::to_string(o.nr));
    }
}

// An empty set opens nothing, either while initialising with doKtorego 0 or after it with
// doKtorego 2.
TEST_F(PitOOtwarty, BezZwrotuNicNieOtwiera) {
    z.lInicjalizacja = false;
    EXPECT_FALSE(UruchomPitO(0, 0));
    z.lInicjalizacja = true;
    EXPECT_FALSE(UruchomPitO(0, 2));
}

} // namespace
