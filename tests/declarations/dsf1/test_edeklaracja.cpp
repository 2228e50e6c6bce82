// The DSF-1 e-declaration: golden documents (filing, a correction with its ORD-ZU, no levy due, an
// unknown office), the header and the element order, the preview rows, the reference number
// written back, storing in the set, and the schemas.

#include "PomocDsf1.h"

#include "declarations/dsf1/EDeklaracja.h"
#include "declarations/ordzu/EDeklaracja.h"
#include "edeclaration/WierszePodgladu.h"
#include "platform/runtime/Tekst.h"
#include "platform/xml/Schematy.h"
#include "platform/xml/Xml.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// One typed entry: the position and part it goes to with TSub, and its text. That spot is
// recomputed right after.
struct WpisDsf1 {
    int nPoz, nSub;
    const char* cTekst;
};

// One golden case: the typed entries, the tax office name put in person 1's data, an optional
// ORD-ZU justification and the exact remarks the build must give.
struct DokumentDsf1 {
    const char* cNazwa; // the golden file's stem
    std::vector<WpisDsf1> aWpisy;
    const char* cUrzad;
    const char* cUzasadnienie; // typed into the ORD-ZU of a correction
    std::vector<std::string> aUwagi;
};

const DokumentDsf1 kZlozenie{"zlozenie", {{20, 1, "1500000"}, {21, 1, "200000"}, {26, 1, "500"}},
                             "URZĄD SKARBOWY W BOLESŁAWCU", nullptr, {}};
// Position 6 set to 2 makes this a correction. That shows as CelZlozenia 2 and an extra Zalaczniki
// element in the header test.
const DokumentDsf1 kKorekta{"korekta", {{6, 1, "2"}, {7, 1, "1"}, {20, 1, "1098000"}, {22, 1, "1000"}},
                            "URZĄD SKARBOWY W BOLESŁAWCU", "Pominięto dochód z PIT-38 w poz. 20.", {}};
const DokumentDsf1 kBezDaniny{"bez_daniny", {{20, 1, "900000"}}, "URZĄD SKARBOWY W BOLESŁAWCU", nullptr, {}};
// An office name the build cannot turn into a code gives exactly one remark.
const DokumentDsf1 kNieznanyUrzad{"nieznany_urzad", {{20, 1, "1012345"}}, "URZĄD NA KSIĘŻYCU", nullptr,
                                  {"Nie rozpoznano kodu Urzędu Skarbowego."}};

// Golden files are looked up under FISKANO_HOME, or under the current directory when it is unset.
std::string WzorzecDsf1(const std::string& stem) {
    const char* dom = std::getenv("FISKANO_HOME");
    return std::string(dom ? dom : ".") + "/tests/declarations/dsf1/edeklaracje/" + stem + ".xml";
}

// A file that cannot be opened reads as an empty string, so the golden comparison fails instead of
// throwing.
std::string CzytajDsf1(const std::string& plik) {
    std::ifstream f(plik, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Names of the direct children in document order, used to check element order.
std::vector<std::string> NazwyDzieci(const XMLOBJECT& o) {
    std::vector<std::string> n;
    for (const auto& e : o.GetChildList()) n.push_back(e.GetName());
    return n;
}

class EDeklaracjaDsf1Test : public Dsf1Test {
protected:
    ZestawDsf1 z;
    // Person 1's data is filled before any form is added, so each declaration can pick up the
    // names and the office.
    void SetUp() override {
        Dsf1Test::SetUp();
        PodlaczEDeklaracjeDoZestawu();
        oAktywneZestawienie = &z;
        z.Osoby();
    }
    void TearDown() override {
        // The e-declaration serializer is reset before the base fixture unregisters the forms.
        UstawSerializatorEDeklaracji({});
        Dsf1Test::TearDown();
    }
    // The declaration filled as the user would, its ORD-ZU's justification typed in the ORD-ZU.
    FormularzDane& Wypelnij(const DokumentDsf1& d) {
        // The office goes into field 2 of person 1's data before the form is added and computed.
        z.aDaneOsobowe[1][2] = d.cUrzad;
        FormularzDane& fd = z.Dodaj(1);
        // A whole computation first, then one per typed entry at its own position, as typing does.
        fd.Oblicz();
        for (const WpisDsf1& w : d.aWpisy) {
            fd.TSub(w.nPoz, w.nSub, w.cTekst);
            fd.Oblicz(w.nPoz, w.nSub);
        }
        if (d.cUzasadnienie) {
            // The ORD-ZU is looked up only after the entries, because only a correction is
            // expected to have one.
            FormularzDane* o = z.OrdZU(1);
            EXPECT_NE(o, nullptr);
            if (o) {
                o->TSub(13, 1, d.cUzasadnienie);
                o->Oblicz(13, 1);
            }
        }
        return fd;
    }
    std::shared_ptr<EDeklaracjaDsf1> Zbuduj(FormularzDane& fd) {
        // Null when the form builds some other kind of e-declaration. Callers assert on it.
        return std::dynamic_pointer_cast<EDeklaracjaDsf1>(fd.StworzEDeklaracje());
    }
};

TEST_F(EDeklaracjaDsf1Test, WzorcoweDokumenty) {
    for (const DokumentDsf1* d : {&kZlozenie, &kKorekta, &kBezDaniny, &kNieznanyUrzad}) {
        SCOPED_TRACE(d->cNazwa);
        // Each case empties the forms and the set's DSF-1 and ORD-ZU flags, so the next Dodaj
        // starts as for a new set.
        z.aFormularzDane.clear();
        z.lDsf1 = {};
        z.lDsf1OrdZU = {};
        auto e = Zbuduj(Wypelnij(*d));
        ASSERT_TRUE(e);
        const std::string tekst = e->TekstXML();
        const std::string plik = WzorzecDsf1(d->cNazwa);
        // With FISKANO_NOWE_WZORCE set, the golden file is rewritten from the build before it is
        // compared, so that run passes by itself.
        if (std::getenv("FISKANO_NOWE_WZORCE")) std::ofstream(plik, std::ios::binary) << tekst;
        EXPECT_EQ(tekst, CzytajDsf1(plik)) << "wzorzec " << plik;
        // An empty list is expected for a known office.
        EXPECT_EQ(e->aUwagi, d->aUwagi);
    }
}

TEST_F(EDeklaracjaDsf1Test, NaglowekPodmiotIKolejnosc) {
    struct Przypadek {
        const DokumentDsf1* d;
        const char* cCel;
        std::vector<std::string> aDzieci;
        std::vector<std::string> aPozycje;
    };
    const std::vector<std::string> bezZalacznikow = {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia"};
    // Every case has P_20, P_23, P_24, P_25 and P_27. The filing adds P_21 and P_26 and the
    // correction adds P_22. The case with no levy due has nothing more.
    const std::vector<Przypadek> przypadki = {
        {&kZlozenie, "1", bezZalacznikow, {"P_20", "P_21", "P_23", "P_24", "P_25", "P_26", "P_27"}},
        {&kKorekta, "2", {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia", "Zalaczniki"},
         {"P_20", "P_22", "P_23", "P_24", "P_25", "P_27"}},
        {&kBezDaniny, "1", bezZalacznikow, {"P_20", "P_23", "P_24", "P_25", "P_27"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.d->cNazwa);
        z.aFormularzDane.clear();
        z.lDsf1 = {};
        z.lDsf1OrdZU = {};
        auto e = Zbuduj(Wypelnij(*p.d));
        ASSERT_TRUE(e);
        XMLDOCUMENT d;
        ASSERT_TRUE(d.loadText(e->TekstXML()));
        XMLOBJECT k = d.findSingleNode("KodFormularza");
        EXPECT_EQ(k.GetValue(), "DSF-1");
        EXPECT_EQ(k.GetAtribute("kodSystemowy"), "DSF-1 (2)");
        EXPECT_EQ(k.GetAtribute("kodPodatku"), "DSF");
        EXPECT_EQ(k.GetAtribute("rodzajZobowiazania"), "Z");
        EXPECT_EQ(k.GetAtribute("wersjaSchemy"), "2-0E");
        EXPECT_EQ(d.selectValue("WariantFormularza"), "2");
        EXPECT_EQ(d.selectValue("CelZlozenia"), p.cCel);
        EXPECT_EQ(d.findSingleNode("CelZlozenia").GetAtribute("poz"), "P_6");
        EXPECT_EQ(d.selectValue("Rok"), "2025");
        // All three cases use the same office, so one code fits them all.
        EXPECT_EQ(d.selectValue("KodUrzedu"), "0202");
        EXPECT_EQ(d.findSingleNode("Podmiot1").GetAtribute("rola"), "Składający");
        EXPECT_EQ(d.selectValue("Pouczenia"), "1");
        EXPECT_EQ(d.DocumentElement().GetAtribute("xmlns"), "http://crd.gov.pl/wzor/2024/01/31/13222/");
        EXPECT_EQ(d.DocumentElement().GetAtribute("xmlns:tns"), "http://crd.gov.pl/wzor/2024/01/31/13222/");
        EXPECT_EQ(d.DocumentElement().GetAtribute("xmlns:zzu"),
                  "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/");
        EXPECT_EQ(NazwyDzieci(d.DocumentElement()), p.aDzieci);
        EXPECT_EQ(NazwyDzieci(d.findSingleNode("PozycjeSzczegolowe")), p.aPozycje);
    }
}

// The justification goes with a correction only when a line of it is filled.
TEST_F(EDeklaracjaDsf1Test, KorektaZUzasadnieniemOrdZu) {
    // A real line and a line of spaces only: trimming the second leaves nothing, so it must bring
    // no ORD-ZU.
    for (const char* linia : {"Pominięto dochód.", "   "}) {
        SCOPED_TRACE(linia);
        z.aFormularzDane.clear();
        z.lDsf1 = {};
        z.lDsf1OrdZU = {};
        DokumentDsf1 d = kKorekta;
        d.cUzasadnienie = linia;
        auto e = Zbuduj(Wypelnij(d));
        ASSERT_TRUE(e);
        const std::string t = e->TekstXML();
        // Filled means the trimmed text has at least one character.
        const bool lJest = *ALLTRIM(linia).c_str() != 0;
        EXPECT_EQ(t.find("<zzu:Zalacznik_ORD-ZU>") != std::string::npos, lJest) << t;
        if (lJest) {
            EXPECT_NE(t.find("<zzu:P_13>Pominięto dochód.</zzu:P_13>"), std::string::npos) << t;
        }
    }
}

// The levy row always, the levy-due row only when something is to pay; the office decoded.
TEST_F(EDeklaracjaDsf1Test, PodgladBezKwotyDoZaplaty) {
    struct Przypadek {
        const DokumentDsf1* d;
        const char* cDanina;
        // Each case gives the levy row's expected text and the expected levy-due text, with
        // nullptr when that row must be absent.
        const char* cDoZaplaty; // nullptr: no such row
        bool lUrzadZnany;
    };
    for (const Przypadek& p : {Przypadek{&kZlozenie, "12 000.00", "11 500.00", true},
                               Przypadek{&kBezDaniny, "0.00", nullptr, true},
                               Przypadek{&kNieznanyUrzad, "493.80", "494.00", false}}) {
        SCOPED_TRACE(p.d->cNazwa);
        z.aFormularzDane.clear();
        z.lDsf1 = {};
        auto e = Zbuduj(Wypelnij(*p.d));
        ASSERT_TRUE(e);
        EDeklaracjaWiersze w;
        e->WypelnijWierszeIntefejsu(w);
        // Row 1 holds the year and the office. Its second element is marked not OK and carries the
        // message when the office is unknown.
        const auto& rok = w.Wiersze()[1].aElementy;
        ASSERT_EQ(rok.size(), 2u);
        EXPECT_EQ(rok[0].cTekst, "2025");
        EXPECT_EQ(rok[1].lOK, p.lUrzadZnany);
        if (!p.lUrzadZnany) {
            EXPECT_EQ(rok[1].cTekst, "Nie udało się rozpoznać urzędu skarbowego");
        }
        std::vector<std::pair<std::string, std::string>> kwoty;
        // Amount rows are picked out as two-element rows whose value sits at x 420.
        for (const auto& r : w.Wiersze())
            if (r.aElementy.size() == 2 && r.aElementy[1].nX == 420)
                kwoty.push_back({r.aElementy[0].cTekst, r.aElementy[1].cTekst});
        // The filing with 500 in position 26 shows 12 000.00 and then 11 500.00. The unknown
        // office's 493.80 shows 494.00 as the sum to pay.
        std::vector<std::pair<std::string, std::string>> oczekiwane = {{"Danina solidarnościowa", p.cDanina}};
        if (p.cDoZaplaty) oczekiwane.push_back({"Należna danina solidarnościowa - kwota do zapłaty", p.cDoZaplaty});
        EXPECT_EQ(kwoty, oczekiwane);
    }
}

TEST_F(EDeklaracjaDsf1Test, NumerReferencyjnyWPoz2i3) {
    FormularzDane& fd = Wypelnij(kZlozenie);
    auto e = Zbuduj(fd);
    ASSERT_TRUE(e);
    struct Przypadek {
        const char* cRef;
        int nStatus;
        const char* cPoz3;
    };
    // Status goes to position 3 right-aligned to three characters: 200 gives "200", 7 gives "  7",
    // and 0 gives an empty field.
    for (const auto& p : std::vector<Przypadek>{{"a1b2c3", 200, "200"}, {"a1b2c4", 0, ""}, {"a1b2c5", 7, "  7"}}) {
        e->oWysylka->cGS_RefID = p.cRef;
        e->oWysylka->nGS_Status = p.nStatus;
        e->UzupelnijNumerReferencyjny();
        EXPECT_EQ(fd.Pole(2), p.cRef);
        EXPECT_EQ(fd.Pole(3), p.cPoz3);
    }
    // The computation never writes them, and the declaration is now locked.
    fd.Oblicz();
    EXPECT_EQ(fd.Pole(2), "a1b2c5");
    EXPECT_TRUE(fd.JestNumerReferencyjny());
    // Removing the number empties both positions 2 and 3.
    e->UsunNumerReferencyjny();
    EXPECT_EQ(fd.Pole(2), "");
    EXPECT_EQ(fd.Pole(3), "");
    // An e-declaration whose form the set no longer holds writes nothing.
    e->UstalNazweID("DSF1 2");
    e->UzupelnijNumerReferencyjny();
    EXPECT_EQ(fd.Pole(2), "");
}

// The set's list of e-declarations holds one for each DSF-1, each of its own filer; a reference
// number reaches only its own declaration, and a full rebuild clears it.
TEST_F(EDeklaracjaDsf1Test, ListaZestawuMaKazdaDeklaracje) {
    // Two persons, each with a DSF-1. The spouse's gets its own income at position 20 so it can be
    // built.
    z.nSklada = 2;
    z.Dodaj(1);
    FormularzDane& malzonka = z.Dodaj(2);
    malzonka.T(20, "1200000");
    malzonka.Oblicz(20, 1);
    z.StworzEDeklaracjeWszystkie();
    ASSERT_EQ(z.aEDeklaracje.size(), 2u);
    std::vector<std::string> id, nazwiska;
    for (const auto& e : z.aEDeklaracje) {
        auto* d = dynamic_cast<EDeklaracjaDsf1*>(e.get());
        ASSERT_NE(d, nullptr);
        id.push_back(d->cNazwaID);
        XMLDOCUMENT x;
        ASSERT_TRUE(x.loadText(d->TekstXML()));
        nazwiska.push_back(x.selectValue("etd:Nazwisko"));
    }
    // Names follow the person number, and each document carries its own filer's surname.
    EXPECT_EQ(id, (std::vector<std::string>{"DSF1 1", "DSF1 2"}));
    EXPECT_EQ(nazwiska, (std::vector<std::string>{"KOWALSKI", "KOWALSKA"}));

    auto* e2 = dynamic_cast<EDeklaracjaDsf1*>(z.aEDeklaracje[1].get());
    e2->oWysylka->cGS_RefID = "ref-malzonki";
    e2->oWysylka->nGS_Status = 200;
    e2->UzupelnijNumerReferencyjny();
    EXPECT_EQ(malzonka.Pole(2), "ref-malzonki");
    EXPECT_EQ(malzonka.Pole(3), "200");
    EXPECT_EQ(z.ZnajdzFormularz(1, std::string(Dsf1::Kod))->Pole(2), "");
    // A full rebuild replaces the e-declarations and clears the spouse's reference number and
    // status.
    z.StworzEDeklaracjeWszystkie();
    EXPECT_EQ(malzonka.Pole(2), "");
    EXPECT_EQ(malzonka.Pole(3), "");
}

// A negative amount typed in expert mode is written as 0: left out when not obligatory.
TEST_F(EDeklaracjaDsf1Test, UjemneKwotyJakoZero) {
    // Expert mode is what allows negative amounts to be typed.
    z.lTrybEksperta = true;
    FormularzDane& fd = Wypelnij(kZlozenie);
    fd.T(26, "-300");
    fd.T(23, "-5");
    auto e = Zbuduj(fd);
    ASSERT_TRUE(e);
    const std::string t = e->TekstXML();
    // Position 26 at -300 is left out entirely, while position 23 at -5 is written as 0.00.
    EXPECT_EQ(t.find("P_26"), std::string::npos) << t;
    EXPECT_NE(t.find("<P_23>0.00</P_23>"), std::string::npos) << t;
}

TEST_F(EDeklaracjaDsf1Test, ZapisIOdczytWZestawie) {
    auto e = Zbuduj(Wypelnij(kZlozenie));
    ASSERT_TRUE(e);
    std::string blad;
    // A stored and reread e-declaration keeps its XML, its tax amount and its DSF-1 header type.
    auto o = std::dynamic_pointer_cast<EDeklaracjaDsf1>(OdczytajEDeklaracje(ZapiszEDeklaracje(*e), &blad));
    ASSERT_TRUE(o) << blad;
    EXPECT_EQ(o->TekstXML(), e->TekstXML());
    EXPECT_EQ(o->cKwotaPodatku, e->cKwotaPodatku);
    EXPECT_TRUE(dynamic_cast<EDeklaracjaNaglowekDsf1*>(o->oNaglowek.get()));
}

// The ORD-ZU inside a correction against its shipped schema, now.
TEST_F(EDeklaracjaDsf1Test, SchematOrdZuWKorekcie) {
    auto e = Zbuduj(Wypelnij(kKorekta));
    ASSERT_TRUE(e);
    const std::string t = e->TekstXML();
    const std::string otwarcie = "<zzu:Zalacznik_ORD-ZU>", zamkniecie = "</zzu:Zalacznik_ORD-ZU>";
    // The ORD-ZU element is cut out of the correction.
    const size_t a = t.find(otwarcie), b = t.find(zamkniecie);
    ASSERT_NE(a, std::string::npos) << t;
    ASSERT_NE(b, std::string::npos);
    // The zzu prefix is declared on the document's root, so the cut-out element is wrapped in an
    // opening tag that declares it again. The substring runs from just after the original opening
    // tag through the closing tag.
    const std::string sam = "<zzu:Zalacznik_ORD-ZU xmlns:zzu=\"" + std::string(PrzestrzenNazwOrdZu) + "\">" +
                            t.substr(a + otwarcie.size(), b + zamkniecie.size() - a - otwarcie.size());
    XMLDOCUMENT d;
    ASSERT_TRUE(d.loadText(sam)) << sam;
    // A missing local schema fails here rather than passing unchecked.
    const std::string xsd = LokalnySchemat(OrdZu::AdresSchematu);
    ASSERT_FALSE(xsd.empty());
    std::vector<std::string> bledy;
    EXPECT_TRUE(d.schemaValidate(xsd, &bledy)) << (bledy.empty() ? "" : bledy.front()) << "\n" << sam;
}

// The form's own schema is not shipped: the document is checked against it once it is.
TEST_F(EDeklaracjaDsf1Test, SchematDsf1) {
    const std::string schemat = EDeklaracja::ZnajdzSchemat("DSF-1 (2)", KatalogSchematow());
    // The test is skipped while no DSF-1 schema file is found. Once it is, both the filing and the
    // correction must validate.
    if (schemat.empty()) GTEST_SKIP() << "Brak pliku schematu DSF-1(2).xsd w " << KatalogSchematow();
    for (const DokumentDsf1* d : {&kZlozenie, &kKorekta}) {
        z.aFormularzDane.clear();
        z.lDsf1 = {};
        z.lDsf1OrdZU = {};
        auto e = Zbuduj(Wypelnij(*d));
        ASSERT_TRUE(e);
        std::string komunikat;
        EXPECT_TRUE(e->SprawdzSchemat(true, &komunikat)) << d->cNazwa << ": " << komunikat;
    }
}

} // namespace
