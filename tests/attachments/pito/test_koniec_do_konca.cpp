// PIT/O end to end as a user meets it: a new set of one person with PIT-37, PIT/O opened from the
// forms tree, a donation typed on page 1 and its recipient on page 2, the total and PIT-37's
// deduction after the commit, a second copy attached and the copies walked through from the page
// strip, the internet relief typed anew, and the copy printed to PDF.

#include "tests/attachments/pito/PomocStronPitO.h"

#include "forms/page/FormularzWydruk.h"
#include "forms/page/PasekZakladek.h"
#include "forms/page/WidokOkna.h"
#include "platform/core/Kontrolki.h"
#include "platform/core/PrzyciskGrafika.h"
#include "platform/gui/Aplikacja.h"
#include "platform/print/Drukowanie.h"
#include "platform/testing/DrukowanieTestowe.h"
#include "platform/testing/PlikiTestowe.h"
#include "setfile/MenuZestawu.h"
#include "setfile/Serializator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The main window's page area, so the page strip has its bar with the attachment panel.
struct OknoStron {
    OknoStron() : dialog({0, 0}, {1000, 700}) {
        dialog.show();
        PrzetworzZdarzenia();
        ZainstalujWidokOkna();
        MiejsceStron = [this] { return &dialog.drawingArea(); };
    }
    ~OknoStron() {
        ZwolnijGrupyZakladek();
        MiejsceStron = nullptr;
        UtworzPowierzchnieWidoku = nullptr;
        UtworzSuwak = nullptr;
    }
    XbpDialogScalable dialog;
};

const Wezel* Znajdz(const Wezel& w, const std::string& id) {
    if (w.identyfikator == id) return &w;
    for (const Wezel& d : w.dzieci)
        if (const Wezel* z = Znajdz(d, id)) return z;
    return nullptr;
}

class PitOKoniecDoKonca : public PitONaEkranie {
protected:
    void TearDown() override {
        WymusWydrukDoPlikuPDF.reset();
        PitONaEkranie::TearDown();
        oAktywneZestawienie = nullptr;
        UstawAktywneZestawienie(nullptr);
    }
};

TEST_F(PitOKoniecDoKonca, DarowiznaObdarowanyKopieIWydruk) {
    OknoStron okno;
    auto nowy = std::make_unique<FormularzZestawienie>();
    nowy->nSklada = 1;
    nowy->lPit37[1] = true;
    nowy->nPit37PitO[1] = 1;
    ASSERT_TRUE(nowy->StworzFormularze());
    UstawAktywneZestawienie(std::move(nowy));
    FormularzZestawienie& zestaw = *AktywneZestawienie();
    oAktywneZestawienie = &zestaw;
    zestaw.ZnajdzFormularz(1, "PIT37")->P(52, 60000);

    // The forms tree's PIT/O item under the taxpayer's PIT-37.
    Serializator s;
    s.lAktywneMenu = true; // as once the tree is built in the window
    const Wezel drzewo = s.strukturaMenu();
    const Wezel* lisc = Znajdz(drzewo, "PITO02");
    ASSERT_NE(lisc, nullptr);
    ASSERT_TRUE(lisc->akcja);
    lisc->akcja();
    ASSERT_NE(oAktywnyFormularzDane, nullptr);
    FormularzDane& fd = *oAktywnyFormularzDane;
    ASSERT_EQ(fd.cFormularz, "PITO");
    EXPECT_EQ(fd.cZalacznikDo, "PIT37");
    EXPECT_EQ(fd.nZalacznikNr, 1);
    EXPECT_EQ(Pokazane(1, 7), "2024");

    // A donation on page 1 (position 11, field 15) above 6% of the income is cut to 3 600.
    Wpisz(1, 15, "4000");
    EXPECT_EQ(Pokazane(1, 15), "3600.00");
    EXPECT_EQ(Pokazane(1, 47), "3600.00") << "position 42";
    EXPECT_FALSE(Pole(1, 16).editable) << "one person: the spouse's column is closed";
    EXPECT_FALSE(Pole(1, 48).editable);
    // Its recipient on page 2 (block D.1, fields 17 to 21).
    Wpisz(2, 17, "Fundacja Pomocy");
    Wpisz(2, 18, "Polska");
    Wpisz(2, 20, "3600");
    EXPECT_FALSE(Pole(2, 21).editable);
    EXPECT_EQ(fd.Pole(59, 1), "Fundacja Pomocy");
    EXPECT_EQ(fd.WSub(59, 4), 3600);
    // The country code takes two letters the country dictionary knows; another is told at once.
    DialogiTestu().Wyczysc();
    Wpisz(2, 19, "QQ");
    ASSERT_EQ(Powiadomienia().size(), 1u);
    EXPECT_NE(Powiadomienia().front().find("\"QQ\""), std::string::npos);
    DialogiTestu().Wyczysc();
    Wpisz(2, 19, "PL");
    EXPECT_TRUE(Powiadomienia().empty());
    EXPECT_EQ(fd.Pole(59, 3), "PL");
    FormularzDane& pit37 = *zestaw.ZnajdzFormularz(1, "PIT37");
    pit37.Oblicz();
    EXPECT_EQ(pit37.W(124), 3600) << "PIT-37's deduction of part B";

    // The internet relief of a stored set kept both columns' share (position 27 part 2): an
    // unchanged commit keeps it, a new amount in row 5 (field 31) drops it.
    fd.TSub(27, 2, "300");
    Wpisz(1, 31, "");
    EXPECT_EQ(fd.Pole(27, 2), "300");
    Wpisz(1, 31, "200");
    EXPECT_EQ(fd.Pole(27, 2), "");
    EXPECT_EQ(fd.W(27), 200);

    // "Dołącz nowy załącznik" adds copy 2; the previous and next buttons move between the copies.
    PasekZakladek* pasek = FKGrupaZakladek::Pasek();
    ASSERT_NE(pasek, nullptr);
    // The button's action is copied first: pressing it rebuilds the strip and rearms the button.
    auto nacisnij = [&](int n) {
        auto akcja = pasek->aPrzycisk(n).activate;
        ASSERT_TRUE(akcja) << n;
        akcja();
    };
    nacisnij(7);
    ASSERT_NE(oAktywnyFormularzDane, nullptr);
    EXPECT_EQ(oAktywnyFormularzDane->nZalacznikNr, 2);
    EXPECT_EQ(zestaw.nPit37PitO[1], 2);
    EXPECT_EQ(ALLTRIM(Pokazane(1, 8)), "2") << "the copy's number";
    EXPECT_EQ(Pokazane(1, 15), "") << "amounts belong to copy 1";
    nacisnij(5);
    EXPECT_EQ(oAktywnyFormularzDane->nZalacznikNr, 1);
    EXPECT_EQ(Pokazane(2, 17), "Fundacja Pomocy");
    nacisnij(6);
    EXPECT_EQ(oAktywnyFormularzDane->nZalacznikNr, 2);
    nacisnij(5);
    ASSERT_EQ(oAktywnyFormularzDane->nZalacznikNr, 1);

    // Printed to PDF: five pages, the recipient on them.
    if (!JestPdftotext()) GTEST_SKIP() << "pdftotext";
    IgnorujOgraniczeniaDrukarki = true;
    const auto [nStron, tekst] = DrukujOtwartyDoPdf(KatalogTymczasowyTestu(), "pito");
    EXPECT_EQ(nStron, 5);
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 5);
    EXPECT_NE(tekst.find("Fundacja Pomocy"), std::string::npos);
    EXPECT_NE(tekst.find("3 600.00"), std::string::npos);
}

} // namespace
