// XML documents: the text they give, reading back, refused input, and schema checks through the
// shipped catalog with the network off.

#include "platform/runtime/Blad.h"
#include "platform/runtime/Pliki.h"
#include "platform/xml/Schematy.h"
#include "platform/xml/Xml.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

XMLOBJECT Dodaj(XMLOBJECT rodzic, const std::string& nazwa, const std::string& tekst = "") {
    return rodzic.addChild(XMLOBJECT(rodzic, nazwa, tekst));
}

// Gives a fresh, empty folder under the system temp directory; removing it first keeps files from
// an earlier run out of the test.
std::string TymczasowyKatalog(const std::string& nazwa) {
    auto k = std::filesystem::temp_directory_path() / ("fiskano_test_xml_" + nazwa);
    std::filesystem::remove_all(k);
    std::filesystem::create_directories(k);
    return k.string();
}

} // namespace

TEST(Xml, TekstDokumentuJestStalyIZachowujeKolejnoscAtrybutow) {
    XMLDOCUMENT d;
    XMLOBJECT dek = Dodaj(d.GetRootElement(), "Deklaracja");
    XMLOBJECT zal = Dodaj(dek, "Zalacznik");
    Dodaj(zal, "Naglowek");
    Dodaj(zal, "etd:NIP", "5260001246");
    // The prefix is set after the children are added; the expected text shows it on the element
    // and on its unprefixed child, while etd:NIP keeps its own prefix.
    zal.setPrefix("zb36");
    Dodaj(dek, "P_1", "A & B <c> \"d\"");
    dek.setAtribute("xmlns", "http://a/");
    dek.setAtribute("xmlns:etd", "http://e/");
    dek.setAtribute("xmlns", "http://b/"); // an attribute set again keeps its place
    Dodaj(dek, "Opis", "x\x01y");           // a character XML does not allow is left out
    // Expected form: a two-space indent, empty elements self-closed, and &, < and > escaped in
    // text while double quotes are not.
    const std::string oczekiwany =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Deklaracja xmlns=\"http://b/\" xmlns:etd=\"http://e/\">\n"
        "  <zb36:Zalacznik>\n"
        "    <zb36:Naglowek/>\n"
        "    <etd:NIP>5260001246</etd:NIP>\n"
        "  </zb36:Zalacznik>\n"
        "  <P_1>A &amp; B &lt;c&gt; \"d\"</P_1>\n"
        "  <Opis>xy</Opis>\n"
        "</Deklaracja>\n";
    EXPECT_EQ(d.save(), oczekiwany);
    EXPECT_EQ(d.save(), d.Save());

    XMLDOCUMENT z;
    // Loading the saved text and saving it again must reproduce it exactly.
    ASSERT_TRUE(z.loadText(d.save())) << z.BladOstatni();
    EXPECT_EQ(z.save(), oczekiwany);
    EXPECT_EQ(z.DocumentElement().GetAtribute("xmlns:etd"), "http://e/");
    EXPECT_EQ(z.selectValue("/Deklaracja/P_1"), "A & B <c> \"d\"");
    // findSingleNode finds the element by its prefixed name two levels below the root.
    EXPECT_EQ(z.findSingleNode("etd:NIP").GetValue(), "5260001246");
    EXPECT_EQ(z.select("/Deklaracja").size(), 1u);
    EXPECT_TRUE(z.select("/Potwierdzenie").empty());
    EXPECT_FALSE(z.findSingleNode("Potwierdzenie"));
    // A path starting with / taken from a child element is resolved from that element, because
    // etd:NIP sits directly under Zalacznik.
    EXPECT_EQ(z.DocumentElement().getChild("zb36:Zalacznik").selectValue("/etd:NIP"), "5260001246");
}

TEST(Xml, DzieckoPrzeniesioneZnikaZPoprzedniegoMiejsca) {
    XMLDOCUMENT d;
    XMLOBJECT a = Dodaj(d.GetRootElement(), "A");
    XMLOBJECT b = Dodaj(a, "B");
    XMLOBJECT c = Dodaj(a, "C");
    // b is already a child of a, so adding it to c moves it; the expected text shows A holding
    // only C.
    c.addChild(b);
    EXPECT_EQ(d.save(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A>\n  <C>\n    <B/>\n  </C>\n</A>\n");
    // Adding an ancestor under its own descendant would make a cycle, and it throws instead.
    EXPECT_THROW(b.addChild(a), BladWykonania);
}

TEST(Xml, TekstOdrzuconyNieZmieniaDokumentu) {
    // A file with a known marker text, so any external entity that read it would put the marker
    // into the document.
    const std::string plik = PolaczSciezke(TymczasowyKatalog("xxe"), "sekret.txt");
    ZapiszPlik(plik, "TAJNE");
    struct Przypadek {
        const char* opis;
        std::string tekst;
    };
    // Cases: an unclosed element, empty text, an external entity naming the marker file, entities
    // nested so each use of y expands to 100 characters, and a DTD given by network address.
    const std::vector<Przypadek> przypadki = {
        {"niedomkniety", "<a><b></a>"},
        {"pusty", ""},
        {"encja zewnetrzna", "<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + plik + "\">]><a>&x;</a>"},
        {"encje zagniezdzone",
         "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;\">]><a>&y;&y;</a>"},
        {"DTD z sieci", "<!DOCTYPE a SYSTEM \"http://example.invalid/a.dtd\"><a/>"},
    };
    for (const auto& p : przypadki) {
        XMLDOCUMENT d;
        // A document is loaded first so each refused load can be shown to leave it as it was.
        ASSERT_TRUE(d.loadText("<stary>1</stary>"));
        EXPECT_FALSE(d.loadText(p.tekst)) << p.opis;
        EXPECT_FALSE(d.BladOstatni().empty()) << p.opis;
        EXPECT_EQ(d.selectValue("/stary"), "1") << p.opis;
        EXPECT_EQ(d.save().find("TAJNE"), std::string::npos) << p.opis;
    }
}

TEST(Xml, ZapisIOdczytPliku) {
    const std::string k = TymczasowyKatalog("plik");
    XMLDOCUMENT d;
    Dodaj(Dodaj(d.GetRootElement(), "Slownik"), "Wartosc", "Zażółć gęślą jaźń").setAtribute("klucz", "01");
    ASSERT_TRUE(d.save(PolaczSciezke(k, "s.xml")));
    XMLDOCUMENT z;
    ASSERT_TRUE(z.load(PolaczSciezke(k, "s.xml")));
    EXPECT_EQ(z.save(), d.save());
    // Reading a missing file and saving into a missing folder both return false, and the failed
    // save leaves a message.
    EXPECT_FALSE(z.load(PolaczSciezke(k, "brak.xml")));
    EXPECT_FALSE(d.save(PolaczSciezke(k, "brak/s.xml")));
    EXPECT_FALSE(d.BladOstatni().empty());
}

TEST(Xml, KatalogSchematowProgramu) {
    // The program's own folder, never the writable ones.
    EXPECT_EQ(KatalogSchematow(), PolaczSciezke(PolaczSciezke(std::string(getenv("FISKANO_HOME")), "data"), "schematy"));
    const std::string lokalny =
        LokalnySchemat("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/StrukturyDanych_v12-0E.xsd");
    // rfind with position 0 is a prefix test, so the local copy must lie inside the schema folder.
    EXPECT_EQ(lokalny.rfind(KatalogSchematow(), 0), 0u) << lokalny;
    EXPECT_TRUE(PlikIstnieje(lokalny));
    // An address the catalog does not know maps to an empty string.
    EXPECT_EQ(LokalnySchemat("http://example.invalid/a.xsd"), "");
}

TEST(Xml, SchematSprawdzaBezSieci) {
    const std::string k = TymczasowyKatalog("schemat");
    const std::string typy =
        "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/StrukturyDanych_v12-0E.xsd";
    // Builds a schema whose one element Data takes its type from an imported schema; the import
    // location is the parameter, so one schema can point at a catalog address and another at an
    // unknown one.
    const auto schemat = [&](const std::string& adres) {
        return "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\" "
               "targetNamespace=\"urn:t\" xmlns:t=\"urn:t\" elementFormDefault=\"qualified\">"
               "<xsd:import namespace=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\" "
               "schemaLocation=\"" + adres + "\"/>"
               "<xsd:element name=\"D\"><xsd:complexType><xsd:sequence>"
               "<xsd:element name=\"Data\" type=\"etd:TData\"/>"
               "</xsd:sequence></xsd:complexType></xsd:element></xsd:schema>";
    };
    ZapiszPlik(PolaczSciezke(k, "dobry.xsd"), schemat(typy));
    ZapiszPlik(PolaczSciezke(k, "siec.xsd"), schemat("http://example.invalid/typy.xsd"));

    // Builds a document with root D in namespace urn:t and one Data child; each call returns its
    // own document.
    const auto dokument = [](const std::string& data) {
        auto d = std::make_unique<XMLDOCUMENT>();
        XMLOBJECT e = Dodaj(d->GetRootElement(), "D");
        e.setAtribute("xmlns", "urn:t");
        Dodaj(e, "Data", data);
        return d;
    };
    std::vector<std::string> bledy;
    EXPECT_TRUE(dokument("2024-02-01")->schemaValidate(PolaczSciezke(k, "dobry.xsd"), &bledy));
    EXPECT_TRUE(bledy.empty());
    // Month and day without leading zeros fail the imported date type, and the first message names
    // the element.
    EXPECT_FALSE(dokument("2024-2-1")->schemaValidate(PolaczSciezke(k, "dobry.xsd"), &bledy));
    ASSERT_FALSE(bledy.empty());
    EXPECT_NE(bledy.front().find("Data"), std::string::npos) << bledy.front();

    // An import address missing from the catalog throws instead of being fetched; a schema file
    // that does not exist throws too.
    EXPECT_THROW(dokument("2024-02-01")->schemaValidate(PolaczSciezke(k, "siec.xsd")), BladWykonania);
    EXPECT_THROW(dokument("2024-02-01")->schemaValidate(PolaczSciezke(k, "brak.xsd")), BladWykonania);
}

TEST(Xml, BezKataloguAdresyNieSaPobierane) {
    // A program folder without its schemas: the published addresses are refused, never fetched.
    const std::string dom = getenv("FISKANO_HOME");
    const std::string k = TymczasowyKatalog("bez_katalogu");
    setenv("FISKANO_HOME", k.c_str(), 1);
    ZapiszPlik(PolaczSciezke(k, "s.xsd"),
               "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
               "<xsd:import namespace=\"urn:x\" schemaLocation=\"http://crd.gov.pl/xml/schematy/x.xsd\"/>"
               "<xsd:element name=\"D\"/></xsd:schema>");
    XMLDOCUMENT d;
    d.GetRootElement().addChild(XMLOBJECT(d.GetRootElement(), "D"));
    EXPECT_EQ(LokalnySchemat("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/StrukturyDanych_v12-0E.xsd"), "");
    try {
        d.schemaValidate(PolaczSciezke(k, "s.xsd"));
        ADD_FAILURE() << "checked without its imported schema";
    } catch (const BladWykonania& e) {
        // The error names the import address that could not be resolved locally.
        EXPECT_NE(std::string(e.what()).find("http://crd.gov.pl/xml/schematy/x.xsd"), std::string::npos) << e.what();
    }
    setenv("FISKANO_HOME", dom.c_str(), 1);
    EXPECT_FALSE(LokalnySchemat("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/StrukturyDanych_v12-0E.xsd").empty());
}
