// The PIT/O e-declaration: golden documents of four sets, the headers of the three families, the
// remarks of part D, the second subject of a one-person set, and the attachment inside PIT-37.

#include "tests/attachments/pito/PomocPitO.h"

#include "attachments/pito/EDeklaracjaPitO.h"
#include "platform/runtime/Pliki.h"
#include "platform/xml/Schematy.h"
#include "platform/xml/Xml.h"
#include "returns/pit37/EDeklaracjaPit37.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

struct Wpis {
    int nKopia; // the copy, 1 first
    int nPoz, nSub;
    const char* cTekst;
};

struct ZestawPitO {
    const char* cNazwa; // the golden file's stem
    int nSklada;
    const char* cZwrot;
    int nKopii;
    std::vector<Wpis> aWpisy;
    double nNaleznaPodatnika = 0, nNaleznaMalzonka = 0; // the child relief the set gives each person
};

// One person: donations and their recipients on two copies; the spouse named on copy 2.
const ZestawPitO kJednaOsoba{
    "jedna-osoba", 1, "PIT37", 2,
    {{1, 11, 1, "1000"}, {1, 13, 1, "200"}, {1, 27, 1, "500"}, {1, 42, 1, "1700"},
     {1, 59, 1, "Fundacja Pomocy Dzieciom"}, {1, 59, 2, "Polska"}, {1, 59, 4, "1000"},
     {2, 2, 1, "1"}, {2, 2, 3, "85070212340"}, {2, 8, 1, "Kowalska"}, {2, 9, 1, "Anna"}, {2, 10, 1, "02071985"},
     {2, 59, 1, "Parafia św. Anny"}, {2, 59, 2, "Niemcy"}, {2, 59, 4, "150"},
     {2, 60, 1, "Stowarzyszenie Krwiodawców"}, {2, 60, 3, "de"}, {2, 60, 4, "50"}}};
// Spouses jointly: the child relief of both, a child with a PESEL and one born abroad.
const ZestawPitO kWspolnieDzieci{
    "wspolnie-dzieci", 2, "PIT37", 1,
    {{1, 48, 1, "2"}, {1, 50, 1, "1668.06"}, {1, 51, 1, "556.02"}, {1, 57, 1, "1668.06"}, {1, 58, 1, "556.02"},
     {1, 70, 1, "15292900016"}, {1, 70, 2, "Zofia"}, {1, 70, 5, "12"}, {1, 70, 6, "12"},
     {1, 70, 7, "556.02"}, {1, 70, 8, "556.02"},
     {1, 71, 2, "Jan"}, {1, 71, 3, "Kowalski"}, {1, 71, 4, "01022015"}, {1, 71, 5, "12"}, {1, 71, 7, "1112.04"},
     {1, 71, 9, "1"}},
    1668.06, 556.02};
// Under PIT-28 the children carry no months, amounts or P_E11.
const ZestawPitO kPit28{
    "pit28", 1, "PIT28", 1,
    {{1, 44, 1, "100"}, {1, 57, 1, "100"}, {1, 70, 1, "15292900016"}, {1, 70, 5, "12"}, {1, 70, 7, "1112.04"},
     {1, 70, 9, "1"}}};
// Under PIT-36L the children come after the totals of part C.
const ZestawPitO kPit36L{
    "pit36l", 1, "PIT36L", 1,
    {{1, 31, 1, "3000"}, {1, 42, 1, "3000"}, {1, 70, 1, "15292900016"}, {1, 70, 5, "12"}, {1, 70, 7, "1112.04"},
     {1, 70, 9, "1"}}};

std::string Wzorzec(const std::string& stem) {
    const char* dom = std::getenv("FISKANO_HOME");
    return std::string(dom ? dom : ".") + "/tests/attachments/pito/edeklaracje/" + stem + ".xml";
}

std::vector<std::string> Nazwy(const XMLOBJECT& e) {
    std::vector<std::string> n;
    for (const auto& d : e.GetChildList()) n.push_back(d.GetName());
    return n;
}

class EDeklaracjaPitOTest : public PitOTest {
protected:
    void SetUp() override {
        PitOTest::SetUp();
        DaneOsobowe();
    }
    void DaneOsobowe() {
        auto& o = z.aDaneOsobowe[1];
        o[1] = "526-000-12-46";
        o[3] = "Kowalski";
        o[4] = "Jan";
        o[8] = "15031980";
        o[13] = "80031512346";
        o[14] = "0";
        auto& m = z.aDaneOsobowe[2];
        m[1] = "1234563218";
        m[3] = "Nowak";
        m[4] = "Maria";
        m[8] = "02071985";
        m[13] = "85070212340";
        m[14] = "1";
    }
    void Wypelnij(const ZestawPitO& s) {
        z.Wyczysc();
        DaneOsobowe();
        Zestaw(s.nSklada, s.cZwrot);
        for (int k = 2; k <= s.nKopii; ++k) z.DodajFormularz(1, "PITO", s.cZwrot);
        for (const Wpis& w : s.aWpisy) Kopia(w.nKopia, s.cZwrot).TSub(w.nPoz, w.nSub, w.cTekst);
        z.aDzieciUZ.nNalezna[1] = s.nNaleznaPodatnika;
        z.aDzieciUZ.nNalezna[2] = s.nNaleznaMalzonka;
    }
    // The attachment built as the return's e-declaration attaches it, then written alone.
    std::shared_ptr<EDeklaracjaPitO> Zbuduj(const std::string& zwrot) {
        auto e = std::dynamic_pointer_cast<EDeklaracjaPitO>(Kopia(1, zwrot).StworzEDeklaracje());
        EXPECT_TRUE(e);
        if (!e) return e;
        e->cPrzedrostek = PitO::PrzedrostekDlaZwrotu(zwrot);
        e->Stworz();
        e->StworzXML();
        return e;
    }
};

TEST_F(EDeklaracjaPitOTest, WzorcoweDokumenty) {
    for (const ZestawPitO* s : {&kJednaOsoba, &kWspolnieDzieci, &kPit28, &kPit36L}) {
        SCOPED_TRACE(s->cNazwa);
        Wypelnij(*s);
        auto e = Zbuduj(s->cZwrot);
        ASSERT_TRUE(e);
        const std::string tekst = e->TekstXML();
        const std::string plik = Wzorzec(s->cNazwa);
        if (std::getenv("FISKANO_NOWE_WZORCE")) std::ofstream(plik, std::ios::binary) << tekst;
        EXPECT_EQ(tekst, CzytajPlik(plik).value_or("")) << "wzorzec " << plik;
        EXPECT_TRUE(e->aUwagi.empty()) << (e->aUwagi.empty() ? "" : e->aUwagi.front());

        // Well formed, in the namespace of its prefix, the header's two elements in order.
        XMLDOCUMENT d;
        ASSERT_TRUE(d.loadText(tekst));
        const std::string przedrostek = PitO::PrzedrostekDlaZwrotu(s->cZwrot);
        XMLOBJECT korzen = d.DocumentElement();
        EXPECT_EQ(korzen.GetName(), przedrostek + ":Zalacznik_PIT_O");
        EXPECT_NE(tekst.find("xmlns:" + przedrostek + "=\"http://crd.gov.pl" +
                             PitO::SciezkaPrzestrzeniNazw(przedrostek) + "\""),
                  std::string::npos);
        const auto dzieci = Nazwy(korzen);
        ASSERT_GE(dzieci.size(), 3u);
        EXPECT_EQ(dzieci.front(), przedrostek + ":Naglowek");
        EXPECT_EQ(dzieci.back(), przedrostek + ":PozycjeSzczegolowe");
        EXPECT_THAT(Nazwy(korzen.GetChildList().front()),
                    ElementsAre(przedrostek + ":KodFormularza", przedrostek + ":WariantFormularza"));
    }
}

// The system code follows the return; a second build keeps the header made first.
TEST_F(EDeklaracjaPitOTest, NaglowekWgZwrotu) {
    struct Przypadek {
        const char* zwrot;
        const char* kod;
        const char* klasa;
    };
    for (const Przypadek& c : {Przypadek{"PIT37", "PIT/OD (29)", "EDeklaracjaPitO3x"},
                               Przypadek{"PIT36", "PIT/OD (29)", "EDeklaracjaPitO3x"},
                               Przypadek{"PIT36L", "PPL/OD (29)", "EDeklaracjaPitO3x"},
                               Przypadek{"PIT28", "PPE/OD (29)", "EDeklaracjaPitO28"}}) {
        SCOPED_TRACE(c.zwrot);
        z.Wyczysc();
        DaneOsobowe();
        Zestaw(1, c.zwrot);
        auto e = Zbuduj(c.zwrot);
        ASSERT_TRUE(e);
        EXPECT_STREQ(e->NazwaKlasy(), c.klasa);
        ASSERT_TRUE(e->oNaglowek && e->oNaglowek->oKodFormularza);
        EXPECT_EQ(e->oNaglowek->oKodFormularza->cKodSystemowy, c.kod);
        EXPECT_EQ(e->PobierzTyp(), "PIT/O");
        EXPECT_EQ(e->PobierzWariant(), "29");
        const std::string t = e->TekstXML();
        EXPECT_NE(t.find(std::string("kodSystemowy=\"") + c.kod + "\" wersjaSchemy=\"1-0E\">PIT/O<"), std::string::npos) << t;
        EXPECT_EQ(t.find("CelZlozenia"), std::string::npos);
        const EDeklaracjaNaglowek* pierwszy = e->oNaglowek.get();
        e->Stworz();
        EXPECT_EQ(e->oNaglowek.get(), pierwszy);
    }
}

// The remarks of part D and of values a document cannot take; each case on copy 1 of PIT-37
// unless it says otherwise.
TEST_F(EDeklaracjaPitOTest, UwagiCzesciD) {
    struct Przypadek {
        const char* opis;
        std::vector<Wpis> wpisy;
        std::vector<std::string> uwagi;        // among the remarks
        std::vector<std::string> bezUwag;      // not among them
        std::vector<std::string> wTekscie, nieWTekscie;
        int kopii = 1;
    };
    const std::string brakD = "Nie wypełniono sekcji D formularza PIT/O";
    const std::string brakD4 = "Brak wypełnionego pola D4 i/lub D5 w formularzu PIT/O.";
    const std::vector<Przypadek> tabela = {
        {"darowizna bez obdarowanych", {{1, 11, 1, "500"}}, {brakD}, {}, {"<zo3x:P_11>500.00<"}, {"P_D"}},
        {"obdarowany tylko na kopii 2", {{1, 11, 1, "500"}, {2, 59, 1, "Fundacja"}, {2, 59, 4, "500"}}, {}, {brakD},
         {"<zo3x:P_D3>PL<"}, {}, 2},
        {"obdarowany bez kwot", {{1, 11, 1, "500"}, {1, 59, 1, "Fundacja"}, {1, 59, 2, "Polska"}}, {brakD4}, {brakD},
         {"<zo3x:P_D1>Fundacja<"}, {"P_D4", "P_D5"}},
        {"tylko kwota malzonka", {{1, 59, 1, "Fundacja"}, {1, 59, 5, "70"}}, {}, {brakD4},
         {"<zo3x:P_D4>0.00<", "<zo3x:P_D5>70.00<"}, {}},
        {"kraj nieznany", {{1, 59, 1, "Fundacja"}, {1, 59, 2, "Atlantyda"}, {1, 59, 4, "10"}}, {"Nie rozpoznano kraju"},
         {}, {}, {"P_D3", "??"}},
        {"kod spoza slownika", {{1, 59, 1, "Fundacja"}, {1, 59, 2, "Polska"}, {1, 59, 3, "QQ"}, {1, 59, 4, "10"}},
         {"Nie rozpoznano kraju"}, {}, {}, {"P_D3"}},
        {"kod przed nazwa", {{1, 59, 1, "Fundacja"}, {1, 59, 2, "Polska"}, {1, 59, 3, "cz"}, {1, 59, 4, "10"}}, {}, {},
         {"<zo3x:P_D3>CZ<"}, {}},
        {"kwota ujemna", {{1, 13, 1, "-40"}}, {"Wartość pola P_13=-40 nie może być ujemna, w e-deklaracji wpisano 0."},
         {}, {}, {"-40"}},
        {"czesc C pusta", {}, {}, {}, {"<zo3x:P_57>0.00<"}, {"P_42", "P_43", "P_48"}},
    };
    for (const Przypadek& c : tabela) {
        SCOPED_TRACE(c.opis);
        Wypelnij({"", 1, "PIT37", c.kopii, c.wpisy});
        auto e = Zbuduj("PIT37");
        ASSERT_TRUE(e);
        const std::string t = e->TekstXML();
        auto maUwage = [&](const std::string& u) {
            for (const std::string& x : e->aUwagi)
                if (x.find(u) != std::string::npos) return true;
            return false;
        };
        for (const auto& u : c.uwagi) EXPECT_TRUE(maUwage(u)) << u;
        for (const auto& u : c.bezUwag) EXPECT_FALSE(maUwage(u)) << u;
        for (const auto& s : c.wTekscie) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
        for (const auto& s : c.nieWTekscie) EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
    }
}

// A one-person set takes the spouse of the first copy that names one, and its own rows stay.
TEST_F(EDeklaracjaPitOTest, DrugiPodmiotZKopiiBezZmianyZestawu) {
    Wypelnij(kJednaOsoba);
    z.aDaneOsobowe[2] = {};
    const auto przed = z.aDaneOsobowe;
    auto e = Zbuduj("PIT37");
    ASSERT_TRUE(e);
    EXPECT_EQ(z.aDaneOsobowe, przed);
    const std::string t = e->TekstXML();
    EXPECT_NE(t.find("<zo3x:Podmiot2 rola=\"Małżonek\">"), std::string::npos) << t;
    EXPECT_NE(t.find("<etd:PESEL>85070212340</etd:PESEL>"), std::string::npos);
    EXPECT_NE(t.find("<etd:Nazwisko>Kowalska</etd:Nazwisko>"), std::string::npos);

    // Spouses filing apart: the other person's own data, the copy's spouse positions ignored.
    Wypelnij(kJednaOsoba);
    z.nSklada = 3;
    e = Zbuduj("PIT37");
    ASSERT_TRUE(e);
    EXPECT_NE(e->TekstXML().find("<etd:Nazwisko>Nowak</etd:Nazwisko>"), std::string::npos);
}

// PIT-37's document carries copy 1 under its attachments in the prefix "zo3x", the recipients of
// every copy inside.
TEST_F(EDeklaracjaPitOTest, WZeznaniuPit37) {
    RejestrujEDeklaracjePit37();
    Wypelnij(kJednaOsoba);
    FormularzDane& pit37 = Zwrot();
    pit37.TSub(5, 1, "2024");
    pit37.TSub(6, 1, "URZĄD SKARBOWY W BOLESŁAWCU");
    pit37.TSub(7, 1, "1");
    pit37.TSub(9, 1, "1");
    auto e = std::dynamic_pointer_cast<EDeklaracjaPit37>(pit37.StworzEDeklaracje());
    ASSERT_TRUE(e);
    const std::string t = e->TekstXML();
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(e->aUwagi, Not(Contains(std::string("Załącznik PIT/O nie może być jeszcze dołączony do e-deklaracji PIT-37."))));
    XMLDOCUMENT d;
    ASSERT_TRUE(d.loadText(t));
    XMLOBJECT zal = d.findSingleNode("Zalaczniki");
    ASSERT_TRUE(zal);
    ASSERT_EQ(zal.GetChildList().size(), 1u);
    XMLOBJECT pito = zal.GetChildList().front();
    EXPECT_EQ(pito.GetName(), "zo3x:Zalacznik_PIT_O");
    // The recipients of copy 1 before those of copy 2.
    const size_t d1 = t.find("Fundacja Pomocy Dzieciom"), d2 = t.find("Parafia św. Anny");
    ASSERT_NE(d1, std::string::npos);
    ASSERT_NE(d2, std::string::npos);
    EXPECT_LT(d1, d2);
    EXPECT_NE(t.find("xmlns:zo3x=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2024/10/17/eD/PITO3X/\""),
              std::string::npos);
}

// Kept in the set file with its return and read back: the same class, the same document.
TEST_F(EDeklaracjaPitOTest, ZapisanaIOdczytana) {
    for (const ZestawPitO* s : {&kWspolnieDzieci, &kPit28}) {
        SCOPED_TRACE(s->cNazwa);
        Wypelnij(*s);
        auto e = Zbuduj(s->cZwrot);
        ASSERT_TRUE(e);
        std::string blad;
        auto o = OdczytajEDeklaracje(ZapiszEDeklaracje(*e), &blad);
        ASSERT_TRUE(o) << blad;
        EXPECT_STREQ(o->NazwaKlasy(), e->NazwaKlasy());
        EXPECT_EQ(o->TekstXML(), e->TekstXML());
    }
}

// The 2024 PIT/O schemas are not shipped yet: the check runs once their file is in the catalog.
TEST_F(EDeklaracjaPitOTest, SchematPitO) {
    std::string brak;
    for (const ZestawPitO* s : {&kJednaOsoba, &kPit28, &kPit36L}) {
        SCOPED_TRACE(s->cNazwa);
        const std::string przedrostek = PitO::PrzedrostekDlaZwrotu(s->cZwrot);
        const std::string folder = KatalogSchematow() + "/crd.gov.pl" + PitO::SciezkaPrzestrzeniNazw(przedrostek);
        std::string xsd;
        std::error_code blad;
        for (const auto& f : std::filesystem::directory_iterator(folder, blad))
            if (f.path().extension() == ".xsd") xsd = f.path().string();
        if (xsd.empty()) {
            brak += " " + folder + "PIT_O(29)*.xsd";
            continue;
        }
        Wypelnij(*s);
        auto e = Zbuduj(s->cZwrot);
        ASSERT_TRUE(e && e->oXMLDocument);
        std::vector<std::string> bledy;
        EXPECT_TRUE(e->oXMLDocument->schemaValidate(xsd, &bledy)) << (bledy.empty() ? "" : bledy.front());
    }
    if (!brak.empty()) GTEST_SKIP() << "Brak plików schematu PIT/O (29):" << brak;
}

} // namespace
