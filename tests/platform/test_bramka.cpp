// The gateway client against the test gateway: every outcome the gateway can give, what the
// client makes of it, and what the client sends.

#include "platform/gate/GateService.h"
#include "platform/system/MagazynUstawien.h"
#include "platform/testing/BramkaTestowa.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The confirmation document the test gateway returns; the status cases expect it verbatim in UPO.
const std::string UPO = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Potwierdzenie wersjaSchemy=\"1-0\">"
                        "<NumerReferencyjny>REF1</NumerReferencyjny></Potwierdzenie>";

// GATESERVICE reads its CA file and both time limits from the options store. Each test therefore
// writes them under the gateway section before making a client.
void UstawPolaczenie(const std::string& cPlikCA, int nLimit = 15) {
    MagazynUstawien m(PlikOpcji());
    m.Zapisz(SEKCJA_BRAMKI, "PlikCA", cPlikCA);
    m.Zapisz(SEKCJA_BRAMKI, "LimitPolaczenia", std::to_string(nLimit));
    m.Zapisz(SEKCJA_BRAMKI, "LimitOdpowiedzi", std::to_string(nLimit));
}

// Which client call a case makes: SendDocument with the flag off or on, or RequestUpo.
enum class Wywolanie { Wyslij, WyslijDanymi, Status };

// One case: how the test gateway is primed, and every result field the client must end with.
struct Przypadek {
    const char* opis;
    void (*przygotuj)(BramkaTestowa&);
    Wywolanie w;
    bool lWynik;
    std::string cRefID;
    int nStatus;
    std::string cOpis;
    std::string cUpo;
    std::string cBlad; // a part of Error; empty: Error is empty
};

} // namespace

// Each case starts a fresh gateway with limit 1, so the silent case ends quickly. Failed sends
// leave RefID, Status and Opis empty. RequestUpo keeps the REF1 it was asked about even on a SOAP
// error or a timeout. An accepted reply without a reference number counts as a failure, and its
// status 100 is not kept.
TEST(Bramka, WynikiOdpowiedzi) {
    const std::vector<Przypadek> przypadki = {
        {"przyjęty podpisany", [](BramkaTestowa& b) { b.Przyjmij("REF1", 100, "Przyjęto"); }, Wywolanie::Wyslij, true,
         "REF1", 100, "Przyjęto", "", ""},
        {"przyjęty podpisany danymi", [](BramkaTestowa& b) { b.Przyjmij("REF2"); }, Wywolanie::WyslijDanymi, true,
         "REF2", 100, "Przyjęto dokument do przetwarzania", "", ""},
        {"odrzucony", [](BramkaTestowa& b) { b.Odrzuc(401, "Dokument niezgodny ze schematem"); }, Wywolanie::Wyslij,
         false, "", 0, "", "", "nie przyjęła dokumentu (status 401): Dokument niezgodny ze schematem"},
        {"przyjęty bez numeru", [](BramkaTestowa& b) { b.Przyjmij("", 100); }, Wywolanie::Wyslij, false, "", 0, "", "",
         "nie przyjęła dokumentu (status 100)"},
        {"status z UPO", [](BramkaTestowa& b) { b.Status(200, "Przetwarzanie zakończone", UPO); }, Wywolanie::Status,
         true, "REF1", 200, "Przetwarzanie zakończone", UPO, ""},
        {"status w toku", [](BramkaTestowa& b) { b.Status(301, "W trakcie"); }, Wywolanie::Status, true, "REF1", 301,
         "W trakcie", "", ""},
        {"błąd HTTP", [](BramkaTestowa& b) { b.BladHttp(503); }, Wywolanie::Wyslij, false, "", 0, "", "",
         "błędem HTTP 503"},
        {"błąd SOAP", [](BramkaTestowa& b) { b.BladSoap("Usługa niedostępna"); }, Wywolanie::Status, false, "REF1", 0,
         "", "", "Bramka zgłosiła błąd: Usługa niedostępna"},
        {"nie XML", [](BramkaTestowa& b) { b.Tresc("<html>awaria"); }, Wywolanie::Wyslij, false, "", 0, "", "",
         "nieprawidłową budowę: to nie jest dokument XML"},
        {"niezgodna ze schematem",
         [](BramkaTestowa& b) {
             // A reply with the right element but a non-numeric status fails the schema check.
             b.Tresc(KopertaSOAP("sendDocumentResponse", "<b:refId>R</b:refId><b:status>sto</b:status><b:statusOpis/>"));
         },
         Wywolanie::Wyslij, false, "", 0, "", "", "niezgodna ze schematem bramki"},
        {"odpowiedź innej operacji",
         [](BramkaTestowa& b) {
             // A well-formed reply for the other operation is refused because its element does not
             // match the call.
             b.Tresc(KopertaSOAP("requestUPOResponse", "<b:status>200</b:status><b:statusOpis>x</b:statusOpis>"));
         },
         Wywolanie::Wyslij, false, "", 0, "", "", "oczekiwano elementu sendDocumentResponse"},
        {"cisza", [](BramkaTestowa& b) { b.Milcz(); }, Wywolanie::Status, false, "REF1", 0, "", "",
         "nie odpowiedziała w wyznaczonym czasie"},
        {"zerwane połączenie", [](BramkaTestowa& b) { b.Zerwij(); }, Wywolanie::Wyslij, false, "", 0, "", "",
         "zerwała połączenie"},
        {"certyfikat innej nazwy", [](BramkaTestowa& b) { b.InnaNazwa(); }, Wywolanie::Wyslij, false, "", 0, "", "",
         "Nie potwierdzono tożsamości serwera bramki"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        BramkaTestowa bramka;
        UstawPolaczenie(bramka.PlikCA(), 1);
        p.przygotuj(bramka);
        GATESERVICE g;
        g.URL = bramka.Adres();
        // SendDocument's second argument picks the WyslijDanymi form of the request.
        bool lWynik = p.w == Wywolanie::Status ? g.RequestUpo("REF1") : g.SendDocument("PD94bWw+", p.w == Wywolanie::WyslijDanymi);
        EXPECT_EQ(lWynik, p.lWynik) << g.Error;
        EXPECT_EQ(g.RefID, p.cRefID);
        EXPECT_EQ(g.Status, p.nStatus);
        EXPECT_EQ(g.Opis, p.cOpis);
        EXPECT_EQ(g.UPO, p.cUpo);
        if (p.cBlad.empty())
            EXPECT_EQ(g.Error, "");
        else
            EXPECT_NE(g.Error.find(p.cBlad), std::string::npos) << g.Error;
    }
}

// Three queued replies are used in order by three calls, and the gateway then hands back the
// requests it received. The line break inside the first document is gone from what is sent. The
// flag switches the request to sendUnsignDocument with language and signature type added. A
// reference holding &, < and > reaches the gateway unchanged after XML parsing.
TEST(Bramka, ZadaniaZgodneZeSchematemIRodzajemPodpisu) {
    BramkaTestowa bramka;
    UstawPolaczenie(bramka.PlikCA());
    bramka.Przyjmij("A1");
    bramka.Przyjmij("A2");
    bramka.Status(102, "Nieznany");
    GATESERVICE g;
    g.URL = bramka.Adres();
    ASSERT_TRUE(g.SendDocument("PD94bWw+\r\nPC9hPg==", false)) << g.Error;
    ASSERT_TRUE(g.SendDocument("PD94bWw+", true)) << g.Error;
    ASSERT_TRUE(g.RequestUpo("A&<1>")) << g.Error;
    auto z = bramka.Zadania();
    ASSERT_EQ(z.size(), 3u);
    struct Oczekiwane {
        const char* akcja;
        const char* element;
        std::vector<std::pair<std::string, std::string>> pola;
    };
    const std::vector<Oczekiwane> oczekiwane = {
        {"urn:sendDocument", "sendDocument", {{"document", "PD94bWw+PC9hPg=="}}},
        {"urn:sendUnsignDocument", "sendUnsignDocument",
         {{"document", "PD94bWw+"}, {"language", "pl"}, {"signatureType", "PIT"}}},
        {"urn:requestUPO", "requestUPO", {{"refId", "A&<1>"}, {"language", "pl"}}},
    };
    for (size_t i = 0; i < z.size(); ++i) {
        SCOPED_TRACE(oczekiwane[i].akcja);
        EXPECT_EQ(z[i].cAkcja, oczekiwane[i].akcja);
        EXPECT_EQ(z[i].cSciezka, "/uslugi/dokumenty");
        TrescSOAP t = SprawdzKoperteSOAP(z[i].cTresc, oczekiwane[i].element);
        EXPECT_TRUE(t.lPoprawna) << t.cBlad;
        EXPECT_EQ(t.aPola, oczekiwane[i].pola);
    }
}

// With no CA file the gateway's certificate cannot be verified. The call fails on identity, and no
// request reaches the gateway.
TEST(Bramka, BezPlikuCASerwerNieJestZaufany) {
    BramkaTestowa bramka;
    UstawPolaczenie("");
    GATESERVICE g;
    g.URL = bramka.Adres();
    EXPECT_FALSE(g.SendDocument("PD94bWw+", false));
    EXPECT_NE(g.Error.find("tożsamości"), std::string::npos) << g.Error;
    EXPECT_TRUE(bramka.Zadania().empty());
}

TEST(Bramka, NikogoNaPorcie) {
    // A port that was free a moment ago.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    // Binding to port 0 lets the system choose a free port, and getsockname reads which one.
    // Closing the socket leaves nothing listening there.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t d = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &d);
    close(s);
    GATESERVICE g;
    // The address is otherwise well formed, so only the refused connection can fail the call.
    g.URL = "https://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/uslugi/dokumenty";
    EXPECT_FALSE(g.RequestUpo("X"));
    EXPECT_NE(g.Error.find("Nie można połączyć się z bramką"), std::string::npos) << g.Error;
}

// Each non-https address, and the empty one, makes the call fail with a non-empty error.
TEST(Bramka, TylkoHttps) {
    GATESERVICE g;
    for (const char* adres : {"http://127.0.0.1:1/uslugi/dokumenty", "file:///etc/passwd", ""}) {
        g.URL = adres;
        EXPECT_FALSE(g.SendDocument("PD94bWw+", false)) << adres;
        EXPECT_FALSE(g.Error.empty());
    }
}
