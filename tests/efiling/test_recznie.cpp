// The manual sending state and reference number: the states they lead to, what they clear, what
// they leave alone, and the numbers they refuse.

#include "PomocPlanu.h"

#include "efiling/PlanRecznie.h"
#include "efiling/Ustawienia.h"
#include "platform/runtime/Data.h"
#include "platform/runtime/Tekst.h"
#include "platform/system/MagazynUstawien.h"

namespace {
// Holds the seven fields of a sending record, as the state a case starts from or the state it
// expects. Members left out of a brace list stay zero or empty, so {1, kPodpisana} means "signed,
// everything else blank", and as an expected value it asserts that those other fields were
// cleared.
struct Rekord {
    int nStatus = 0;
    const char* cPodpisana = "";
    const char* cURL = "";
    const char* cRefID = "";
    int nGS_Status = 0;
    const char* cOpis = "";
    const char* cUPO = "";
};

// Overwrites every field the cases care about, so a case starts from exactly its own "before"
// state with nothing left from the previous case. The signing date and time are not touched here,
// which lets each test check that the plan left them alone.
void Ustaw(EDeklaracjaWysylka& w, const Rekord& r) {
    w.nStatus = r.nStatus;
    w.cPodpisanaB64 = r.cPodpisana;
    w.cGS_URL = r.cURL;
    w.cGS_RefID = r.cRefID;
    w.nGS_Status = r.nGS_Status;
    w.cGS_Opis = r.cOpis;
    w.cGS_UPO = r.cUPO;
}

// Compares all seven fields, so a field a case leaves out is asserted to be empty or zero. For
// example, expecting {1, kPodpisana} after "sent and signed, back to signed" proves that the
// address, reference number, status code and description were all cleared.
void Porownaj(const EDeklaracjaWysylka& w, const Rekord& r) {
    EXPECT_EQ(w.nStatus, r.nStatus);
    EXPECT_EQ(w.cPodpisanaB64, r.cPodpisana);
    EXPECT_EQ(w.cGS_URL, r.cURL);
    EXPECT_EQ(w.cGS_RefID, r.cRefID);
    EXPECT_EQ(w.nGS_Status, r.nGS_Status);
    EXPECT_EQ(w.cGS_Opis, r.cOpis);
    EXPECT_EQ(w.cGS_UPO, r.cUPO);
}

// These are opaque non-empty values for the signed document and the receipt. The tests only check
// whether they survive or are cleared, never what they contain.
const char* kPodpisana = "PD94bWwgdmVyc2lvbj0iMS4wIj8+";
const char* kUPO = "<Potwierdzenie/>";
} // namespace

// The fixture adds one e-declaration with a fixed signing stamp and keeps `w` pointing into its
// sending record, so each case edits that record in place. The plan is initialised after the
// declaration is added so its list includes it. TearDown destroys the plan before the base
// teardown runs.
class RecznieTest : public PlanTest {
protected:
    PlanTestowy plan;
    EDeklaracjaWysylka* w = nullptr;
    Data dPodpisu = Data::Z(2024, 3, 1);
    void SetUp() override {
        PlanTest::SetUp();
        // The name is padded with spaces. Dialog texts show it trimmed ("PIT-37"), while the list
        // row keeps the padding (see the row checks below).
        auto& e = Dodaj(EDeklaracjaTestowa(" PIT-37 "));
        e.oWysylka->dDataPodpisu = dPodpisu;
        e.oWysylka->cCzasPodpisu = "10:15:00";
        // `w` is a raw pointer into the record owned by the declaration. It stays valid only while
        // the fixture keeps that declaration.
        w = e.oWysylka.get();
        plan.init(false);
    }
    void TearDown() override {
        plan.destroy();
        PlanTest::TearDown();
    }
};

TEST_F(RecznieTest, ZmianaStanuWyslania) {
    const std::string prod = AdresBramkiProdukcyjnej();
    struct Przypadek {
        const char* cOpis;
        Rekord przed;
        bool lTak;
        Rekord po;
        const char* cPytanie;
    };
    const char* kNieWyslana = "E-deklaracja PIT-37 nie jest oznaczona jako wysłana.\r\rCzy chcesz ją oznaczyć jako wysłaną zewnętrznie?";
    const char* kCofnij = "Czy na pewno chcesz zmienić stan wysłania dla e-deklaracji PIT-37?";
    // States 0 and 1 get the "mark as sent elsewhere?" question and every other state gets the
    // "change back?" one. Yes from 0 or 1 gives state 5 with the production gateway address, keeps
    // the signed document and clears the old reference number, status code and description. Going
    // back, 2 becomes 1, 5 becomes 0, and 4 becomes 0 because its signed document is blank; that
    // blank value is kept verbatim while the receipt is dropped.
    const std::vector<Przypadek> przypadki = {
        {"unsigned, marked as sent elsewhere", {0}, true, {5, "", prod.c_str()}, kNieWyslana},
        {"signed, marked as sent elsewhere", {1, kPodpisana, "", "", 101, "ponownie"}, true,
         {5, kPodpisana, prod.c_str()}, kNieWyslana},
        {"signed, No", {1, kPodpisana}, false, {1, kPodpisana}, kNieWyslana},
        {"sent and signed, back to signed", {2, kPodpisana, "https://b/uslugi", "AB12", 300, "w toku"}, true,
         {1, kPodpisana}, kCofnij},
        {"confirmed without the signed document, back to unsigned",
         {4, "  ", "https://b/uslugi", "AB12", 200, "Przyjęto", kUPO}, true, {0, "  "}, kCofnij},
        {"sent elsewhere, back", {5, "", prod.c_str()}, true, {0}, kCofnij},
        {"error, No", {3, kPodpisana, "https://b", "AB12", 403, "podpis"}, false,
         {3, kPodpisana, "https://b", "AB12", 403, "podpis"}, kCofnij},
    };
    // The answer is queued before the call because the question is asked inside zmienStanWyslania
    // and takes the next queued reply. Wyczysc keeps each case's dialog texts apart.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.cOpis);
        DialogiTestu().Wyczysc();
        Ustaw(*w, p.przed);
        DialogiTestu().Odpowiedz(p.lTak);
        plan.zmienStanWyslania();
        Porownaj(*w, p.po);
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie), std::vector<std::string>{p.cPytanie});
        const auto info = DialogiTestu().Teksty(RodzajDialogu::Powiadomienie);
        // The confirmation notice appears only after a yes; a no shows nothing besides the
        // question.
        EXPECT_EQ(info, p.lTak ? std::vector<std::string>{"Zmieniono stan wysłania e-deklaracji PIT-37."}
                               : std::vector<std::string>{});
        // A manual change signs nothing: the signing stamp stays.
        EXPECT_EQ(w->dDataPodpisu, dPodpisu);
        EXPECT_EQ(w->cCzasPodpisu, "10:15:00");
    }
    // The list shows the state as soon as the confirmation closes.
    Ustaw(*w, {1, kPodpisana});
    // One more change from the signed state, then the list is read straight away without any
    // refresh call.
    DialogiTestu().Odpowiedz(true);
    plan.zmienStanWyslania();
    // Row 1 starts with the state label, followed by the name with its original padding.
    EXPECT_EQ(plan.Wiersz(1), "(wysłana zewnętrznie)  PIT-37 ");
    EXPECT_EQ(plan.Podpis(), "Stan wysyłki");
}

TEST_F(RecznieTest, NumerReferencyjnyWpisanyRecznie) {
    struct Przypadek {
        const char* cOpis;
        Rekord przed;
        const char* cNumer;
        bool lTak;
        Rekord po;
        bool lZapisany;
    };
    // Every accepted number leads to state 2 and is stored trimmed. The address and signed
    // document are kept. The status code, description and receipt are kept only when the trimmed
    // number equals the old one (" AB12" against "AB12"); otherwise they are cleared. A no returns
    // false and keeps everything.
    const std::vector<Przypadek> przypadki = {
        {"unsigned, a number trimmed", {0}, "  ABC123def  ", true, {2, "", "", "ABC123def"}, true},
        {"sent elsewhere keeps its address", {5, "", "https://p/uslugi"}, "X1", true, {2, "", "https://p/uslugi", "X1"}, true},
        {"confirmed, the same number keeps its receipt", {4, kPodpisana, "https://p", "AB12", 200, "Przyjęto", kUPO},
         " AB12", true, {2, kPodpisana, "https://p", "AB12", 200, "Przyjęto", kUPO}, true},
        {"confirmed, another number drops the old answer", {4, kPodpisana, "https://p", "AB12", 200, "Przyjęto", kUPO},
         "CD34", true, {2, kPodpisana, "https://p", "CD34"}, true},
        {"No keeps everything", {4, kPodpisana, "https://p", "AB12", 200, "Przyjęto", kUPO}, "CD34", false,
         {4, kPodpisana, "https://p", "AB12", 200, "Przyjęto", kUPO}, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.cOpis);
        DialogiTestu().Wyczysc();
        Ustaw(*w, p.przed);
        // A shown modal window is passed in so that a successful save can close it; whether it
        // ends up closed matches the return value.
        OknoModalne okno({400, 122}, "Zmiana numeru referencyjnego");
        okno.show();
        DialogiTestu().Odpowiedz(p.lTak);
        EXPECT_EQ(plan.zmienNumerReferencyjnyNa(p.cNumer, okno), p.lZapisany);
        Porownaj(*w, p.po);
        EXPECT_EQ(okno.zamkniete(), p.lZapisany) << "No leaves the window open for another try";
        // The question quotes the trimmed number, so the expected text is built with the same
        // trimming.
        const std::string numer = ALLTRIM(p.cNumer);
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie),
                  std::vector<std::string>{"Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji PIT-37 na " +
                                           numer + "?\r\rBez wykonania kopii zestawienia, zmiana ta jest nieodwracalna."});
        EXPECT_EQ(w->dDataPodpisu, dPodpisu);
        okno.destroy();
    }
}

// Each rejected input returns false, leaves the record and window as they were, asks no question
// (so validation comes before the confirmation) and shows exactly one failure. Rejected inputs
// include empty or blank text, a hyphen, an inner space, a non-ASCII letter, 33 characters and
// markup.
TEST_F(RecznieTest, NumerReferencyjnyOdrzucony) {
    // 33 characters is one more than the 32 accepted at the end of this test.
    const std::string dlugi(33, '7');
    for (const char* c : {"", "   ", "AB-12", "ab 12", "ąb12", dlugi.c_str(), "<x/>"}) {
        SCOPED_TRACE(c);
        DialogiTestu().Wyczysc();
        Ustaw(*w, {1, kPodpisana, "", "OLD1", 101});
        OknoModalne okno({400, 122}, "Zmiana numeru referencyjnego");
        okno.show();
        EXPECT_FALSE(plan.zmienNumerReferencyjnyNa(c, okno));
        Porownaj(*w, {1, kPodpisana, "", "OLD1", 101});
        EXPECT_FALSE(okno.zamkniete());
        EXPECT_TRUE(DialogiTestu().Teksty(RodzajDialogu::Pytanie).empty());
        ASSERT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
        okno.destroy();
    }
    // Lowercase letters are accepted, so "ab 12" above fails only because of its space.
    EXPECT_TRUE(PoprawnyNumerReferencyjny(std::string(32, 'f')));
}

// Two yes answers are queued: the first for the question asked before the window opens, the second
// for the confirmation of the typed number.
TEST_F(RecznieTest, OknoNumeruReferencyjnego) {
    Ustaw(*w, {5, "", "https://p", "OLD1"});
    DialogiTestu().Odpowiedz(true); // sure to type a number
    DialogiTestu().Odpowiedz(true); // sure of this number
    bool widziane = false;
    // The observer is called with each modal window as it is shown, and the test drives the window
    // from inside it. An ASSERT here returns only from the lambda. The previous observer is kept
    // so it can be restored at the end.
    auto poprzedni = UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
        auto* okno = dynamic_cast<OknoNumeruReferencyjnego*>(&o);
        ASSERT_TRUE(okno);
        widziane = true;
        EXPECT_EQ(o.title(), "Zmiana numeru referencyjnego");
        EXPECT_FALSE(o.lPokazPomoc);
        EXPECT_EQ(o.drawingAreaCurrentSize(), (RozmiarOkna{400, 122}));
        EXPECT_EQ(okno->oPoleNrRef->getData(), "OLD1");
        EXPECT_EQ(okno->oPoleNrRef->currentPos(), (PunktOkna{20, 65}));
        EXPECT_EQ(okno->oPoleNrRef->currentSize(), (RozmiarOkna{360, 20}));
        PasekPrzyciskow& p = *okno->oPasek;
        ASSERT_EQ(p.liczbaPrzyciskow(), 2);
        EXPECT_EQ(p.przycisk(1)->caption(), "Zmień");
        EXPECT_EQ(p.przycisk(2)->caption(), "Anuluj");
        EXPECT_EQ(p.przycisk(1)->currentSize().szerokosc, 150);
        okno->oPoleNrRef->wypelnij("NEW2");
        p.przycisk(1)->wcisnij();
    });
    plan.zmienNumerReferencyjny();
    EXPECT_TRUE(widziane);
    // Starting from state 5, the new number gives state 2 and keeps the address; the signed
    // document stays empty.
    Porownaj(*w, {2, "", "https://p", "NEW2"});
    EXPECT_EQ(plan.Wiersz(1), "(wysłana, jeszcze nie zatwierdzona)  PIT-37 ");

    // Not sure: no window.
    DialogiTestu().Odpowiedz(false);
    widziane = false;
    // The observer is still installed, so a window opening after a no would set `widziane`.
    plan.zmienNumerReferencyjny();
    EXPECT_FALSE(widziane);
    // "Anuluj" closes it and changes nothing.
    DialogiTestu().Odpowiedz(true);
    // Only the first question is answered; after Anuluj the typed "ZZZ" must not reach the record.
    UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
        auto* okno = dynamic_cast<OknoNumeruReferencyjnego*>(&o);
        ASSERT_TRUE(okno);
        okno->oPoleNrRef->wypelnij("ZZZ");
        okno->oPasek->przycisk(2)->wcisnij();
    });
    plan.zmienNumerReferencyjny();
    // The previous observer is restored so later tests do not run this lambda.
    UstawObserwatoraOknaModalnego(poprzedni);
    Porownaj(*w, {2, "", "https://p", "NEW2"});
}

// Checks the built-in addresses, addresses overridden from the options file (surrounding spaces
// trimmed, as at 358), and settings that are refused.
TEST(AdresyBramki, UstawieniaIDomyslneTestowyRozpoznawalny) {
    EXPECT_EQ(AdresBramkiProdukcyjnej(), "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty");
    EXPECT_FALSE(CzyAdresTestowy(AdresBramkiProdukcyjnej()));
    EXPECT_TRUE(CzyAdresTestowy(AdresBramkiTestowej()));
    EXPECT_NE(AdresPortaluEDeklaracji().find("https://"), std::string::npos);

    MagazynUstawien m(PlikOpcji());
    ASSERT_TRUE(m.Zapisz(SekcjaEDeklaracji, "AdresBramki", " https://127.0.0.1:8443/uslugi/dokumenty "));
    ASSERT_TRUE(m.Zapisz(SekcjaEDeklaracji, "AdresBramkiTestowej", "https://TEST.example/uslugi/dokumenty"));
    ASSERT_TRUE(m.Zapisz(SekcjaEDeklaracji, "AdresPortalu", "https://portal.example/"));
    EXPECT_EQ(AdresBramkiProdukcyjnej(), "https://127.0.0.1:8443/uslugi/dokumenty");
    EXPECT_EQ(AdresBramkiTestowej(), "https://TEST.example/uslugi/dokumenty");
    EXPECT_EQ(AdresPortaluEDeklaracji(), "https://portal.example/");
    // A setting that would make a real sending look like a test one, or the other way round, is
    // not taken.
    ASSERT_TRUE(m.Zapisz(SekcjaEDeklaracji, "AdresBramki", "https://test.example/uslugi/dokumenty"));
    ASSERT_TRUE(m.Zapisz(SekcjaEDeklaracji, "AdresBramkiTestowej", "https://other.example/uslugi/dokumenty"));
    // A test-looking production address is ignored and the built-in one is returned instead.
    EXPECT_EQ(AdresBramkiProdukcyjnej(), "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty");
    EXPECT_TRUE(CzyAdresTestowy(AdresBramkiTestowej()));
    // The three settings are overwritten with empty values so the custom addresses do not carry
    // over into later tests; the write results are not checked.
    for (const char* k : {"AdresBramki", "AdresBramkiTestowej", "AdresPortalu"}) m.Zapisz(SekcjaEDeklaracji, k, "");
}
