// The PIT-37 e-declaration: golden documents of four sets, the header, the element order, the
// purpose of filing, the attachments that cannot be attached yet, and the reference number.

#include "PomocPit37.h"

#include "edeclaration/WierszePodgladu.h"
#include "platform/xml/Schematy.h"
#include "platform/xml/Xml.h"
#include "returns/pit37/EDeklaracjaPit37.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// One value for a form field, given as position and box number in the form TSub takes.
struct Wpis {
    int nPoz, nSub;
    const char* cTekst;
};

// A test set: the golden file's stem, the set's nSklada, and the entries of the PIT-37 that is
// built.
struct Zestaw {
    const char* cNazwa;  // the golden file's stem
    int nSklada;         // of the set
    std::vector<Wpis> aPit37;
    std::vector<Wpis> aPit37Malzonka; // unused unless the spouses file separately
};

// Year and office name, written into every form Wypelnij fills, before the set's own entries.
const std::vector<Wpis> kWspolne = {{5, 1, "2024"}, {6, 1, "URZĄD SKARBOWY W BOLESŁAWCU"}};

// One person with the income of a PIT-11 only.
const Zestaw kTylkoPit11{"pit11", 1,
                         {{7, 1, "1"}, {9, 1, "1"}, {52, 1, "60000"}, {53, 1, "3000"}, {54, 1, "57000"},
                          {56, 1, "4000"}, {83, 1, "60000"}, {85, 1, "57000"}, {86, 1, "4000"},
                          {127, 1, "57000"}, {129, 1, "57000"}, {130, 1, "3240"}, {137, 1, "3240"},
                          {139, 1, "760"}}};
// One person with income, contributions, a child refund and the 1.5% request.
const Zestaw kPelny{"ulgi", 1,
                    {{7, 1, "1"}, {9, 1, "1"}, {9, 5, "0"}, {9, 6, "1"}, {52, 1, "30000"}, {54, 1, "27000"},
                     {56, 1, "1500"}, {59, 1, "12000"}, {60, 1, "12000"}, {61, 1, "600"}, {83, 1, "42000"},
                     {85, 1, "39000"}, {86, 1, "2100"}, {122, 1, "1200.55"}, {127, 1, "37799.45"},
                     {129, 1, "37799"}, {130, 1, "936.00"}, {137, 1, "0"}, {139, 1, "2100"}, {140, 1, "2224.08"},
                     {142, 1, "1164"}, {144, 1, "2224.08"}, {145, 1, "1164"}, {147, 1, "0000012345"},
                     {148, 1, "14"}, {150, 1, "1"}, {162, 1, "12 1020 3040 0000 1234 5678 9012"}}};
// Spouses jointly, the spouse's income too.
const Zestaw kWspolnie{"wspolnie", 2,
                       {{7, 1, "1"}, {9, 2, "1"}, {52, 1, "90000"}, {54, 1, "87000"}, {56, 1, "9000"},
                        {83, 1, "90000"}, {85, 1, "87000"}, {86, 1, "9000"}, {87, 1, "20000"}, {89, 1, "17000"},
                        {91, 1, "1000"}, {118, 1, "20000"}, {120, 1, "17000"}, {121, 1, "1000"},
                        {127, 1, "104000"}, {129, 1, "52000"}, {130, 1, "2640"}, {137, 1, "5280"},
                        {138, 1, "0"}}};
// A correction (box 2 of poz. 7, kind of correction box 1 of poz. 8).
const Zestaw kKorekta{"korekta", 1,
                      {{7, 2, "1"}, {8, 1, "1"}, {9, 1, "1"}, {52, 1, "60000"}, {54, 1, "57000"},
                       {56, 1, "3000"}, {83, 1, "60000"}, {85, 1, "57000"}, {86, 1, "3000"},
                       {127, 1, "57000"}, {129, 1, "57000"}, {130, 1, "3240"}, {137, 1, "3240"},
                       {138, 1, "240"}}};

// PIT-37 is registered by Pit37Test; this fixture attaches e-declarations to the set, makes the
// set active, and gives persons 1 and 2 their personal data, person 2 being the one joint filing
// needs.
class EDeklaracjaPit37Test : public Pit37Test {
protected:
    ZestawPit37 z;
    void SetUp() override {
        Pit37Test::SetUp();
        PodlaczEDeklaracjeDoZestawu();
        oAktywneZestawienie = &z;
        DaneJanaKowalskiego(z);
        auto& m = z.aDaneOsobowe[2];
        m[1] = "1234563218";
        m[3] = "Kowalska";
        m[4] = "Anna";
        m[8] = "02071985";
        m[13] = "85070212340";
        m[14] = "0";
    }
    void TearDown() override {
        // Sets the e-declaration serializer back to empty before the base teardown clears the
        // services and registrations.
        UstawSerializatorEDeklaracji({});
        Pit37Test::TearDown();
    }
    // Adds a PIT-37 for person kto and fills it with the common entries and then the given ones.
    FormularzDane& Wypelnij(int kto, const std::vector<Wpis>& wpisy) {
        FormularzDane& fd = z.Dodaj(kto);
        for (const auto& w : kWspolne) fd.TSub(w.nPoz, w.nSub, w.cTekst);
        for (const auto& w : wpisy) fd.TSub(w.nPoz, w.nSub, w.cTekst);
        return fd;
    }
    // Returns null when StworzEDeklaracje gives anything other than an EDeklaracjaPit37, so the
    // ASSERT_TRUE in each test catches a wrong class.
    std::shared_ptr<EDeklaracjaPit37> Zbuduj(FormularzDane& fd) {
        return std::dynamic_pointer_cast<EDeklaracjaPit37>(fd.StworzEDeklaracje());
    }
    // Applies the set's nSklada and builds the PIT-37 of person 1 from its entries.
    std::shared_ptr<EDeklaracjaPit37> Zbuduj(const Zestaw& s) {
        z.nSklada = s.nSklada;
        return Zbuduj(Wypelnij(1, s.aPit37));
    }
};

// The golden file's path under FISKANO_HOME, or under the current folder when the variable is
// unset.
std::string Wzorzec(const std::string& stem) {
    const char* dom = std::getenv("FISKANO_HOME");
    return std::string(dom ? dom : ".") + "/tests/returns/pit37/edeklaracje/" + stem + ".xml";
}

// Reads the whole file as bytes; a missing file yields an empty string, so the comparison fails
// instead of throwing.
std::string Czytaj(const std::string& plik) {
    std::ifstream f(plik, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The names of the elements under PozycjeSzczegolowe, in document order.
std::vector<std::string> Pozycje(const std::string& tekst) {
    // Unparsable text adds a test failure but still returns; without PozycjeSzczegolowe the list
    // is empty.
    XMLDOCUMENT d;
    EXPECT_TRUE(d.loadText(tekst));
    std::vector<std::string> n;
    XMLOBJECT p = d.findSingleNode("PozycjeSzczegolowe");
    if (!p) return n;
    for (const auto& e : p.GetChildList()) n.push_back(e.GetName());
    return n;
}

// The names of the root's direct children, in document order.
std::vector<std::string> Dzieci(const std::string& tekst) {
    XMLDOCUMENT d;
    EXPECT_TRUE(d.loadText(tekst));
    std::vector<std::string> n;
    for (const auto& e : d.DocumentElement().GetChildList()) n.push_back(e.GetName());
    return n;
}

} // namespace

TEST_F(EDeklaracjaPit37Test, WzorcoweDokumentyCzterechZestawow) {
    for (const Zestaw* s : {&kTylkoPit11, &kPelny, &kWspolnie, &kKorekta}) {
        SCOPED_TRACE(s->cNazwa);
        // Each set starts from an empty list of forms, so forms from an earlier set cannot enter
        // the document.
        z.aFormularzDane.clear();
        auto e = Zbuduj(*s);
        ASSERT_TRUE(e);
        const std::string tekst = e->TekstXML();
        const std::string plik = Wzorzec(s->cNazwa);
        // With FISKANO_NOWE_WZORCE set, the golden file is rewritten from the current output
        // first, so the comparison then passes by construction.
        if (std::getenv("FISKANO_NOWE_WZORCE")) std::ofstream(plik, std::ios::binary) << tekst;
        EXPECT_EQ(tekst, Czytaj(plik)) << "wzorzec " << plik;
        XMLDOCUMENT d;
        EXPECT_TRUE(d.loadText(tekst));
        // A complete set must raise no remarks; when one appears, the first is printed.
        EXPECT_TRUE(e->aUwagi.empty()) << (e->aUwagi.empty() ? "" : e->aUwagi.front());
    }
}

TEST_F(EDeklaracjaPit37Test, NaglowekIKolejnoscElementow) {
    struct Przypadek {
        const Zestaw* s;
        const char* cCel;
        std::vector<std::string> aDzieci;
        std::vector<std::string> aPozycje;
    };
    // The top-level order for a single taxpayer; joint filing adds Podmiot2 after Podmiot1.
    const std::vector<std::string> doc1 = {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Oswiadczenie", "Pouczenia"};
    // Poz. 7 never appears as a position, since its choice becomes CelZlozenia, 1 for filing and 2
    // for correction. P_9 comes from box 1 or box 2, box 6 adds P_9_6, and the 0 in box 5 adds
    // nothing. P_144 and P_145 appear even when the set does not fill them.
    const std::vector<Przypadek> przypadki = {
        {&kTylkoPit11, "1", doc1,
         {"P_9", "P_52", "P_53", "P_54", "P_56", "P_83", "P_85", "P_86", "P_127", "P_129", "P_130", "P_137", "P_139",
          "P_144", "P_145"}},
        {&kPelny, "1", doc1,
         {"P_9", "P_9_6", "P_52", "P_54", "P_56", "P_59", "P_60", "P_61", "P_83", "P_85", "P_86", "P_122", "P_127",
          "P_129", "P_130", "P_137", "P_139", "P_140", "P_142", "P_144", "P_145", "P_147", "P_148", "P_150",
          "P_162_1"}},
        {&kWspolnie, "1",
         {"Naglowek", "Podmiot1", "Podmiot2", "PozycjeSzczegolowe", "Oswiadczenie", "Pouczenia"},
         {"P_9", "P_52", "P_54", "P_56", "P_83", "P_85", "P_86", "P_87", "P_89", "P_91", "P_118", "P_120", "P_121",
          "P_127", "P_129", "P_130", "P_137", "P_138", "P_144", "P_145"}},
        {&kKorekta, "2", doc1,
         {"P_8", "P_9", "P_52", "P_54", "P_56", "P_83", "P_85", "P_86", "P_127", "P_129", "P_130", "P_137", "P_138",
          "P_144", "P_145"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.s->cNazwa);
        z.aFormularzDane.clear();
        auto e = Zbuduj(*p.s);
        ASSERT_TRUE(e);
        const std::string t = e->TekstXML();
        XMLDOCUMENT d;
        ASSERT_TRUE(d.loadText(t));
        // The header's code, its attributes and the variant are fixed for this form; only
        // CelZlozenia varies between the sets.
        XMLOBJECT k = d.findSingleNode("KodFormularza");
        EXPECT_EQ(k.GetValue(), "PIT-37");
        EXPECT_EQ(k.GetAtribute("kodSystemowy"), "PIT-37 (30)");
        EXPECT_EQ(k.GetAtribute("kodPodatku"), "PIT");
        EXPECT_EQ(k.GetAtribute("rodzajZobowiazania"), "Z");
        EXPECT_EQ(k.GetAtribute("wersjaSchemy"), "2-0E");
        EXPECT_EQ(d.selectValue("WariantFormularza"), "30");
        EXPECT_EQ(d.selectValue("CelZlozenia"), p.cCel);
        EXPECT_EQ(d.selectValue("Rok"), "2024");
        EXPECT_EQ(d.selectValue("KodUrzedu"), "0202");
        EXPECT_EQ(d.DocumentElement().GetAtribute("xmlns"), "http://crd.gov.pl/wzor/2024/10/29/13556/");
        EXPECT_EQ(d.DocumentElement().GetAtribute("xmlns:zzu"),
                  "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/");
        EXPECT_EQ(Dzieci(t), p.aDzieci);
        EXPECT_EQ(Pozycje(t), p.aPozycje);
    }
}

TEST_F(EDeklaracjaPit37Test, BezCeluZlozeniaNieMaDokumentu) {
    // Two cases, with poz. 7 left blank and with both its boxes marked; in neither can one purpose
    // be chosen.
    for (const auto& cel : std::vector<std::vector<Wpis>>{{}, {{7, 1, "1"}, {7, 2, "1"}}}) {
        z.aFormularzDane.clear();
        auto e = Zbuduj(Wypelnij(1, cel));
        ASSERT_TRUE(e);
        // No document is produced, signing with data is not offered, and the remark says why.
        EXPECT_EQ(e->TekstXML(), "");
        EXPECT_FALSE(e->lMoznaPodpisacDanymi);
        EXPECT_NE(std::find(e->aUwagi.begin(), e->aUwagi.end(),
                            "Zaznacz w poz. 7 jeden cel złożenia zeznania: złożenie albo korekta."),
                  e->aUwagi.end());
    }
}

// PIT/O and PIT/D whose e-declaration classes are not there: a remark each, nothing attached.
// The set's one PIT/D goes with a joint PIT-37, or with the PIT-37 of its person when it belongs
// to PIT-37 (nPitDGdzie 3).
TEST_F(EDeklaracjaPit37Test, ZalacznikiBezKlasyDajaUwage) {
    // PIT/D is registered as a one-field marker, like PITO in Pit37Test, so the set can hold one.
    WpisFormularza w;
    w.cKod = "PITD";
    w.nRodzaj = 97;
    w.InicjalizujFormularzDane = [](FormularzDane& fd) { fd.UstalLiczbePol(1); };
    RejestrujFormularz(std::move(w));
    struct Przypadek {
        int nSklada, nKogo, nGdzie, kto;
        bool lPitD;
    };
    // Fields are nSklada, nPitDKogo, nPitDGdzie, the person whose PIT-37 is built, and whether the
    // PIT/D remark is expected. For example, 3,2,3,1 gives no remark because the PIT/D goes with
    // person 2's PIT-37, while 3,2,3,2 gives it.
    const std::vector<Przypadek> przypadki = {{2, 2, 3, 1, true},  {2, 1, 2, 1, false}, {3, 1, 3, 1, true},
                                             {3, 2, 3, 1, false}, {3, 2, 3, 2, true},  {3, 1, 2, 1, false},
                                             {1, 1, 3, 1, true}};
    for (const auto& p : przypadki) {
        // Packs the four numbers into one trace label, for example 2231 for the first case.
        SCOPED_TRACE(p.nSklada * 1000 + p.nKogo * 100 + p.nGdzie * 10 + p.kto);
        z.aFormularzDane.clear();
        z.nSklada = p.nSklada;
        z.lPitD = true;
        z.nPitDKogo = p.nKogo;
        z.nPitDGdzie = p.nGdzie;
        z.nPit37PitO[p.kto] = 1;
        // The PIT/O belongs to person kto's PIT-37, while the one PIT/D is always person 1's.
        z.Dodaj(p.kto, "PITO", 1, "PIT37");
        z.Dodaj(1, "PITD", 1);
        auto e = Zbuduj(Wypelnij(p.kto, {{7, 1, "1"}}));
        ASSERT_TRUE(e);
        // Neither attachment can be written yet, so nothing is attached and each gives a remark
        // instead.
        EXPECT_TRUE(e->aZalaczniki.empty());
        auto ma = [&](const std::string& u) { return std::find(e->aUwagi.begin(), e->aUwagi.end(), u) != e->aUwagi.end(); };
        EXPECT_TRUE(ma("Załącznik PIT/O nie może być jeszcze dołączony do e-deklaracji PIT-37."));
        EXPECT_EQ(ma("Załącznik PIT/D nie może być jeszcze dołączony do e-deklaracji PIT-37."), p.lPitD);
        z.nPit37PitO[p.kto] = 0;
    }
    WyrejestrujFormularz("PITD");
}

TEST_F(EDeklaracjaPit37Test, NumerReferencyjnyWPoz3i4) {
    FormularzDane& fd = Wypelnij(1, kTylkoPit11.aPit37);
    auto e = Zbuduj(fd);
    ASSERT_TRUE(e);
    struct Przypadek {
        const char* cRef;
        int nStatus;
        const char* cPoz4;
    };
    // Status 200 goes into poz. 4 as it is, 2 is right-aligned to three characters, and 0 leaves
    // poz. 4 empty.
    for (const auto& p : std::vector<Przypadek>{{"abc123", 200, "200"}, {"abc124", 2, "  2"}, {"abc125", 0, ""}}) {
        e->oWysylka->cGS_RefID = p.cRef;
        e->oWysylka->nGS_Status = p.nStatus;
        e->UzupelnijNumerReferencyjny();
        EXPECT_EQ(fd.Pole(3), p.cRef);
        EXPECT_EQ(fd.Pole(4), p.cPoz4);
    }
    // Removing the number empties both poz. 3 and poz. 4.
    e->UsunNumerReferencyjny();
    EXPECT_EQ(fd.Pole(3), "");
    EXPECT_EQ(fd.Pole(4), "");
    // An e-declaration whose form the set no longer holds writes nothing.
    e->UstalNazweID("PIT37 2");
    e->UzupelnijNumerReferencyjny();
    EXPECT_EQ(fd.Pole(3), "");
}

TEST_F(EDeklaracjaPit37Test, PodgladPokazujeUrzadIKwoty) {
    auto e = Zbuduj(kKorekta);
    ASSERT_TRUE(e);
    // Amounts show a space before the thousands and two decimals, so 3240 becomes "3 240.00"; the
    // correction's poz. 138 of 240 is the tax to pay, and with no overpayment that value stays
    // empty.
    EXPECT_EQ(e->cWyliczonyPodatek.value_or(""), "3 240.00");
    EXPECT_EQ(e->cKwotaPodatku.value_or(""), "240.00");
    EXPECT_FALSE(e->cNadwyzkaPodatku);
    EDeklaracjaWiersze w;
    e->WypelnijWierszeIntefejsu(w);
    ASSERT_GE(w.Wiersze().size(), 4u);
    // The second row shows the year and office name from kWspolne, and the office is marked as
    // accepted.
    const auto& pierwsze = w.Wiersze()[1].aElementy;
    ASSERT_EQ(pierwsze.size(), 2u);
    EXPECT_EQ(pierwsze[0].cTekst, "2024");
    EXPECT_EQ(pierwsze[1].cTekst, "URZĄD SKARBOWY W BOLESŁAWCU");
    EXPECT_TRUE(pierwsze[1].lOK);
    // The two amount rows last: tax, then tax to pay; no overpayment row.
    const auto& przedostatni = w.Wiersze()[w.Wiersze().size() - 2].aElementy;
    const auto& ostatni = w.Wiersze().back().aElementy;
    EXPECT_EQ(przedostatni.front().cTekst, "Wyliczony podatek");
    EXPECT_EQ(przedostatni.back().cTekst, "3 240.00");
    EXPECT_EQ(ostatni.front().cTekst, "Kwota podatku podlegająca wpłacie do urzędu skarbowego");
    EXPECT_EQ(ostatni.back().nX, 420);
}

// The main form's own schema is not shipped: the documents are checked against their
// attachments' schemas and the element order only, until it is.
TEST_F(EDeklaracjaPit37Test, SchematPit37) {
    // ZnajdzSchemat returns an empty path when the catalog has no schema for this form code, and
    // the test is then skipped.
    const std::string schemat = EDeklaracja::ZnajdzSchemat("PIT-37 (30)", KatalogSchematow());
    if (schemat.empty()) GTEST_SKIP() << "Brak pliku schematu PIT-37(30).xsd w " << KatalogSchematow();
    auto e = Zbuduj(kTylkoPit11);
    ASSERT_TRUE(e);
    std::string komunikat;
    EXPECT_TRUE(e->SprawdzSchemat(true, &komunikat)) << komunikat;
}

// ORD-ZU of the return: with its justification filled it is the last attachment, written by ORD-ZU
// itself; while ORD-ZU cannot write it, a remark says so; an empty justification adds nothing.
TEST_F(EDeklaracjaPit37Test, OrdZuOstatnimZalacznikiem) {
    WpisFormularza w;
    w.cKod = "ORDZU";
    w.nRodzaj = 96;
    // An ORD-ZU marker with 13 fields, field 13 holding nine boxes; the test fills field 13 as the
    // justification.
    w.InicjalizujFormularzDane = [](FormularzDane& fd) {
        fd.UstalLiczbePol(13);
        for (int k = 1; k <= 9; ++k) fd.DodajPole(13, 1, k);
    };
    RejestrujFormularz(std::move(w));
    const std::string uwaga = "Załącznik ORD-ZU nie może być jeszcze dołączony do e-deklaracji PIT-37.";
    struct Przypadek {
        bool wypelniony, zapisuje;
        bool uwaga, element;
    };
    // Cases: filled without a writer gives the remark and no element; empty without a writer gives
    // nothing; filled with a writer gives the element and no remark; empty with a writer makes the
    // writer decline, so nothing is added.
    for (const Przypadek& c : std::vector<Przypadek>{{true, false, true, false},
                                                     {false, false, false, false},
                                                     {true, true, false, true},
                                                     {false, true, false, false}}) {
        z.aFormularzDane.clear();
        // Cleared every round so that a writer from an earlier case cannot carry over.
        Zalaczniki().ZalacznikOrdZu = nullptr;
        if (c.zapisuje)
            Zalaczniki().ZalacznikOrdZu = [](FormularzDane& r, XMLOBJECT& zal) {
                // Through the set, the writer finds person 1's ORD-ZU belonging to PIT37, returns
                // false when it is empty, and otherwise adds one element.
                auto* zz = dynamic_cast<FormularzZestawienie*>(r.Zestawienie());
                FormularzDane* o = zz ? zz->ZnajdzFormularz(1, "ORDZU", std::nullopt, "PIT37") : nullptr;
                if (!CZYCOSJESTORDZU(o)) return false;
                zal.addChild(XMLOBJECT(zal, "zzu:Zalacznik_ORD-ZU"));
                return true;
            };
        FormularzDane& o = z.Dodaj(1, "ORDZU", std::nullopt, "PIT37");
        if (c.wypelniony) o.T(13, "Błąd w poz. 52.");
        auto e = Zbuduj(Wypelnij(1, {{7, 2, "1"}}));
        ASSERT_TRUE(e);
        EXPECT_EQ(std::find(e->aUwagi.begin(), e->aUwagi.end(), uwaga) != e->aUwagi.end(), c.uwaga);
        const std::string xml = e->TekstXML();
        EXPECT_EQ(xml.find("Zalacznik_ORD-ZU") != std::string::npos, c.element) << xml;
    }
    // The writer is cleared and ORDZU unregistered so later tests see neither.
    Zalaczniki().ZalacznikOrdZu = nullptr;
    WyrejestrujFormularz("ORDZU");
}

// Stored in the set and read back as its own class, with the same document and amounts.
TEST_F(EDeklaracjaPit37Test, ZapisIOdczytWZestawie) {
    auto e = Zbuduj(kWspolnie);
    ASSERT_TRUE(e);
    std::string blad;
    // A round trip through the set's stored form; on failure, blad holds the reason. The result
    // must be an EDeklaracjaPit37 again, with a header of the PIT-37 header class.
    auto o = std::dynamic_pointer_cast<EDeklaracjaPit37>(OdczytajEDeklaracje(ZapiszEDeklaracje(*e), &blad));
    ASSERT_TRUE(o) << blad;
    EXPECT_EQ(o->TekstXML(), e->TekstXML());
    EXPECT_EQ(o->cWyliczonyPodatek, e->cWyliczonyPodatek);
    EXPECT_TRUE(dynamic_cast<EDeklaracjaNaglowekPit37*>(o->oNaglowek.get()));
}
