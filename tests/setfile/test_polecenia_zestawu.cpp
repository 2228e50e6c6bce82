// The file commands with scripted dialogs: a new set, save as, a change, close with Yes, No and
// Cancel, a save that fails, open; and the set's option switches.

#include "../set/PomocZestawu.h"

#include "app/globalne/GlobalneFormularzy.h"
#include "app/globalne/OknoProgramu.h"
#include "app/globalne/Uslugi.h"
#include "app/globalne/ZmienneProgramu.h"
#include "forms/page/GlobalneStron.h"
#include "platform/runtime/Pliki.h"
#include "platform/testing/DialogiTestowe.h"
#include "setfile/Serializator.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A window that shows nothing and records each title it is given. It starts from "?" so a test can
// tell whether any title was set at all.
class OknoTestowe : public OknoProgramu {
public:
    std::string tytul = "?";
    void create(bool) override {}
    bool isVisible() const override { return false; }
    UchwytOkna* Uchwyt() const override { return nullptr; }
    void ustawNazwe(const std::string& n) override { tytul = n; }
};

// The close question. Each close test compares the questions asked against this text.
const char* const Pytanie = "Czy przed zamknięciem zestawienia chcesz zapisać zmiany?";

class PoleceniaZestawu : public ::testing::Test {
protected:
    FormularzeTestowe formularze;
    std::shared_ptr<OknoTestowe> okno = std::make_shared<OknoTestowe>();
    std::string katalog = KatalogTymczasowyTestu();
    Serializator s;

    // Installs the test window as GOkno and fixes the header time. TearDown undoes both and takes
    // the active set away.
    void SetUp() override {
        GOkno = okno;
        testy::UstawCzasNaglowka("2025.03.01 10:00:00");
    }
    void TearDown() override {
        GOkno.reset();
        testy::UstawCzasNaglowka(std::nullopt);
        ZabierzAktywneZestawienie();
    }
    std::string Plik(const std::string& nazwa) { return katalog + "/" + nazwa; }
    FormularzZestawienie& Zestaw() { return *AktywneZestawienie(); }
    std::vector<std::string> Pytania() const { return DialogiTestu().Teksty(RodzajDialogu::PytanieTNA); }
};

} // namespace

TEST_F(PoleceniaZestawu, NowyZapiszJakoZmianaZamknij) {
    s.Nowy();
    ASSERT_TRUE(AktywneZestawienie()) << "without the new-set window: one person with PIT-37";
    EXPECT_TRUE(Zestaw().Zainicjalizowany());
    EXPECT_EQ(Zestaw().nSklada, 1);
    EXPECT_TRUE(Zestaw().lPit37[1]);
    EXPECT_TRUE(s.AktywneMenu());
    // A new set has no file yet, so the title is empty.
    EXPECT_EQ(okno->tytul, "");

    const std::string p = Plik("rodzina.pit");
    // The scripted path answers the next file dialog, here Save as. The test then checks that
    // dialog's title, default extension, suggested name (the generic title for a set without
    // names) and filters.
    DialogiTestu().OdpowiedzPlik(p);
    ASSERT_TRUE(s.ZapiszJako());
    const PokazanyDialog& d = DialogiTestu().Pokazane().front();
    EXPECT_EQ(d.rodzaj, RodzajDialogu::Zapis);
    EXPECT_EQ(d.tytul, "Zapisz jako");
    EXPECT_EQ(d.opis.domyslneRozszerzenie, "pit");
    EXPECT_EQ(d.opis.sciezka, "Zestawienie roczne 2024");
    EXPECT_EQ(d.opis.filtry, (std::vector<std::pair<std::string, std::string>>{
                                 {"Zestaw Deklaracji Podatkowych (*.pit)", "*.pit"}, {"Wszystkie pliki (*.*)", "*.*"}}));
    EXPECT_EQ(s.cPlik, p);
    // After saving, the title shows the path in parentheses, and the set counts as unchanged.
    EXPECT_EQ(okno->tytul, "(" + p + ")");
    EXPECT_FALSE(s.saZmiany());
    DialogiTestu().Wyczysc();
    EXPECT_TRUE(s.Zamknij()) << "an unchanged set closes without the question";
    EXPECT_TRUE(Pytania().empty());

    struct Przypadek {
        OdpowiedzTNA odpowiedz;
        bool zamkniety;
        bool ekspertWPliku;
    } const przypadki[] = {
        {OdpowiedzTNA::Anuluj, false, false},
        {OdpowiedzTNA::Nie, true, false},
        {OdpowiedzTNA::Tak, true, true},
    };
    // Each round opens the file and changes only expert mode, then answers the close question.
    // Cancel keeps the set, menu, file and title. No closes without writing. Yes writes expert
    // mode into the file. Reopening shows which happened, and the Yes round switches expert mode
    // back off and saves, so the file ends as it started.
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(static_cast<int>(c.odpowiedz));
        ASSERT_EQ(s.Otworz(p), std::optional<bool>(true));
        EXPECT_TRUE(s.AktywneMenu());
        DialogiTestu().Wyczysc();
        // The answer is given before the switch that asks for confirmation.
        DialogiTestu().Odpowiedz(true);
        s.przelaczTrybEksperta();
        ASSERT_TRUE(Zestaw().lTrybEksperta);
        DialogiTestu().Odpowiedz(c.odpowiedz);
        EXPECT_EQ(s.Zamknij(), c.zamkniety);
        EXPECT_EQ(Pytania(), (std::vector<std::string>{Pytanie}));
        EXPECT_EQ(AktywneZestawienie() != nullptr, !c.zamkniety);
        EXPECT_EQ(s.AktywneMenu(), !c.zamkniety);
        EXPECT_EQ(s.cPlik.has_value(), !c.zamkniety);
        EXPECT_EQ(okno->tytul, c.zamkniety ? "" : "(" + p + ")") << "a closed set leaves the title";
        if (!c.zamkniety) {
            DialogiTestu().Odpowiedz(OdpowiedzTNA::Nie);
            ASSERT_TRUE(s.Zamknij());
        }
        ASSERT_EQ(s.Otworz(p), std::optional<bool>(true));
        EXPECT_EQ(Zestaw().lTrybEksperta, c.ekspertWPliku);
        if (c.ekspertWPliku) {
            DialogiTestu().Odpowiedz(true);
            s.przelaczTrybEksperta();
            ASSERT_TRUE(s.Zapisz());
        }
        ASSERT_TRUE(s.Zamknij());
    }
}

TEST_F(PoleceniaZestawu, NieudanyZapisZostawiaZestawOtwarty) {
    s.Nowy();
    // A folder that cannot exist: its parent is a regular file (the tests run as root, whom a
    // read-only folder does not stop).
    ZapiszPlik(Plik("zwykly"), "x");
    const std::string zly = Plik("zwykly") + "/zestaw.pit";
    // Closing with Yes on a never-saved set goes to Save as. A cancelled dialog aborts with no
    // message, and a failed write shows one message naming the path. In both cases the set and its
    // menu stay, still without a file.
    struct Przypadek {
        const char* opis;
        std::optional<std::string> wybrany;
        std::vector<std::string> niepowodzenia;
    } const przypadki[] = {
        {"the save dialog cancelled", std::nullopt, {}},
        {"the write failed", zly, {"Wystąpił problem w trakcie zapisywania formularzy do pliku " + zly}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        DialogiTestu().Wyczysc();
        DialogiTestu().Odpowiedz(OdpowiedzTNA::Tak);
        DialogiTestu().OdpowiedzPlik(c.wybrany);
        EXPECT_FALSE(s.Zamknij());
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie), c.niepowodzenia);
        ASSERT_TRUE(AktywneZestawienie());
        EXPECT_TRUE(s.AktywneMenu());
        EXPECT_FALSE(s.cPlik);
    }
    EXPECT_FALSE(PlikIstnieje(zly));
}

TEST_F(PoleceniaZestawu, ZapiszIOtworzZOknem) {
    // With no set open, a cancelled Open returns nullopt. This is distinct from the false returned
    // for a file that cannot be read.
    DialogiTestu().OdpowiedzPlik(std::nullopt);
    EXPECT_EQ(s.Otworz(), std::nullopt) << "the open dialog cancelled";
    EXPECT_EQ(DialogiTestu().Pokazane().back().tytul, "Otwórz");
    EXPECT_FALSE(s.ZapiszJako()) << "no set: nothing to save, no dialog";

    s.Nowy();
    Zestaw().aDaneOsobowe[1][3] = "Nowak";
    const std::string p = Plik("nowak.pit");
    // Ctrl+S on a set never saved asks for the name even though no form is on screen.
    ASSERT_FALSE(::JestFormularz);
    DialogiTestu().OdpowiedzPlik(p);
    // Zapisz falls back to the save dialog and uses the scripted path.
    ASSERT_TRUE(s.Zapisz());
    // Save as onto the existing file: No writes nothing.
    const std::string bajty = *CzytajPlik(p);
    Zestaw().aDaneOsobowe[1][3] = "Kowal";
    DialogiTestu().Wyczysc();
    DialogiTestu().OdpowiedzPlik(p);
    // false answers the overwrite question, which makes ZapiszJako return false.
    DialogiTestu().Odpowiedz(false);
    EXPECT_FALSE(s.ZapiszJako());
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie),
              (std::vector<std::string>{"Plik " + p + " już istnieje.\r\n\r\nCzy chcesz go zastąpić?"}));
    EXPECT_TRUE(*CzytajPlik(p) == bajty);
    // The surname changed after the refused save, so closing asks. No discards the change, and
    // reopening shows the saved "Nowak".
    DialogiTestu().Odpowiedz(OdpowiedzTNA::Nie);
    ASSERT_TRUE(s.Zamknij());

    DialogiTestu().Wyczysc();
    DialogiTestu().OdpowiedzPlik(p);
    ASSERT_EQ(s.Otworz(), std::optional<bool>(true));
    EXPECT_EQ(Zestaw().aDaneOsobowe[1][3], "Nowak");
    // Only the Open dialog was shown since the log was cleared, and it offers the same two filters
    // as Save as.
    EXPECT_EQ(DialogiTestu().Pokazane().front().opis.filtry.size(), 2u);

    // A file that is no set: the reader's message, and no set open afterwards.
    const std::string zly = Plik("lista.txt");
    ZapiszPlik(zly, "to nie jest zestaw");
    DialogiTestu().Wyczysc();
    // A file that is not a set returns false with exactly one failure message. The set open before
    // it is closed, and none replaces it.
    EXPECT_EQ(s.Otworz(zly), std::optional<bool>(false));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
    EXPECT_FALSE(AktywneZestawienie());
    EXPECT_FALSE(s.AktywneMenu());
}

// A path ending in .pit, written here in capitals, gets the short message. Any other extension
// adds the hint about the expected extension.
TEST(KomunikatBleduWczytywania, RozszerzenieDecydujeOTresci) {
    EXPECT_EQ(KomunikatBleduWczytywania("/d/ZESTAW.PIT"), "Wystąpił problem w trakcie wczytywania zestawienia /d/ZESTAW.PIT");
    EXPECT_EQ(KomunikatBleduWczytywania("/d/zestaw.txt"),
              "Wystąpił problem w trakcie wczytywania zestawienia /d/zestaw.txt\r\rCzy jesteś pewien, że jest to plik "
              "zestawienia z formularzami?\r\rPlik zestawienia powinien mieć rozszerzenie .pit");
}

TEST_F(PoleceniaZestawu, Przelaczniki) {
    // With no set open, the information switch flips POKAZUJ_INFORMACJE without asking, and the
    // second call restores it. The other switches show no dialog.
    const bool informacje = POKAZUJ_INFORMACJE;
    s.przelaczPokazujInformacje();
    EXPECT_EQ(POKAZUJ_INFORMACJE, !informacje) << "no set, no question";
    s.przelaczPokazujInformacje();
    s.przelaczTrybEksperta();
    s.przelaczDodatkoweSumatory();
    s.kopiujDaneAdresowe();
    EXPECT_TRUE(DialogiTestu().Pokazane().empty()) << "no set: nothing asked";

    s.Nowy();
    FormularzZestawienie& z = Zestaw();
    // Answering No to the warning leaves the extra totals off.
    DialogiTestu().Odpowiedz(false);
    s.przelaczDodatkoweSumatory();
    EXPECT_FALSE(z.lDodatkoweSumatory);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie).back(),
              "Uwaga! Zamierzasz właśnie włączyć dodatkowe sumatory.\r\nWłącznie dodatkowych sumatorów spowodować może "
              "zmianę wartości obecnie wpisanych.\r\nCzy jesteś pewien, że chcesz kontynuować?");
    // Each expert-mode switch asks first. With Yes, the first call turns it on and the second
    // turns it off, and the last question asked is the switching-off warning.
    for (bool oczekiwany : {true, false}) {
        DialogiTestu().Odpowiedz(true);
        s.przelaczTrybEksperta();
        EXPECT_EQ(z.lTrybEksperta, oczekiwany);
    }
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie).back().rfind("Uwaga! Zamierzasz właśnie wyłączyć tryb eksperta.\r\n", 0), 0u);

    DialogiTestu().Wyczysc();
    s.kopiujDaneAdresowe();
    // With nSklada 1 nothing is asked. With nSklada 3, one confirmation is asked.
    EXPECT_TRUE(DialogiTestu().Pokazane().empty()) << "one person: nothing to copy, nothing asked";
    z.nSklada = 3;
    DialogiTestu().Odpowiedz(true);
    s.kopiujDaneAdresowe();
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie),
              (std::vector<std::string>{"Czy jesteś pewien, że chcesz skopiować dane adresowe podatnika do danych małżonka?"}));
}

TEST_F(PoleceniaZestawu, OknoNowegoZestawuIZestawTX) {
    // The new-set window, when there, composes the set; an abandoned one leaves the tree inactive.
    std::vector<Tablica> okna;
    bool ukoncz = false;
    // Records each call's arguments. Called with a true first argument, it only creates the active
    // set's forms. Otherwise it makes a PIT-36 set, creates its forms only when ukoncz is set, and
    // returns that flag.
    RejestrujUsluge(NazwyUslug::OknoNowegoZestawu, [&](const Tablica& a) {
        okna.push_back(a);
        if (!a.empty() && a[0].Logiczna()) return Wartosc(AktywneZestawienie()->StworzFormularze());
        auto z = std::make_unique<FormularzZestawienie>();
        z->lPit36[1] = true;
        if (ukoncz) z->StworzFormularze();
        UstawAktywneZestawienie(std::move(z));
        return Wartosc(ukoncz);
    });
    // An abandoned window leaves the new set without forms and the menu off. The finished one
    // turns the menu on.
    s.Nowy();
    EXPECT_FALSE(s.AktywneMenu());
    ukoncz = true;
    s.Nowy();
    EXPECT_TRUE(s.AktywneMenu());
    EXPECT_TRUE(AktywneZestawienie()->lPit36[1]);
    EXPECT_EQ(okna.size(), 2u);

    // Without the link to Tobrix the set started from its command line is refused, and the open
    // set stays.
    EXPECT_FALSE(s.StworzTX("AB_1", "/tx"));
    // The refusal shows the missing-service message for ZestawZainicjujZintegrowanyZTX.
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
              (std::vector<std::string>{KomunikatBrakuUslugi(NazwyUslug::ZestawZainicjujZintegrowanyZTX)}));
    EXPECT_TRUE(AktywneZestawienie()->lPit36[1]);

    std::vector<std::string> kroki;
    // These services record the order they run in. The first one links the active set to the uid
    // and folder it receives.
    RejestrujUsluge(NazwyUslug::ZestawZainicjujZintegrowanyZTX, [&](const Tablica& a) {
        kroki.push_back("Zainicjuj " + a[0].Tekst());
        AktywneZestawienie()->cTXUID = a[0].Tekst();
        AktywneZestawienie()->cTXKatalogDanych = a[1].Tekst();
        return Wartosc(true);
    });
    RejestrujUsluge(NazwyUslug::ZestawAutomatycznieWypelnijDlaTX, [&](const Tablica&) {
        kroki.push_back("Wypelnij");
        return Wartosc(true);
    });
    const std::string tx = KatalogTymczasowyTestu() + "/tx";
    // The year folder is made here because the linked save does not create it.
    std::filesystem::create_directories(tx + "/2024");
    DialogiTestu().Wyczysc();
    DialogiTestu().Odpowiedz(OdpowiedzTNA::Nie); // the set composed above was never saved
    EXPECT_TRUE(s.StworzTX("AB_1", tx));
    // StworzTX runs initialization with the uid and folder, then filling. The last window call
    // receives the single argument true.
    EXPECT_EQ(kroki, (std::vector<std::string>{"Zainicjuj AB_1", "Wypelnij"}));
    EXPECT_EQ(okna.back(), (Tablica{Wartosc(true)})) << "the window configures the linked set";
    EXPECT_TRUE(s.AktywneMenu());
    // Ctrl+S on a linked set without an own file writes its linked copy alone: no dialog.
    EXPECT_TRUE(s.Zapisz());
    // The linked copy is named after the uid inside the year folder's subfolder, while the set
    // still has no file of its own.
    EXPECT_TRUE(PlikIstnieje(tx + "/2024/Fiskano/AB_1.pit"));
    EXPECT_FALSE(s.cPlik);
    EXPECT_TRUE(s.czyTylkoTX());
    // The services are removed so later tests see none of them registered.
    for (const char* n : {NazwyUslug::OknoNowegoZestawu, NazwyUslug::ZestawZainicjujZintegrowanyZTX,
                          NazwyUslug::ZestawAutomatycznieWypelnijDlaTX})
        UsunUsluge(n);
}
