// The PIT-2K e-declaration: golden "Zalacznik_PIT-2K" documents of four sets, each valid against
// the shipped schema alone and as the PIT-37 document carries it after its PIT/D; what the schema
// does not take becomes a remark naming the position instead of an invalid element.

#include "tests/attachments/pit2k/PomocPit2K.h"
#include "tests/edeclaration/ZalacznikDokumentu.h"

#include "attachments/pit2k/EDeklaracjaPit2K.h"
#include "edeclaration/WierszePodgladu.h"
#include "platform/runtime/Pliki.h"
#include "platform/xml/Xml.h"
#include "returns/pit37/EDeklaracjaPit37.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// Every validation in this file checks against this one schema, both for the statement built alone
// and for the statement cut out of a PIT-37 document.
const char* const SchematPit2K =
    "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/PIT-2K(9)_Z_v2-0E.xsd";
// Passes the text, the z2k prefix, the element name and the PIT-2K namespace to ElementZalacznika;
// the same helper serves the stand-alone document and the PIT-37 text that embeds the statement.
std::string ElementPit2K(const std::string& tekst) {
    return ElementZalacznika(tekst, "z2k", "Zalacznik_PIT-2K", PrzestrzenNazwPit2K);
}

// An empty result counts as valid: every test compares it with "", so any returned text is the
// validator's message and is printed on failure.
std::string WalidujPit2K(const std::string& tekst) { return WalidujZalacznik(tekst, SchematPit2K); }

// One stored value: a position, its sub-field (for position 9 one of the four squares), and the
// text handed to TSub.
struct WpisPit2K {
    int nPoz, nSub;
    const char* cTekst;
};

// The full statement, with square 3 of position 9 marked and every later position filled.
// Przygotuj's first case and each remark case start from it.
const std::vector<WpisPit2K> PelnyPit2K = {{9, 3, "1"},         {10, 1, "250000.00"}, {11, 1, "200000.50"},
                                           {12, 1, "2003"},     {13, 1, "2005"},      {14, 1, "2004"},
                                           {15, 1, "150000.00"}};

// One golden case: the set's size, the PIT/D owner, the values, the expected order of the
// PozycjeSzczegolowe children, and the expected PESELs.
struct DokumentPit2KPrzypadek {
    const char* cNazwa; // the golden file's stem
    int nSklada, nKogo;
    std::vector<WpisPit2K> wpisy; // stored as typed, no computation
    std::vector<std::string> pozycje;
    std::vector<std::string> podmioty; // the PESEL of Podmiot1, Podmiot2
};

// Positions left unset, such as 12 and 13 in "wspolnie", are expected to be missing from pozycje.
// "osobno" has three persons but only one subject. "wlasciciel2" gives the PIT/D to person 2, so
// Podmiot1 carries the spouse's PESEL.
const std::vector<DokumentPit2KPrzypadek> PrzypadkiPit2K = {
    {"kwadrat3", 1, 1, PelnyPit2K, {"P_9", "P_10", "P_11", "P_12", "P_13", "P_14", "P_15"}, {"80031512349"}},
    {"wspolnie",
     2,
     1,
     {{9, 1, "1"}, {10, 1, "1000"}, {11, 1, "800"}, {14, 1, "2002"}, {15, 1, "90000"}},
     {"P_9", "P_10", "P_11", "P_14", "P_15"},
     {"80031512349", "85070212348"}},
    {"osobno",
     3,
     1,
     {{9, 2, "1"}, {10, 1, "1000"}, {11, 1, "800"}, {13, 1, "2006"}, {14, 1, "2006"}, {15, 1, "90000"}},
     {"P_9", "P_10", "P_11", "P_13", "P_14", "P_15"},
     {"80031512349"}},
    {"wlasciciel2",
     3,
     2,
     {{9, 4, "1"}, {10, 1, "1000"}, {11, 1, "800"}, {14, 1, "2003"}, {15, 1, "90000"}},
     {"P_9", "P_10", "P_11", "P_14", "P_15"},
     {"85070212348"}},
};

class EDeklaracjaPit2KTest : public Pit2KTest {
public:
    // The base SetUp registers the forms and sets the active set before the e-declaration is
    // attached. TearDown undoes these steps in reverse order: it clears the serializer first and
    // only then lets the base unregister the forms.
    void SetUp() override {
        Pit2KTest::SetUp();
        PodlaczEDeklaracjeDoZestawu();
    }
    void TearDown() override {
        UstawSerializatorEDeklaracji({});
        Pit2KTest::TearDown();
    }
    // Zestaw rebuilds the set on each call, so one fixture can run every case in a loop.
    void Przygotuj(const DokumentPit2KPrzypadek& c) {
        Zestaw(c.nSklada, c.nKogo);
        for (const auto& w : c.wpisy) K().TSub(w.nPoz, w.nSub, w.cTekst);
    }
    // The statement alone, its element the root of a document of its own.
    std::shared_ptr<EDeklaracjaPit2K> Sama() {
        // Stworz runs before StworzXML. After both, TekstXML and aUwagi are read.
        auto e = std::make_shared<EDeklaracjaPit2K>(&K());
        e->cPrzedrostek = "z2k";
        e->Stworz();
        e->StworzXML();
        return e;
    }
    // The PIT-37 gets square 7/1 and the year in position 5 before its e-declaration is built. A
    // failed cast gives "", so the later find assertions fail rather than dereference null.
    std::string Pit37(int kto) {
        FormularzDane& pit = Zwrot(kto);
        pit.TSub(7, 1, "1");
        pit.TSub(5, 1, "2024");
        auto e = std::dynamic_pointer_cast<EDeklaracjaPit37>(pit.StworzEDeklaracje());
        return e ? e->TekstXML() : "";
    }
};

// The "z2k:" prefix is cut only when the name starts with it: "z2k:Naglowek" gives "Naglowek",
// while a name in another namespace stays whole.
std::vector<std::string> NazwyDzieciPit2K(const XMLOBJECT& e) {
    std::vector<std::string> n;
    for (const auto& d : e.GetChildList()) {
        const std::string nazwa = d.GetName();
        n.push_back(nazwa.rfind("z2k:", 0) == 0 ? nazwa.substr(4) : nazwa);
    }
    return n;
}

// A remark must match the whole text exactly; a substring does not count.
bool MaUwage(const EDeklaracja& e, const std::string& u) {
    return std::find(e.aUwagi.begin(), e.aUwagi.end(), u) != e.aUwagi.end();
}

TEST_F(EDeklaracjaPit2KTest, WzorcoweDokumenty) {
    for (const auto& c : PrzypadkiPit2K) {
        SCOPED_TRACE(c.cNazwa);
        Przygotuj(c);
        auto e = Sama();
        const std::string tekst = e->TekstXML();
        const std::string plik = WzorzecZalacznika("tests/attachments/pit2k/edeklaracje", c.cNazwa);
        // When FISKANO_NOWE_WZORCE is set, the current text first overwrites the golden file, so
        // the comparison regenerates it. A missing file reads as "" and fails.
        if (std::getenv("FISKANO_NOWE_WZORCE")) std::ofstream(plik, std::ios::binary) << tekst;
        EXPECT_EQ(tekst, CzytajPlik(plik).value_or("")) << "wzorzec " << plik;
        EXPECT_EQ(WalidujPit2K(ElementPit2K(tekst)), "");
        // gtest evaluates the streamed message only when the expectation fails, that is, only when
        // aUwagi has an element, so front() is reached only then.
        EXPECT_TRUE(e->aUwagi.empty()) << e->aUwagi.front();

        XMLDOCUMENT d;
        ASSERT_TRUE(d.loadText(tekst));
        std::vector<std::string> dzieci = {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenie"};
        // Podmiot2 goes in at index 2, between Podmiot1 and PozycjeSzczegolowe, and only in cases
        // with two PESELs.
        if (c.podmioty.size() > 1) dzieci.insert(dzieci.begin() + 2, "Podmiot2");
        EXPECT_EQ(NazwyDzieciPit2K(d.DocumentElement()), dzieci);
        XMLOBJECT p = d.findSingleNode("z2k:PozycjeSzczegolowe");
        ASSERT_TRUE(p);
        EXPECT_EQ(NazwyDzieciPit2K(p), c.pozycje);
        std::vector<std::string> id;
        // A missing subject adds nothing, and a subject without a PESEL adds "", so the size of id
        // also checks how many subjects are present.
        for (const char* podmiot : {"z2k:Podmiot1", "z2k:Podmiot2"})
            if (XMLOBJECT s = d.findSingleNode(podmiot)) {
                XMLOBJECT pesel = s.getChild("etd:PESEL");
                id.push_back(pesel ? pesel.GetValue() : "");
            }
        EXPECT_EQ(id, c.podmioty);

        // Inside the PIT-37 that carries the PIT/D: right after it, and just as valid.
        const std::string w37 = Pit37(c.nKogo);
        const auto zd = w37.find("</zd:Zalacznik_PIT_D>"), z2k = w37.find("<z2k:Zalacznik_PIT-2K");
        ASSERT_NE(zd, std::string::npos);
        ASSERT_NE(z2k, std::string::npos);
        EXPECT_LT(zd, z2k);
        EXPECT_EQ(WalidujPit2K(ElementPit2K(w37)), "");
    }
}

TEST_F(EDeklaracjaPit2KTest, NaglowekPodmiotyIPouczenie) {
    // Case 1 ("wspolnie") is used because it is the case that writes both subjects.
    Przygotuj(PrzypadkiPit2K[1]);
    auto e = Sama();
    XMLDOCUMENT d;
    ASSERT_TRUE(d.loadText(e->TekstXML()));
    EXPECT_EQ(d.DocumentElement().GetName(), "z2k:Zalacznik_PIT-2K");
    EXPECT_EQ(NazwyDzieciPit2K(d.DocumentElement()),
              (std::vector<std::string>{"Naglowek", "Podmiot1", "Podmiot2", "PozycjeSzczegolowe", "Pouczenie"}));
    XMLOBJECT k = d.findSingleNode("z2k:KodFormularza");
    EXPECT_EQ(k.GetValue(), "PIT-2K");
    EXPECT_EQ(k.GetAtribute("kodSystemowy"), "PIT-2K (9)");
    EXPECT_EQ(k.GetAtribute("kodPodatku"), "PIT");
    EXPECT_EQ(k.GetAtribute("wersjaSchemy"), "2-0E");
    EXPECT_EQ(d.selectValue("z2k:WariantFormularza"), "9");
    EXPECT_EQ(d.selectValue("z2k:Pouczenie"), "1");
    EXPECT_EQ(d.findSingleNode("z2k:Podmiot1").GetAtribute("rola"), "Podatnik");
    EXPECT_EQ(d.findSingleNode("z2k:Podmiot2").GetAtribute("rola"), "Małżonek");
    EDeklaracjaWiersze w;
    // The statement gives the interface no rows of its own.
    e->WypelnijWierszeIntefejsu(w);
    EXPECT_TRUE(w.Wiersze().empty());
}

// What the schema refuses: a remark naming the position, and no element of it.
TEST_F(EDeklaracjaPit2KTest, UwagiZamiastNiepoprawnychElementow) {
    struct Przypadek {
        const char* opis;
        std::vector<WpisPit2K> zmiany; // over the full statement
        const char* uwaga;
        const char* brak; // the element not written ("" none)
        int nP9;          // P_9 elements written
    };
    // Each change is applied over the full statement. "no square" clears the only marked square,
    // so no P_9 is written. "two squares" adds square 1 to square 3, so the remark appears and one
    // P_9 is still written.
    const std::vector<Przypadek> przypadki = {
        {"P_14 empty", {{14, 1, ""}}, "Brak wartości w polu P_14", "P_14", 1},
        {"P_10 empty", {{10, 1, ""}}, "Brak wartości w polu P_10", "P_10", 1},
        {"P_15 zero", {{15, 1, "0.00"}}, "Brak wartości w polu P_15", "P_15", 1},
        {"P_11 negative", {{11, 1, "-5.00"}}, "Wartość pola P_11 musi być większa od zera.", "P_11", 1},
        {"no square", {{9, 3, "0"}}, "Brak wartości w polu P_9", "P_9", 0},
        {"two squares", {{9, 1, "1"}},
         "W poz. 9 zaznaczono więcej niż jeden rodzaj inwestycji; wysłany będzie pierwszy z nich.", "", 1},
        {"loan year out of its years (expert mode)", {{14, 1, "2008"}},
         "Wartość pola P_14=2008 jest spoza lat, które przyjmuje formularz.", "P_14", 1},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        Zestaw(1);
        for (const auto& w : PelnyPit2K) K().TSub(w.nPoz, w.nSub, w.cTekst);
        for (const auto& w : c.zmiany) K().TSub(w.nPoz, w.nSub, w.cTekst);
        auto e = Sama();
        EXPECT_TRUE(MaUwage(*e, c.uwaga)) << (e->aUwagi.empty() ? "" : e->aUwagi.front());
        const std::string tekst = e->TekstXML();
        // An empty brak skips the absence checks, because that case writes every element.
        if (*c.brak) {
            EXPECT_EQ(tekst.find(std::string("<z2k:") + c.brak + ">"), std::string::npos) << tekst;
            EXPECT_EQ(tekst.find(std::string("<z2k:") + c.brak + "/>"), std::string::npos) << tekst;
        }
        size_t n = 0;
        // Counts the opening tags, resuming the search one character past each hit.
        for (auto i = tekst.find("<z2k:P_9>"); i != std::string::npos; i = tekst.find("<z2k:P_9>", i + 1)) ++n;
        EXPECT_EQ(n, static_cast<size_t>(c.nP9));
    }
    // The two marked: the first one goes.
    Zestaw(1);
    // Squares 1 and 3 end up marked, and the single P_9 must hold 1.
    for (const auto& w : PelnyPit2K) K().TSub(w.nPoz, w.nSub, w.cTekst);
    K().TSub(9, 1, "1");
    EXPECT_NE(Sama()->TekstXML().find("<z2k:P_9>1</z2k:P_9>"), std::string::npos);
}

// Only beside the PIT/D that the return adds: the PIT/D of another return takes the PIT-2K
// with it.
TEST_F(EDeklaracjaPit2KTest, TylkoZaPitDWTymSamymZeznaniu) {
    // Three persons, with the PIT/D of person 2 in the PIT-37 (nPitDGdzie 3), so only return 2
    // carries the PIT-2K.
    Zestaw(3, 2);
    for (const auto& w : PelnyPit2K) K().TSub(w.nPoz, w.nSub, w.cTekst);
    EXPECT_EQ(Pit37(1).find("Zalacznik_PIT-2K"), std::string::npos);
    EXPECT_NE(Pit37(2).find("<z2k:Zalacznik_PIT-2K"), std::string::npos);
    // With the PIT/D moved to another return, return 2's PIT-37 carries neither attachment; the
    // search for "Zalacznik_PIT" covers both.
    z.nPitDGdzie = 1;
    EXPECT_EQ(Pit37(2).find("Zalacznik_PIT"), std::string::npos);
}

// Stored in the set with its return and read back as its own classes, with the same document.
TEST_F(EDeklaracjaPit2KTest, ZapisIOdczytZZeznaniem) {
    Zestaw(1);
    for (const auto& w : PelnyPit2K) K().TSub(w.nPoz, w.nSub, w.cTekst);
    FormularzDane& pit = Zwrot(1);
    pit.TSub(7, 1, "1");
    auto e = std::dynamic_pointer_cast<EDeklaracjaPit37>(pit.StworzEDeklaracje());
    ASSERT_TRUE(e);
    // The PIT/D and the PIT-2K; the checks below expect the PIT-2K at index 1.
    ASSERT_EQ(e->aZalaczniki.size(), 2u);
    std::string blad;
    // A round trip through storage. On failure, blad holds the reason and is printed.
    auto o = OdczytajEDeklaracje(ZapiszEDeklaracje(*e), &blad);
    ASSERT_TRUE(o) << blad;
    EXPECT_EQ(o->TekstXML(), e->TekstXML());
    ASSERT_EQ(o->aZalaczniki.size(), 2u);
    EXPECT_TRUE(dynamic_cast<EDeklaracjaPit2K*>(o->aZalaczniki[1].get()));
    // The header is also read back as its own PIT-2K class, not a generic one.
    EXPECT_TRUE(dynamic_cast<EDeklaracjaNaglowekPit2K*>(o->aZalaczniki[1]->oNaglowek.get()));
}

} // namespace
