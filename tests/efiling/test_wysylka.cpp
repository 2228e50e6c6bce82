// Sending a PIT-37 e-declaration through the test gateway and asking for its receipt: the record,
// the form's reference-number positions, the messages, the log and what reached the gateway.

#include "tests/returns/pit37/PomocPit37.h"

#include "app/globalne/ZmienneProgramu.h"
#include "edeclaration/EDeklaracja.h"
#include "efiling/OknoWysylki.h"
#include "efiling/Ustawienia.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/KontrolkiKreatora.h"
#include "platform/core/KontrolkiWidoku.h"
#include "platform/core/OknoModalne.h"
#include "platform/gate/GateService.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/runtime/Zegar.h"
#include "platform/system/MagazynUstawien.h"
#include "platform/testing/BramkaTestowa.h"

#include <sys/stat.h>

namespace {

const std::string CR = "\r";

// A receipt as the gateway gives it: the confirmation inside the gateway's signature.
std::string Upo(const std::string& cRef, const std::string& cSkrot, const std::string& cData = "2025-03-01T10:00:00") {
    // Wraps the confirmation in the signature element, with the digest between square brackets,
    // which pobierzUpoHash strips. The XML declaration is exactly 38 characters, and the
    // unreadable-receipt test cuts it off with substr(38) to put another encoding in front.
    // Lengthening or shortening it breaks that case.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:Object Id=\"o-id-1\">"
           "<Potwierdzenie wersjaSchemy=\"6-0\">"
           "<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>"
           "<NumerReferencyjny>" + cRef + "</NumerReferencyjny>"
           "<SkrotDokumentu>PEgwjvxWhV3tPDdcdAw+gAFUzOw=</SkrotDokumentu>"
           "<SkrotZlozonejStruktury>[" + cSkrot + "]</SkrotZlozonejStruktury>"
           "<NazwaStrukturyLogicznej>PIT-37 wariant 30</NazwaStrukturyLogicznej>"
           "<DataWplyniecia>" + cData + "</DataWplyniecia>"
           "<StempelCzasu>MjAyNQ==</StempelCzasu><NIP1>5260001246</NIP1><KodUrzedu>0202</KodUrzedu>"
           "<KodFormularza>PIT-37</KodFormularza><Przyjeto>true</Przyjeto></Potwierdzenie>"
           "</ds:Object></ds:Signature>";
}

// Fixture whose SetUp builds a PIT-37 set with one filled form, creates its e-declaration, signs
// it, and points the options file at a local test gateway. Every test then drives the sending
// object w against that gateway.
class Wysylka : public Pit37Test {
protected:
    // Made the active set in SetUp. fd points into it, so it must outlive fd.
    ZestawPit37 z;
    // Held by pointer so TearDown can shut the gateway down before the base fixture tears down.
    std::unique_ptr<BramkaTestowa> bramka;
    // Null if the object StworzEDeklaracje returns is not an EDeklaracja. SetUp asserts on that
    // before signing.
    std::shared_ptr<EDeklaracja> e;
    // Address of the form returned by z.Dodaj(1). Position 3 receives the reference number and
    // position 4 the gateway code.
    FormularzDane* fd = nullptr;
    // Its selection callback is overridden in SetUp, so wyslij and sprawdz always act on e.
    WysylkaEDeklaracji w;
    // Set by Podpisz and compared with the digest in the receipt and in the window's hash field.
    std::string cSkrot; // of the signed document

    void SetUp() override {
        Pit37Test::SetUp();
        // The e-declaration support is attached before the set becomes active and is filled.
        PodlaczEDeklaracjeDoZestawu();
        oAktywneZestawienie = &z;
        DaneJanaKowalskiego(z);
        z.nSklada = 1;
        // Dodaj returns a reference, so fd stays valid only while z holds the form.
        fd = &z.Dodaj(1);
        // The positions are written before StworzEDeklaracje, so the created XML and the digest
        // taken from it include them.
        for (auto [p, t] : std::vector<std::pair<int, const char*>>{
                 {5, "2024"}, {6, "URZĄD SKARBOWY W BOLESŁAWCU"}, {7, "1"}, {9, "1"}, {52, "60000"}, {54, "57000"}})
            fd->TSub(p, 1, t);
        // dynamic_pointer_cast yields null instead of throwing; ASSERT_TRUE then ends SetUp and
        // the test body does not run.
        e = std::dynamic_pointer_cast<EDeklaracja>(fd->StworzEDeklaracje());
        ASSERT_TRUE(e);
        // Signing comes after creation so cPodpisanaB64 and cSkrot both describe the XML with the
        // filled positions.
        Podpisz(1);
        bramka = std::make_unique<BramkaTestowa>();
        MagazynUstawien m(PlikOpcji());
        m.Zapisz("EDeklaracje", "AdresBramki", bramka->Adres());
        // The test address has its own path, which WysylkaTestowa checks as the path of the first
        // request.
        m.Zapisz("EDeklaracje", "AdresBramkiTestowej", bramka->Adres("/test/uslugi/dokumenty"));
        m.Zapisz(SEKCJA_BRAMKI, "PlikCA", bramka->PlikCA());
        // With both limits at 1, the silent-gateway case expects a 2 s wait in its message.
        m.Zapisz(SEKCJA_BRAMKI, "LimitPolaczenia", "1");
        m.Zapisz(SEKCJA_BRAMKI, "LimitOdpowiedzi", "1");
        // Bypasses whatever e-declaration the program would otherwise pick, so every send and
        // check goes to e.
        w.bWybierzBiezacaEDeklaracje = [this] { return e.get(); };
        // The send log and other written files go to the test's temporary folder. DziennikWysylki
        // reads Raporty/GateServiceRef.log from here.
        KatalogProgramuDoZapisu = KatalogTymczasowyTestu();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: gateway first, then diagnostics, the serializer and the base
        // fixture.
        bramka.reset();
        Diagnostyka().wylacz();
        UstawSerializatorEDeklaracji({});
        Pit37Test::TearDown();
    }
    // Signed as the signing leaves it: the document's bytes, Base64.
    void Podpisz(int nTyp) {
        std::string cDok = e->TekstXML();
        // State 1 is what the window describes as signed and ready to send.
        e->oWysylka->nStatus = 1;
        // Type 2 makes a send drop the Base64 document and use the unsigned send action, as
        // PodpisanaDanymiPorzuconaPoPrzyjeciu checks.
        e->oWysylka->nTypPodpisu = nTyp;
        e->oWysylka->cPodpisanaB64 = Base64Koduj(cDok);
        // The digest is taken from the plain XML, not the Base64 text. It is upper-case hex, as
        // the Skroty test shows for "abc".
        cSkrot = obliczHash(cDok);
    }
    // Puts the record into the sent state without any request to the gateway, so a test can start
    // at sprawdz.
    void Wyslana(const std::string& cRef) {
        auto& r = *e->oWysylka;
        r.nStatus = 2;
        r.cGS_RefID = cRef;
        r.cGS_URL = bramka->Adres();
        // Code 100 here is only a starting value. The window leaves the code field empty for it.
        r.nGS_Status = 100;
        r.cSkrot = cSkrot;
        // Copies cGS_RefID into form position 3, which the tests later read through fd->Pole(3).
        e->UzupelnijNumerReferencyjny();
    }
    // Serialized record, compared before and after an attempt to prove a failure changed nothing.
    std::string Zapis() { return ZapiszEDeklaracje(*e); }
    // Texts of the dialogs of one kind shown since the last Wyczysc.
    std::vector<std::string> Teksty(RodzajDialogu r) { return DialogiTestu().Teksty(r); }
};

} // namespace

TEST_F(Wysylka, PodpisanaWyslanaIPotwierdzona) {
    // The frozen clock fixes dDataWysylki and cCzasWysylki to 15 March 2025 and 10:20:30.
    ZatrzymanyZegar zegar(2025, 3, 15, 10, 20, 30);
    // The gateway answers in queue order: first it accepts the document as REF1, then the status
    // query returns 200 with a receipt.
    bramka->Przyjmij("REF1");
    bramka->Status(200, "Przetwarzanie dokumentu zakończone poprawnie, pobierz UPO", Upo("REF1", cSkrot));
    // Answers are used in the order the questions come: yes to the first, no to the second.
    DialogiTestu().Odpowiedz(true);  // send to the gateway
    DialogiTestu().Odpowiedz(false); // not saving now
    w.wyslij();
    const auto& r = *e->oWysylka;
    // State 4 is confirmed, reached in one wyslij call because the receipt arrives right after
    // acceptance.
    EXPECT_EQ(r.nStatus, 4);
    EXPECT_EQ(r.cGS_RefID, "REF1");
    EXPECT_EQ(r.nGS_Status, 200);
    EXPECT_EQ(r.cGS_URL, bramka->Adres());
    EXPECT_EQ(r.cSkrot, cSkrot);
    EXPECT_EQ(r.dDataWysylki, Data::Z(2025, 3, 15));
    EXPECT_EQ(r.cCzasWysylki, "10:20:30");
    EXPECT_FALSE(r.cPodpisanaB64.empty()); // an e-signed document is kept
    EXPECT_FALSE(r.lTest);
    EXPECT_TRUE(r.CzyWyslanaIPotwierdzona());
    // The digest inside the stored receipt matches the signed document's digest.
    EXPECT_EQ(pobierzUpoHash(r.cGS_UPO), cSkrot);
    // The reference number and the gateway code are written back into the form.
    EXPECT_EQ(fd->Pole(3), "REF1");
    EXPECT_EQ(fd->Pole(4), "200");
    EXPECT_EQ(Teksty(RodzajDialogu::Powiadomienie), std::vector<std::string>{"E-deklaracja Pit-37 została przetworzona poprawnie."});
    auto zadania = bramka->Zadania();
    // Exactly two requests reach the gateway: the document, then the receipt request.
    ASSERT_EQ(zadania.size(), 2u);
    EXPECT_EQ(zadania[0].cAkcja, "urn:sendDocument");
    // The document sent is the Base64 of the current XML, the same text Podpisz stored.
    EXPECT_EQ(SprawdzKoperteSOAP(zadania[0].cTresc, "sendDocument").Pole("document"), Base64Koduj(e->TekstXML()));
    EXPECT_EQ(zadania[1].cAkcja, "urn:requestUPO");
    // The receipt printout's sheet reads the same record: the window shows it confirmed.
    PolaOknaWysylki p = PolaWysylki(r);
    EXPECT_EQ(p.cStatus, "Potwierdzona");
    // No warning, because the receipt digest matches cSkrot. OknoPokazujeStanIOstrzezenie shows
    // the opposite case.
    EXPECT_FALSE(p.lOstrzezenie);
}

TEST_F(Wysylka, PodpisanaDanymiPorzuconaPoPrzyjeciu) {
    // Re-signed with type 2 over SetUp's type 1 signature.
    Podpisz(2);
    bramka->Przyjmij("REF2");
    // 301 keeps the record in state 2, sent but not confirmed, so no receipt is stored.
    bramka->Status(301, "Dokument w trakcie przetwarzania");
    DialogiTestu().Odpowiedz(true);
    DialogiTestu().Odpowiedz(false);
    w.wyslij();
    const auto& r = *e->oWysylka;
    EXPECT_EQ(r.nStatus, 2);
    // The Base64 document of a type 2 signature is dropped once the document is accepted. Only the
    // digest remains.
    EXPECT_EQ(r.cPodpisanaB64, "");
    EXPECT_EQ(r.cSkrot, cSkrot);
    EXPECT_EQ(bramka->Zadania().at(0).cAkcja, "urn:sendUnsignDocument");
    // The digest kept stands for the dropped document in the window.
    EXPECT_EQ(PolaWysylki(r).cHash, cSkrot);
}

TEST_F(Wysylka, NieudanaWysylkaNieZmieniaZapisu) {
    struct Przypadek {
        const char* opis;
        void (*przygotuj)(BramkaTestowa&);
        const char* cPowod;
    };
    // Three ways the send fails: the gateway rejects the document, it stays silent, or it returns
    // an HTTP error. Each one has its own reason line.
    const std::vector<Przypadek> przypadki = {
        {"odrzucona", [](BramkaTestowa& b) { b.Odrzuc(401, "Dokument niezgodny ze schematem"); },
         "Bramka nie przyjęła dokumentu (status 401): Dokument niezgodny ze schematem"},
        {"cisza", [](BramkaTestowa& b) { b.Milcz(); }, "Bramka nie odpowiedziała w wyznaczonym czasie (2 s)."},
        {"błąd HTTP", [](BramkaTestowa& b) { b.BladHttp(502); }, "Bramka odpowiedziała błędem HTTP 502."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Dialogs are cleared per case so each case sees only its own failure message.
        DialogiTestu().Wyczysc();
        // Taken after the previous case, so each case proves that its own failure left the record
        // untouched.
        std::string przed = Zapis();
        p.przygotuj(*bramka);
        // Only the answer to the send question is queued.
        DialogiTestu().Odpowiedz(true);
        w.wyslij();
        EXPECT_EQ(Zapis(), przed);
        EXPECT_EQ(Teksty(RodzajDialogu::Niepowodzenie),
                  std::vector<std::string>{"Nie udało się wysłać e-deklaracji Pit-37." + CR + CR + p.cPowod});
        // No reference number reaches form position 3 when the send fails.
        EXPECT_EQ(fd->Pole(3), "");
    }
}

TEST_F(Wysylka, DziennikWysylki) {
    // The current format is saved so the last line can restore it for later tests.
    const std::string cFormat = FormatDaty();
    // The log writes dates in the active format, so fixing it makes the first line predictable.
    SETDATEFORMAT("dd-mm-yyyy");
    ZatrzymanyZegar zegar(2025, 3, 15, 10, 20, 30);
    // A rejected send still leaves the three-line log entry.
    bramka->Odrzuc(401, "Nie");
    DialogiTestu().Odpowiedz(true);
    w.wyslij();
    const std::string plik = KatalogProgramuDoZapisu + "/Raporty/GateServiceRef.log";
    auto t = CzytajPlik(plik);
    ASSERT_TRUE(t);
    auto linie = Podziel(*t, "\n");
    // Splitting on newlines gives an empty last element after the final line break.
    ASSERT_EQ(linie.size(), 4u) << *t; // three lines and the end
    EXPECT_EQ(linie[0], "wysylam 15-03-2025 10:20:30 :: " + e->cNazwaPelna);
    EXPECT_EQ(linie[1], "  na adres " + bramka->Adres());
    EXPECT_EQ(linie[2], "  dla Jan Kowalski");
    struct stat s{};
    ASSERT_EQ(stat(plik.c_str(), &s), 0);
    // The log is readable and writable by its owner only.
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    SETDATEFORMAT(cFormat);
}

TEST_F(Wysylka, TabelaStatusow) {
    struct Przypadek {
        int nKod;
        int nStan;
        RodzajDialogu rodzaj;
        std::string cTekst;
    };
    // Prefix shared by the success and in-processing messages.
    const std::string N = "E-deklaracja Pit-37 ";
    // Gateway code mapped to record state: 200 and 299 confirm (4); 301 and 399 stay sent (2); 102
    // stays sent but asks for the receipt again; 101 falls back to signed (1) for a resend. The
    // codes 100, 300, 400, 403 and 0 give the error state 3.
    const std::vector<Przypadek> przypadki = {
        {100, 3, RodzajDialogu::Niepowodzenie, "Błąd w czasie przetwarzania e-deklaracji Pit-37." + CR + CR + "opis"},
        {101, 1, RodzajDialogu::Powiadomienie, "Spróbuj ponownie wysłać e-deklaracje Pit-37." + CR + CR + "opis"},
        {102, 2, RodzajDialogu::Powiadomienie,
         "Spróbuj ponownie wysłać żądanie potwierdzenia dla e-deklaracji Pit-37." + CR + CR + "opis"},
        {200, 4, RodzajDialogu::Powiadomienie, N + "została przetworzona poprawnie."},
        {299, 4, RodzajDialogu::Powiadomienie, N + "została przetworzona poprawnie."},
        {300, 3, RodzajDialogu::Niepowodzenie, "Błąd w czasie przetwarzania e-deklaracji Pit-37." + CR + CR + "opis"},
        {301, 2, RodzajDialogu::Powiadomienie, N + "jest w trakcie przetwarzania." + CR + CR + "opis"},
        {399, 2, RodzajDialogu::Powiadomienie, N + "jest w trakcie przetwarzania." + CR + CR + "opis"},
        {400, 3, RodzajDialogu::Niepowodzenie, "Błąd w czasie przetwarzania e-deklaracji Pit-37." + CR + CR + "opis"},
        {403, 3, RodzajDialogu::Niepowodzenie, "Błąd w czasie przetwarzania e-deklaracji Pit-37." + CR + CR + "opis"},
        {0, 3, RodzajDialogu::Niepowodzenie, "Błąd w czasie przetwarzania e-deklaracji Pit-37." + CR + CR + "opis"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nKod);
        DialogiTestu().Wyczysc();
        // Each case starts from a fresh signature and a sent record, so the previous case's state
        // does not carry over.
        Podpisz(1);
        Wyslana("REF9");
        // The stored receipt is cleared because a stored receipt stops sprawdz before it asks the
        // gateway, as the end of this test shows.
        e->oWysylka->cGS_UPO.clear();
        // A receipt is served only in the confirming cases. The others get an empty one.
        bramka->Status(p.nKod, "opis", p.nStan == 4 ? Upo("REF9", cSkrot) : "");
        w.sprawdz();
        EXPECT_EQ(e->oWysylka->nStatus, p.nStan);
        EXPECT_EQ(e->oWysylka->nGS_Status, p.nKod);
        // Code 0 leaves form position 4 empty; every other code is written as its decimal text.
        EXPECT_EQ(fd->Pole(4), p.nKod == 0 ? "" : std::to_string(p.nKod));
        EXPECT_EQ(Teksty(p.rodzaj), std::vector<std::string>{p.cTekst});
        // A receipt is kept only when the record ends confirmed.
        EXPECT_EQ(e->oWysylka->cGS_UPO.empty(), p.nStan != 4);
    }
    // The last one ended in state 3: it may be asked again; once confirmed, the stored receipt
    // stops a further request before the gateway is asked.
    ASSERT_EQ(e->oWysylka->nStatus, 3);
    bramka->Status(200, "ok", Upo("REF9", cSkrot));
    DialogiTestu().Wyczysc();
    w.sprawdz();
    EXPECT_EQ(e->oWysylka->nStatus, 4);
    // Request count taken after confirming, to show that the next check sends nothing.
    size_t n = bramka->Zadania().size();
    DialogiTestu().Wyczysc();
    w.sprawdz();
    // With a receipt already stored, the check refuses with this message.
    EXPECT_EQ(Teksty(RodzajDialogu::Niepowodzenie), std::vector<std::string>{"E-deklaracja Pit-37 została już przetworzona."});
    EXPECT_EQ(bramka->Zadania().size(), n);
}

TEST_F(Wysylka, DuplikatISkrot) {
    struct Przypadek {
        const char* opis;
        std::string cRefUpo, cSkrotUpo;
        bool lPytanie, lTak;
        int nStan;
        std::string cRef;
    };
    // A matching reference number and digest confirm without a question, even with the digest in
    // lower case. A different reference number, a different digest, or one with two extra
    // characters each ask first. Yes confirms; no leaves the record sent. Only a yes to a new
    // number replaces REF5.
    const std::vector<Przypadek> przypadki = {
        {"ten sam", "REF5", "", false, false, 4, "REF5"},
        {"ten sam, skrót małymi literami", "REF5", "lower", false, false, 4, "REF5"},
        {"inny numer, tak", "REF6", "", true, true, 4, "REF6"},
        {"inny numer, nie", "REF6", "", true, false, 2, "REF5"},
        {"inny skrót, nie", "REF5", "00000000000000000000000000000000", true, false, 2, "REF5"},
        {"skrót dłuższy", "REF5", "plus", true, true, 4, "REF5"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DialogiTestu().Wyczysc();
        Podpisz(1);
        Wyslana("REF5");
        e->oWysylka->cGS_UPO.clear();
        // "lower" and "plus" are markers turned into variants of the real digest below. Any other
        // non-empty value is used as it is.
        std::string cS = p.cSkrotUpo.empty() ? cSkrot : p.cSkrotUpo;
        if (p.cSkrotUpo == "lower") {
            cS = cSkrot;
            // The cast to unsigned char keeps std::tolower defined for bytes above 127.
            for (char& c : cS) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (p.cSkrotUpo == "plus") cS = cSkrot + "00";
        bramka->Status(200, "ok", Upo(p.cRefUpo, cS));
        // An answer is queued only for the cases that expect a question.
        if (p.lPytanie) DialogiTestu().Odpowiedz(p.lTak);
        w.sprawdz();
        auto pytania = Teksty(RodzajDialogu::Pytanie);
        EXPECT_EQ(pytania.size(), p.lPytanie ? 1u : 0u);
        if (p.lPytanie)
            EXPECT_EQ(pytania[0].rfind("Numer referencyjny z UPO różni się od wprowadzonego", 0), 0u);
        EXPECT_EQ(e->oWysylka->nStatus, p.nStan);
        EXPECT_EQ(e->oWysylka->cGS_RefID, p.cRef);
        // The form's position 3 follows the reference number the record ends with.
        EXPECT_EQ(fd->Pole(3), p.cRef);
    }
}

TEST_F(Wysylka, NieczytelnePotwierdzenieNieJestZapisane) {
    // Four unreadable receipts: none at all, cut off, missing the digest element, and the valid
    // receipt relabelled with another encoding by swapping its 38-character declaration.
    const std::vector<std::pair<const char*, std::string>> przypadki = {
        {"brak", ""},
        {"uszkodzone", "<Potwierdzenie><NumerReferencyjny>REF5"},
        {"bez skrótu", "<Potwierdzenie><NumerReferencyjny>REF5</NumerReferencyjny><DataWplyniecia>2025</DataWplyniecia></Potwierdzenie>"},
        {"inne kodowanie", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>" + Upo("REF5", "AB").substr(38)},
    };
    for (const auto& [opis, cUpo] : przypadki) {
        SCOPED_TRACE(opis);
        DialogiTestu().Wyczysc();
        // No re-signing: the loop reuses SetUp's signature and only marks the record sent again.
        Wyslana("REF5");
        e->oWysylka->cGS_UPO.clear();
        bramka->Status(200, "ok", cUpo);
        w.sprawdz();
        // The record stays sent, the receipt is not stored, and exactly one failure message names
        // the unreadable receipt.
        EXPECT_EQ(e->oWysylka->nStatus, 2);
        EXPECT_EQ(e->oWysylka->cGS_UPO, "");
        ASSERT_EQ(Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
        EXPECT_NE(Teksty(RodzajDialogu::Niepowodzenie)[0].find("nie przekazała czytelnego potwierdzenia (UPO)"),
                  std::string::npos);
    }
}

TEST_F(Wysylka, PotwierdzenieNiezgodneZeSchematemToTylkoOstrzezenie) {
    Wyslana("REF5");
    // "wczoraj" is not a valid date for DataWplyniecia, which makes the receipt break the schema
    // while keeping its number and digest.
    bramka->Status(200, "ok", Upo("REF5", cSkrot, "wczoraj"));
    w.sprawdz();
    EXPECT_EQ(e->oWysylka->nStatus, 4);
    auto info = Teksty(RodzajDialogu::Powiadomienie);
    // The schema warning comes first and the success message second. The mismatch does not block
    // confirmation.
    ASSERT_EQ(info.size(), 2u);
    EXPECT_NE(info[0].find("nie jest w pełni zgodne ze schematem Potwierdzenie_v6-0.xsd"), std::string::npos) << info[0];
    EXPECT_EQ(info[1], "E-deklaracja Pit-37 została przetworzona poprawnie.");
}

TEST_F(Wysylka, OdmowyPrzedWyslaniem) {
    struct Przypadek {
        const char* opis;
        int nStan;
        std::string cB64;
        const char* cTekst;
    };
    // States 0, 2 and 5 are refused by state alone. State 1 is refused when the stored document is
    // not Base64, not well-formed XML, or carries another form code.
    const std::vector<Przypadek> przypadki = {
        {"niepodpisana", 0, "", "E-deklaracja Pit-37 nie została jeszcze podpisana."},
        {"już wysłana", 2, "", "E-deklaracja Pit-37 została już wysłana."},
        {"wysłana zewnętrznie", 5, "", "E-deklaracja Pit-37 została już wysłana."},
        {"nie Base64", 1, "***", "Podpisany dokument e-deklaracji Pit-37 jest uszkodzony"},
        {"nie XML", 1, Base64Koduj("<Deklaracja"), "Podpisany dokument e-deklaracji Pit-37 jest uszkodzony"},
        {"innego formularza", 1,
         Base64Koduj("<Deklaracja><Naglowek><KodFormularza>PIT-36</KodFormularza></Naglowek><Podmiot1><OsobaFizyczna>"
                     "<etd:NIP xmlns:etd=\"urn:x\">5260001246</etd:NIP></OsobaFizyczna></Podmiot1></Deklaracja>"),
         "Podpisany dokument e-deklaracji Pit-37 jest uszkodzony"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DialogiTestu().Wyczysc();
        Podpisz(1);
        e->oWysylka->nStatus = p.nStan;
        // The document is replaced only in the state 1 cases. The others keep the signature from
        // Podpisz.
        if (p.nStan == 1) e->oWysylka->cPodpisanaB64 = p.cB64;
        std::string przed = Zapis();
        w.wyslij();
        EXPECT_EQ(Zapis(), przed);
        ASSERT_EQ(Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
        // Only the message's opening is compared, since the corrupt-document messages go on past
        // it.
        EXPECT_EQ(Teksty(RodzajDialogu::Niepowodzenie)[0].rfind(p.cTekst, 0), 0u) << Teksty(RodzajDialogu::Niepowodzenie)[0];
    }
    // No refusal reached the gateway.
    EXPECT_TRUE(bramka->Zadania().empty());
}

TEST_F(Wysylka, ZadanieBezNumeruReferencyjnego) {
    // State 5 with an empty reference number: the check refuses before any request.
    e->oWysylka->nStatus = 5;
    w.sprawdz();
    ASSERT_EQ(Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
    EXPECT_NE(Teksty(RodzajDialogu::Niepowodzenie)[0].find("nie ma numeru referencyjnego"), std::string::npos);
    EXPECT_TRUE(bramka->Zadania().empty());
}

TEST_F(Wysylka, WysylkaTestowa) {
    Diagnostyka().wlacz(KatalogTymczasowyTestu() + "/slad.log");
    // Runs when a modal window opens. It expects three address buttons and presses the second.
    auto poprzedni = UstawObserwatoraOknaModalnego([this](OknoModalne&) {
        ASSERT_EQ(w.PrzyciskiWyboruAdresu().size(), 3u);
        w.PrzyciskiWyboruAdresu()[1]->wcisnij(); // "Środowisko testowe"
    });
    bramka->Przyjmij("T1");
    bramka->Status(200, "ok", Upo("T1", cSkrot));
    DialogiTestu().Odpowiedz(true);
    DialogiTestu().Odpowiedz(false);
    w.wyslij();
    // The previous observer is restored so later tests get the usual modal behaviour.
    UstawObserwatoraOknaModalnego(poprzedni);
    const auto& r = *e->oWysylka;
    EXPECT_EQ(r.nStatus, 4);
    EXPECT_TRUE(r.lTest);
    // A test send in state 4 does not count as sent and confirmed.
    EXPECT_FALSE(r.CzyWyslanaIPotwierdzona());
    EXPECT_EQ(r.PobierzStatusDoListy(), "zatwierdzona (test)");
    EXPECT_EQ(PolaWysylki(r).cStatus, "Potwierdzona (test)");
    // The request went to the test address's path set in SetUp.
    EXPECT_EQ(bramka->Zadania().at(0).cSciezka, "/test/uslugi/dokumenty");
    EXPECT_EQ(Teksty(RodzajDialogu::Pytanie).at(0).rfind("Chcesz wysłać E-Deklarację Pit-37 do środowiska testowego", 0), 0u);
}

TEST_F(Wysylka, AnulowanyWyborAdresu) {
    Diagnostyka().wlacz(KatalogTymczasowyTestu() + "/slad.log");
    // The third address button cancels the choice. The same observer cancels any choice opened
    // later in this test.
    auto poprzedni = UstawObserwatoraOknaModalnego([this](OknoModalne&) { w.PrzyciskiWyboruAdresu()[2]->wcisnij(); });
    std::string przed = Zapis();
    w.wyslij();
    EXPECT_EQ(Zapis(), przed);
    // The record is then marked sent with its URL cleared, and the check also ends with no dialog
    // and no request.
    Wyslana("R");
    e->oWysylka->cGS_URL.clear();
    w.sprawdz();
    UstawObserwatoraOknaModalnego(poprzedni);
    EXPECT_TRUE(DialogiTestu().Pokazane().empty());
    EXPECT_TRUE(bramka->Zadania().empty());
}

TEST(Skroty, Porownanie) {
    // Digests are upper-case hex.
    EXPECT_EQ(obliczHash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    struct Przypadek {
        std::string cUpo;
        std::string cSkrot;
    };
    auto upo = [](const std::string& s) {
        return "<Potwierdzenie><SkrotZlozonejStruktury>" + s + "</SkrotZlozonejStruktury></Potwierdzenie>";
    };
    // One leading "[" and one trailing "]" are removed independently, and only at the ends. A
    // missing element, an empty string or broken XML yield an empty digest.
    for (const auto& p : std::vector<Przypadek>{{upo("[AB]"), "AB"},
                                                {upo("[AB"), "AB"},
                                                {upo("AB]"), "AB"},
                                                {upo("[]"), ""},
                                                {upo("A[B]C"), "A[B]C"},
                                                {"<Potwierdzenie/>", ""},
                                                {"", ""},
                                                {"<x", ""}})
        EXPECT_EQ(pobierzUpoHash(p.cUpo), p.cSkrot) << p.cUpo;
    // Blanks are trimmed and case is ignored. A digest missing its last or first character does
    // not match, so a prefix or suffix is not enough.
    EXPECT_TRUE(SkrotyZgodne(" ab12 ", "AB12"));
    EXPECT_FALSE(SkrotyZgodne("AB1", "AB12"));
    EXPECT_FALSE(SkrotyZgodne("B12", "AB12"));
}

TEST(OknoWysylki, PolaWedlugStanuIKodu) {
    struct Przypadek {
        int nStan, nKod;
        const char* cStatus;
        const char* cKod;
        bool lRef;
        const char* cOpisPoczatek;
    };
    // The reference number and URL are shown only in states 2, 3 and 4. The code field is empty
    // for 0 and 100. State -1 reads like 0, and state 6 gets no status and shows the raw
    // description.
    const std::vector<Przypadek> przypadki = {
        {0, 0, "Nie wysłana", "", false, "E-deklaracja nie została jeszcze podpisana."},
        {1, 0, "Nie wysłana", "", false, "E-deklaracja została podpisana i jest gotowa do wysyłki."},
        {1, 101, "Nie wysłana", "101", false, "Należy ponownie przesłać e-deklaracje."},
        {2, 102, "Wysłana", "102", true, "E-deklaracja została wysłana.\r\n\r\nNależy jednak"},
        {2, 301, "Wysłana", "301", true, "E-deklaracja została wysłana.\r\n\r\nNie otrzymano jeszcze"},
        {2, 100, "Wysłana", "", true, "E-deklaracja została wysłana.\r\n\r\nNie otrzymano jeszcze"},
        {3, 400, "Błąd w przetwarzaniu", "400", true, "Pojawiły się błędy w czasie przetwarzania e-deklaracji.\r\n\r\nopis"},
        {3, 403, "Błąd w przetwarzaniu", "403", true, "Pojawiły się błędy w czasie przetwarzania e-deklaracji związane z podpisem"},
        {4, 200, "Potwierdzona", "200", true, "opis"},
        {5, 0, "Wysłana zewnętrznie", "", false, "E-deklaracja została oznaczona jako wysłana przy pomocy innej aplikacji."},
        {6, 0, "", "", false, "opis"},
        {-1, 0, "Nie wysłana", "", false, "E-deklaracja nie została jeszcze podpisana."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.nStan) + "/" + std::to_string(p.nKod));
        EDeklaracjaWysylka r;
        r.nStatus = p.nStan;
        r.nGS_Status = p.nKod;
        // Padded with blanks to show the window trims them.
        r.cGS_RefID = " R1 ";
        r.cGS_URL = " https://x/uslugi/dokumenty ";
        r.cGS_Opis = "opis";
        PolaOknaWysylki f = PolaWysylki(r);
        EXPECT_EQ(f.cStatus, p.cStatus);
        EXPECT_EQ(f.cKod, p.cKod);
        EXPECT_EQ(f.cRefID, p.lRef ? "R1" : "");
        EXPECT_EQ(f.cURL, p.lRef ? "https://x/uslugi/dokumenty" : "");
        // Only the opening of each description is compared.
        EXPECT_EQ(f.cOpis.rfind(p.cOpisPoczatek, 0), 0u) << f.cOpis;
    }
    // 403: the portal on a line of its own, indented by four blanks, then the general sentence.
    EDeklaracjaWysylka r;
    r.nStatus = 3;
    r.nGS_Status = 403;
    r.cGS_Opis = "opis";
    std::string c = PolaWysylki(r).cOpis;
    EXPECT_NE(c.find("E-Deklaracji:\r\n    " + AdresPortaluEDeklaracji() + "\r\n\r\nPojawiły się błędy w czasie przetwarzania e-deklaracji.\r\n\r\nopis"),
              std::string::npos) << c;
}

TEST_F(Wysylka, OknoPokazujeStanIOstrzezenie) {
    Wyslana("REF7");
    e->oWysylka->nStatus = 4;
    e->oWysylka->nGS_Status = 200;
    // The receipt's digest "FFFF" differs from cSkrot, so the hash warning must be visible.
    e->oWysylka->cGS_UPO = Upo("REF7", "FFFF");
    e->oWysylka->cGS_Opis = "Przetwarzanie dokumentu zakończone poprawnie, pobierz UPO";
    // Printing is replaced by a notification so pressing the print button can be observed.
    w.bWydrukujPotwierdzenie = [] { POWIADOMIENIE("druk"); };
    w.OknoWysylki();
    ASSERT_TRUE(w.OknoWysylkiOtwarte());
    const auto& v = w.OknoOtwarte();
    ASSERT_TRUE(v.oPoleStatusu);
    EXPECT_EQ(v.oPoleStatusu->pobierzDana().Tekst(), "Potwierdzona");
    EXPECT_EQ(v.oPoleKodu->pobierzDana().Tekst(), "200");
    EXPECT_EQ(v.oPoleRefID->pobierzDana().Tekst(), "REF7");
    // The hash field shows the signed document's digest, not the one in the receipt.
    EXPECT_EQ(v.oPoleHash->pobierzDana().Tekst(), cSkrot);
    EXPECT_TRUE(v.oOstrzezenieHash->isVisible());
    EXPECT_FALSE(v.oPoleStatusu->czyEdytowalne());
    std::vector<std::string> napisy;
    for (auto* b : v.aPrzyciski) napisy.push_back(b->caption());
    // Button order is fixed: index 4 prints the receipt and index 5 closes the window.
    EXPECT_EQ(napisy, (std::vector<std::string>{"Wyślij", "Potwierdź", "Zmień stan", "Zmień nr ref", "Drukuj UPO", "Zamknij"}));
    // A picture of the confirmed window for a reviewer (docs/wysylka.png comes from it, with
    // FISKANO_ZRZUTY set to the docs folder).
    ObrazKontrolki obraz = ZrzutKontrolki(*v.oOkno);
    EXPECT_GT(obraz.szerokosc, 700);
    // The PNG is written only when that environment variable names a folder.
    if (const char* zrzuty = std::getenv("FISKANO_ZRZUTY")) EXPECT_TRUE(obraz.ZapiszPng(std::string(zrzuty) + "/wysylka.png"));
    v.aPrzyciski[4]->wcisnij();
    EXPECT_EQ(Teksty(RodzajDialogu::Powiadomienie), std::vector<std::string>{"druk"});
    // The record changed behind the window: its next focus shows it.
    e->oWysylka->nStatus = 3;
    e->oWysylka->nGS_Status = 400;
    // Odswiez re-reads the record. Without it the field would keep showing "Potwierdzona".
    w.Odswiez();
    EXPECT_EQ(v.oPoleStatusu->pobierzDana().Tekst(), "Błąd w przetwarzaniu");
    v.aPrzyciski[5]->wcisnij();
    EXPECT_FALSE(w.OknoWysylkiOtwarte());
}
