// The e-declaration built from a small form data in a set: positions, containers, an attachment,
// remarks; its text stable, stored in the set and read back; the schema check and the saving.

#include "../forms/data/PomocDanych.h"

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/Interfejs.h"
#include "edeclaration/Wspolne.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/core/OknoModalne.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/testing/DialogiTestowe.h"
#include "set/FormularzZestawienie.h"

#include <gtest/gtest.h>

namespace {

// Namespace of the zzu prefix. The attachment declares it only when built alone; the return
// declares it on its root.
const char* const kZzu = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/";

// Builds a header whose form code gets kod, systemowy and wersja with empty middle arguments, plus
// the given variant, before the header's own Stworz.
std::unique_ptr<EDeklaracjaNaglowek> Naglowek(const std::string& kod, const std::string& systemowy,
                                               const std::string& wersja, const std::string& wariant) {
    auto n = std::make_unique<EDeklaracjaNaglowek>();
    n->oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
    n->oKodFormularza->Stworz(kod, systemowy, "", "", wersja);
    n->cWariantFormularza = wariant;
    n->Stworz();
    return n;
}

// An attachment of the shipped ORD-ZU schema: its one text position 13.
class EDeklaracjaOrdZuTestowa : public EDeklaracjaWspolne {
public:
    using EDeklaracjaWspolne::EDeklaracjaWspolne;
    // The single position 13 is required. When all its lines are empty it is still written and the
    // remark "Brak wartości w polu P_13" is recorded, as SprawdzenieSchematu shows.
    EDeklaracja& Stworz() override {
        oNaglowek = Naglowek("ORD-ZU", "ORD-ZU (3)", "10-0E", "3");
        DodajTekst(13, true);
        return EDeklaracjaWspolne::Stworz();
    }
    // Without a parent the element is the document root and must declare zzu itself; under the
    // return the root's declaration covers it.
    XMLOBJECT StworzXML(XMLOBJECT oRodzic = XMLOBJECT()) override {
        XMLOBJECT e = StworzXMLZalacznika(oRodzic, "Zalacznik_ORD-ZU");
        if (!oRodzic) e.setAtribute("xmlns:zzu", kZzu);
        return e;
    }
    const char* NazwaKlasy() const override { return "EDeklaracjaOrdZuTestowa"; }
};

// A return of ten positions: a row of amounts, a container, a text, a choice, the subjects and
// the ORD-ZU of the set as its attachment.
class EDeklaracjaZwrotuTestowa : public EDeklaracjaWspolne {
public:
    using EDeklaracjaWspolne::EDeklaracjaWspolne;
    // The ORDZU form data attached by Stworz. Zestaw sets it and clears it in its destructor so no
    // test sees a pointer to a form already destroyed.
    inline static FormularzDane* oOrdZu = nullptr;
    // Positions are appended in document order. P_C opens with its attribute, takes positions 4
    // and 5, and is closed before the text.
    EDeklaracja& Stworz() override {
        oNaglowek = Naglowek("PIT-37", "PIT-37 (30)", "1-0E", "30");
        oNaglowek->cRok = "2024";
        // lPoczta off keeps the post office out of the subject's address, which
        // ZbudowanaZDanychFormularza checks.
        lPoczta = false;
        StworzPodmioty();
        DodajKwoty22C(1);
        DodajZbiornik("P_C").DodajAtrybut("typ", "G");
        DodajKwoty2(4, 5);
        ZamknijZbiornik();
        DodajTekst(6, true);
        // Without form data the choice counts as 0.
        DodajPozycjeWybor2("P_7", oFD ? oFD->W(7) : 0);
        DodajJakoZalacznik("zzu", "", oOrdZu);
        cOswiadczenie = "1";
        cPouczenia.cTekst = "1";
        // These flags put the statement before the attachments and the attachments before the
        // instructions, as ZbudowanaZDanychFormularza checks.
        lNajpierwOswiadczeniePotemPouczenie = lNajpierwZalacznikiPotemPouczenie = true;
        return EDeklaracjaWspolne::Stworz();
    }
    XMLOBJECT StworzXML(XMLOBJECT = XMLOBJECT()) override {
        XMLOBJECT e = EDeklaracja::StworzXML();
        e.setAtribute("xmlns", "http://crd.gov.pl/wzor/2024/12/05/13430/");
        e.setAtribute("xmlns:zzu", kZzu);
        return e;
    }
    const char* NazwaKlasy() const override { return "EDeklaracjaZwrotuTestowa"; }
};

// Two test forms wired to the two classes above: PIT37 as the main e-declaration and ORDZU as an
// attachment. The set holds subject 1's personal data and one form data of each.
struct Zestaw {
    FormularzTestowy pit37{"PIT37", Pozycje(std::vector<int>(10, 1)), [](WpisFormularza& w) {
        w.lEDeklaracjaGlowna = true;
        w.StworzEDeklaracje = [](FormularzDane& fd) { return std::make_shared<EDeklaracjaZwrotuTestowa>(&fd); };
    }};
    FormularzTestowy ordzu{"ORDZU", Pozycje(std::vector<int>(13, 3)), [](WpisFormularza& w) {
        w.lEDeklaracjaGlowna = false;
        w.StworzEDeklaracje = [](FormularzDane& fd) { return std::make_shared<EDeklaracjaOrdZuTestowa>(&fd); };
    }};
    FormularzZestawienie z;
    std::unique_ptr<FormularzDane> zwrot, zalacznik;

    Zestaw() {
        // Registering the classes by name is what lets Importuj rebuild the return as its own
        // class in ZapisanaWZestawieIOdczytana.
        RejestrujKlaseEDeklaracji("EDeklaracjaZwrotuTestowa", [] { return std::make_unique<EDeklaracjaZwrotuTestowa>(); });
        RejestrujKlaseEDeklaracji("EDeklaracjaOrdZuTestowa", [] { return std::make_unique<EDeklaracjaOrdZuTestowa>(); });
        PodlaczEDeklaracjeDoZestawu();
        // Subject 1's data exercise the conversions. The dashed NIP comes out as ten digits, the
        // padded surname trimmed, and 15031980 as 1980-03-15. No house number is set, which gives
        // the one remark expected.
        auto& o = z.aDaneOsobowe[1];
        o[1] = "526-000-12-46";
        o[3] = " Kowalski ";
        o[4] = "Jan";
        o[8] = "15031980";
        o[13] = "80031512345";
        o[14] = "0";
        o[15] = "MAZOWIECKIE";
        o[16] = "M. ST. WARSZAWA";
        o[17] = "M. ST. WARSZAWA";
        o[18] = "Długa";
        o[21] = "Warszawa";
        o[22] = "00-950";
        o[23] = "Warszawa";
        zwrot = std::make_unique<FormularzDane>(&z, 1, "PIT37");
        zalacznik = std::make_unique<FormularzDane>(&z, 1, "ORDZU");
        // From these, 1234.5 comes out as P_1 1234.50, 100 as P_3 100, -7 as P_5 -7.00, and "
        // Długa " trimmed. Position 4, left at zero, is omitted.
        zwrot->T(1, "1234.5");
        zwrot->T(3, "100");
        zwrot->T(5, "-7");
        zwrot->TSub(6, 1, " Długa ");
        zwrot->T(7, "2");
        zalacznik->TSub(13, 1, "Korekta ");
        zalacznik->TSub(13, 3, " z powodu błędu");
        EDeklaracjaZwrotuTestowa::oOrdZu = zalacznik.get();
    }
    ~Zestaw() {
        EDeklaracjaZwrotuTestowa::oOrdZu = nullptr;
        UstawSerializatorEDeklaracji({});
    }
    // Builds through the form data's own factory and returns null if the result is not an
    // EDeklaracja.
    std::shared_ptr<EDeklaracja> Zbuduj() { return std::dynamic_pointer_cast<EDeklaracja>(zwrot->StworzEDeklaracje()); }
};

size_t Ile(const std::string& t, const std::string& co) {
    size_t n = 0;
    // The search restarts one character after each hit, so overlapping occurrences are counted
    // too.
    for (size_t p = t.find(co); p != std::string::npos; p = t.find(co, p + 1)) ++n;
    return n;
}

TEST(EDeklaracja, ZbudowanaZDanychFormularza) {
    Zestaw s;
    auto e = s.Zbuduj();
    ASSERT_TRUE(e);
    const std::string t = e->TekstXML();
    // Positions of the amount row in their forms; a whole-zloty 0 obligatory, the container with
    // its attribute after its children, the zero position left out.
    for (const char* w : {"<P_1>1234.50</P_1>", "<P_2>0.00</P_2>", "<P_3>100</P_3>", "<P_C typ=\"G\">",
                          "<P_5>-7.00</P_5>", "<P_6>Długa</P_6>", "<P_7>2</P_7>", "<etd:NIP>5260001246</etd:NIP>",
                          "<etd:DataUrodzenia>1980-03-15</etd:DataUrodzenia>", "<etd:Nazwisko>Kowalski</etd:Nazwisko>",
                          "<zzu:Zalacznik_ORD-ZU>", "<zzu:P_13>Korekta z powodu błędu</zzu:P_13>"})
        EXPECT_NE(t.find(w), std::string::npos) << w << "\n" << t;
    // P_4 is zero and not obligatory, so it is left out entirely.
    EXPECT_EQ(t.find("<P_4>"), std::string::npos) << t;
    EXPECT_EQ(t.find("Poczta"), std::string::npos) << "this return carries no post office";
    // Statement, attachments, instructions in that order.
    EXPECT_LT(t.find("<Oswiadczenie>"), t.find("<Zalaczniki>"));
    EXPECT_LT(t.find("<Zalaczniki>"), t.find("<Pouczenia>"));
    // The full name joins the return's name and the attachment's name with " + ".
    EXPECT_EQ(e->cNazwaPelna, e->cNazwa + " + " + e->aZalaczniki[0]->cNazwa);
    // The attachment's back reference is the return; its remarks are the return's.
    ASSERT_EQ(e->aZalaczniki.size(), 1u);
    EXPECT_EQ(e->aZalaczniki[0]->oGlownaEDeklaracja, e.get());
    EXPECT_TRUE(e->aZalaczniki[0]->aUwagi.empty());
    EXPECT_EQ(e->aUwagi, (std::vector<std::string>{"Pole numeru domu dla danych adresowych podatnika wymaga uzupełnienia."}))
        << "the flat number is optional, the house number is not";
    // An empty position stack shows every container opened during the build was closed.
    EXPECT_EQ(e->aStosPozycji.size(), 0u);
    // A second build from the same data must give the same text.
    EXPECT_EQ(s.Zbuduj()->TekstXML(), t) << "two builds give the same text";
}

TEST(EDeklaracja, MalzonekTylkoGdyWspolnie) {
    // The spouse appears as Podmiot2 only for nSklada 2, even though the spouse's data are filled
    // in each case.
    for (const auto& [nSklada, lMalzonek] : {std::pair{1, false}, std::pair{2, true}, std::pair{3, false}}) {
        Zestaw s;
        s.z.nSklada = nSklada;
        s.z.aDaneOsobowe[2][3] = "Nowak";
        s.z.aDaneOsobowe[2][4] = "Anna";
        auto e = s.Zbuduj();
        ASSERT_TRUE(e);
        const std::string t = e->TekstXML();
        const size_t p = t.find("<Podmiot2 rola=\"Małżonek\">");
        EXPECT_EQ(p != std::string::npos, lMalzonek) << nSklada << "\n" << t;
        if (p != std::string::npos) {
            const std::string podmiot = t.substr(p, t.find("</Podmiot2>") - p);
            EXPECT_NE(podmiot.find("<etd:Nazwisko>Nowak</etd:Nazwisko>"), std::string::npos) << podmiot;
            // The spouse has no address data, so no address element is written, and no remark
            // about the spouse is raised in any case.
            EXPECT_EQ(podmiot.find("Adres"), std::string::npos) << "an empty Polish address of the spouse is dropped";
        }
        for (const auto& u : e->aUwagi) EXPECT_EQ(u.find("małżonka"), std::string::npos) << u;
    }
}

// Each case is one call against a bare e-declaration, with the element and remark it must produce.
TEST(EDeklaracja, PozycjeIUwagi) {
    struct Przypadek {
        std::function<void(EDeklaracja&)> dodaj;
        std::string xml;   // the element written, or "" for none
        std::string uwaga; // the remark, or ""
    };
    const std::vector<Przypadek> przypadki = {
        {[](EDeklaracja& e) { e.DodajPozycjeKwoteC("P_20", 0); }, "", ""},
        {[](EDeklaracja& e) { e.DodajPozycjeKwoteC("P_20", 0, true); }, "<P_20>0</P_20>", ""},
        {[](EDeklaracja& e) { e.DodajPozycjeKwoteC("P_20", 1234.5); }, "<P_20>1235</P_20>",
         "Wartość pola P_20=1234.50 jest zaokrąglone do liczby całkowitej. Deklaracja może zawierać błędy."},
        {[](EDeklaracja& e) { e.DodajPozycjeKwoteC("P_20", 1234.001); }, "<P_20>1234</P_20>", ""},
        {[](EDeklaracja& e) { e.DodajPozycjeKwote2Nieujemna("P_9", -7); }, "",
         "Wartość pola P_9=-7 nie może być ujemna, w e-deklaracji wpisano 0. Deklaracja może zawierać błędy."},
        {[](EDeklaracja& e) { e.DodajPozycjeKwote2Nieujemna("P_9", -7, true); }, "<P_9>0.00</P_9>",
         "Wartość pola P_9=-7 nie może być ujemna, w e-deklaracji wpisano 0. Deklaracja może zawierać błędy."},
        {[](EDeklaracja& e) { e.DodajPozycjeProcent("P_8", 150); }, "<P_8>100.00</P_8>",
         "Wartość pola P_8=150 jest spoza zakresu od 0 do 100, w e-deklaracji wpisano 100. Deklaracja może zawierać błędy."},
        {[](EDeklaracja& e) { e.DodajPozycjeUdzial("P_8", 50); }, "<P_8>50.000000</P_8>", ""},
        {[](EDeklaracja& e) { e.DodajPozycjeRok("P_4", 2024); }, "<P_4>2024</P_4>", ""},
        {[](EDeklaracja& e) { e.DodajPozycjeWybor("P_5", 0); }, "", ""},
        {[](EDeklaracja& e) { e.DodajPozycjeWybor("P_5", 2); }, "<P_5>1</P_5>",
         "Wartość pola P_5=2 jest spoza listy wyboru, w e-deklaracji zaznaczono pole. Deklaracja może zawierać błędy."},
        {[](EDeklaracja& e) { e.DodajPozycjeWybor3("P_5", 3); }, "<P_5>3</P_5>", ""},
        {[](EDeklaracja& e) { e.DodajPozycjeWybor3("P_5", 4); }, "",
         "Wartość pola P_5=4 jest spoza listy wyboru, pole pominięto w e-deklaracji. Deklaracja może zawierać błędy."},
        {[](EDeklaracja& e) { e.DodajPozycjeWyborTakNie("P_6", 0, true); }, "<P_6>2</P_6>", ""},
        {[](EDeklaracja& e) { e.DodajPozycjeWyborTakNie("P_6", 1); }, "<P_6>1</P_6>", ""},
        {[](EDeklaracja& e) { e.DodajPozycje("P_7", " ", true); }, "<P_7/>", "Brak wartości w polu P_7"},
        {[](EDeklaracja& e) { e.DodajZbiornik("P_C", true).DodajAtrybut("typ", "G"); e.ZamknijZbiornik(); },
         "<P_C typ=\"G\"/>", ""},
        {[](EDeklaracja& e) { e.DodajZbiornik("P_C"); e.ZamknijZbiornik(); }, "", ""},
        {[](EDeklaracja& e) {
             e.DodajZbiornik("A");
             e.DodajZbiornik("B");
             e.DodajPozycje("P_1", "x");
             e.ZamknijZbiornik();
             e.DodajPozycje("P_2", "y");
             e.ZamknijZbiornik();
             e.ZamknijZbiornik(); // one close too many leaves the top level
             e.DodajPozycje("P_3", "z");
         },
         "<A>\n      <B>\n        <P_1>x</P_1>\n      </B>\n      <P_2>y</P_2>\n    </A>\n    <P_3>z</P_3>", ""},
    };
    for (size_t i = 0; i < przypadki.size(); ++i) {
        EDeklaracja e;
        // e gets the call once and is written; ee gets it twice and is never written. Equal remark
        // counts show that a position raises its remark once, at the call, however often it is
        // added.
        przypadki[i].dodaj(e);
        // Twice: one remark per position however often it is raised.
        EDeklaracja ee;
        przypadki[i].dodaj(ee);
        przypadki[i].dodaj(ee);
        e.StworzXML();
        const std::string t = e.TekstXML();
        const size_t p = t.find("<PozycjeSzczegolowe");
        ASSERT_NE(p, std::string::npos) << i << t;
        // An empty expectation means the positions element came out self-closed with nothing
        // inside.
        if (przypadki[i].xml.empty())
            EXPECT_NE(t.find("<PozycjeSzczegolowe/>"), std::string::npos) << i << "\n" << t;
        else
            EXPECT_NE(t.find(przypadki[i].xml, p), std::string::npos) << i << "\n" << t;
        EXPECT_EQ(e.aUwagi, przypadki[i].uwaga.empty() ? std::vector<std::string>{} : std::vector<std::string>{przypadki[i].uwaga})
            << i;
        EXPECT_EQ(ee.aUwagi.size(), e.aUwagi.size()) << i;
        EXPECT_TRUE(e.aStosPozycji.empty()) << i;
    }
}

TEST(EDeklaracja, NazwyIKodNazwy) {
    EDeklaracja e;
    // Without a header the type and name fall back to fixed words.
    EXPECT_EQ(e.PobierzTyp(), "Nieznany");
    EXPECT_EQ(e.PobierzKodNazwe(), "Nieokreślony");
    e.oNaglowek = Naglowek("X", "", "", "1");
    e.oNaglowek->cRok = "2024";
    e.oNaglowek->cOkres = "3";
    // A monthly period is zero-padded, so "3" becomes "03". A quarter is shown as K followed by
    // its number. Purpose "2", when required, adds " korekta".
    EXPECT_EQ(e.PobierzKodNazwe(), "X 2024-03");
    e.oNaglowek->lOkresKwartal = true;
    e.oNaglowek->cOkres = "1";
    e.oNaglowek->lCelZlozeniaWymagany = true;
    e.oNaglowek->cCelZlozenia = "2";
    EXPECT_EQ(e.PobierzKodNazwe(), "X 2024-K1 korekta");
    e.UstalNazwe("PIT/O");
    EXPECT_EQ(e.cNazwaPelna, "PIT/O");
    e.oWysylka->nStatus = 2;
    e.aUwagi = {"u"};
    // Status 2 adds the sent-but-unconfirmed prefix. The remarks marker is appended only when the
    // call is left at its default.
    EXPECT_EQ(e.PobierzNazweDoListy(false), "(wysłana, jeszcze nie zatwierdzona) PIT/O");
    EXPECT_EQ(e.PobierzNazweDoListy(), "(wysłana, jeszcze nie zatwierdzona) PIT/O (UWAGI)");
    // A bare e-declaration carries the post office, and its sending data point back at it.
    EXPECT_TRUE(e.lPoczta);
    EXPECT_EQ(e.oWysylka->oEDek, &e);
}

TEST(EDeklaracja, ZapisanaWZestawieIOdczytana) {
    Zestaw s;
    auto e = s.Zbuduj();
    ASSERT_TRUE(e);
    e->oWysylka->nStatus = 4;
    e->oWysylka->cGS_RefID = "ref-1";
    // An ampersand in the stored UPO checks that escaping survives the round trip.
    e->oWysylka->cGS_UPO = "<UPO>&</UPO>";
    const std::string przed = e->TekstXML();
    s.z.aEDeklaracje.push_back(e);
    // Exporting must leave the document in memory, its form data and its back pointers untouched.
    const std::string bajty = s.z.Eksportuj();
    // Memory unchanged by the write.
    EXPECT_EQ(e->TekstXML(), przed);
    EXPECT_EQ(std::dynamic_pointer_cast<EDeklaracjaWspolne>(e)->oFD, s.zwrot.get());
    EXPECT_EQ(e->oWysylka->oEDek, e.get());

    FormularzZestawienie odczytany;
    ASSERT_TRUE(odczytany.Importuj(bajty, ""));
    ASSERT_EQ(odczytany.aEDeklaracje.size(), 1u);
    auto o = std::dynamic_pointer_cast<EDeklaracjaZwrotuTestowa>(odczytany.aEDeklaracje[0]);
    ASSERT_TRUE(o) << "the form's own class again";
    EXPECT_EQ(o->TekstXML(), przed) << "rebuilt from what was stored";
    EXPECT_EQ(o->cNazwaPelna, e->cNazwaPelna);
    EXPECT_EQ(o->aUwagi, e->aUwagi);
    // After reading there is no form data behind the document, but all back pointers are rebuilt
    // to the new objects.
    EXPECT_EQ(o->oFD, nullptr);
    EXPECT_EQ(o->oGlownaEDeklaracja, o.get());
    ASSERT_EQ(o->aZalaczniki.size(), 1u);
    EXPECT_EQ(o->aZalaczniki[0]->oGlownaEDeklaracja, o.get());
    EXPECT_EQ(o->oWysylka->oEDek, o.get());
    EXPECT_EQ(o->oWysylka->nStatus, 4);
    EXPECT_EQ(o->oWysylka->cGS_UPO, "<UPO>&</UPO>");
    EXPECT_EQ(o->oWysylka->dDataPodpisu, e->oWysylka->dDataPodpisu);
    // The rebuilt document saves to the same text as the one it came from.
    EXPECT_EQ(ZapiszEDeklaracje(*o), ZapiszEDeklaracje(*e));
}

// A linked copy for Tobrix carries no authorization data: a document signed with them loses its
// signed copy, one not yet sent is unsigned again; the set in memory keeps both.
TEST(EDeklaracja, KopiaPowiazanaBezDanychAutoryzujacych) {
    struct Przypadek {
        int typ, stan;
        int typPo, stanPo;
        bool podpisanaPo;
    };
    // Signature type and state before the linked copy, the type and state read back from it, and
    // whether the signed blob survives.
    const Przypadek przypadki[] = {
        {2, 1, 0, 0, false}, // signed with data, not sent: unsigned again
        {4, 2, 4, 2, false}, // imported with data and sent: stays sent
        {1, 1, 1, 1, true},  // an electronic signature holds no such data
    };
    for (const Przypadek& p : przypadki) {
        Zestaw s;
        auto e = s.Zbuduj();
        ASSERT_TRUE(e);
        e->oWysylka->nTypPodpisu = p.typ;
        e->oWysylka->nStatus = p.stan;
        e->oWysylka->cPodpisanaB64 = "UE9EUElTQU5BLUtXT1RBLTEyMzQ1";
        s.z.aEDeklaracje.push_back(e);
        // The set's own export keeps the signed blob in each case; the linked copy, made with
        // true, keeps it only when the signature holds no authorization data.
        const std::string wlasny = s.z.Eksportuj();
        const std::string kopia = s.z.Eksportuj(true);
        EXPECT_EQ(Ile(wlasny, "UE9EUElTQU5BLUtXT1RBLTEyMzQ1"), 1u) << p.typ;
        EXPECT_EQ(Ile(kopia, "UE9EUElTQU5BLUtXT1RBLTEyMzQ1"), p.podpisanaPo ? 1u : 0u) << p.typ;
        EXPECT_EQ(e->oWysylka->nStatus, p.stan) << "memory unchanged";
        EXPECT_EQ(e->oWysylka->cPodpisanaB64, "UE9EUElTQU5BLUtXT1RBLTEyMzQ1");
        FormularzZestawienie odczytany;
        ASSERT_TRUE(odczytany.Importuj(kopia, ""));
        auto o = std::dynamic_pointer_cast<EDeklaracja>(odczytany.aEDeklaracje.at(0));
        ASSERT_TRUE(o);
        EXPECT_EQ(o->oWysylka->nTypPodpisu, p.typPo) << p.typ;
        EXPECT_EQ(o->oWysylka->nStatus, p.stanPo) << p.typ;
    }
}

// The reader must refuse each malformed text and give a non-empty reason, after first accepting a
// correct one.
TEST(EDeklaracja, OdczytPrzyjmujeTylkoKlasyModelu) {
    EDeklaracja e;
    e.DodajPozycje("P_1", "x");
    const std::string dobry = ZapiszEDeklaracje(e);
    ASSERT_TRUE(OdczytajEDeklaracje(dobry));
    std::string glebokie = "<Obiekt klasa=\"EDeklaracja\"><oNaglowek klasa=\"EDeklaracjaNaglowek\">";
    // Sixty nested members with no closing tags.
    for (int i = 0; i < 60; ++i) glebokie += "<oKodFormularza klasa=\"EDeklaracjaNaglowek\">";
    struct Zly {
        std::string tekst;
        const char* opis;
    };
    const std::vector<Zly> zle = {
        {STRTRAN(dobry, "klasa=\"EDeklaracjaPozycja\"", "klasa=\"std::system\""), "a class outside the model"},
        {STRTRAN(dobry, "klasa=\"EDeklaracja\"", "klasa=\"EDeklaracjaPozycja\""), "an element for the e-declaration"},
        {STRTRAN(dobry, "<lPoczta>1</lPoczta>", "<lPoczta>tak</lPoczta>"), "a logical that is not one"},
        {glebokie, "nested without end"},
        {"<Obiekt klasa=\"EDeklaracja\"><oNaglowek klasa=\"EDeklaracjaPozycja\"/></Obiekt>", "a member of another class"},
        {"nie XML", "not XML"},
    };
    for (const auto& z : zle) {
        std::string blad;
        EXPECT_FALSE(OdczytajEDeklaracje(z.tekst, &blad)) << z.opis;
        EXPECT_FALSE(blad.empty()) << z.opis;
    }
}

TEST(EDeklaracja, SprawdzenieSchematu) {
    Zestaw s;
    // The prefix is set as the return that takes the attachment in would set it, because the
    // schema is checked against the prefixed element.
    EDeklaracjaOrdZuTestowa a(s.zalacznik.get());
    a.cPrzedrostek = "zzu"; // as the return that takes it in sets it
    a.Stworz();
    a.StworzXML();
    std::string komunikat;
    EXPECT_TRUE(a.SprawdzSchemat(true, &komunikat)) << a.TekstXML();
    EXPECT_EQ(komunikat, "Struktura pliku XML jest prawidłowa");
    // Without arguments the check shows the same message as a notification.
    a.SprawdzSchemat();
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie), std::vector<std::string>{komunikat});

    // Emptying both lines leaves P_13 empty, which the schema refuses. The required-position
    // remark is recorded as well.
    s.zalacznik->TSub(13, 1, "");
    s.zalacznik->TSub(13, 3, "");
    EDeklaracjaOrdZuTestowa pusty(s.zalacznik.get());
    pusty.cPrzedrostek = "zzu";
    pusty.Stworz();
    pusty.StworzXML();
    std::vector<std::string> bledy;
    EXPECT_FALSE(pusty.SprawdzSchemat(true, &komunikat, &bledy));
    EXPECT_EQ(komunikat, "Struktura pliku XML nie jest prawidłowa");
    EXPECT_FALSE(bledy.empty());
    EXPECT_EQ(pusty.aUwagi, std::vector<std::string>{"Brak wartości w polu P_13"});

    // No header means no known schema, and the message names the unknown type.
    EDeklaracja bez;
    bez.StworzXML();
    EXPECT_FALSE(bez.SprawdzSchemat(true, &komunikat));
    EXPECT_EQ(komunikat, "Brak zdefiniowanej struktury dokumentu XML dla typu dokumentu o kodzie Nieznany (Nieznany)");
}

TEST(EDeklaracja, WyborSchematuPoDokladnejNazwie) {
    const std::string k = KatalogTymczasowyTestu();
    for (const char* n : {"PIT-37(29).xsd", "PIT-37(30).xsd", "PIT-37(3)_v1-0E.xsd", "PIT-37(3)_v2-0E.xsd",
                          "PIT_O(29)_v1-0E.xsd", "PIT-37(300).xsd"})
        ZapiszPlik(PolaczSciezke(k, n), "");
    // The exact name wins: "PIT-37 (30)" takes (30), not (300).
    EXPECT_EQ(NazwaPliku(EDeklaracja::ZnajdzSchemat("PIT-37 (30)", k)), "PIT-37(30).xsd");
    // "PIT-37 (3)" takes the v2-0E file over v1-0E.
    EXPECT_EQ(NazwaPliku(EDeklaracja::ZnajdzSchemat("PIT-37 (3)", k)), "PIT-37(3)_v2-0E.xsd");
    // The slash in the code becomes an underscore and the space before the bracket goes.
    EXPECT_EQ(NazwaPliku(EDeklaracja::ZnajdzSchemat("PIT/O (29)", k)), "PIT_O(29)_v1-0E.xsd");
    // A variant with no file gives an empty path.
    EXPECT_EQ(EDeklaracja::ZnajdzSchemat("PIT-37 (31)", k), "");
}

TEST(EDeklaracja, ZapisDoPliku) {
    Zestaw s;
    EDeklaracjaOrdZuTestowa a(s.zalacznik.get());
    a.UstalNazwe("ORD-ZU: korekta");
    a.Stworz();
    a.StworzXML();
    const std::string k = KatalogTymczasowyTestu();
    std::vector<std::string> proponowane;
    std::vector<std::optional<std::string>> odpowiedzi = {PolaczSciezke(k, "zestaw.pit")};
    // The file chooser is replaced: it records each proposed name and hands out the queued answers
    // in order, returning nothing once the queue is empty, which cancels.
    auto poprzedni = UstawWyborPliku([&](const XBPFILEDIALOG& d, const std::string& nazwa) -> std::optional<std::string> {
        EXPECT_EQ(d.title, "Zapis e-deklaracji");
        proponowane.push_back(nazwa);
        if (odpowiedzi.empty()) return std::nullopt;
        auto o = odpowiedzi.front();
        odpowiedzi.erase(odpowiedzi.begin());
        return o;
    });
    a.ZapiszDoPliku();
    // The colon of the name is replaced by an underscore in the proposal, and the chosen .pit name
    // is saved with .xml.
    EXPECT_EQ(proponowane, std::vector<std::string>{"ORD-ZU_ korekta"});
    EXPECT_EQ(CzytajPlik(PolaczSciezke(k, "zestaw.xml")).value_or(""), a.TekstXML());
    ASSERT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);

    // Refusing to overwrite asks again; a folder that cannot be written is reported.
    DialogiTestu().Wyczysc();
    // Refusing the overwrite question sends the chooser round again. The second answer points into
    // a missing folder, so exactly one failure is reported and no file appears.
    DialogiTestu().Odpowiedz(false);
    odpowiedzi = {PolaczSciezke(k, "zestaw.xml"), PolaczSciezke(k, "brak/e.xml")};
    proponowane.clear();
    a.ZapiszDoPliku();
    EXPECT_EQ(proponowane.size(), 2u);
    const auto bledy = DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].rfind("Nie udało się zapisać e-deklaracji do pliku " + PolaczSciezke(k, "brak/e.xml"), 0), 0u)
        << bledy[0];
    EXPECT_FALSE(PlikIstnieje(PolaczSciezke(k, "brak/e.xml")));

    // Cancelling saves nothing and says nothing.
    DialogiTestu().Wyczysc();
    // With no answers queued the chooser cancels at once.
    odpowiedzi.clear();
    a.ZapiszDoPliku();
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    // The previous chooser is put back so later tests get it.
    UstawWyborPliku(poprzedni);
}

TEST(EDeklaracja, OknoPodgladuIUwag) {
    Zestaw s;
    // Clearing the NIP makes "Brak NIP" the first remark.
    s.z.aDaneOsobowe[1][1] = "";
    auto e = s.Zbuduj();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->aUwagi.front(), "Brak NIP");

    EDeklaracjaInterfejs podglad(*e);
    std::vector<std::string> napisy, pola;
    int zaznaczone = 0;
    bool byloZamknij = false;
    // The observer runs while the window is open. It collects captions and field values, checks
    // every field is read-only, counts fields marked required, then presses the close button.
    auto poprzedni = UstawObserwatoraOknaModalnego([&](OknoModalne& okno) {
        EXPECT_EQ(okno.title(), "E-Deklaracja");
        for (const auto& n : podglad.Napisy()) napisy.push_back(n->caption());
        for (const auto& p : podglad.Pola()) {
            pola.push_back(p->getData());
            EXPECT_FALSE(p->isEnabled());
            if (p->czyWymagane()) ++zaznaczone;
        }
        byloZamknij = podglad.PrzyciskZamknij() && podglad.PrzyciskZamknij()->caption() == "Zamknij";
        podglad.PrzyciskZamknij()->wcisnij();
    });
    podglad.WypelnijIUruchom();
    EXPECT_TRUE(byloZamknij);
    ASSERT_GE(napisy.size(), 3u);
    EXPECT_EQ(napisy[0], "Na podstawie danych wprowadzonych do formularza zgromadzono następujące informacje.");
    EXPECT_NE(std::find(napisy.begin(), napisy.end(), "Podatnik"), napisy.end());
    EXPECT_NE(std::find(pola.begin(), pola.end(), "Kowalski"), pola.end());
    // The two required fields are the empty NIP and the empty house number.
    EXPECT_EQ(zaznaczone, 2) << "the empty NIP and the empty house number";
    EXPECT_EQ(podglad.Okno(), nullptr) << "the controls go with the window";

    // The remarks: one description row each, in the order recorded.
    napisy.clear();
    // The remarks window must open 300 high; the observer destroys it so the call returns.
    UstawObserwatoraOknaModalnego([&](OknoModalne& okno) {
        EXPECT_EQ(okno.drawingAreaCurrentSize().wysokosc, 300);
        okno.destroy();
    });
    e->Uwagi();
    EDeklaracja bezUwag;
    // Only the document without remarks shows a notification: the one with remarks opens its
    // window instead.
    bezUwag.Uwagi();
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie), std::vector<std::string>{TEKST_BRAK_UWAG});
    UstawObserwatoraOknaModalnego(poprzedni);
}

TEST(EDeklaracja, ScrollGdyWierszeNieMieszczaSie) {
    // The frame of the preview is 490 high: content as high gets no scroll bar, one unit more does
    // and the content panel loses the bar's width.
    for (const auto& [nWysokosc, lScroll] : {std::pair{490, false}, std::pair{491, true}}) {
        EDeklaracja e;
        EDeklaracjaInterfejs okno(e);
        // One row 15 below the target height plus a description row 20 high.
        okno.NowyWiersz(nWysokosc - 15).NowyWierszOpisu().DodajOpis(20, "ostatni");
        bool jest = false;
        int szerokosc = 0;
        auto poprzedni = UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
            jest = okno.Scroll() != nullptr;
            szerokosc = okno.Wnetrze()->currentSize().szerokosc;
            o.destroy();
        });
        okno.Uruchom();
        UstawObserwatoraOknaModalnego(poprzedni);
        EXPECT_EQ(jest, lScroll) << nWysokosc;
        // Without the bar the content panel is 580 wide, and with it 564, so the bar takes 16.
        EXPECT_EQ(szerokosc, lScroll ? 564 : 580) << nWysokosc;
    }
}

// The positions of a document on one line, without indentation.
std::string PozycjeDokumentu(const EDeklaracja& e) {
    const std::string t = e.TekstXML();
    // A self-closed positions element has no closing tag, so an empty document gives "".
    const size_t a = t.find("<PozycjeSzczegolowe");
    const size_t b = t.find("</PozycjeSzczegolowe>");
    if (a == std::string::npos || b == std::string::npos) return "";
    std::string w;
    // Every newline and space is dropped, including spaces inside values; the cases below use
    // values without spaces.
    for (char z : t.substr(t.find('>', a) + 1, b - t.find('>', a) - 1))
        if (z != '\n' && z != ' ') w += z;
    return w;
}

TEST(EDeklaracja, WierszeKwotICzesciWspolnej) {
    // A test form of 160 positions, enough for every position number the cases use.
    FormularzTestowy wzor("TESTWSP", Pozycje(std::vector<int>(160, 1)));
    struct Przypadek {
        std::vector<std::pair<int, const char*>> wartosci;
        std::function<void(EDeklaracjaWspolne&)> dodaj;
        std::string pozycje;
        size_t nUwag = 0;
    };
    // Row cases. A row with all values empty writes nothing. One nonzero value, 58 = 5, writes the
    // whole row's obligatory positions as zeros: 52, 54, 56 and 58. Position 53 = -1 is added
    // between them only because it is nonzero.
    const std::vector<Przypadek> przypadki = {
        {{}, [](EDeklaracjaWspolne& e) { e.DodajKwoty2222C22(52); }, ""},
        {{{58, "5"}}, [](EDeklaracjaWspolne& e) { e.DodajKwoty2222C22(52); },
         "<P_52>0.00</P_52><P_54>0.00</P_54><P_56>0</P_56><P_58>5.00</P_58>"},
        {{{53, "-1"}}, [](EDeklaracjaWspolne& e) { e.DodajKwoty2222C(52); },
         "<P_52>0.00</P_52><P_53>-1.00</P_53><P_54>0.00</P_54><P_56>0</P_56>"},
        {{}, [](EDeklaracjaWspolne& e) { e.DodajKwoty222C(83, true); }, "<P_83>0.00</P_83><P_85>0.00</P_85><P_86>0</P_86>"},
        {{{125, "3"}}, [](EDeklaracjaWspolne& e) { e.DodajKwoty2(124, 126); }, "<P_125>3.00</P_125>"},
        {{}, [](EDeklaracjaWspolne& e) { e.DodajKwoty2(127, 0, true); }, "<P_127>0.00</P_127>"},
        {{}, [](EDeklaracjaWspolne& e) { e.DodajKwoty2(127, 128, false, true); }, ""},
        {{}, [](EDeklaracjaWspolne& e) { e.DodajJednaKwoteCZ(138, 139); }, "<P_138>0</P_138>"},
        {{{139, "7"}}, [](EDeklaracjaWspolne& e) { e.DodajJednaKwoteCZ(138, 139); }, "<P_139>7</P_139>"},
        {{{11, "2"}}, [](EDeklaracjaWspolne& e) { e.DodajKwotySkladki(10, 11); }, "<P_10>0.00</P_10><P_11>2.00</P_11>"},
        {{{147, "0000123456"}}, [](EDeklaracjaWspolne& e) { e.DodajOPP(147); }, ""},
        {{{147, "0000123456"}, {148, "10.5"}, {150, "1"}}, [](EDeklaracjaWspolne& e) { e.DodajOPP(147); },
         "<P_147>0000123456</P_147><P_148>10.50</P_148><P_150>1</P_150>"},
        {{{20, "526-000-12-46"}}, [](EDeklaracjaWspolne& e) { e.DodajNIP(20, true); }, "<P_20>5260001246</P_20>"},
        {{{21, "1234.5"}}, [](EDeklaracjaWspolne& e) { e.DodajKwotyC(21); }, "<P_21>1235</P_21>", 1},
        {{{30, "0000"}}, [](EDeklaracjaWspolne& e) { e.WymaganaWartoscNiezerowa(30, "Nie rozpoznano kodu Urzędu Skarbowego."); },
         "", 1},
        {{{30, "1471"}}, [](EDeklaracjaWspolne& e) { e.WymaganaWartoscNiezerowa(30, "Nie rozpoznano kodu Urzędu Skarbowego."); },
         "", 0},
        {{{31, "  "}}, [](EDeklaracjaWspolne& e) { e.WymaganaTresc(31, "Nazwa spółki PIT/B wymaga uzupełnienia."); }, "", 1},
    };
    // Each case gets its own set and form data so values of one case never leak into the next.
    for (size_t i = 0; i < przypadki.size(); ++i) {
        FormularzZestawienie z;
        FormularzDane fd(&z, 1, "TESTWSP");
        for (const auto& [n, w] : przypadki[i].wartosci) fd.T(n, w);
        EDeklaracjaWspolne e(&fd);
        przypadki[i].dodaj(e);
        e.StworzXML();
        EXPECT_EQ(PozycjeDokumentu(e), przypadki[i].pozycje) << i;
        EXPECT_EQ(e.aUwagi.size(), przypadki[i].nUwag) << i;
        // None of these calls clears lMoznaPodpisacDanymi.
        EXPECT_TRUE(e.lMoznaPodpisacDanymi);
    }
}

} // namespace
