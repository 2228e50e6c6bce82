// ORD-ZU under a real PIT-37 and a stand-in PIT-28: the link with the purpose of filing, the
// subjects and lines both ways, the page and the attachment, by official position numbers.

#include "declarations/ordzu/EDeklaracja.h"
#include "declarations/ordzu/OrdZu.h"

#include "app/globalne/Uslugi.h"
#include "forms/data/FormularzDane.h"
#include "forms/data/GlobalneDanych.h"
#include "forms/data/RejestrFormularzy.h"
#include "forms/input/Wejscie.h"
#include "forms/page/CPole.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/testing/DialogiTestowe.h"
#include "platform/xml/Schematy.h"
#include "platform/xml/Xml.h"
#include "returns/pit37/Pit37.h"
#include "sections/UslugiZalacznikow.h"
#include "set/FormularzZestawienie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A set whose forms exist; its returns are added by the set's own rules.
class ZestawOrdZu : public FormularzZestawienie {
public:
    // Sets who files the set: as the cases below use it, 1 is one person, 2 spouses filing jointly
    // and 3 spouses filing separately.
    explicit ZestawOrdZu(int sklada = 1) {
        nSklada = sklada;
        lInicjalizacja = false;
    }
    // Adds the form the way the set itself adds returns, then looks it up by person and code; the
    // code must be registered (see SetUp) so the lookup finds it.
    FormularzDane& Dodaj(int kto, const char* kod) {
        DodajFormularz(kto, kod);
        return *ZnajdzFormularz(kto, std::string(kod));
    }
    // Finds the ORD-ZU of this person whose parent has the code given; nullptr while the parent's
    // purpose has not attached one. The nullopt leaves the third lookup criterion open.
    FormularzDane* OrdZU(int kto, const char* rodzic) { return ZnajdzFormularz(kto, std::string("ORDZU"), std::nullopt, std::string(rodzic)); }
};

// A PIT-28 stand-in: only its purpose of filing (three parts, then the nine lines), its
// computation the link of the real returns.
void InicjalizujPit28Zastepczy(FormularzDane& fd) {
    fd.UstalLiczbePol(6);
    for (int i = 1; i <= 3; ++i) fd.DodajPole(6, 1, i);
    DODAJPOLAUZASADNIENIADLAORDZU(fd, 6);
    // Only an edit of position 6 runs the ORD-ZU link; a computation of any other position does
    // nothing.
    fd.KorzystajZ([](FormularzDane& f, int nPoz, int, bool) { if (nPoz == 6) OBSLUZSKLADANIEORDZU(f, 6, std::nullopt); }, {});
}

// Reads the nine lines stored after nPrzed parts of a position: with nPoz 13 and nPrzed 0 that is
// ORD-ZU's 13/1 to 13/9, and with nPoz 7 and nPrzed 2 it is PIT-37's 7/3 to 7/11.
std::vector<std::string> Linie(const FormularzDane& fd, int nPoz, int nPrzed) {
    std::vector<std::string> w;
    for (int k = 1; k <= 9; ++k) w.push_back(fd.Pole(nPoz, nPrzed + k));
    return w;
}

class OrdZuTest : public ::testing::Test {
protected:
    int menu = 0; // forms tree rebuilds
    void SetUp() override {
        Rejestracja_pit37();
        Rejestracja_ordzu();
        // Copies the standard PIT28 entry and replaces only how its data is initialised.
        WpisFormularza w = *WpisStandardowy("PIT28");
        w.InicjalizujFormularzDane = InicjalizujPit28Zastepczy;
        RejestrujFormularz(std::move(w));
        // Each attach or detach of an ORD-ZU is expected to cause exactly one rebuild, so the
        // tests compare this counter step by step.
        RejestrujUsluge(NazwyUslug::SerializatorStworzMenu, [this](const Tablica&) {
            ++menu;
            return Wartosc();
        });
        DialogiTestu().Wyczysc();
    }
    void TearDown() override {
        UsunUsluge(NazwyUslug::SerializatorStworzMenu);
        // Empties the attachments registry left by the attachment tests.
        Zalaczniki() = {};
        for (const char* k : {"PIT28", "PIT37", "ORDZU"}) WyrejestrujFormularz(k);
        oAktywnyFormularzDane = nullptr;
        oAktywneZestawienie = nullptr;
    }
    // Puts "1" into part 2 of position 7 for a correction or part 1 for a filing, then computes
    // that part so the link reacts.
    static void Korekta(FormularzDane& pit37, bool lTak) {
        pit37.TSub(7, lTak ? 2 : 1, "1");
        pit37.Oblicz(7, lTak ? 2 : 1);
    }
};

// Correcting attaches the ORD-ZU, its lines flow into the parent, other positions leave it alone,
// filing detaches it, and correcting again brings the same lines back.
TEST_F(OrdZuTest, KorektaPit37DolaczaIOdlacza) {
    ZestawOrdZu z;
    FormularzDane& pit37 = z.Dodaj(1, "PIT37");
    pit37.Oblicz();
    EXPECT_EQ(z.OrdZU(1, "PIT37"), nullptr);
    EXPECT_EQ(menu, 0);

    Korekta(pit37, true);
    FormularzDane* o = z.OrdZU(1, "PIT37");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(z.lPit37OrdZU[1]);
    EXPECT_EQ(menu, 1);
    for (int k = 1; k <= 9; ++k) o->TSub(13, k, "linia " + std::to_string(k));
    // Computing one line copies all nine into the parent's 7/3 to 7/11.
    o->Oblicz(13, 1);
    const std::vector<std::string> linie = Linie(*o, 13, 0);
    EXPECT_EQ(Linie(pit37, 7, 2), linie);

    // Another position changes nothing, whatever it is.
    pit37.Oblicz(52, 1);
    EXPECT_EQ(menu, 1);

    Korekta(pit37, false);
    EXPECT_EQ(z.OrdZU(1, "PIT37"), nullptr);
    EXPECT_FALSE(z.lPit37OrdZU[1]);
    EXPECT_EQ(menu, 2);
    EXPECT_EQ(Linie(pit37, 7, 2), linie) << "the parent keeps the lines";

    Korekta(pit37, true);
    ASSERT_NE(z.OrdZU(1, "PIT37"), nullptr);
    EXPECT_EQ(Linie(*z.OrdZU(1, "PIT37"), 13, 0), linie) << "the same lines come back at once";
    EXPECT_EQ(menu, 3);
}

TEST_F(OrdZuTest, KorektaBezOrdZuDostajeGoPrzyPelnymObliczeniu) {
    // As a set read from a file or set in expert mode may hold it.
    ZestawOrdZu z;
    FormularzDane& pit37 = z.Dodaj(1, "PIT37");
    pit37.TSub(7, 1, "0");
    pit37.TSub(7, 2, "1");
    pit37.TSub(7, 4, "powód");
    ASSERT_EQ(z.OrdZU(1, "PIT37"), nullptr);
    pit37.Oblicz();
    ASSERT_NE(z.OrdZU(1, "PIT37"), nullptr);
    EXPECT_EQ(z.OrdZU(1, "PIT37")->Pole(13, 2), "powód");
    EXPECT_EQ(menu, 1);
}

// With three parts before the lines, PIT-28's lines sit at 6/4 to 6/12.
TEST_F(OrdZuTest, LiniaPit28WszystkieDziewiecWRodzicu) {
    ZestawOrdZu z;
    FormularzDane& pit28 = z.Dodaj(1, "PIT28");
    pit28.TSub(6, 1, "2");
    pit28.Oblicz(6, 1);
    FormularzDane* o = z.OrdZU(1, "PIT28");
    ASSERT_NE(o, nullptr);
    for (int k = 1; k <= 9; ++k) o->TSub(13, k, k == 5 ? "piąta" : "w" + std::to_string(k));
    o->Oblicz(13, 5);
    EXPECT_EQ(Linie(pit28, 6, 3), Linie(*o, 13, 0));
    EXPECT_EQ(pit28.Pole(6, 8), "piąta");
    EXPECT_EQ(pit28.Pole(6, 1), "2") << "the purpose itself is untouched";
    // Any other computation takes the parent's lines.
    pit28.TSub(6, 4, "z rodzica");
    // A full computation of the child copies parent to child, so 6/4 becomes 13/1.
    o->Oblicz();
    EXPECT_EQ(o->Pole(13, 1), "z rodzica");
}

// Subject 1 (position 5) is the person whose return is corrected; subject 2 (position 9) is the
// other spouse only in a joint set. Otherwise position 9 is emptied, and with it position 12.
TEST_F(OrdZuTest, PodmiotyZaleznieOdSposobuSkladania) {
    struct P {
        const char* opis;
        int nSklada;
        int kto; // whose PIT-28 is corrected
        const char* pos5, *pos9;
    } const przypadki[] = {
        {"malzonkowie wspolnie, zeznanie malzonka", 2, 2, "Nowak", "Kowalski"},
        {"malzonkowie wspolnie, zeznanie podatnika", 2, 1, "Kowalski", "Nowak"},
        {"malzonkowie osobno", 3, 1, "Kowalski", ""},
        {"jedna osoba", 1, 1, "Kowalski", ""},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZestawOrdZu z(p.nSklada);
        // Row 1 is the taxpayer and row 2 the spouse; element 3 holds the surname and element 4
        // the first name.
        z.aDaneOsobowe[1][3] = "Kowalski";
        z.aDaneOsobowe[1][4] = "Jan";
        z.aDaneOsobowe[2][3] = "Nowak";
        z.aDaneOsobowe[2][4] = "Anna";
        FormularzDane& pit28 = z.Dodaj(p.kto, "PIT28");
        pit28.TSub(6, 1, "2");
        pit28.Oblicz(6, 1);
        FormularzDane* o = z.OrdZU(p.kto, "PIT28");
        ASSERT_NE(o, nullptr);
        // Typed into subject 2, then any computation that is not an edit of a subject.
        o->T(9, "wpisane");
        o->T(12, "123456789");
        o->Oblicz();
        EXPECT_EQ(o->Pole(5), p.pos5);
        EXPECT_EQ(o->Pole(9), p.pos9);
        if (!*p.pos9) {
            EXPECT_EQ(o->Pole(12), "");
        }
    }
}

// Subject 1's identification goes to row 1 of the set: the PESEL choice to element 14, the PESEL
// to 13, the name to 3 and 4, and the date of birth derived into position 7 to element 8. The
// REGON in position 8 is stored in no element from 1 to 29.
TEST_F(OrdZuTest, PeselPodmiotu1DoDanychZestawu) {
    ZestawOrdZu z;
    FormularzDane& pit37 = z.Dodaj(1, "PIT37");
    Korekta(pit37, true);
    FormularzDane& o = *z.OrdZU(1, "PIT37");
    o.TSub(1, 1, "1");
    o.TSub(1, 3, "44051401458");
    o.T(5, "Kowalski");
    o.T(6, "Jan");
    o.T(8, "123456785");
    o.Oblicz(1, 3);
    EXPECT_EQ(o.Pole(7), "14051944");
    const WierszDanychOsobowych& d = z.aDaneOsobowe[1];
    EXPECT_EQ(d[14], "1");
    EXPECT_EQ(d[13], "44051401458");
    EXPECT_EQ(d[3], "Kowalski");
    EXPECT_EQ(d[4], "Jan");
    EXPECT_EQ(d[8], "14051944");
    for (int e = 1; e < 30; ++e) EXPECT_NE(d[e], "123456785") << "REGON goes nowhere, element " << e;
}

// The justification is the non-blank lines, trimmed and joined with single spaces: "a", "" and "
// b  " give "a b". Blank or missing lines give an empty text, and then there is nothing to send.
TEST_F(OrdZuTest, TrescUzasadnieniaIZalacznik) {
    struct P {
        std::vector<const char*> linie;
        const char* p13;
    } const przypadki[] = {
        {{"a", "", "  b  "}, "a b"},
        {{"", "", "", "", "", "", "", "", " ostatnia\t"}, "ostatnia"},
        {{"  ", "\t", "\r\n"}, ""},
        {{}, ""},
    };
    // Without the local copy of the schema the validation below cannot run.
    const std::string xsd = LokalnySchemat(OrdZu::AdresSchematu);
    ASSERT_FALSE(xsd.empty());
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.p13);
        ZestawOrdZu z;
        FormularzDane& pit37 = z.Dodaj(1, "PIT37");
        Korekta(pit37, true);
        FormularzDane& o = *z.OrdZU(1, "PIT37");
        for (size_t k = 0; k < p.linie.size(); ++k) o.TSub(13, static_cast<int>(k) + 1, p.linie[k]);
        EXPECT_EQ(OrdZu::TrescUzasadnienia(o), p.p13);
        EXPECT_EQ(CZYCOSJESTORDZU(&o), *p.p13 != 0);

        // As the last attachment of the corrected PIT-37's document.
        XMLDOCUMENT d;
        // A minimal document with one attachment already present, so the ORD-ZU must be appended
        // after it.
        XMLOBJECT root = d.GetRootElement().addChild(XMLOBJECT(d.GetRootElement(), "Deklaracja"));
        XMLOBJECT zal = root.addChild(XMLOBJECT(root, "Zalaczniki"));
        zal.addChild(XMLOBJECT(zal, "zd:Zalacznik_PIT_D"));
        // Returns whether it appended; an empty justification appends nothing.
        EXPECT_EQ(DODAJZALACZNIKORDZU(pit37, zal), *p.p13 != 0);
        const auto dzieci = zal.GetChildList();
        if (!*p.p13) {
            EXPECT_EQ(dzieci.size(), 1u) << "sent without ORD-ZU";
            continue;
        }
        ASSERT_EQ(dzieci.size(), 2u);
        EXPECT_EQ(dzieci.back().GetName(), "zzu:Zalacznik_ORD-ZU");
        EXPECT_NE(d.save().find(std::string("<zzu:P_13>") + p.p13 + "</zzu:P_13>"), std::string::npos) << d.save();

        // Alone, against the shipped schema.
        std::shared_ptr<InterfejsEDeklaracji> e = o.StworzEDeklaracje();
        auto* ordzu = dynamic_cast<EDeklaracjaOrdZU*>(e.get());
        ASSERT_NE(ordzu, nullptr);
        ordzu->StworzXML();
        std::vector<std::string> bledy;
        EXPECT_TRUE(XMLDOCUMENT().loadText(ordzu->Tekst()));
        XMLDOCUMENT sam;
        ASSERT_TRUE(sam.loadText(ordzu->Tekst()));
        EXPECT_TRUE(sam.schemaValidate(xsd, &bledy)) << (bledy.empty() ? "" : bledy.front()) << "\n" << ordzu->Tekst();
        EXPECT_NE(ordzu->Tekst().find("<zzu:KodFormularza kodSystemowy=\"ORD-ZU (3)\" wersjaSchemy=\"10-0E\">ORD-ZU</zzu:KodFormularza>"),
                  std::string::npos)
            << ordzu->Tekst();
        EXPECT_EQ(ordzu->Tekst().find("Podmiot"), std::string::npos) << "no subjects of its own";
    }
}

} // namespace
