/*
 * Tests how FormularzDane is written to and read back from an FKBINEKSPORT record. Export writes
 * one triple of position, value number and text per value, then a closing 0. Import reads triples
 * up to a 0 and stores each text only where that position and value exist. PustyImportZ skips such
 * a list, and a form whose code is not registered keeps the raw triples for re-export. Further
 * tests cover Wyczysc, expert mode, which return's reference number an attachment checks, page
 * locking once that number is set, and radio-button groups.
 */
#include "PomocDanych.h"

#include "platform/company/FKBinEksport.h"
#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

namespace {

// Loads r's bytes into a new record and reads elements until none remain, giving the whole record
// as one Tablica to compare.
Tablica Elementy(const FKBINEKSPORT& r) {
    FKBINEKSPORT kopia;
    kopia.Dane(r.Dane());
    Tablica t;
    while (kopia.CzyCosDoCzytania()) t.push_back(kopia.Czytaj());
    return t;
}

TEST(DaneZapisane, EksportPiszeTrojkiIZero) {
    // Position 1 has two values, position 2 one and position 3 three. Export therefore writes six
    // triples in position then value order, empty texts included, and the cap on position 1 is not
    // among them.
    FormularzTestowy f("TEST1", Pozycje({2, 1, 3}));
    ZestawTestowy z;
    FormularzDane& fd = z.Dodaj(1, "TEST1");
    fd.TSub(1, 1, "a");
    fd.TSub(3, 3, "zażółć");
    fd.Ogr(1, 5);
    FKBINEKSPORT zapis;
    fd.EksportujDo(zapis);
    const Tablica oczekiwane = {1, 1, "a", 1, 2, "", 2, 1, "", 3, 1, "", 3, 2, "", 3, 3, "zażółć", 0};
    EXPECT_EQ(Elementy(zapis), oczekiwane) << "caps are not stored";
}

TEST(DaneZapisane, EksportPotemImportToTozsamosc) {
    // The six values match the six texts. Position 3 has no values, so it contributes no triple.
    FormularzTestowy f("TEST1", Pozycje({1, 3, 0, 2}));
    ZestawTestowy z;
    FormularzDane& zrodlo = z.Dodaj(1, "TEST1");
    const char* teksty[] = {"1234.50", "  x  ", "", "zażółć gęślą jaźń", "\t\n", "-0.01"};
    int k = 0;
    for (int i = 1; i <= zrodlo.LiczbaPol(); ++i)
        for (int j = 1; j <= zrodlo.PoleLiczbaSub(i); ++j) zrodlo.TSub(i, j, teksty[k++]);
    FKBINEKSPORT zapis;
    // The markers written before and after the export let the test check that import reads exactly
    // the exported list and stops at its 0.
    zapis.Zapisz("przed");
    zrodlo.EksportujDo(zapis);
    zapis.Zapisz("po");

    FKBINEKSPORT odczyt;
    ASSERT_TRUE(odczyt.Dane(zapis.Dane()));
    EXPECT_EQ(odczyt.CzytajC(), "przed");
    FormularzDane& cel = z.Dodaj(1, "TEST1");
    cel.ImportujZ(odczyt);
    EXPECT_EQ(odczyt.CzytajC(), "po") << "the reading stays in step with the record";
    for (int i = 1; i <= zrodlo.LiczbaPol(); ++i)
        for (int j = 1; j <= zrodlo.PoleLiczbaSub(i); ++j) EXPECT_EQ(cel.Pole(i, j), zrodlo.Pole(i, j)) << i << "." << j;
}

TEST(DaneZapisane, ImportPomijaPozycjeIWartosciSpozaFormularza) {
    // There are 200 positions, and position 5 also has values 2 and 3, on fields 201 and 202.
    FormularzTestowy f("TEST1", [](FormularzDane& fd) {
        fd.UstalLiczbePol(200);
        for (int i = 1; i <= 200; ++i) fd.DodajPole(i, 1, i);
        fd.DodajPole(5, 1, 201);
        fd.DodajPole(5, 1, 202);
    });
    ZestawTestowy z;
    FormularzDane& fd = z.Dodaj(1, "TEST1");
    fd.T(7, "było");
    FKBINEKSPORT zapis;
    // Import skips triples that do not exist on the form: position 250, value 0, value 4 of
    // position 5 and the fractional position 2.5. It applies 5.3, 200.1 and 5.1 and stops at the
    // 0, leaving 9, 9 unread. Value 2 of position 5 is empty, so PoleWszystkie joins only pięć and
    // trzy.
    const Tablica lista = {1, 1, "jeden", 250, 1, "za daleko", 5, 0, "zero", 5, 4, "cztery", 5, 3, "trzy",
                           2.5, 1, "ułamek", 200, 1, "ostatnia", 5, 1, "pięć", 0, 9, 9, "po liście"};
    for (const Wartosc& w : lista) zapis.Zapisz(w);
    FKBINEKSPORT odczyt;
    ASSERT_TRUE(odczyt.Dane(zapis.Dane()));
    fd.ImportujZ(odczyt);
    EXPECT_EQ(fd.Pole(1), "jeden");
    EXPECT_EQ(fd.PoleWszystkie(5), "pięć trzy");
    EXPECT_EQ(fd.Pole(200), "ostatnia");
    EXPECT_EQ(fd.Pole(2), "");
    EXPECT_EQ(fd.Pole(7), "było") << "a value not named keeps what it had";
    EXPECT_EQ(odczyt.CzytajN(), 9) << "the list ends at its 0";
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
}

TEST(DaneZapisane, ImportListyPustejIUcietej) {
    FormularzTestowy f("TEST1", Pozycje({1, 1}));
    ZestawTestowy z;
    FormularzDane& fd = z.Dodaj(1, "TEST1");
    fd.T(1, "a");
    fd.T(2, "b");
    FKBINEKSPORT pusta;
    // A list holding only its 0 changes no value.
    pusta.Zapisz(0);
    FKBINEKSPORT odczyt;
    odczyt.Dane(pusta.Dane());
    fd.ImportujZ(odczyt);
    EXPECT_EQ(fd.PoleWszystkie(1) + fd.PoleWszystkie(2), "ab");

    FKBINEKSPORT ucieta; // ends inside a triple, without its 0
    // Triple 2.1 is complete and is applied. The next triple has its position and value number but
    // no text, so value 1 of position 1 keeps a and the reader ends empty.
    ucieta.Zapisz(2).Zapisz(1).Zapisz("nowe").Zapisz(1).Zapisz(1);
    odczyt.Dane(ucieta.Dane());
    fd.ImportujZ(odczyt);
    EXPECT_EQ(fd.Pole(2), "nowe");
    EXPECT_EQ(fd.Pole(1), "a") << "the triple cut short leaves the value it did not reach";
    EXPECT_FALSE(odczyt.CzyCosDoCzytania());
}

TEST(DaneZapisane, PustyImportPomijaListe) {
    FKBINEKSPORT zapis;
    zapis.Zapisz(3).Zapisz(1).Zapisz("x").Zapisz(4).Zapisz(2).Zapisz("y").Zapisz(0).Zapisz("Koniec FD");
    FKBINEKSPORT odczyt;
    odczyt.Dane(zapis.Dane());
    // Reads the triples and the closing 0 without storing them anywhere, so the element after the
    // list is read next.
    FormularzDane::PustyImportZ(odczyt);
    EXPECT_EQ(odczyt.CzytajC(), "Koniec FD");
}

TEST(DaneZapisane, NieobslugiwanyFormularzOddajeWartosciBezZmian) {
    ZestawTestowy z;
    // The list keeps a fractional position, a position far past any form and empty texts, so
    // verbatim round-tripping is visible.
    const Tablica lista = {1, 1, "a", 1, 2, "", 40, 3, "zażółć", 2.5, 7, "ułamek", 0};
    FKBINEKSPORT zapis;
    for (const Wartosc& w : lista) zapis.Zapisz(w);
    FKBINEKSPORT odczyt;
    odczyt.Dane(zapis.Dane());
    FormularzDane& fd = z.Dodaj(1, "PITNOWY");
    ASSERT_TRUE(fd.Nieobslugiwany());
    // A form that is not supported keeps each triple as read, and export writes them back
    // unchanged and in the same order.
    fd.ImportujZ(odczyt);
    FKBINEKSPORT ponownie;
    fd.EksportujDo(ponownie);
    EXPECT_EQ(Elementy(ponownie), lista);
    // After Wyczysc, no triples remain, so export writes only the closing 0.
    fd.Wyczysc();
    FKBINEKSPORT pusty;
    fd.EksportujDo(pusty);
    EXPECT_EQ(Elementy(pusty), Tablica{0});
}

TEST(DaneZapisane, WyczyscITrybEksperta) {
    FormularzTestowy f("TEST1", Pozycje({3}));
    ZestawTestowy z;
    FormularzDane& fd = z.Dodaj(1, "TEST1");
    // Value 1 is above its cap, value 2 is below its cap, and value 3 is not a number.
    const auto Ustaw = [&] {
        fd.TSub(1, 1, "1500.00"); fd.OgrSub(1, 1, 1000);
        fd.TSub(1, 2, "800.00");  fd.OgrSub(1, 2, 1000);
        fd.TSub(1, 3, "abc");
    };
    Ustaw();
    fd.UstawTrybEksperta(false);
    EXPECT_EQ(fd.aPole[1][1].cZawartosc, "1500.00");
    EXPECT_EQ(fd.aPole[1][1].cOgraniczenie, "1000.00") << "leaving expert mode changes nothing";
    // Entering expert mode replaces each content by its visible value and drops every cap. So
    // 1500.00 with cap 1000.00 becomes 1000.00, while 800.00 and abc stay as they were.
    fd.UstawTrybEksperta(true);
    const struct { const char* tresc; } po[] = {{"1000.00"}, {"800.00"}, {"abc"}};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(fd.aPole[1][j].cZawartosc, po[j - 1].tresc);
        EXPECT_EQ(fd.aPole[1][j].cOgraniczenie, "");
    }
    Ustaw();
    // Wyczysc empties content and caps but keeps the field mapping, which is 11, 12 and 13 from
    // Pozycje, and keeps the number of positions.
    fd.Wyczysc();
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(fd.aPole[1][j].cZawartosc, "");
        EXPECT_EQ(fd.aPole[1][j].cOgraniczenie, "");
        EXPECT_EQ(fd.aPole[1][j].nPole, 10 + j) << "the mapping stays";
    }
    EXPECT_EQ(fd.LiczbaPol(), 1);
}

// Returns and attachments of one set, to find whose reference number an attachment looks at.
class NumerReferencyjny : public testing::Test {
protected:
    NumerReferencyjny() {
        // Every return and attachment code used by the cases is registered, each with four
        // one-value positions.
        for (const char* kod : {"PIT36", "PIT37", "PIT28", "PIT36L", "PIT38", "PIT39", "PITD", "PIT2K", "PITZG",
                                "PITB", "PITM", "PIT28B", "ORDZU", "DSF1"})
            formy_.push_back(std::make_unique<FormularzTestowy>(kod, Pozycje({1, 1, 1, 1})));
    }
    std::vector<std::unique_ptr<FormularzTestowy>> formy_;
    ZestawTestowy z;
};

TEST_F(NumerReferencyjny, ZalacznikPatrzyNaSwojZwrot) {
    struct Przypadek {
        const char* opis;
        int skladaZestaw, pitDGdzie, zgGdzie;
        std::optional<int> kto;
        const char* kod;
        std::optional<std::string> doKodu;
        const char* zwrot; // whose reference number is set
        int kogo;
        int pozycja;
        bool wynik;
    };
    // Each case gives the set settings, the attachment's filer, code and parent code, and the
    // return and filer whose position receives the number. For example, the PIT/D case with
    // nPitDGdzie 3 checks position 3 of PIT-37, so a number on position 2 is not found.
    const Przypadek przypadki[] = {
        {"PIT/D of PIT-37", 1, 3, 0, 1, "PITD", {}, "PIT37", 1, 3, true},
        {"PIT/D, position 2 of PIT-37 is not it", 1, 3, 0, 1, "PITD", {}, "PIT37", 1, 2, false},
        {"PIT/D of PIT-28", 1, 1, 0, 1, "PITD", {}, "PIT28", 1, 2, true},
        {"PIT-2K of PIT-36", 1, 2, 0, 1, "PIT2K", {}, "PIT36", 1, 3, true},
        {"PIT/ZG of PIT-36L", 1, 0, 0, 1, "PITZG", "PIT36", "PIT36L", 1, 2, true},
        {"PIT/ZG of PIT-39", 1, 0, 2, 1, "PITZG", {}, "PIT39", 1, 2, true},
        {"PIT/M of PIT-36", 1, 0, 0, 1, "PITM", {}, "PIT36", 1, 3, true},
        {"PIT-28/B of PIT-28", 1, 0, 0, 1, "PIT28B", {}, "PIT28", 1, 2, true},
        {"spouse's PIT/B, joint filing", 2, 0, 0, 2, "PITB", "PIT36", "PIT36", 1, 3, true},
        {"spouse's PIT/B, separate filing", 3, 0, 0, 2, "PITB", "PIT36", "PIT36", 1, 3, false},
        {"spouse's PIT/B, own return", 3, 0, 0, 2, "PITB", "PIT36", "PIT36", 2, 3, true},
        {"ORD-ZU of PIT-37", 1, 0, 0, 1, "ORDZU", "PIT37", "PIT37", 1, 3, true},
        {"the return itself", 1, 0, 0, 1, "PIT37", {}, "PIT37", 1, 3, true},
        {"DSF-1 itself", 1, 0, 0, 1, "DSF1", {}, "DSF1", 1, 2, true},
        {"parent missing", 1, 0, 0, 1, "PITB", "PIT36L", "PIT36", 1, 3, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A fresh set per case keeps earlier cases' returns out of ZnajdzFormularz.
        ZestawTestowy zestaw;
        zestaw.nSklada = p.skladaZestaw;
        zestaw.nPitDGdzie = p.pitDGdzie;
        zestaw.nPitZGGdzie = {p.zgGdzie, 0};
        FormularzDane* zwrot = &zestaw.Dodaj(p.kogo, p.zwrot);
        // When the code is the return's own code and there is no parent code, the return checks
        // itself. Otherwise an attachment with copy number 1 is added.
        FormularzDane* fd = std::string(p.kod) == p.zwrot && !p.doKodu ? zwrot : &zestaw.Dodaj(p.kto, p.kod, 1, p.doKodu);
        // No number is written yet, so every case must start at false.
        EXPECT_FALSE(fd->JestNumerReferencyjny());
        zwrot->T(p.pozycja, "REF-123");
        EXPECT_EQ(fd->JestNumerReferencyjny(), p.wynik);
    }
}

TEST_F(NumerReferencyjny, BlokadaStronTylkoOtwartegoFormularza) {
    // Page 1 has 4 slots (slot 3 empty), page 2 has 2; values map to the last slot of each
    // page, to an empty slot and to a page and field that do not exist.
    FormularzTestowy f("PIT37", [](FormularzDane& fd) {
        fd.UstalLiczbePol(6);
        fd.DodajPole(1, 1, 1);
        fd.DodajPole(2, 1, 4);
        fd.DodajPole(3, 2, 2);
        fd.DodajPole(4, 1, 3);
        fd.DodajPole(5, 3, 1);
        fd.DodajPole(6, 1, 5, 2, -1);
        // Value 1 lands on page 1 slot 1, value 2 on page 1 slot 4 and value 3 on page 2 slot 2.
        // Value 4 lands on empty slot 3 and value 5 on a missing page 3. Value 6 has one value
        // past page 1's four slots and one on page 2 slot 1.
        fd.DodajPole(6, 2, 1, 2, 7);
    });
    StronyTestowe strony;
    strony.sloty = {4, 2};
    strony.puste = {{1, 3}};
    // The previous page engine is returned here and restored at the end, so other tests keep
    // theirs.
    InterfejsStron* poprzedni = UstawSilnikStron(&strony);
    FormularzDane& pit37 = z.Dodaj(1, "PIT37");
    FormularzDane& inny = z.Dodaj(2, "PIT37");
    // Only the form pointed to by oAktywnyFormularzDane may lock pages, so the active form is
    // swapped in and restored at the end.
    FormularzDane* poprzedniAktywny = oAktywnyFormularzDane;
    oAktywnyFormularzDane = &pit37;

    pit37.UwzglednijNumerReferencyjny();
    EXPECT_TRUE(strony.zablokowane.empty()) << "no reference number: all stays editable";

    inny.T(3, "REF");
    inny.UwzglednijNumerReferencyjny();
    EXPECT_TRUE(strony.zablokowane.empty()) << "another form's computation must not lock the open one";

    pit37.T(3, "REF");
    pit37.UwzglednijNumerReferencyjny();
    // Every mapped value whose control exists is locked, including position 3 that holds the
    // number. The empty slot, the missing page and slot 5 of page 1 are not.
    const std::set<std::pair<int, int>> oczekiwane = {{1, 1}, {1, 4}, {2, 2}, {2, 1}};
    EXPECT_EQ(strony.zablokowane, oczekiwane);

    oAktywnyFormularzDane = poprzedniAktywny;
    UstawSilnikStron(poprzedni);
}

TEST(RadioButton, JednaZaznaczonaWGrupie) {
    FormularzTestowy f("TEST1", Pozycje({1, 1, 1, 1, 1, 1, 2, 3}));
    const struct {
        const char* opis;
        std::vector<const char*> przed;
        int poz, sub;
        std::vector<const char*> po;
    } przypadki[] = {
        {"clicking value 2 clears value 1", {"1", "1"}, 7, 2, {"0", "1"}},
        {"clicking the ticked value again ticks it again", {"", "0"}, 7, 1, {"1", "0"}},
        {"both empty after another change: value 1 ticked", {"", ""}, 3, 1, {"1", ""}},
        {"a change elsewhere leaves a ticked group alone", {"0", "1"}, 3, 1, {"0", "1"}},
        {"a value of text 0.00 counts as not ticked", {"0.00", "0.00"}, 5, 1, {"1", "0.00"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZestawTestowy z;
        FormularzDane& fd = z.Dodaj(1, "TEST1");
        for (int j = 1; j <= 2; ++j) fd.TSub(7, j, p.przed[j - 1]);
        // The arguments are the group position, then the position and value just changed. A ticked
        // group is left alone unless its own value changed, and text 0.00 counts as unticked.
        fd.RadioButton(7, p.poz, p.sub);
        for (int j = 1; j <= 2; ++j) EXPECT_EQ(fd.Pole(7, j), p.po[j - 1]) << "value " << j;
    }

    ZestawTestowy z; // a group of 3 where only the first 2 take part
    FormularzDane& fd = z.Dodaj(1, "TEST1");
    fd.TSub(8, 3, "1");
    // Limiting the group to 2 values ticks value 2 and clears value 1, leaving value 3 at 1.
    fd.RadioButton(8, 8, 2, 2);
    EXPECT_EQ(fd.PoleWszystkie(8), "0 1 1");
}

} // namespace
