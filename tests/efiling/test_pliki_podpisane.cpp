// Saving and importing signed documents: the round trips of every ending and kind, the choice
// window of "XML", a ".pit" name turned into ".xml", files written for their owner only, and the
// refusals of import (a sent e-declaration, an empty, foreign or unreadable file).

#include "PomocPodpisu.h"

#include "efiling/OknoPodpisu.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/CertyfikatyTestowe.h"

#include <filesystem>

namespace {

const std::string kBlad = "Wystąpił problem w trakcie importowania dokumentu z pliku.";

// A signed e-declaration of the kind: 1 e-signed (a document of the test with a ds:Signature
// around the e-declaration), 2 data-signed.
void Podpisz(PlanEDeklaracji& plan, EDeklaracja& e, int nTyp) {
    if (nTyp == 2) {
        ASSERT_TRUE(plan.PodpiszDanymi({}, "1234563218", "", "1944-05-14", "Jan", "Kowalski", 10));
        DialogiTestu().Wyczysc();
        return;
    }
    std::string dok = e.oXMLDocument->save();
    dok.erase(0, dok.find('\n') + 1);
    const std::string podpisany = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"id-1\">"
                                  "<ds:SignedInfo/><ds:Object Id=\"o-id-1\">" +
                                  dok + "</ds:Object></ds:Signature>";
    e.oWysylka->cPodpisanaB64 = Base64Koduj(podpisany);
    e.oWysylka->nTypPodpisu = nTyp;
    e.oWysylka->nStatus = 1;
}

} // namespace

TEST_F(PodpisTest, ZapisIImportWKolo) {
    const std::string k = KatalogTymczasowyTestu();
    struct Przypadek {
        int nTyp;
        const char* plik;        // the name typed
        const char* zapisany;    // where it is written
        bool lBase64;            // the file holds the Base64 text
        int nTypPoImporcie;
        const char* rozszerzenie; // the dialog's default
    };
    const std::vector<Przypadek> przypadki = {
        {1, "a.b64", "a.b64", true, 3, "xades"},
        {1, "a.xades", "a.xades", false, 3, "xades"},
        {1, "b", "b.xades", false, 3, "xades"},
        {2, "c.xml", "c.xml", false, 4, "xml"},
        // The kind comes from the decoded document, whatever the file's ending.
        {2, "c.b64", "c.b64", true, 4, "xml"},
        {2, "zeznanie.PIT", "zeznanie.xml", false, 4, "xml"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.plik);
        DialogiTestu().Wyczysc();
        z.aEDeklaracje.clear();
        auto e = EDeklaracjaOsoby();
        Dodaj(e);
        auto plan = Plan();
        Podpisz(*plan, *e, p.nTyp);
        const std::string b64 = e->oWysylka->cPodpisanaB64;
        const std::string sciezka = PolaczSciezke(k, p.zapisany);
        DialogiTestu().OdpowiedzPlik(PolaczSciezke(k, p.plik));
        plan->zapiszPodpisana();
        ASSERT_EQ(DialogiTestu().Pokazane().front().rodzaj, RodzajDialogu::Zapis);
        EXPECT_EQ(DialogiTestu().Pokazane().front().opis.domyslneRozszerzenie, p.rozszerzenie);
        EXPECT_EQ(DialogiTestu().Pokazane().front().opis.sciezka, "PIT-37");
        const bool lPit = std::string(p.plik).find(".PIT") != std::string::npos;
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), lPit ? 1u : 0u);
        ASSERT_TRUE(PlikIstnieje(sciezka));
        EXPECT_EQ(*CzytajPlik(sciezka), p.lBase64 ? b64 : *Base64Dekoduj(b64));
        const auto prawa = std::filesystem::status(sciezka).permissions();
        EXPECT_EQ(prawa & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none);

        // Saving changed nothing; importing the file gives the same document back.
        EXPECT_EQ(e->oWysylka->cPodpisanaB64, b64);
        e->oWysylka->Czysc();
        DialogiTestu().Wyczysc();
        DialogiTestu().OdpowiedzPlik(sciezka);
        plan->importujPodpisana();
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie),
                  std::vector<std::string>{"Zaimportowano podpisaną e-deklarację PIT-37."});
        EXPECT_EQ(e->oWysylka->cPodpisanaB64, b64);
        EXPECT_EQ(e->oWysylka->nTypPodpisu, p.nTypPoImporcie);
        EXPECT_EQ(e->oWysylka->nStatus, 1);
        EXPECT_EQ(e->oWysylka->cCzasPodpisu, "10:20:30");
        EXPECT_EQ(plan->oLista->getItem(1), "(podpisana) PIT-37");
    }
}

TEST_F(PodpisTest, ImportOdmowy) {
    const std::string k = KatalogTymczasowyTestu();
    auto e = EDeklaracjaOsoby();
    Dodaj(e);
    auto plan = Plan();
    // Signed documents of other e-declarations and files that are none.
    Podpisz(*plan, *e, 2);
    const std::string wlasny = Odkoduj(*e);
    std::string innyFormularz = wlasny;
    innyFormularz.replace(innyFormularz.find(">PIT-37<"), 8, ">PIT-36<");
    std::string innyWariant = wlasny;
    innyWariant.replace(innyWariant.find("<WariantFormularza>30<"), 22, "<WariantFormularza>29<");
    std::string innyNip = wlasny;
    innyNip.replace(innyNip.find(">1234563218<"), 12, ">5260001246<");
    const std::string niepodpisany = e->oXMLDocument->save();
    e->oWysylka->Czysc();
    struct Przypadek {
        const char* plik;
        std::string tresc;
    };
    const std::vector<Przypadek> przypadki = {
        {"pusty.xml", ""},
        {"tekst.xml", "to nie jest XML"},
        {"niepodpisany.xml", niepodpisany},
        {"inny-formularz.xml", innyFormularz},
        {"inny-wariant.xml", innyWariant},
        {"inny-nip.xml", innyNip},
        {"zly.b64", "@@@@"},
        {"dtd.xml", "<?xml version=\"1.0\"?><!DOCTYPE Deklaracja [<!ENTITY a \"b\">]><Deklaracja/>"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.plik);
        DialogiTestu().Wyczysc();
        const std::string sciezka = PolaczSciezke(k, p.plik);
        ZapiszPlik(sciezka, p.tresc);
        DialogiTestu().OdpowiedzPlik(sciezka);
        plan->importujPodpisana();
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), std::vector<std::string>{kBlad});
        EXPECT_EQ(e->oWysylka->nStatus, 0);
        EXPECT_EQ(e->oWysylka->cPodpisanaB64, "");
    }

    // A missing file: asked whether to try again; Yes shows the dialog again, Cancel ends.
    DialogiTestu().Wyczysc();
    DialogiTestu().OdpowiedzPlik(PolaczSciezke(k, "nie-ma.xml"));
    DialogiTestu().Odpowiedz(true);
    DialogiTestu().OdpowiedzPlik(std::nullopt);
    plan->importujPodpisana();
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie),
              std::vector<std::string>{"Taki plik nie istnieje.\r\rCzy chcesz spróbować ponownie?"});
    EXPECT_EQ(DialogiTestu().NiewykorzystaneOdpowiedzi(), 0u);

    // A sent e-declaration is refused before any dialog.
    for (int nStatus : {2, 3, 4, 5}) {
        DialogiTestu().Wyczysc();
        e->oWysylka->nStatus = nStatus;
        plan->importujPodpisana();
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
                  std::vector<std::string>{"E-deklaracja PIT-37 została już wysłana."});
        EXPECT_EQ(DialogiTestu().Pokazane().size(), 1u);
    }
}

// "XML": an unsigned e-declaration goes straight to the unsigned save; a signed one gets the
// choice window; saving the signed document of an unsigned one is refused; an existing file is
// replaced only after Yes.
TEST_F(PodpisTest, WyborZapisuINadpisanie) {
    const std::string k = KatalogTymczasowyTestu();
    auto e = EDeklaracjaOsoby();
    Dodaj(e);
    auto plan = Plan();
    std::vector<std::string> tytuly;
    auto wybor = UstawWyborPliku([&](const XBPFILEDIALOG& d, const std::string&) -> std::optional<std::string> {
        tytuly.push_back(d.title);
        return std::nullopt;
    });
    plan->zapiszWybor();
    EXPECT_FALSE(plan->oOknoZapisu);
    EXPECT_EQ(tytuly, std::vector<std::string>{"Zapis e-deklaracji"});

    DialogiTestu().Wyczysc();
    plan->zapiszPodpisana();
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
              std::vector<std::string>{"E-deklaracja PIT-37 nie jest jeszcze podpisana."});

    Podpisz(*plan, *e, 1);
    plan->zapiszWybor();
    ASSERT_TRUE(plan->oOknoZapisu);
    OknoWyboruZapisu& okno = *plan->oOknoZapisu;
    EXPECT_EQ(okno.title(), "Zapis E-Deklaracji");
    ASSERT_EQ(okno.oPasek->liczbaPrzyciskow(), 3);
    EXPECT_EQ(okno.oPasek->przycisk(1)->caption(), "Zapisz niepodpisaną");
    EXPECT_EQ(okno.oPasek->przycisk(2)->caption(), "Zapisz podpisaną");
    EXPECT_EQ(okno.oPasek->przycisk(3)->caption(), "Anuluj");
    const std::string sciezka = PolaczSciezke(k, "stary.xades");
    ZapiszPlik(sciezka, "stary");
    DialogiTestu().Wyczysc();
    DialogiTestu().OdpowiedzPlik(sciezka);
    DialogiTestu().Odpowiedz(false);
    DialogiTestu().OdpowiedzPlik(sciezka);
    DialogiTestu().Odpowiedz(true);
    okno.oPasek->przycisk(2)->wcisnij();
    EXPECT_EQ(DialogiTestu().NiewykorzystaneOdpowiedzi(), 0u);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie),
              (std::vector<std::string>{"Taki plik już istnieje, nadpisać?", "Taki plik już istnieje, nadpisać?"}));
    EXPECT_EQ(*CzytajPlik(sciezka), Odkoduj(*e));
    EXPECT_FALSE(okno.isVisible());
    // "Zapisz niepodpisaną" of a signed one: the unsigned document's own dialog.
    plan->zapiszWybor();
    plan->oOknoZapisu->oPasek->przycisk(1)->wcisnij();
    EXPECT_EQ(tytuly.size(), 2u);
    EXPECT_FALSE(plan->oOknoZapisu->isVisible());
    UstawWyborPliku(wybor);
}
