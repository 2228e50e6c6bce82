// The signing window and the electronic signature: the window's buttons by the e-declaration's
// switches, signing by state with a PKCS#12 file the test makes, the refusals and the offer to
// send.

#include "PomocPodpisu.h"

#include "efiling/OknoPodpisu.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/CertyfikatyTestowe.h"
#include "platform/xml/PodpisXades.h"

namespace {
const std::string kCR2 = "\r\r";
} // namespace

TEST_F(PodpisTest, OknoPodpisuPrzyciskiWedlugPrzelacznikow) {
    struct Przypadek {
        bool lDanymi, lEPUAP;
    };
    for (const Przypadek& p : std::vector<Przypadek>{{true, false}, {false, false}, {true, true}}) {
        z.aEDeklaracje.clear();
        auto e = EDeklaracjaOsoby();
        e->lMoznaPodpisacDanymi = p.lDanymi;
        e->lMoznaPodpisacEPUAP = p.lEPUAP;
        Dodaj(e);
        auto plan = Plan();
        plan->PokazOknoPodpisu();
        ASSERT_TRUE(plan->oOknoPodpisu);
        OknoPodpisywania& o = *plan->oOknoPodpisu;
        EXPECT_EQ(o.title(), "Podpisywanie E-Deklaracji");
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(o.oNapis->caption(), "Wybierz sposób podpisania E-Deklaracji");
        EXPECT_EQ(o.oKwalifikowany->caption(), "Podpis kwalifikowany");
        EXPECT_TRUE(o.oKwalifikowany->isEnabled());
        EXPECT_EQ(o.oKwalifikowany->skrot(), 65649);
        EXPECT_EQ(o.oDanymi->isEnabled(), p.lDanymi);
        EXPECT_EQ(o.oProfil->caption(), "Profil zaufany");
        EXPECT_EQ(o.oProfil->isEnabled(), p.lEPUAP);
        // A disabled button does nothing, even pressed.
        if (!p.lDanymi) o.oDanymi->wcisnij();
        EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    }
}

// Signing by state, through the window's button, with the file and its password chosen in
// the dialogs; then the offer to go on to the sending window.
TEST_F(PodpisTest, PodpisKwalifikowanyWedlugStanu) {
    const std::string plik = PolaczSciezke(KatalogTymczasowyTestu(), "jan.p12");
    ASSERT_TRUE(UtworzPlikPKCS12(plik, "hasło"));
    struct Przypadek {
        const char* opis;
        int nStatus, nTyp;
        std::vector<bool> odpowiedzi; // the re-sign question, then the offer to send
        std::optional<std::string> haslo;
        bool lPodpisana;
        std::vector<std::string> niepowodzenia;
        int nWysylka;
    };
    const std::string nie = "Nie udało się podpisać e-deklaracji PIT-37.";
    const std::vector<Przypadek> przypadki = {
        {"podpis i wysyłka", 0, 0, {true}, "hasło", true, {}, 1},
        {"podpis bez wysyłki", 0, 0, {false}, "hasło", true, {}, 0},
        {"ponownie, tak", 1, 2, {true, false}, "hasło", true, {}, 0},
        {"ponownie, nie: oferta mimo to", 1, 2, {false, true}, std::nullopt, false, {}, 1},
        {"złe hasło", 0, 0, {}, "xxx", false,
         {nie + kCR2 + "Błąd w czasie podpisywania." + kCR2 + "Nieprawidłowe hasło do pliku certyfikatu."}, 0},
        {"anulowane hasło", 0, 0, {}, std::nullopt, false, {}, 0},
        {"wysłana", 2, 1, {}, std::nullopt, false, {"Nie można podpisać wysłanej e-deklaracji PIT-37."}, 0},
        {"błąd przetwarzania", 3, 1, {}, std::nullopt, false, {"Nie można podpisać wysłanej e-deklaracji PIT-37."}, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DialogiTestu().Wyczysc();
        z.aEDeklaracje.clear();
        auto e = EDeklaracjaOsoby();
        e->oWysylka->nStatus = p.nStatus;
        e->oWysylka->nTypPodpisu = p.nTyp;
        e->oWysylka->cPodpisanaB64 = p.nStatus ? "c3Rhcnk=" : "";
        const std::string dokument = e->oXMLDocument->save();
        Dodaj(e);
        auto plan = Plan();
        plan->PokazOknoPodpisu();
        const bool lPytaOPlik = p.nStatus == 0 || (p.nStatus == 1 && p.odpowiedzi.front());
        for (bool o : p.odpowiedzi) DialogiTestu().Odpowiedz(o);
        if (lPytaOPlik) {
            DialogiTestu().OdpowiedzPlik(plik);
            DialogiTestu().OdpowiedzHaslo(p.haslo);
        }
        plan->oOknoPodpisu->oKwalifikowany->wcisnij();
        EXPECT_EQ(DialogiTestu().NiewykorzystaneOdpowiedzi(), 0u);
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), p.niepowodzenia);
        EXPECT_EQ(plan->nOknoWysylki, p.nWysylka);
        // Yes to the offer closes the signing window; anything else leaves it open.
        EXPECT_EQ(plan->oOknoPodpisu->isVisible(), p.nWysylka == 0);
        EXPECT_EQ(e->oXMLDocument->save(), dokument);
        if (p.lPodpisana) {
            EXPECT_EQ(e->oWysylka->nStatus, 1);
            EXPECT_EQ(e->oWysylka->nTypPodpisu, 1);
            EXPECT_EQ(e->oWysylka->dDataPodpisu, Data::Z(2025, 3, 15));
            EXPECT_EQ(e->oWysylka->cCzasPodpisu, "10:20:30");
            EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie), std::vector<std::string>{"Podpisano e-deklarację PIT-37."});
            std::string blad, podpisany;
            EXPECT_TRUE(SprawdzPodpisXades(Odkoduj(*e), &blad, &podpisany)) << blad;
            // The list shows the new state at once.
            EXPECT_EQ(plan->oLista->getItem(1), "(podpisana) PIT-37");
        } else {
            EXPECT_EQ(e->oWysylka->nStatus, p.nStatus);
            EXPECT_EQ(e->oWysylka->nTypPodpisu, p.nTyp);
            EXPECT_EQ(e->oWysylka->cPodpisanaB64, p.nStatus ? "c3Rhcnk=" : "");
        }
    }
}

// The e-declaration without its document (a record read back without it) and a signing route
// that does not exist ("external"): each says why, the record stays.
TEST_F(PodpisTest, PodpisBezDokumentuIProfilZaufany) {
    auto e = EDeklaracjaOsoby();
    Dodaj(e);
    auto plan = Plan();
    plan->podpiszPodpisem("external");
    ASSERT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie)[0].rfind(
                  "Nie udało się podpisać e-deklaracji PIT-37.\r\rBłąd w czasie podpisywania.\r\r", 0),
              0u);
    e->oXMLDocument.reset();
    DialogiTestu().Wyczysc();
    plan->podpiszPodpisem();
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
              std::vector<std::string>{"Nie udało się podpisać e-deklaracji PIT-37.\r\rBłąd w czasie przetwarzania bazy danych."});
    EXPECT_EQ(e->oWysylka->nStatus, 0);
}
