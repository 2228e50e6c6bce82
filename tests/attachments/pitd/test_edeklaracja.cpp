// The PIT/D e-declaration: golden "Zalacznik_PIT_D" documents of five sets, each valid against the
// shipped PIT/D schema alone and as the PIT-37 document carries it.

#include "tests/attachments/pitd/PomocPitD.h"
#include "tests/edeclaration/ZalacznikDokumentu.h"

#include "attachments/pitd/EDeklaracjaPitD.h"
#include "edeclaration/WierszePodgladu.h"
#include "platform/runtime/Pliki.h"
#include "platform/xml/Xml.h"
#include "returns/pit37/EDeklaracjaPit37.h"

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

// The schema location passed to WalidujZalacznik. Every attachment element in this file is
// validated against it.
const char* const SchematPitD = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/PIT_D(31)_Z_v1-0E.xsd";
// Each case's golden document is a file under tests/attachments/pitd/edeklaracje, named by its
// stem.
std::string WzorzecPitD(const std::string& stem) {
    return WzorzecZalacznika("tests/attachments/pitd/edeklaracje", stem);
}

// A missing file reads as empty text, so a missing golden file fails the comparison instead of
// throwing.
std::string CzytajPlikPitD(const std::string& plik) { return CzytajPlik(plik).value_or(""); }

// The attachment's element cut out of a document, its namespaces declared on it.
std::string ElementPitD(const std::string& tekst) {
    return ElementZalacznika(tekst, "zd", "Zalacznik_PIT_D", PrzestrzenNazwPitD);
}

std::string WalidujPitD(const std::string& tekst) { return WalidujZalacznik(tekst, SchematPitD); }

// One typed entry: position, subfield and the text stored by TSub.
struct WpisPitD {
    int nPoz, nSub;
    const char* cTekst;
};

struct DokumentPitDPrzypadek {
    const char* cNazwa; // the golden file's stem
    int nSklada;
    int nKogo;
    std::vector<WpisPitD> wpisy; // stored as typed, no computation
    // The expected child names of PozycjeSzczegolowe, in order and without the "zd:" prefix.
    std::vector<std::string> pozycje;
    std::vector<std::string> podmioty; // the PESEL or NIP of Podmiot1, Podmiot2
};

// In "tylko27", 500 typed in 27 yields only P_27 and P_29 to P_31. In "wlasciciel2", nSklada is 3
// and the owner is 2, so Podmiot1 carries the spouse's PESEL 85070212340 and Podmiot2 the
// taxpayer's. In "malzonek_wpisany", the PESEL typed in 2, subfield 3, becomes Podmiot2 in a set
// of one person.
const std::vector<DokumentPitDPrzypadek> PrzypadkiDokumentow = {
    {"tylko27", 1, 1, {{27, 1, "500"}}, {"P_27", "P_29", "P_30", "P_31"}, {"80031512346"}},
    {"b1_tylko13", 1, 1, {{13, 1, "300"}}, {"P_10", "P_11", "P_12", "P_13", "P_29", "P_30", "P_31"}, {"80031512346"}},
    {"tekst17",
     1,
     1,
     {{17, 1, "remont"}, {17, 2, " dachu "}},
     {"P_17", "P_18", "P_19", "P_20", "P_21", "P_22", "P_29", "P_30", "P_31"},
     {"80031512346"}},
    {"wlasciciel2",
     3,
     2,
     {{10, 1, "1000"}, {12, 1, "1000"}, {16, 1, "1000"}},
     {"P_10", "P_11", "P_12", "P_16", "P_29", "P_30", "P_31"},
     {"85070212340", "80031512346"}},
    {"malzonek_wpisany",
     1,
     1,
     {{2, 1, "1"}, {2, 3, "44051401359"}, {7, 1, "Nowak"}, {8, 1, "Ewa"}, {9, 1, "14051944"}, {27, 1, "100"}},
     {"P_27", "P_29", "P_30", "P_31"},
     {"80031512346", "44051401359"}},
};

class EDeklaracjaPitDTest : public PitDTest {
public:
    // The e-declarations are connected to the set before both rows are filled. Row 2 is copied
    // into malzonek, so Przygotuj can put it back after a case that cleared it.
    void SetUp() override {
        PitDTest::SetUp();
        PodlaczEDeklaracjeDoZestawu();
        auto& o = z.aDaneOsobowe[1];
        o[1] = "5260001246";
        o[3] = "Kowalski";
        o[4] = "Jan";
        o[8] = "15031980";
        o[13] = "80031512346";
        o[14] = "1";
        auto& m = z.aDaneOsobowe[2];
        m[3] = "Kowalska";
        m[4] = "Anna";
        m[8] = "02071985";
        m[13] = "85070212340";
        m[14] = "1";
        malzonek = m;
    }
    void TearDown() override {
        UstawSerializatorEDeklaracji({});
        PitDTest::TearDown();
    }
    // Drops every form and resets the flags, so each Zestaw in a loop starts from an empty set.
    void Wyczysc() {
        z.aFormularzDane.clear();
        z.lPitD = false;
        z.lPit37 = {};
        z.lPit28 = {};
        z.lPit36 = {};
    }
    void Przygotuj(const DokumentPitDPrzypadek& c) {
        Wyczysc();
        // The spouse gets a PIT-37 only when nSklada is 3. nKogo becomes the owner, with 3 as the
        // fixed second location value.
        Zestaw(c.nSklada, {"PIT37"}, c.nSklada == 3 ? std::vector<std::string>{"PIT37"} : std::vector<std::string>{},
               c.nKogo, 3);
        // A set of one person keeps no spouse's row of its own.
        z.aDaneOsobowe[2] = c.nSklada == 1 ? WierszDanychOsobowych{} : malzonek;
        for (const auto& w : c.wpisy) D().TSub(w.nPoz, w.nSub, w.cTekst);
    }
    WierszDanychOsobowych malzonek;
    // The attachment alone, its element the root of a document of its own.
    std::shared_ptr<EDeklaracjaPitD> Sama() {
        // The prefix "zd" must match the names searched below. Stworz runs before StworzXML, which
        // writes the XML.
        auto e = std::make_shared<EDeklaracjaPitD>(&D());
        e->cPrzedrostek = "zd";
        e->Stworz();
        e->StworzXML();
        return e;
    }
};

// The children's names without the attachment's prefix.
std::vector<std::string> NazwyDzieci(const XMLOBJECT& e) {
    std::vector<std::string> n;
    for (const auto& d : e.GetChildList()) {
        const std::string nazwa = d.GetName();
        // rfind with position 0 is a prefix test; names with any other prefix are kept whole.
        n.push_back(nazwa.rfind("zd:", 0) == 0 ? nazwa.substr(3) : nazwa);
    }
    return n;
}

TEST_F(EDeklaracjaPitDTest, WzorcoweDokumenty) {
    for (const auto& c : PrzypadkiDokumentow) {
        SCOPED_TRACE(c.cNazwa);
        Przygotuj(c);
        const auto kopia = z.aDaneOsobowe;
        auto e = Sama();
        const std::string tekst = e->TekstXML();
        const std::string plik = WzorzecPitD(c.cNazwa);
        // With FISKANO_NOWE_WZORCE set, the golden file is first overwritten with the current
        // output, so the next check then compares the output with itself.
        if (std::getenv("FISKANO_NOWE_WZORCE")) std::ofstream(plik, std::ios::binary) << tekst;
        EXPECT_EQ(tekst, CzytajPlikPitD(plik)) << "wzorzec " << plik;
        // The element is cut out with its namespaces and validated; an empty string means no
        // errors.
        EXPECT_EQ(WalidujPitD(ElementPitD(tekst)), "");
        // Building never writes the set's personal data.
        EXPECT_TRUE(z.aDaneOsobowe == kopia);

        XMLDOCUMENT d;
        ASSERT_TRUE(d.loadText(tekst));
        XMLOBJECT p = d.findSingleNode("zd:PozycjeSzczegolowe");
        ASSERT_TRUE(p);
        EXPECT_EQ(NazwyDzieci(p), c.pozycje);
        std::vector<std::string> id;
        // An absent Podmiot adds nothing, so single-person cases expect one identifier. A Podmiot
        // without a PESEL adds "".
        for (const char* podmiot : {"zd:Podmiot1", "zd:Podmiot2"})
            if (XMLOBJECT s = d.findSingleNode(podmiot)) {
                XMLOBJECT pesel = s.getChild("etd:PESEL");
                id.push_back(pesel ? pesel.GetValue() : "");
            }
        EXPECT_EQ(id, c.podmioty);
    }
}

TEST_F(EDeklaracjaPitDTest, NaglowekIPodmiotyBezAdresu) {
    // Case 3 has both persons, so both Podmiot elements exist.
    Przygotuj(PrzypadkiDokumentow[3]);
    auto e = Sama();
    XMLDOCUMENT d;
    ASSERT_TRUE(d.loadText(e->TekstXML()));
    XMLOBJECT k = d.findSingleNode("zd:KodFormularza");
    EXPECT_EQ(k.GetValue(), "PIT/D");
    EXPECT_EQ(k.GetAtribute("kodSystemowy"), "PIT/D (31)");
    EXPECT_EQ(k.GetAtribute("kodPodatku"), "PIT");
    EXPECT_EQ(k.GetAtribute("wersjaSchemy"), "1-0E");
    EXPECT_EQ(k.GetAtribute("rodzajZobowiazania"), "");
    EXPECT_EQ(d.selectValue("zd:WariantFormularza"), "31");
    EXPECT_EQ(d.DocumentElement().GetName(), "zd:Zalacznik_PIT_D");
    EXPECT_EQ(NazwyDzieci(d.DocumentElement()),
              (std::vector<std::string>{"Naglowek", "Podmiot1", "Podmiot2", "PozycjeSzczegolowe"}));
    EXPECT_EQ(d.findSingleNode("zd:Podmiot1").GetAtribute("rola"), "Podatnik");
    EXPECT_EQ(d.findSingleNode("zd:Podmiot2").GetAtribute("rola"), "Małżonek");
    // The preview shows nothing of PIT/D.
    EDeklaracjaWiersze w;
    e->WypelnijWierszeIntefejsu(w);
    EXPECT_TRUE(w.Wiersze().empty());
}

// Only the amounts of B.2/B.3 given: the obligatory text of 17 is empty, a remark says so.
TEST_F(EDeklaracjaPitDTest, PustaPozycja17DajeUwage) {
    // Only 18 is given and 17 stays empty, so a remark is recorded and P_17 is still written as an
    // empty element.
    Zestaw(1, {"PIT37"});
    D().P(18, 1000);
    auto e = Sama();
    EXPECT_NE(std::find(e->aUwagi.begin(), e->aUwagi.end(), "Brak wartości w polu P_17"), e->aUwagi.end());
    EXPECT_NE(e->TekstXML().find("<zd:P_17/>"), std::string::npos) << e->TekstXML();
}

// PIT-37 carries it with "zd" when the PIT/D belongs to that return; what it writes is valid too.
TEST_F(EDeklaracjaPitDTest, WDokumenciePit37) {
    struct Przypadek {
        int nSklada, nKogo, nGdzie, kto;
        bool lJest;
    };
    // Fields: nSklada, nKogo, nGdzie, kto, lJest. (3, 2, 3, 1) is false because the owner is 2
    // while return 1 is built. (1, 1, 1, 1) is false with nGdzie 1 instead of 3.
    const std::vector<Przypadek> przypadki = {{1, 1, 3, 1, true}, {2, 1, 3, 1, true}, {3, 2, 3, 2, true},
                                             {3, 2, 3, 1, false}, {1, 1, 1, 1, false}};
    for (const auto& p : przypadki) {
        // The trace packs the four numbers into one, so case (3, 2, 3, 1) shows as 3231.
        SCOPED_TRACE(p.nSklada * 1000 + p.nKogo * 100 + p.nGdzie * 10 + p.kto);
        Wyczysc();
        Zestaw(p.nSklada, {"PIT37", "PIT28"}, p.nSklada == 3 ? std::vector<std::string>{"PIT37"} : std::vector<std::string>{},
               p.nKogo, p.nGdzie);
        D().P(10, 1200);
        D().P(12, 1200);
        FormularzDane& pit = Zwrot(p.kto);
        pit.TSub(7, 1, "1");
        pit.TSub(5, 1, "2024");
        // A null cast means the return did not build a PIT-37 e-declaration; the test stops there.
        auto e = std::dynamic_pointer_cast<EDeklaracjaPit37>(pit.StworzEDeklaracje());
        ASSERT_TRUE(e);
        const std::string tekst = e->TekstXML();
        EXPECT_EQ(tekst.find("<zd:Zalacznik_PIT_D") != std::string::npos, p.lJest);
        if (p.lJest) {
            EXPECT_EQ(WalidujPitD(ElementPitD(tekst)), "");
        }
    }
}

// Stored in the set with its return and read back as its own class, with the same document.
TEST_F(EDeklaracjaPitDTest, ZapisIOdczytZZeznaniem) {
    Zestaw(1, {"PIT37"});
    D().P(27, 500);
    FormularzDane& pit = Zwrot(1);
    pit.TSub(7, 1, "1");
    auto e = std::dynamic_pointer_cast<EDeklaracjaPit37>(pit.StworzEDeklaracje());
    ASSERT_TRUE(e);
    // The PIT-37 document carries exactly one attachment, the PIT/D.
    ASSERT_EQ(e->aZalaczniki.size(), 1u);
    std::string blad;
    // A round trip through ZapiszEDeklaracje and OdczytajEDeklaracje. On failure blad holds the
    // message, which the assertion prints.
    auto o = OdczytajEDeklaracje(ZapiszEDeklaracje(*e), &blad);
    ASSERT_TRUE(o) << blad;
    EXPECT_EQ(o->TekstXML(), e->TekstXML());
    ASSERT_EQ(o->aZalaczniki.size(), 1u);
    // The attachment and its header come back as their PIT/D classes, not as base types.
    EXPECT_TRUE(dynamic_cast<EDeklaracjaPitD*>(o->aZalaczniki[0].get()));
    EXPECT_TRUE(dynamic_cast<EDeklaracjaNaglowekPitD*>(o->aZalaczniki[0]->oNaglowek.get()));
}

} // namespace
