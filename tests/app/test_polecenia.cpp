#include "app/GlowneOkno.h"
#include "Pomoc.h"

#include "platform/core/OstatniePliki.h"
#include "platform/gui/Aplikacja.h"
#include "platform/runtime/Pliki.h"
#include "platform/system/Foldery.h"
#include "platform/testing/DialogiTestowe.h"

#include <cctype>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

namespace {
// A set file last written at the given time (seconds since the epoch).
std::string Zestaw(const std::string& katalog, const std::string& nazwa, time_t czas) {
    // The file's content does not matter; its modification time, set through utime, is what orders
    // the recent list.
    std::string p = PolaczSciezke(katalog, nazwa);
    ZapiszPlik(p, "zestaw");
    utimbuf t{czas, czas};
    utime(p.c_str(), &t);
    return p;
}

// The file's address as the desktop writes it: every byte outside the unreserved set escaped.
std::string Href(const std::string& p) {
    std::string w = "file://";
    const char* cyfry = "0123456789ABCDEF";
    for (unsigned char c : p) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') w += static_cast<char>(c);
        else w += {'%', cyfry[c >> 4], cyfry[c & 15]};
    }
    return w;
}

// Writes one bookmark for each path, in the given order, with the same fixed times on all of them,
// so any ordering the program applies must come from the files themselves.
void ListaXbel(const std::vector<std::string>& pliki) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"\n"
                    " xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
                    " xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (auto& p : pliki)
        x += "<bookmark href=\"" + Href(p) + "\" added=\"2025-01-01T10:00:00Z\" modified=\"2025-01-01T10:00:00Z\" "
             "visited=\"2025-01-01T10:00:00Z\"/>\n";
    x += "</xbel>\n";
    // The data folder is made before the list is written into it.
    UtworzKatalog(KatalogXdgDanych());
    ZapiszPlik(PlikListyOstatnich(), x);
}

// While the object lives, every custom menu that pops up answers with item n. The destructor
// clears the hook, so later menus in the test are not answered by it.
struct WyborMenu {
    explicit WyborMenu(int n) { testy::UstawWyborMenu([n](XBPCUSTOMMENU&) { return n; }); }
    ~WyborMenu() { testy::UstawWyborMenu(nullptr); }
};

// Pending events are processed after create so the ribbon and its buttons exist before a test
// clicks them.
std::unique_ptr<Okno> NoweOkno() {
    auto o = std::make_unique<Okno>();
    o->create(true);
    PrzetworzZdarzenia();
    return o;
}
} // namespace

class Polecenia : public ::testing::Test {
protected:
    void SetUp() override {
        Wywolania().clear();
        // Removing the list file makes each test start with no desktop list.
        UsunPlik(PlikListyOstatnich());
        // Each of these actions records its name and returns true; tests override single answers
        // with later Zapisujaca or RejestrujAkcje calls.
        for (const char* a : {"Serializator:Otworz", "Serializator:Zapisz", "Serializator:ZapiszJako",
                              "Serializator:Drukuj", "Serializator:ZapiszTX", "Serializator:otworzFormularze",
                              "oAktywneZestawienie:UsunNumeryReferencyjne", "oAktywneZestawienie:UsunEDeklaracje",
                              "oAktywneZestawienie:NadajKolejnyTXUID"})
            Zapisujaca(a, Wartosc(true));
        // Defaults: the set is not a linked copy (czyTylkoTX) and holds no receipt (CzySaUPO).
        Zapisujaca("Serializator:czyTylkoTX", Wartosc(false));
        Zapisujaca("oAktywneZestawienie:CzySaUPO", Wartosc(false));
        RejestrujAkcje("oAktywneZestawienie:DrukujWszystkieFormularze", [](const Tablica& a) {
            // An empty argument array counts as printing without receipts.
            const bool zUpo = !a.empty() && a[0].Logiczna();
            Wywolania().push_back(zUpo ? "DrukujWszystkie(UPO)" : "DrukujWszystkie(bez)");
            return Wartosc();
        });
        // An open, ready set is the default; tests that need none call UstawZestawienie again.
        UstawZestawienie(Wartosc(true), true);
    }
};

TEST_F(Polecenia, ListaOstatnichNajnowszePierwszeBezUsunietych) {
    std::string k = KatalogTymczasowyTestu();
    std::string a = Zestaw(k, "Kowalski.pit", 1700000000);
    std::string b = Zestaw(k, "Nowak 2024.pit", 1700000900);
    std::string c = Zestaw(k, "Zięba.pit", 1700000901); // one second later than b
    std::string usuniety = PolaczSciezke(k, "usuniety.pit");
    // The bookmark list mixes a missing file, a non-.pit file and unsorted times.
    ListaXbel({a, usuniety, b, PolaczSciezke(k, "notatka.txt"), c});

    // The extension filter alone is applied here, keeping the bookmark order and the missing file;
    // existence is checked later.
    std::vector<std::string> pliki = OstatniePliki(".pit");
    EXPECT_EQ(pliki, (std::vector<std::string>{a, usuniety, b, c}));
    // Five entries: entry 0 has an empty path and entry 1 has the key "99999999". The rest are the
    // existing sets, newest first: c, then b (one second older), then a. The deleted set is
    // dropped.
    auto lista = ListaOstatnichZestawow(pliki);
    ASSERT_EQ(lista.size(), 5u);
    EXPECT_EQ(lista[0].sciezka, "");
    EXPECT_EQ(lista[1].klucz, "99999999");
    EXPECT_EQ(lista[2].caption, "Zięba.pit");
    EXPECT_EQ(lista[3].caption, "Nowak 2024.pit");
    EXPECT_EQ(lista[4].caption, "Kowalski.pit");
    EXPECT_EQ(lista[4].klucz.size(), 17u);

    // Menu items are numbered from 1: the open item with its shortcut, a separator, then the sets,
    // so item 4 is b.
    auto m = MenuOtworz(lista);
    ASSERT_EQ(m.numItems(), 5);
    EXPECT_EQ(m.caption(1), "~Otwórz\tCtrl+O");
    EXPECT_TRUE(m.isSeparator(2));
    EXPECT_EQ(m.caption(4), "Nowak 2024.pit");

    // Through the ribbon: the second set of the list is opened.
    auto o = NoweOkno();
    {
        // Choosing item 4 opens b by its path.
        WyborMenu w(4);
        o->oRibbon->przycisk("Otwórz")->kliknij();
    }
    EXPECT_EQ(Wywolania(), (std::vector<std::string>{"Serializator:Otworz(" + b + ")"}));
    Wywolania().clear();
    {
        // Item 1 calls Serializator:Otworz with no argument, the open-file dialog.
        WyborMenu w(1);
        o->oRibbon->przycisk("Otwórz")->kliknij();
    }
    EXPECT_EQ(Wywolania(), (std::vector<std::string>{"Serializator:Otworz"})) << "the open-file dialog, once";
    Wywolania().clear();
    m.wybierz(2);
    EXPECT_TRUE(Wywolania().empty()) << "the separator opens nothing";
}

// With no open set and no recent files, the click must go straight to the open dialog; the menu
// hook fails the test if a menu appears.
TEST_F(Polecenia, BezOstatnichOdRazuOknoOtwierania) {
    UstawZestawienie(Wartosc(), false);
    auto o = NoweOkno();
    testy::UstawWyborMenu([](XBPCUSTOMMENU&) -> int { ADD_FAILURE() << "no menu expected"; return 0; });
    o->oRibbon->przycisk("Otwórz")->kliknij();
    testy::UstawWyborMenu(nullptr);
    EXPECT_EQ(Wywolania(), (std::vector<std::string>{"Serializator:Otworz"}));
}

TEST_F(Polecenia, ZapisDodajeDoListyPulpituLubWlasnej) {
    std::string k = KatalogTymczasowyTestu();
    std::string a = Zestaw(k, "a.pit", 1700000000);
    std::string b = Zestaw(k, "b.pit", 1700000100);
    // No desktop list: the program's own, newest first.
    EXPECT_TRUE(DodajOstatniZestaw(a));
    EXPECT_TRUE(DodajOstatniZestaw(b));
    EXPECT_TRUE(DodajOstatniZestaw(a));
    EXPECT_EQ(OstatniePliki(".pit"), (std::vector<std::string>{a, b}));

    // A desktop list: the set joins it and the other programs' entries stay.
    std::string inny = PolaczSciezke(k, "zdjecie.png");
    // Once a desktop list exists it is the one read: .pit lists only b, and the other program's
    // .png entry survives the write.
    ListaXbel({inny});
    EXPECT_TRUE(DodajOstatniZestaw(b));
    EXPECT_EQ(OstatniePliki(".pit"), (std::vector<std::string>{b}));
    EXPECT_EQ(OstatniePliki(".png"), (std::vector<std::string>{inny}));
    EXPECT_NE(CzytajPlik(PlikListyOstatnich())->find("application/x-fiskano-pit"), std::string::npos);
    // The entry opens the set with this program, by its own path, quoted as the desktop list
    // quotes a command line.
    EXPECT_NE(CzytajPlik(PlikListyOstatnich())->find("exec=\"''\\''" + SciezkaProgramu() + "'\\'' %f'\""),
              std::string::npos)
        << *CzytajPlik(PlikListyOstatnich());

    // A damaged desktop list is left as it is.
    ZapiszPlik(PlikListyOstatnich(), "<xbel><bookmark");
    EXPECT_TRUE(DodajOstatniZestaw(b));
    EXPECT_EQ(*CzytajPlik(PlikListyOstatnich()), "<xbel><bookmark");
    EXPECT_EQ(OstatniePliki(".pit"), (std::vector<std::string>{b, a}));
}

TEST_F(Polecenia, MenuZapiszIDrukuj) {
    // The Save menu holds two items: Save with its Ctrl+S hint, and Save As, reached by the key
    // "a".
    auto z = MenuZapisz();
    ASSERT_EQ(z.numItems(), 2);
    EXPECT_EQ(z.tekst(1), "Zapisz");
    EXPECT_EQ(z.podpowiedzKlawisza(1), "Ctrl+S");
    EXPECT_EQ(z.klawisz(2), "a");
    EXPECT_EQ(z.tekst(2), "Zapisz jako...");
    z.wybierz(2);
    EXPECT_EQ(Wywolania(), (std::vector<std::string>{"Serializator:ZapiszJako"}));

    // The receipt item depends on CzySaUPO, which is asked when the menu is built, so the menu is
    // built again after the answer changes.
    auto d = MenuDrukuj();
    EXPECT_EQ(d.numItems(), 2) << "no receipt in the set";
    Zapisujaca("oAktywneZestawienie:CzySaUPO", Wartosc(true));
    d = MenuDrukuj();
    ASSERT_EQ(d.numItems(), 3);
    EXPECT_EQ(d.caption(1), "Wybrany formularz");
    EXPECT_EQ(d.caption(2), "Zestawienie formularzy");
    EXPECT_EQ(d.caption(3), "Zestawienie formularzy oraz UPO");
    Wywolania().clear();
    // Items 2 and 3 both print the whole set; only item 3 passes true, so the receipts are printed
    // too.
    d.wybierz(2);
    d.wybierz(3);
    EXPECT_EQ(Wywolania(), (std::vector<std::string>{"DrukujWszystkie(bez)", "DrukujWszystkie(UPO)"}));
}

TEST_F(Polecenia, KorektaZapisujePodNowaNazwaIUsuwaNumery) {
    // Static, so the capture-less actions can read the current file name and change it.
    static std::string plik;
    plik = "/dom/zestaw.pit";
    RejestrujAkcje("Serializator:plik", [](const Tablica&) { return Wartosc(plik); });
    RejestrujAkcje("Serializator:ZapiszJako", [](const Tablica& a) {
        // A true second argument means a silent save, recorded as ", cicho".
        Wywolania().push_back("ZapiszJako(" + a[0].Tekst() + (a[1].Logiczna() ? ", cicho)" : ")"));
        plik = a[0].Tekst();
        return Wartosc(true);
    });
    auto o = NoweOkno();
    // Answers yes to the confirmation question that the correction asks before starting.
    DialogiTestu().Odpowiedz(true);
    EXPECT_TRUE(o->Korekta());
    // The correction saves under a new name with " - korekta" inserted before the extension:
    // "/dom/zestaw.pit" becomes "/dom/zestaw - korekta.pit". Only then does it strip the reference
    // numbers and e-declarations, assign the next transaction id, save both files and reopen the
    // forms.
    EXPECT_EQ(Wywolania(), (std::vector<std::string>{
                               "Serializator:czyTylkoTX", "ZapiszJako(/dom/zestaw - korekta.pit, cicho)",
                               "oAktywneZestawienie:UsunNumeryReferencyjne", "oAktywneZestawienie:UsunEDeklaracje",
                               "oAktywneZestawienie:NadajKolejnyTXUID", "Serializator:Zapisz", "Serializator:ZapiszTX",
                               "Serializator:otworzFormularze"}));
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie),
              (std::vector<std::string>{"Jeżeli to konieczne pamiętaj o oznaczeniu celu złożenia deklaracji jako korekta zeznania."}));
}

TEST_F(Polecenia, KorektaPrzerwanaNicNieZmienia) {
    auto o = NoweOkno();
    struct {
        const char* opis;
        Wartosc zestaw;
        int odpowiedzi; // 0: no question expected, 1: No, 2: Yes
        bool zapisJako;
        bool tenSamPlik;
        const char* niepowodzenie;
    } przypadki[] = {
        {"no set", Wartosc(), 0, true, false, "Nie można dokonać korekty"},
        {"set not ready", Wartosc(false), 0, true, false, "Nie można dokonać korekty"},
        {"answered No", Wartosc(true), 1, true, false, nullptr},
        {"save as cancelled", Wartosc(true), 2, false, false, nullptr},
        {"saved over the filed set", Wartosc(true), 2, true, true,
         "Korektę należy zapisać pod nową nazwą, aby nie nadpisać złożonego zeznania."},
    };
    // Every interrupted case must return false, write nothing and call no removal. A failure
    // dialog appears only for a missing or unready set, or a save over the same file.
    for (const auto& p : przypadki) {
        Wywolania().clear();
        DialogiTestu().Wyczysc();
        UstawZestawienie(p.zestaw, true);
        // Static for the same reason as above: the actions below read and change them, while the
        // case itself is captured by value.
        static std::string plik;
        static std::vector<std::string> zapisane;
        plik = "/dom/zestaw.pit";
        zapisane.clear();
        RejestrujAkcje("Serializator:plik", [](const Tablica&) { return Wartosc(plik); });
        // As the set-file service does it: the name chosen in the dialog is offered to the
        // caller's check before anything is written.
        RejestrujAkcje("Serializator:ZapiszJako", [p](const Tablica& a) {
            if (!p.zapisJako) return Wartosc(false);
            const std::string wybrany = p.tenSamPlik ? plik : a[0].Tekst();
            // When a third argument is a block, it is the caller's check of the chosen name, and
            // its false answer cancels the save. In the same-file case the chosen name equals the
            // current file, so the check refuses it.
            if (a.size() > 2 && a[2].JestBlok() && !a[2].Wykonaj({Wartosc(wybrany)}).Logiczna()) return Wartosc(false);
            zapisane.push_back(wybrany);
            plik = wybrany;
            return Wartosc(true);
        });
        // For cases where no question is expected, no answer is queued.
        if (p.odpowiedzi) DialogiTestu().Odpowiedz(p.odpowiedzi == 2);
        EXPECT_FALSE(o->Korekta()) << p.opis;
        EXPECT_TRUE(zapisane.empty()) << p.opis;
        for (auto& w : Wywolania()) EXPECT_EQ(w.find("oAktywneZestawienie:Usun"), std::string::npos) << p.opis;
        auto teksty = DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie);
        if (p.niepowodzenie) EXPECT_EQ(teksty, (std::vector<std::string>{p.niepowodzenie})) << p.opis;
        else EXPECT_TRUE(teksty.empty()) << p.opis;
    }
}

TEST_F(Polecenia, KorektaKopiiPowiazanejNiePytaONazwe) {
    // For a linked copy (czyTylkoTX true), no new name is asked for and no plain Zapisz is called:
    // only the removals, ZapiszTX and the reopening.
    Zapisujaca("Serializator:czyTylkoTX", Wartosc(true));
    auto o = NoweOkno();
    DialogiTestu().Odpowiedz(true);
    EXPECT_TRUE(o->Korekta());
    EXPECT_EQ(Wywolania(), (std::vector<std::string>{"Serializator:czyTylkoTX", "oAktywneZestawienie:UsunNumeryReferencyjne",
                                                     "oAktywneZestawienie:UsunEDeklaracje", "oAktywneZestawienie:NadajKolejnyTXUID",
                                                     "Serializator:ZapiszTX", "Serializator:otworzFormularze"}));
}
