// Signing with the authorization data: the window pre-filled from the person, the element added
// to a copy (valid against the signature schema), the identifier chosen as the document chose
// it, the refusals and the questions, and the record left as it was when signing does not happen.

#include "PomocPodpisu.h"

#include "efiling/OknoPodpisu.h"
#include "platform/core/OknoModalne.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/xml/Schematy.h"
#include "platform/xml/Xml.h"
#include "setfile/Serializator.h"

namespace {

const std::string kCR2 = "\r\r";
const std::string kDalej = kCR2 + "Poproszę poprawić dane w danych do podpisu lub w formularzu i ponownie utworzyć E-Deklarację." +
                           kCR2 + "E-Deklaracja może nie być prawidłowo przetworzona.";

// The authorization-data element of a signed copy as a document of its own; empty when none.
std::string ElementDanych(const std::string& podpisany) {
    XMLDOCUMENT d;
    if (!d.loadText(podpisany)) return "";
    const auto dane = d.DocumentElement().getChild("podp:DaneAutoryzujace");
    if (!dane) return "";
    XMLDOCUMENT e;
    XMLOBJECT k = e.GetRootElement();
    XMLOBJECT r = k.addChild(XMLOBJECT(k, "podp:DaneAutoryzujace"));
    r.setAtribute("xmlns:podp", dane.GetAtribute("xmlns:podp"));
    for (const XMLOBJECT& c : dane.GetChildList()) r.addChild(XMLOBJECT(r, c.GetName(), c.GetValue()));
    return e.save();
}

std::string SchematPodpisu() {
    return PolaczSciezke(KatalogSchematow(), "e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/SIG-2008_v2-0.xsd");
}

} // namespace

TEST_F(PodpisTest, PodpisDanymiPrzypadki) {
    struct Przypadek {
        const char* opis;
        std::optional<OsobaTestowa> osoba;
        // Typed: NIP, PESEL, birth date, first name, surname, amount.
        std::string nip, pesel, data, imie, nazwisko;
        double kwota;
        std::vector<bool> odpowiedzi;
        bool lPodpisana;
        std::string niepowodzenie;                      // the refusal shown, if any
        std::vector<std::pair<std::string, std::string>> dane; // the element's children
    };
    OsobaTestowa janNip;
    OsobaTestowa janPesel;
    janPesel.nWybor = 1;
    OsobaTestowa bezWyboru;
    bezWyboru.nWybor = std::nullopt;
    OsobaTestowa zlyNip;
    zlyNip.cNIP = "1234563219";
    const auto dane = [](const std::string& id, const std::string& w, const std::string& kwota,
                         const std::string& imie = "Jan") {
        return std::vector<std::pair<std::string, std::string>>{
            {"podp:" + id, w}, {"podp:ImiePierwsze", imie}, {"podp:Nazwisko", "Kowalski"},
            {"podp:DataUrodzenia", "1944-05-14"}, {"podp:Kwota", kwota}};
    };
    const std::vector<Przypadek> przypadki = {
        {"NIP z kreskami, kwota 0", janNip, "123-456-32-18", "44051401359", "1944-05-14", "Jan", "Kowalski", 0, {}, true, "",
         dane("NIP", "1234563218", "0.00")},
        {"PESEL wybrany, NIP też wpisany", janPesel, "1234563218", "44051401359", "1944-05-14", "Jan", "Kowalski", 1234.5, {},
         true, "", dane("PESEL", "44051401359", "1234.50")},
        {"bez wyboru: NIP gdy wpisany", bezWyboru, "1234563218", "", "1944-05-14", "Jan", "Kowalski", 84512.3, {}, true, "",
         dane("NIP", "1234563218", "84512.30")},
        {"bez wyboru i bez NIP: PESEL", bezWyboru, "", "44051401359", "1944-05-14", "Jan", "Kowalski", 1, {}, true, "",
         dane("PESEL", "44051401359", "1.00")},
        {"imię inaczej, tak", janNip, "1234563218", "", "1944-05-14", "jan", "Kowalski", 10, {true}, true, "",
         dane("NIP", "1234563218", "10.00", "jan")},
        {"imię inaczej, nie", janNip, "1234563218", "", "1944-05-14", "jan", "Kowalski", 10, {false}, false, "", {}},
        {"nazwisko inaczej, nie", janNip, "1234563218", "", "1944-05-14", "Jan", "Nowak", 10, {false}, false, "", {}},
        {"bez osoby", std::nullopt, "1234563218", "", "1944-05-14", "Jan", "Kowalski", 10, {}, false,
         "Nie jest możliwe porównanie danych do osoby wprowadzonej do formularza." + kDalej, {}},
        {"wybrany NIP pusty", janNip, "", "44051401359", "1944-05-14", "Jan", "Kowalski", 10, {}, false,
         "NIP użyty do podpisu jest pusty lub nieprawidłowy." + kDalej, {}},
        {"wybrany NIP bez cyfry kontrolnej", zlyNip, "1234563219", "", "1944-05-14", "Jan", "Kowalski", 10, {}, false,
         "NIP użyty do podpisu jest pusty lub nieprawidłowy." + kDalej, {}},
        {"wybrany PESEL pusty", janPesel, "1234563218", "", "1944-05-14", "Jan", "Kowalski", 10, {}, false,
         "PESEL użyty do podpisu jest pusty lub nieprawidłowy." + kDalej, {}},
        {"inny NIP", janNip, "5260001246", "", "1944-05-14", "Jan", "Kowalski", 10, {}, false,
         "NIP użyty do podpisu nie jest taki sam, jak wprowadzony do formularza." + kDalej, {}},
        {"inny PESEL", janNip, "1234563218", "02070803628", "1944-05-14", "Jan", "Kowalski", 10, {}, false,
         "PESEL użyty do podpisu nie jest taki sam, jak wprowadzony do formularza." + kDalej, {}},
        {"inna data urodzenia", janNip, "1234563218", "", "1944-05-15", "Jan", "Kowalski", 10, {}, false,
         "Data urodzenia użyta do podpisu nie jest taka sama, jak wprowadzona do formularza." + kDalej, {}},
        {"pusta data urodzenia", janNip, "1234563218", "", "", "Jan", "Kowalski", 10, {}, false,
         "Data urodzenia użyta do podpisu nie jest taka sama, jak wprowadzona do formularza." + kDalej, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DialogiTestu().Wyczysc();
        z.aEDeklaracje.clear();
        auto e = EDeklaracjaOsoby(p.osoba);
        e->oWysylka->nStatus = 1;
        e->oWysylka->nTypPodpisu = 1;
        e->oWysylka->cPodpisanaB64 = "c3Rhcnk=";
        const std::string dokument = e->oXMLDocument->save();
        Dodaj(e);
        auto plan = Plan();
        for (bool o : p.odpowiedzi) DialogiTestu().Odpowiedz(o);
        int nWywolan = 0;
        const bool wynik =
            plan->PodpiszDanymi([&] { ++nWywolan; }, EDeklaracja::PrzygotujNIP(p.nip), p.pesel, p.data, p.imie, p.nazwisko, p.kwota);
        EXPECT_EQ(wynik, p.lPodpisana);
        EXPECT_EQ(nWywolan, p.lPodpisana ? 1 : 0);
        EXPECT_EQ(DialogiTestu().NiewykorzystaneOdpowiedzi(), 0u);
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
                  p.niepowodzenie.empty() ? std::vector<std::string>{} : std::vector<std::string>{p.niepowodzenie});
        // The e-declaration's own document never changes.
        EXPECT_EQ(e->oXMLDocument->save(), dokument);
        if (!p.lPodpisana) {
            EXPECT_EQ(e->oWysylka->nTypPodpisu, 1);
            EXPECT_EQ(e->oWysylka->cPodpisanaB64, "c3Rhcnk=");
            continue;
        }
        EXPECT_EQ(e->oWysylka->nStatus, 1);
        EXPECT_EQ(e->oWysylka->nTypPodpisu, 2);
        EXPECT_EQ(e->oWysylka->dDataPodpisu, Data::Z(2025, 3, 15));
        EXPECT_EQ(e->oWysylka->cCzasPodpisu, "10:20:30");
        EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Powiadomienie), std::vector<std::string>{"Podpisano e-deklarację PIT-37."});
        // The copy: the document with the element as the root's last child.
        XMLDOCUMENT kopia;
        ASSERT_TRUE(kopia.loadText(Odkoduj(*e)));
        std::vector<XMLOBJECT> dzieci = kopia.DocumentElement().GetChildList();
        ASSERT_FALSE(dzieci.empty());
        XMLOBJECT el = dzieci.back();
        EXPECT_EQ(el.GetName(), "podp:DaneAutoryzujace");
        EXPECT_EQ(el.GetAtribute("xmlns:podp"), "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/");
        std::vector<std::pair<std::string, std::string>> zawartosc;
        for (const XMLOBJECT& c : el.GetChildList()) zawartosc.emplace_back(c.GetName(), c.GetValue());
        EXPECT_EQ(zawartosc, p.dane);
        // Removing the element gives the document back: nothing else was touched.
        std::string tekst = Odkoduj(*e);
        const size_t od = tekst.find("  <podp:DaneAutoryzujace");
        const size_t doK = tekst.find("</podp:DaneAutoryzujace>\n");
        ASSERT_NE(od, std::string::npos);
        tekst.erase(od, doK + std::string("</podp:DaneAutoryzujace>\n").size() - od);
        EXPECT_EQ(tekst, dokument);
        std::vector<std::string> bledy;
        XMLDOCUMENT element;
        ASSERT_TRUE(element.loadText(ElementDanych(Odkoduj(*e))));
        EXPECT_TRUE(element.schemaValidate(SchematPodpisu(), &bledy)) << (bledy.empty() ? "" : bledy.front());
    }
}

// The window: pre-filled from the person, the amount looked up once, the year of the label two
// years back; "Podpisz" with a refusal keeps it open, a signing closes it after the callback.
TEST_F(PodpisTest, OknoDanychWypelnioneIZamykanePoPodpisie) {
    ZatrzymanyZegar rok2025(2025, 6, 1);
    auto e = EDeklaracjaOsoby();
    Dodaj(e);
    auto plan = Plan();
    std::vector<std::string> kroki;
    auto poprzedni = UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
        auto* okno = dynamic_cast<OknoDanychUwierzytelniajacych*>(&o);
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->title(), "Dane uwierzytelniające");
        EXPECT_EQ(okno->oNIP->getData(), "123-456-32-18");
        EXPECT_EQ(okno->oPESEL->getData(), "44051401359");
        EXPECT_EQ(okno->oDataUrodzenia->pobierzDana().DataW(), Data::Z(1944, 5, 14));
        EXPECT_EQ(okno->oImie->getData(), "Jan");
        EXPECT_EQ(okno->oNazwisko->getData(), "Kowalski");
        EXPECT_EQ(okno->oKwota->pobierzDana().Liczba(), 0);
        bool etykieta = false;
        for (const auto& n : okno->aNapisy) etykieta |= n->caption() == "Kwota przychodu wykazana w zeznaniu za rok 2023";
        EXPECT_TRUE(etykieta);
        // A birth date typed wrong: refused, the window stays.
        okno->oDataUrodzenia->wypelnij(Data::Z(1944, 5, 15));
        okno->oPasek->przycisk(1)->wcisnij();
        EXPECT_FALSE(okno->zamkniete());
        okno->oDataUrodzenia->wypelnij(Data::Z(1944, 5, 14));
        okno->oKwota->wypelnij(1234.5);
        okno->oPasek->przycisk(1)->wcisnij();
        EXPECT_TRUE(okno->zamkniete());
    });
    plan->OknoPodpisywaniaDanymi([&] { kroki.push_back("po podpisie"); });
    UstawObserwatoraOknaModalnego(poprzedni);
    EXPECT_EQ(kroki, std::vector<std::string>{"po podpisie"});
    EXPECT_EQ(e->oWysylka->nTypPodpisu, 2);
    EXPECT_NE(Odkoduj(*e).find("<podp:Kwota>1234.50</podp:Kwota>"), std::string::npos);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie).size(), 1u);
    EXPECT_EQ(plan->oLista->getItem(1), "(podpisana) PIT-37");
}

// From the signing window: data signing in state 1 asks first; No ends without the offer to send,
// and a sent e-declaration opens no data window.
TEST_F(PodpisTest, OknoDanychZOknaPodpisuIStany) {
    auto e = EDeklaracjaOsoby();
    e->oWysylka->nStatus = 1;
    e->oWysylka->nTypPodpisu = 1;
    Dodaj(e);
    auto plan = Plan();
    int nOkien = 0;
    auto poprzedni = UstawObserwatoraOknaModalnego([&](OknoModalne& o) {
        ++nOkien;
        o.destroy();
    });
    plan->PokazOknoPodpisu();
    DialogiTestu().Odpowiedz(false);
    plan->oOknoPodpisu->oDanymi->wcisnij();
    EXPECT_EQ(nOkien, 0);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Pytanie),
              std::vector<std::string>{"Czy na pewno chcesz ponownie podpisać e-deklarację PIT-37?"});
    EXPECT_TRUE(plan->oOknoPodpisu->isVisible());
    e->oWysylka->nStatus = 4;
    plan->oOknoPodpisu->oDanymi->wcisnij();
    EXPECT_EQ(nOkien, 0);
    EXPECT_EQ(DialogiTestu().Teksty(RodzajDialogu::Niepowodzenie),
              std::vector<std::string>{"Nie można podpisać wysłanej e-deklaracji PIT-37."});
    UstawObserwatoraOknaModalnego(poprzedni);
}

// A data-signed e-declaration written to the set file: the file holds its state and the digest,
// never the document with the birth date and the income; read back before sending it is unsigned.
TEST_F(PodpisTest, PodpisanaDanymiNieTrafiaDoPlikuZestawu) {
    ZarejestrujKlasyEDeklaracji();
    auto e = EDeklaracjaOsoby();
    Dodaj(e);
    auto plan = Plan();
    ASSERT_TRUE(plan->PodpiszDanymi({}, "1234563218", "", "1944-05-14", "Jan", "Kowalski", 84512.3));
    const std::string b64 = e->oWysylka->cPodpisanaB64;
    const std::string zapis = ZapiszEDeklaracje(*e);
    EXPECT_EQ(zapis.find(b64), std::string::npos);
    EXPECT_EQ(zapis.find("DaneAutoryzujace"), std::string::npos);
    EXPECT_EQ(zapis.find("84512"), std::string::npos);
    EXPECT_NE(zapis.find(UPPER(SkrotHex(Odkoduj(*e), RodzajSkrotu::MD5))), std::string::npos);
    // In memory it stays signed, ready to be sent.
    EXPECT_EQ(e->oWysylka->cPodpisanaB64, b64);
    auto odczytana = OdczytajEDeklaracje(zapis);
    ASSERT_TRUE(odczytana);
    EXPECT_EQ(odczytana->oWysylka->nStatus, 0);
    EXPECT_EQ(odczytana->oWysylka->nTypPodpisu, 0);
    EXPECT_EQ(odczytana->oWysylka->cPodpisanaB64, "");

    // Once sent, the state and the digest survive; an e-signed document is kept whole.
    e->oWysylka->nStatus = 2;
    odczytana = OdczytajEDeklaracje(ZapiszEDeklaracje(*e));
    ASSERT_TRUE(odczytana);
    EXPECT_EQ(odczytana->oWysylka->nStatus, 2);
    EXPECT_EQ(odczytana->oWysylka->nTypPodpisu, 2);
    EXPECT_EQ(odczytana->oWysylka->cSkrot, UPPER(SkrotHex(Odkoduj(*e), RodzajSkrotu::MD5)));
    e->oWysylka->nStatus = 1;
    e->oWysylka->nTypPodpisu = 1;
    odczytana = OdczytajEDeklaracje(ZapiszEDeklaracje(*e));
    ASSERT_TRUE(odczytana);
    EXPECT_EQ(odczytana->oWysylka->cPodpisanaB64, b64);
    EXPECT_EQ(odczytana->oWysylka->nStatus, 1);
}

// The same through a real set file: the .pit of a set whose PIT-37 was signed with data holds
// neither the document nor the amount, while an e-signed one is there to be found; reopened,
// the data-signed one is unsigned.
TEST_F(PodpisTest, PlikPitBezDanychAutoryzujacych) {
    PodlaczEDeklaracjeDoZestawu();
    auto danymi = EDeklaracjaOsoby(OsobaTestowa{}, "PIT-37");
    auto podpisem = EDeklaracjaOsoby(OsobaTestowa{}, "PIT-37 małżonka");
    Dodaj(danymi);
    Dodaj(podpisem);
    auto plan = Plan(1);
    ASSERT_TRUE(plan->PodpiszDanymi({}, "1234563218", "", "1944-05-14", "Jan", "Kowalski", 84512.3));
    podpisem->oWysylka->cPodpisanaB64 = Base64Koduj("<ds:Signature>podpis-kwalifikowany</ds:Signature>");
    podpisem->oWysylka->nTypPodpisu = 1;
    podpisem->oWysylka->nStatus = 1;
    const std::string b64 = danymi->oWysylka->cPodpisanaB64;
    plan.reset();

    const std::string pit = PolaczSciezke(KatalogTymczasowyTestu(), "zestaw.pit");
    Serializator s;
    ASSERT_TRUE(s.serializuj(pit, true));
    const std::string bajty = CzytajPlik(pit).value_or("");
    ASSERT_NE(bajty.find(podpisem->oWysylka->cPodpisanaB64), std::string::npos) << "the file is searchable";
    EXPECT_EQ(bajty.find(b64), std::string::npos);
    EXPECT_EQ(bajty.find("84512"), std::string::npos);
    EXPECT_EQ(bajty.find("DaneAutoryzujace"), std::string::npos);

    Serializator drugi;
    ASSERT_TRUE(drugi.deserializuj(pit));
    FormularzZestawienie* otwarty = AktywneZestawienie();
    ASSERT_NE(otwarty, nullptr);
    ASSERT_EQ(otwarty->aEDeklaracje.size(), 2u);
    auto& a = dynamic_cast<EDeklaracja&>(*otwarty->aEDeklaracje[0]);
    auto& b = dynamic_cast<EDeklaracja&>(*otwarty->aEDeklaracje[1]);
    EXPECT_EQ(a.oWysylka->nStatus, 0);
    EXPECT_EQ(a.oWysylka->cPodpisanaB64, "");
    EXPECT_EQ(b.oWysylka->nStatus, 1);
    EXPECT_EQ(b.oWysylka->cPodpisanaB64, podpisem->oWysylka->cPodpisanaB64);
}
