// XMLSERIALIZATOR on a small class tree: every kind of member back as written, an empty object
// and an empty list told apart from a missing member, the hook after reading, and the allow-list.

#include "platform/xml/Serializator.h"

#include <gtest/gtest.h>

namespace {

// A leaf class whose only archived member is cTekst; nPoReadzie is never written, so on a freshly
// read object it holds just the number of times the after-reading hook ran.
struct Lisc : ObiektXML {
    std::string cTekst;
    int nPoReadzie = 0;
    const char* NazwaKlasy() const override { return "TestLisc"; }
    void Archiwizuj(ArchiwumXML& a) override { a.Pole("cTekst", cTekst); }
    void PoDeserializacji() override { ++nPoReadzie; }
};

// Holds one member of each kind the archive handles: plain values, an optional value, an optional
// list, a list of texts, a date, an owned object, a shared object, a list of objects, and cTajny,
// which the tests keep out of the text by naming it to Serializuj.
struct Wezel : ObiektXML {
    std::string cTekst = "domyślny";
    bool l = false;
    int n = 0;
    double d = 0;
    std::optional<int> o;
    std::optional<std::vector<std::string>> aLista;
    std::vector<std::string> aTeksty;
    Data dData;
    std::unique_ptr<Lisc> oLisc;
    std::shared_ptr<Lisc> oWspolny = std::make_shared<Lisc>();
    std::vector<std::unique_ptr<Lisc>> aLiscie;
    std::string cTajny = "nie do pliku";
    const char* NazwaKlasy() const override { return "TestWezel"; }
    void Archiwizuj(ArchiwumXML& a) override {
        a.Pole("cTekst", cTekst);
        a.Pole("l", l);
        a.Pole("n", n);
        a.Pole("d", d);
        a.Pole("o", o);
        a.Pole("aLista", aLista);
        a.Pole("aTeksty", aTeksty);
        a.Pole("dData", dData);
        a.Obiekt("oLisc", oLisc);
        a.Obiekt("oWspolny", oWspolny);
        a.Obiekty("aLiscie", aLiscie);
        a.Pole("cTajny", cTajny);
    }
};

// Reading builds an object from its klasa attribute through this registry, so each test registers
// both classes before it reads.
void Rejestruj() {
    RejestrujKlaseXML("TestLisc", [] { return std::make_unique<Lisc>(); });
    RejestrujKlaseXML("TestWezel", [] { return std::make_unique<Wezel>(); });
}

TEST(SerializatorXML, WszystkoWracaJakZapisane) {
    Rejestruj();
    Wezel w;
    w.cTekst = "a < b & \"c\" ż";
    w.l = true;
    w.n = -42;
    w.d = 0.1 + 0.2;
    // Engaged but empty, unlike o, which stays unset, so the text must tell the two apart.
    w.aLista = std::vector<std::string>{};
    w.aTeksty = {"x", "", "z"};
    w.dData = Data::Z(2024, 2, 29);
    w.oLisc = std::make_unique<Lisc>();
    w.oLisc->cTekst = "liść";
    // The default object from Wezel's initializer is dropped, so reading must give null back
    // rather than keep a fresh default.
    w.oWspolny.reset();
    w.aLiscie.push_back(std::make_unique<Lisc>());
    // A null entry must come back as a null entry, keeping the size at 2.
    w.aLiscie.push_back(nullptr);
    const std::string t = XMLSERIALIZATOR().Serializuj(w, {"cTajny"}).Save();
    EXPECT_EQ(t.find("nie do pliku"), std::string::npos);

    XMLSERIALIZATOR s;
    auto o = s.DeserializujMemo(t);
    auto* r = dynamic_cast<Wezel*>(o.get());
    ASSERT_TRUE(r) << s.BladOstatni();
    EXPECT_EQ(r->cTekst, w.cTekst);
    EXPECT_TRUE(r->l);
    EXPECT_EQ(r->n, -42);
    EXPECT_EQ(r->d, w.d) << "numbers exact";
    EXPECT_FALSE(r->o.has_value());
    ASSERT_TRUE(r->aLista.has_value()) << "an empty list is not a missing one";
    EXPECT_TRUE(r->aLista->empty());
    EXPECT_EQ(r->aTeksty, w.aTeksty);
    EXPECT_EQ(r->dData, w.dData);
    ASSERT_TRUE(r->oLisc);
    EXPECT_EQ(r->oLisc->cTekst, "liść");
    // The hook ran exactly once for the one leaf object read.
    EXPECT_EQ(r->oLisc->nPoReadzie, 1);
    EXPECT_EQ(r->oWspolny, nullptr) << "an empty object stays empty";
    ASSERT_EQ(r->aLiscie.size(), 2u);
    EXPECT_TRUE(r->aLiscie[0]);
    EXPECT_FALSE(r->aLiscie[1]);
    EXPECT_EQ(r->cTajny, "nie do pliku") << "what was left out keeps its default";
    // Writing the read object with the same excluded name gives the same text byte for byte.
    EXPECT_EQ(XMLSERIALIZATOR().Serializuj(*r, {"cTajny"}).Save(), t);
}

TEST(SerializatorXML, BrakujacePoleZostajeDomyslne) {
    Rejestruj();
    XMLSERIALIZATOR s;
    auto o = s.DeserializujMemo("<Obiekt klasa=\"TestWezel\"><n>7</n></Obiekt>");
    auto* r = dynamic_cast<Wezel*>(o.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->n, 7);
    EXPECT_EQ(r->cTekst, "domyślny");
    EXPECT_TRUE(r->oWspolny) << "a member the text does not name keeps its object";
}

TEST(SerializatorXML, OdrzucaObceINiepoprawne) {
    Rejestruj();
    // Each text must be refused with a message: unknown class, no class, wrong root element, a
    // number with trailing letters, a number too large for int, a day the month does not have, a
    // Wezel where a Lisc member is expected, and an unknown element inside an object list.
    for (const char* t : {"<Obiekt klasa=\"Nieznana\"/>", "<Obiekt/>", "<Inny klasa=\"TestWezel\"/>",
                          "<Obiekt klasa=\"TestWezel\"><n>7x</n></Obiekt>",
                          "<Obiekt klasa=\"TestWezel\"><n>99999999999</n></Obiekt>",
                          "<Obiekt klasa=\"TestWezel\"><dData>20240230</dData></Obiekt>",
                          "<Obiekt klasa=\"TestWezel\"><oLisc klasa=\"TestWezel\"/></Obiekt>",
                          "<Obiekt klasa=\"TestWezel\"><aLiscie><Cos/></aLiscie></Obiekt>"}) {
        // A new serializer per text, so BladOstatni reports only this text's error.
        XMLSERIALIZATOR s;
        EXPECT_FALSE(s.DeserializujMemo(t)) << t;
        EXPECT_FALSE(s.BladOstatni().empty()) << t;
    }
}

} // namespace
