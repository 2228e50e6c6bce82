// The tiny form of the guide, as a user meets it: opened from its set on its page, typed into,
// computed, saved in the set's record and read back into a new set.

#include "tests/wzor1/Wzor1.h"

#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/data/ZestawienieDanych.h"
#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/company/FKBinEksport.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/Tekst.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

void Rejestracja_wzor1();

namespace {

class Zestaw : public FormularzZestawienieBaza {
public:
    std::vector<std::unique_ptr<FormularzDane>> aFormularzDane;
    FormularzDane* ZnajdzFormularz(std::optional<int> kto, std::optional<std::string> kod, std::optional<int>,
                                   std::optional<std::string>) override {
        for (auto& f : aFormularzDane)
            if ((!kto || !f->nSklada || *f->nSklada == *kto) && (!kod || f->cFormularz == *kod)) return f.get();
        return nullptr;
    }
};

struct Grupa : FKGrupaZakladek {
    Rozmiar RealSize() const override { return {1000, 800}; }
};

class Wzor1Test : public testing::Test {
protected:
    Wzor1Test() {
        Rejestracja_wzor1();
        FORMULARZEINIT();
        STWORZBITMAPYFORMULARZY();
        ZainstalujWejscieStron();
        ZFormularz = &grupa;
        POKAZUJ_INFORMACJE = false;
    }
    ~Wzor1Test() override {
        ZakonczenieFormularza();
        grupa.usunWszystkie();
        F.clear();
        Filosc = 0;
        ZFormularz = nullptr;
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
        WyrejestrujFormularz(Wzor1::Kod);
    }

    FormularzDane& Dodaj(Zestaw& z) {
        z.aFormularzDane.push_back(std::make_unique<FormularzDane>(&z, 1, Wzor1::Kod));
        return *z.aFormularzDane.back();
    }
    void Klawisz(const std::string& nazwa) { ObslugaKlawiatury(testy::KodKlawiszaONazwie(nazwa)); }
    void Pisz(const std::string& tekst) {
        for (char32_t z : NaZnaki(tekst)) ObslugaKlawiatury(static_cast<int>(z));
    }
    CPole& Pole(int n) { return *F[1]->Pole[static_cast<size_t>(n)]; }

    Grupa grupa;
    // The sets outlive the open form, which the fixture ends.
    Zestaw z, nowy;
};

TEST_F(Wzor1Test, OtwartyWpisanyPoliczonyZapisanyIOdczytany) {
    const WpisFormularza* w = ZnajdzWpisFormularza(Wzor1::Kod);
    ASSERT_TRUE(w) << "the entry point registered the form";
    EXPECT_EQ(FormularzZestawienieBaza::TlumaczNazweNaPrzyjazna(Wzor1::Kod), "Wzór-1");

    oAktywneZestawienie = &z;
    FormularzDane& fd = Dodaj(z);
    ASSERT_EQ(fd.aPole.size(), 4u);
    fd.Uruchom();
    ASSERT_EQ(oAktywnyFormularzDane, &fd);
    ASSERT_EQ(Filosc, 1);
    EXPECT_EQ(TypFormularza, Wzor1::Rodzaj);

    // The user types the income and the costs; the page shows the computed income at once.
    grupa.zakladka(1)->UstawFocus();
    Klawisz("Tab");
    Pisz("Anna");
    Klawisz("Tab");
    Pisz("1000");
    Klawisz("Tab");
    Pisz("250,5");
    Klawisz("Tab");
    EXPECT_EQ(fd.Pole(Wzor1::Imie), "Anna");
    EXPECT_EQ(fd.Pole(Wzor1::Dochod), "749.50");
    EXPECT_EQ(Pole(4).tresc, "749.50");

    // Costs above the income: not below zero.
    fd.P(Wzor1::Koszty, 2000);
    fd.UaktualnijFormularz();
    EXPECT_EQ(Pole(4).tresc, "0.00");

    // The set's record and back, into a new set whose form opens with the values read.
    FKBINEKSPORT zapis;
    fd.EksportujDo(zapis);
    FKBINEKSPORT odczyt;
    ASSERT_TRUE(odczyt.Dane(zapis.Dane()));
    FormularzDane& wczytany = Dodaj(nowy);
    wczytany.ImportujZ(odczyt);
    oAktywneZestawienie = &nowy;
    ASSERT_TRUE(UruchomWZOR1(0));
    EXPECT_EQ(oAktywnyFormularzDane, &wczytany);
    EXPECT_EQ(Pole(1).tresc, "Anna");
    EXPECT_EQ(Pole(2).tresc, "1000.00");
    EXPECT_EQ(Pole(4).tresc, "0.00");
}

TEST_F(Wzor1Test, BezFormularzaWZestawieNieOtwieraNic) {
    oAktywneZestawienie = &z;
    EXPECT_FALSE(UruchomWZOR1(0));
    EXPECT_EQ(Filosc, 0);
}

} // namespace
