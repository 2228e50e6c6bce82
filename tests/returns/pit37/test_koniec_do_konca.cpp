// The first return end to end, as a new user goes through it: a new set of one person, PIT-37
// typed on its five pages with the tax of page 3 and the settlement of page 4 after each commit,
// the set saved to its file, closed, read back with the same values, and printed to PDF.

#include "tests/returns/pit37/PomocStronPit37.h"

#include "forms/page/FormularzWydruk.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/DrukowanieTestowe.h"
#include "platform/testing/PlikiTestowe.h"
#include "setfile/Serializator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class Pit37KoniecDoKonca : public OtwartyPit37Test {
protected:
    void SetUp() override {
        OtwartyPit37Test::SetUp();
        IgnorujOgraniczeniaDrukarki = true;
    }
};

TEST_F(Pit37KoniecDoKonca, WypelnionyZapisanyOtwartyIWydrukowany) {
    auto nowy = std::make_unique<FormularzZestawienie>();
    nowy->nSklada = 1;
    nowy->lPit37[1] = true;
    ASSERT_TRUE(nowy->StworzFormularze());
    UstawAktywneZestawienie(std::move(nowy));
    oAktywneZestawienie = AktywneZestawienie();
    ASSERT_TRUE(UruchomPit37(0));
    FormularzDane* fd = oAktywnyFormularzDane;
    ASSERT_NE(fd, nullptr);

    // Page 1: the NIP and the name; page 2: employment income, costs and the advance; the tax of page 3 and
    // the settlement of page 4 follow every commit.
    Wpisz(1, 2, "1234563218");
    Wpisz(1, 21, "Nowakowska");
    Wpisz(1, 22, "Zofia");
    Wpisz(2, 52 - 33, "50000");
    EXPECT_EQ(Pokazane(3, 129 - 86), "50000.00");
    EXPECT_EQ(Pokazane(3, 130 - 86), "2400.00");
    EXPECT_EQ(Pokazane(4, 1), "2400.00");
    Wpisz(2, 53 - 33, "3000");
    EXPECT_EQ(Pokazane(3, 130 - 86), "2040.00");
    EXPECT_EQ(Pokazane(4, 2), "2040.00") << "tax to pay with no advance";
    Wpisz(2, 56 - 33, "2500");
    EXPECT_EQ(Pokazane(4, 2), "0.00");
    EXPECT_EQ(Pokazane(4, 3), "460.00") << "the overpayment";
    Wpisz(3, 132 - 86, "100");
    EXPECT_EQ(Pokazane(3, 135 - 86), "2140.00");
    EXPECT_EQ(Pokazane(4, 3), "360.00");
    // Page 4: the residence certificates are typed; page 5: the telephone.
    Wpisz(4, 16, "1");
    Wpisz(5, 3, "600100200");
    EXPECT_EQ(fd->Pole(152), "1");
    EXPECT_EQ(fd->Pole(164), "600100200");
    EXPECT_EQ(fd->Pole(1, 2), "1234563218");
    EXPECT_EQ(AktywneZestawienie()->aDaneOsobowe[1][1], "1234563218");
    const std::string nazwisko = fd->Pole(10), podatek = Pokazane(3, 130 - 86);

    // Saved, closed, read back into a new set with the same values.
    const std::string plik = PolaczSciezke(KatalogTymczasowyTestu(), "zofia.pit");
    Serializator s;
    ASSERT_TRUE(s.serializuj(plik, true));
    ZakonczenieFormularza();
    UstawAktywneZestawienie(nullptr);
    oAktywneZestawienie = nullptr;
    ASSERT_TRUE(s.deserializuj(plik));
    oAktywneZestawienie = AktywneZestawienie();
    ASSERT_NE(oAktywneZestawienie, nullptr);
    ASSERT_TRUE(UruchomPit37(0));
    EXPECT_EQ(AktywneZestawienie()->aDaneOsobowe[1][1], "1234563218");
    EXPECT_EQ(Pokazane(1, 2), "1234563218");
    EXPECT_EQ(Pokazane(1, 21), nazwisko);
    EXPECT_EQ(Pokazane(2, 52 - 33), "50000.00");
    EXPECT_EQ(Pokazane(3, 130 - 86), podatek);
    EXPECT_EQ(Pokazane(4, 3), "360.00");
    EXPECT_EQ(Pokazane(4, 16), "1");
    EXPECT_EQ(Pokazane(5, 3), "600100200");

    // Printed to PDF: five pages with the name and the tax on them.
    if (!JestPdftotext()) GTEST_SKIP() << "pdftotext";
    const auto [nStron, tekst] = DrukujOtwartyDoPdf(KatalogTymczasowyTestu(), "zofia");
    EXPECT_EQ(nStron, 5);
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 5);
    EXPECT_NE(tekst.find(nazwisko), std::string::npos) << nazwisko;
    EXPECT_NE(tekst.find("2 140.00"), std::string::npos);
}

} // namespace
