// What each element class writes into the document and adds to the preview.

#include "edeclaration/Elementy.h"
#include "edeclaration/WierszePodgladu.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks two outputs of the element classes against fixed expectations: the XML each class writes
// under a parent element, and the label and field rows it adds to the preview. Each XML case runs
// a fill lambda through Tekst. Tekst saves a fresh document and cuts it down to the children of
// the root "R", with one level of indent removed, so the expected strings start at column zero.
// Linie, which Tekst uses, splits on '\n' and returns only pieces that end in a newline, so any
// text after the last newline is dropped. Osoba and AdresPolski build filled sub-elements that
// several cases reuse, and the preview cases go through Wiersze and Porownaj.
std::vector<std::string> Linie(const std::string& t) {
    std::vector<std::string> w;
    size_t p = 0, q;
    while ((q = t.find('\n', p)) != std::string::npos) {
        w.push_back(t.substr(p, q - p));
        p = q + 1;
    }
    return w;
}

// The text of what fill wrote under an element "R", without the XML declaration and "R" itself.
std::string Tekst(const std::function<void(XMLOBJECT)>& fill) {
    XMLDOCUMENT d;
    // A fresh document on each call keeps cases from seeing each other's output; fill writes under
    // "R", so everything it adds lands between the root lines cut off below.
    XMLOBJECT r = d.GetRootElement().addChild(XMLOBJECT(d.GetRootElement(), "R"));
    fill(r);
    std::string t = d.save();
    const std::string poczatek = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n";
    // If the saved text does not begin with the declaration and the "<R>" line, the marker "(nic)"
    // is returned instead; it matches no expected string, so the case fails visibly.
    if (t.rfind(poczatek, 0) != 0) return "(nic)";
    t.erase(0, poczatek.size());
    // Drops the last five characters, the closing root tag and its newline, which relies on the
    // save ending with exactly that text.
    t.erase(t.size() - 5); // "</R>\n"
    std::string bezWciec;
    // substr(2) removes the two-space indent that every child of "R" carries, so "  <P_6/>"
    // becomes "<P_6/>"; deeper lines keep whatever indent is left after those two spaces.
    for (const auto& wiersz : Linie(t)) bezWciec += wiersz.substr(2) + "\n";
    return bezWciec;
}

// Both identifiers pass the check-digit tests in the conversion tests. The cases show how the
// choice works: 1 writes only the PESEL, 0 only the NIP, and no value writes the NIP first and the
// PESEL last.
std::unique_ptr<EDeklaracjaIdentyfikatorOsobyFizycznej> Osoba(std::optional<int> wybor) {
    auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
    o->cNIP = "5260001246";
    o->cPESEL = "44051401458";
    o->cImiePierwsze = "Jan";
    o->cNazwisko = "Kowalski";
    o->cDataUrodzenia = "1944-05-14";
    o->nWyborNIPPESEL = wybor;
    return o;
}

// Fills every Polish address field except the country code and the flat number; the output still
// shows KodKraju PL. rodzaj becomes the rodzajAdresu attribute of the wrapper.
std::unique_ptr<EDeklaracjaAdres> AdresPolski(const std::string& rodzaj) {
    auto a = std::make_unique<EDeklaracjaAdres>();
    a->cRodzajAdresu = rodzaj;
    auto p = std::make_unique<EDeklaracjaAdresPolski>();
    p->cWojewodztwo = "MAZOWIECKIE";
    p->cPowiat = "M. ST. WARSZAWA";
    p->cGmina = "M. ST. WARSZAWA";
    p->cUlica = "Długa";
    p->cNrDomu = "5";
    p->cMiejscowosc = "Warszawa";
    p->cKodPocztowy = "00-950";
    a->oAdres = std::move(p);
    return a;
}

// One golden case: opis is printed on failure, fill writes under the root, and oczekiwany is the
// text Tekst must return.
struct Przypadek {
    const char* opis;
    std::function<void(XMLOBJECT)> fill;
    std::string oczekiwany;
};

} // namespace

TEST(Elementy, ZlotyTekstKazdejKlasy) {
    const std::vector<Przypadek> przypadki = {
        {"podmiot dowolny z domyslnymi",
         [](XMLOBJECT r) { EDeklaracjaPodmiotDowolny().Stworz().StworzXML(r); },
         "<Podmiot1>\n  <OsobaFizyczna/>\n  <AdresZamieszkaniaSiedziby>\n    <AdresPol>\n"
         "      <KodKraju>PL</KodKraju>\n      <Wojewodztwo/>\n      <Powiat/>\n      <Gmina/>\n"
         "      <NrDomu/>\n      <Miejscowosc/>\n      <KodPocztowy/>\n    </AdresPol>\n"
         "  </AdresZamieszkaniaSiedziby>\n</Podmiot1>\n"},
        {"podatnik z adresem RAD i wyborem PESEL",
         [](XMLOBJECT r) {
             // Choice 1 keeps only the PESEL of the two identifiers, and the address writes
             // KodKraju PL even though the helper never sets it.
             EDeklaracjaOsobaFizyczna p;
             p.cRola = "Podatnik";
             p.oOsoba = Osoba(1);
             p.oAdres = AdresPolski("RAD");
             p.Stworz().StworzXML(r);
         },
         "<Podmiot1 rola=\"Podatnik\">\n  <OsobaFizyczna>\n    <etd:PESEL>44051401458</etd:PESEL>\n"
         "    <etd:ImiePierwsze>Jan</etd:ImiePierwsze>\n    <etd:Nazwisko>Kowalski</etd:Nazwisko>\n"
         "    <etd:DataUrodzenia>1944-05-14</etd:DataUrodzenia>\n  </OsobaFizyczna>\n"
         "  <AdresZamieszkania rodzajAdresu=\"RAD\">\n    <AdresPol>\n      <KodKraju>PL</KodKraju>\n"
         "      <Wojewodztwo>MAZOWIECKIE</Wojewodztwo>\n      <Powiat>M. ST. WARSZAWA</Powiat>\n"
         "      <Gmina>M. ST. WARSZAWA</Gmina>\n      <Ulica>Długa</Ulica>\n      <NrDomu>5</NrDomu>\n"
         "      <Miejscowosc>Warszawa</Miejscowosc>\n      <KodPocztowy>00-950</KodPocztowy>\n"
         "    </AdresPol>\n  </AdresZamieszkania>\n</Podmiot1>\n"},
        {"osoba fizyczna: rola przed poz, inna nazwa, bez adresu",
         [](XMLOBJECT r) {
             // The name passed to StworzXML replaces the one given to the constructor. rola is
             // written before poz. With no address set, no address element appears, while Stworz
             // still leaves an empty OsobaFizyczna.
             EDeklaracjaOsobaFizyczna p("Podmiot1");
             p.cRola = "Małżonek";
             p.cPoz = "P_9";
             p.Stworz().StworzXML(r, "Podmiot2");
         },
         "<Podmiot2 rola=\"Małżonek\" poz=\"P_9\">\n  <OsobaFizyczna/>\n</Podmiot2>\n"},
        {"bez wyboru: NIP pierwszy, PESEL ostatni",
         [](XMLOBJECT r) { Osoba(std::nullopt)->StworzXML(r); },
         "<OsobaFizyczna>\n  <etd:NIP>5260001246</etd:NIP>\n  <etd:ImiePierwsze>Jan</etd:ImiePierwsze>\n"
         "  <etd:Nazwisko>Kowalski</etd:Nazwisko>\n  <etd:DataUrodzenia>1944-05-14</etd:DataUrodzenia>\n"
         "  <etd:PESEL>44051401458</etd:PESEL>\n</OsobaFizyczna>\n"},
        {"wybor NIP przy pustym NIP: pusty element",
         [](XMLOBJECT r) {
             // Choice 0 selects the NIP even when it is empty, giving an empty etd:NIP, and the
             // filled PESEL is left out.
             EDeklaracjaIdentyfikatorOsobyFizycznej o;
             o.nWyborNIPPESEL = 0;
             o.cPESEL = "44051401458";
             o.StworzXML(r);
         },
         "<OsobaFizyczna>\n  <etd:NIP/>\n</OsobaFizyczna>\n"},
        {"przedrostek przekazany dziedziczacej osobie, nie dziedziczacej nie",
         [](XMLOBJECT r) {
             // cPrzedrostek "zz:" goes only on the element itself. The inheriting person takes
             // "etd:" instead, and its own "x:" does not appear on its etd:Nazwisko child.
             EDeklaracjaPodmiotDowolnyBezAdresu p;
             auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
             o->cNazwisko = "Nowak";
             o->cPrzedrostekDlaDzieci = "x:";
             o->lDziedziczPrzedrostek = true;
             p.oOsoba = std::move(o);
             p.cPrzedrostek = "zz:";
             p.StworzXML(r);
             // The second element has default settings and a person created by Stworz, and it is
             // written after the first one under the same root. That person does not inherit, so
             // its OsobaFizyczna has no prefix.
             EDeklaracjaPodmiotDowolnyBezAdresu q("Podmiot2");
             q.Stworz();
             // The cast relies on Stworz having put an EDeklaracjaIdentyfikatorOsobyFizycznej into
             // oOsoba.
             static_cast<EDeklaracjaIdentyfikatorOsobyFizycznej&>(*q.oOsoba).cNazwisko = "Nowak";
             q.StworzXML(r);
         },
         "<zz:Podmiot1>\n  <etd:OsobaFizyczna>\n    <etd:Nazwisko>Nowak</etd:Nazwisko>\n  </etd:OsobaFizyczna>\n"
         "</zz:Podmiot1>\n<Podmiot2>\n  <OsobaFizyczna>\n    <etd:Nazwisko>Nowak</etd:Nazwisko>\n"
         "  </OsobaFizyczna>\n</Podmiot2>\n"},
        {"osoba niefizyczna dziedziczy etd:",
         [](XMLOBJECT r) {
             // Unlike the natural person, this person gets "etd:" without lDziedziczPrzedrostek
             // being set. The ampersand in the name comes out escaped as &amp;.
             EDeklaracjaPodmiotDowolnyBezAdresu p;
             auto o = std::make_unique<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
             o->cNIP = "5260001246";
             o->cPelnaNazwa = "Spółka & Syn";
             p.oOsoba = std::move(o);
             p.cRola = "Składający";
             p.StworzXML(r);
         },
         "<Podmiot1 rola=\"Składający\">\n  <etd:OsobaNiefizyczna>\n    <etd:NIP>5260001246</etd:NIP>\n"
         "    <etd:PelnaNazwa>Spółka &amp; Syn</etd:PelnaNazwa>\n  </etd:OsobaNiefizyczna>\n</Podmiot1>\n"},
        {"adres zagraniczny: kraj i miejscowosc",
         [](XMLOBJECT r) {
             // Only the fields that are set are written here, whereas the Polish address in the
             // first case writes its required fields as empty elements.
             EDeklaracjaAdresZagraniczny a;
             a.cKodKraju = "DE";
             a.cMiejscowosc = "Berlin";
             a.StworzXML(r);
         },
         "<AdresZagr>\n  <KodKraju>DE</KodKraju>\n  <Miejscowosc>Berlin</Miejscowosc>\n</AdresZagr>\n"},
        {"opakowanie przekazuje przedrostek dziedziczacemu adresowi",
         [](XMLOBJECT r) {
             // The wrapper itself stays unprefixed. The foreign address gets "etd:" because it
             // inherits, and it passes the prefix on to all three of its children.
             EDeklaracjaAdres a;
             a.cPrzedrostekDlaDzieci = "etd:";
             auto z = std::make_unique<EDeklaracjaAdresZagraniczny>();
             z->lDziedziczPrzedrostek = true;
             z->cKodKraju = "CZ";
             z->cMiejscowosc = "Praha";
             z->cNrLokalu = "2";
             a.oAdres = std::move(z);
             a.StworzXML(r);
         },
         "<AdresZamieszkaniaSiedziby>\n  <etd:AdresZagr>\n    <etd:KodKraju>CZ</etd:KodKraju>\n"
         "    <etd:Miejscowosc>Praha</etd:Miejscowosc>\n    <etd:NrLokalu>2</etd:NrLokalu>\n"
         "  </etd:AdresZagr>\n</AdresZamieszkaniaSiedziby>\n"},
        {"naglowek zeznania",
         [](XMLOBJECT r) {
             // The five arguments fill the code text and the kodSystemowy, kodPodatku,
             // rodzajZobowiazania and wersjaSchemy attributes; the output lists them as
             // kodPodatku, kodSystemowy, rodzajZobowiazania, wersjaSchemy. Because
             // lCelZlozeniaWymagany is set, CelZlozenia comes right after the variant and before
             // Rok.
             EDeklaracjaNaglowek n;
             n.oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
             n.oKodFormularza->Stworz("PIT-37", "PIT-37 (30)", "PIT", "Z", "2-0E");
             n.cWariantFormularza = "30";
             n.lCelZlozeniaWymagany = true;
             n.cCelZlozenia = "1";
             n.cCelZlozeniaPoz = "P_7";
             n.cRok = "2024";
             n.cKodUrzedu = "1471";
             n.Stworz().StworzXML(r);
         },
         "<Naglowek>\n  <KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT-37 (30)\" rodzajZobowiazania=\"Z\" "
         "wersjaSchemy=\"2-0E\">PIT-37</KodFormularza>\n  <WariantFormularza>30</WariantFormularza>\n"
         "  <CelZlozenia poz=\"P_7\">1</CelZlozenia>\n  <Rok>2024</Rok>\n  <KodUrzedu>1471</KodUrzedu>\n"
         "</Naglowek>\n"},
        {"naglowek: cel po okresie, kwartal, bez urzedu",
         [](XMLOBJECT r) {
             // Stworz is called first so that oKodFormularza exists before it is filled. The empty
             // kodPodatku and rodzajZobowiazania leave their attributes out.
             EDeklaracjaNaglowek n;
             n.Stworz();
             n.oKodFormularza->Stworz("PIT/B", "PIT/B (21)", "", "", "2-0E");
             // This flag moves CelZlozenia after OkresDo. lOkresKwartal writes cOkres as Kwartal,
             // and the empty office code writes no KodUrzedu.
             n.lCelZlozeniaPoRokOkres = true;
             n.cCelZlozenia = "2";
             n.cRok = "2024";
             n.cRokPoz = "P_4";
             n.cOkres = "3";
             n.lOkresKwartal = true;
             n.cOkresOd = "2024-07-01";
             n.cOkresDo = "2024-09-30";
             n.cOkresDoPoz = "P_6";
             n.StworzXML(r);
         },
         "<Naglowek>\n  <KodFormularza kodSystemowy=\"PIT/B (21)\" wersjaSchemy=\"2-0E\">PIT/B</KodFormularza>\n"
         "  <Rok poz=\"P_4\">2024</Rok>\n  <Kwartal>3</Kwartal>\n  <OkresOd>2024-07-01</OkresOd>\n"
         "  <OkresDo poz=\"P_6\">2024-09-30</OkresDo>\n  <CelZlozenia>2</CelZlozenia>\n</Naglowek>\n"},
        {"naglowek z samymi domyslnymi",
         [](XMLOBJECT r) { EDeklaracjaNaglowek().Stworz().StworzXML(r); },
         "<Naglowek>\n  <KodFormularza/>\n</Naglowek>\n"},
        {"pozycje: puste, obowiazkowe, lamane, bez nazwy",
         [](XMLOBJECT r) {
             // Trace: "  " trims to nothing, so P_5 is skipped. P_6 is empty but required, so it
             // is written empty. " ala\r\nma kota " loses its outer spaces and the CR LF, with no
             // space put in, giving "alama kota". " \n " is blank. A position with no name is
             // skipped even when required.
             EDeklaracjaPozycja("P_5", "  ").StworzXML(r);
             EDeklaracjaPozycja("P_6", "", true).StworzXML(r);
             EDeklaracjaPozycja("P_7", " ala\r\nma kota ").StworzXML(r);
             EDeklaracjaPozycja("P_8", " \n ").StworzXML(r);
             EDeklaracjaPozycja("", "1", true).StworzXML(r);
         },
         "<P_6/>\n<P_7>alama kota</P_7>\n"},
        {"zbiorniki: pusty nic, z pusta pozycja sam element, zagniezdzone",
         [](XMLOBJECT r) {
             // A container with no positions writes nothing, even with an attribute; DodajAtrybut
             // returns the container, so calls can be chained.
             EDeklaracjaPozycjaZbiornik("P_A").DodajAtrybut("typ", "G").StworzXML(r);
             // Its only position is empty and not required, so only P_B with its attribute is
             // written.
             EDeklaracjaPozycjaZbiornik b("P_B");
             b.DodajAtrybut("typ", "G");
             b.aPozycje.push_back(std::make_unique<EDeklaracjaPozycja>("P_1", ""));
             b.StworzXML(r);
             // Attributes keep the order in which they were added, and the nested container writes
             // its own element around its position.
             EDeklaracjaPozycjaZbiornik c("P_C", true);
             auto w = std::make_unique<EDeklaracjaPozycjaZbiornik>("P_D");
             w->aPozycje.push_back(std::make_unique<EDeklaracjaPozycja>("P_2", "12.50"));
             c.aPozycje.push_back(std::move(w));
             c.aPozycje.push_back(std::make_unique<EDeklaracjaPozycja>("P_3", "1"));
             c.DodajAtrybut("typ", "G").DodajAtrybut("nr", "1");
             c.StworzXML(r);
         },
         "<P_B typ=\"G\"/>\n<P_C typ=\"G\" nr=\"1\">\n  <P_D>\n    <P_2>12.50</P_2>\n  </P_D>\n  <P_3>1</P_3>\n</P_C>\n"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so every failing case is reported with its
    // opis.
    for (const auto& p : przypadki) EXPECT_EQ(Tekst(p.fill), p.oczekiwany) << p.opis;
}

TEST(Elementy, DrugiZapisDajeTenSamTekst) {
    // Writing the same element twice must give the same text, so StworzXML must not change the
    // element. The address, set to inherit, also carries the parent's "etd:" on its wrapper.
    EDeklaracjaOsobaFizyczna p;
    p.cPrzedrostekDlaDzieci = "etd:";
    auto o = Osoba(0);
    o->lDziedziczPrzedrostek = true;
    p.oOsoba = std::move(o);
    p.oAdres = AdresPolski("RAD");
    p.oAdres->lDziedziczPrzedrostek = true;
    p.Stworz();
    const auto raz = Tekst([&](XMLOBJECT r) { p.StworzXML(r); });
    EXPECT_EQ(Tekst([&](XMLOBJECT r) { p.StworzXML(r); }), raz);
    EXPECT_NE(raz.find("<etd:AdresZamieszkania rodzajAdresu=\"RAD\">"), std::string::npos) << raz;
    // NazwaKlasy returns a C string, so EXPECT_STREQ compares it by content.
    EXPECT_STREQ(p.NazwaKlasy(), "EDeklaracjaOsobaFizyczna");
}

namespace {
using E = EDeklaracjaWierszElement;
// One preview row: lPola marks a row of fields rather than a row of labels, and elementy holds its
// entries from left to right.
struct Wiersz {
    bool lPola;
    std::vector<E> elementy;
};
// Copies only the row flag and the elements out of the preview the element filled, so expectations
// can be written as plain lists.
std::vector<Wiersz> Wiersze(const EDeklaracjaElement& e) {
    EDeklaracjaWiersze w;
    e.WypelnijWierszeIntefejsu(w);
    std::vector<Wiersz> wynik;
    for (const auto& r : w.Wiersze()) wynik.push_back({r.lPola, r.aElementy});
    return wynik;
}
void Porownaj(const std::vector<Wiersz>& jest, const std::vector<Wiersz>& ma, const char* opis) {
    // Row and element counts are asserted before indexing, so a short result stops the comparison
    // instead of reading past the end.
    ASSERT_EQ(jest.size(), ma.size()) << opis;
    for (size_t i = 0; i < ma.size(); ++i) {
        EXPECT_EQ(jest[i].lPola, ma[i].lPola) << opis << " wiersz " << i;
        ASSERT_EQ(jest[i].elementy.size(), ma[i].elementy.size()) << opis << " wiersz " << i;
        for (size_t j = 0; j < ma[i].elementy.size(); ++j) {
            const E& a = jest[i].elementy[j];
            E b = ma[i].elementy[j];
            b.lPole = ma[i].lPola; // every element class puts fields in field rows only
            // On failure the actual entry is printed as nX, nSzer, cTekst, lOK, the same order the
            // expectation initialisers use.
            EXPECT_TRUE(a == b) << opis << " wiersz " << i << " element " << j << ": " << a.nX << "," << a.nSzer
                                << ",\"" << a.cTekst << "\"," << a.lOK;
        }
    }
}
} // namespace

TEST(Elementy, WierszePodgladu) {
    {
        // A person with nothing set and no role. The first row is an empty label row and the
        // second holds one untitled label. The empty NIP, PESEL and birth-date fields are 100 wide
        // and not OK, and the two name fields are 220 wide.
        EDeklaracjaOsobaFizyczna p;
        p.Stworz();
        Porownaj(Wiersze(p),
                 {{false, {}},
                  {false, {{20, 0, "", true}}},
                  {false, {{20, 0, "NIP", true}, {140, 0, "PESEL", true}, {260, 0, "Data urodzenia", true}}},
                  {true, {{20, 100, "", false}, {140, 100, "", false}, {260, 100, "", false}}},
                  {false, {{20, 0, "Imię pierwsze", true}, {260, 0, "Nazwisko", true}}},
                  {true, {{20, 220, "", false}, {260, 220, "", false}}}},
                 "pusta osoba bez roli");
    }
    {
        // With choice 0, only the NIP and the birth date are shown. Values that fail their checks
        // are still shown as typed, with lOK false. Only the first two rows are compared.
        auto o = Osoba(0);
        o->cNIP = "5260001247"; // a wrong check digit
        o->cDataUrodzenia = "1944-02-30";
        auto w = Wiersze(*o);
        Porownaj({w[0], w[1]},
                 {{false, {{20, 0, "NIP", true}, {140, 0, "Data urodzenia", true}}},
                  {true, {{20, 100, "5260001247", false}, {140, 100, "1944-02-30", false}}}},
                 "wybor NIP, zla cyfra kontrolna i dzien spoza kalendarza");
    }
    {
        // The code PL is shown as the name POLSKA. The emptied house number is not OK, while the
        // empty flat number is. With an empty rodzaj, the rows begin directly with the Kraj
        // labels.
        auto a = AdresPolski("");
        static_cast<EDeklaracjaAdresPolski&>(*a->oAdres).cNrDomu = "";
        Porownaj(Wiersze(*a),
                 {{false, {{20, 0, "Kraj", true}, {140, 0, "Województwo", true}, {280, 0, "Powiat", true}, {420, 0, "Gmina", true}}},
                  {true, {{20, 100, "POLSKA", true}, {140, 120, "MAZOWIECKIE", true}, {280, 120, "M. ST. WARSZAWA", true},
                          {420, 120, "M. ST. WARSZAWA", true}}},
                  {false, {{20, 0, "Ulica", true}, {180, 0, "Nr Domu", true}, {240, 0, "Nr Lokalu", true}, {300, 0, "Miejscowość", true}}},
                  {true, {{20, 140, "Długa", true}, {180, 40, "", false}, {240, 40, "", true}, {300, 160, "Warszawa", true}}},
                  {false, {{20, 0, "Kod Pocztowy", true}}},
                  {true, {{20, 70, "00-950", true}}}},
                 "adres polski bez poczty i numeru domu");
    }
    {
        EDeklaracjaAdresZagraniczny z;
        z.cKodKraju = "??";
        auto w = Wiersze(z);
        // The size is asserted so that w[1] below exists. The fifth initialiser is lPole, true for
        // a field row.
        ASSERT_EQ(w.size(), 4u);
        EXPECT_TRUE(w[1].elementy[0] == (E{20, 120, "Nie udało się rozpoznać kraju", false, true}));
        z.cKodKraju = "QQ"; // a code the dictionary does not hold: shown empty, not marked
        EXPECT_TRUE(Wiersze(z)[1].elementy[0] == (E{20, 120, "", true, true}));
        z.cKodKraju = "";   // no code at all, as for a country that was not recognised
        EXPECT_TRUE(Wiersze(z)[1].elementy[0] == (E{20, 120, "Nie udało się rozpoznać kraju", false, true}));
    }
    {
        // A 14-digit REGON passes its check. The empty NIP and the blank full name are not OK, and
        // the blank name is shown unchanged, 440 wide.
        EDeklaracjaIdentyfikatorOsobyNiefizycznej n;
        n.cREGON = "12345678901234";
        n.cPelnaNazwa = " ";
        Porownaj(Wiersze(n),
                 {{false, {{20, 0, "NIP", true}, {140, 0, "REGON", true}}},
                  {true, {{20, 100, "", false}, {140, 100, "12345678901234", true}}},
                  {false, {{20, 0, "Pełna nazwa", true}}},
                  {true, {{20, 440, " ", false}}}},
                 "osoba niefizyczna");
    }
}
