// Sending through the gateway and the status request, with the digests and the sending log.

#include "app/globalne/ZmienneProgramu.h"
#include "edeclaration/EDeklaracja.h"
#include "efiling/OknoWysylki.h"
#include "efiling/Ustawienia.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/Plik.h"
#include "platform/gate/GateService.h"
#include "platform/runtime/Blad.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "platform/xml/Schematy.h"
#include "platform/xml/Xml.h"
#include "setfile/Serializator.h"
#include "setfile/UslugiSerializatora.h"

#include <exception>

namespace {

const std::string CR = "\r";
const std::string RADA_POLACZENIA = "Sprawdź połączenie z internetem (także ustawienia zapory i serwera pośredniczącego) "
                                    "i/lub skontaktuj się z nami.";

std::string WielkieLitery(std::string t) {
    for (char& z : t)
        if (z >= 'a' && z <= 'z') z = static_cast<char>(z - 'a' + 'A');
    return t;
}

std::string NazwaLokalna(const std::string& c) {
    auto p = c.find(':');
    return p == std::string::npos ? c : c.substr(p + 1);
}

// The text of the first element of that local name at or below o; "" when none.
std::string TekstPotomka(const XMLOBJECT& o, const std::string& cNazwa) {
    if (!o) return "";
    for (const XMLOBJECT& d : o.GetChildList()) {
        if (NazwaLokalna(d.GetName()) == cNazwa) return d.GetValue();
        std::string t = TekstPotomka(d, cNazwa);
        if (!t.empty()) return t;
    }
    return "";
}

XMLOBJECT Potomek(const XMLOBJECT& o, const std::string& cNazwa) {
    if (!o) return {};
    for (const XMLOBJECT& d : o.GetChildList()) {
        if (NazwaLokalna(d.GetName()) == cNazwa) return d;
        if (XMLOBJECT w = Potomek(d, cNazwa)) return w;
    }
    return {};
}

struct Tozsamosc {
    std::string cKod, cNIP, cPESEL;
};

Tozsamosc TozsamoscDeklaracji(const XMLDOCUMENT& d) {
    Tozsamosc t;
    XMLOBJECT dek = d.findSingleNode("Deklaracja");
    if (!dek) return t;
    t.cKod = ALLTRIM(TekstPotomka(Potomek(dek, "Naglowek"), "KodFormularza"));
    XMLOBJECT podmiot = Potomek(dek, "Podmiot1");
    t.cNIP = ALLTRIM(TekstPotomka(podmiot, "NIP"));
    t.cPESEL = ALLTRIM(TekstPotomka(podmiot, "PESEL"));
    return t;
}

// The signed document must be this e-declaration's: it decodes, parses, and names the same form
// and the same taxpayer as the document the e-declaration wrote.
bool DokumentTejEDeklaracji(const EDeklaracja& e, const std::string& cBajty) {
    XMLDOCUMENT d;
    if (!d.loadText(cBajty)) return false;
    Tozsamosc t = TozsamoscDeklaracji(d);
    if (t.cKod.empty() || (t.cNIP.empty() && t.cPESEL.empty())) return false;
    XMLDOCUMENT wlasny;
    if (!wlasny.loadText(e.TekstXML())) return false;
    Tozsamosc w = TozsamoscDeklaracji(wlasny);
    return t.cKod == w.cKod && t.cNIP == w.cNIP && t.cPESEL == w.cPESEL;
}

bool PoprawneUtf8(std::string_view t) {
    size_t i = 0;
    while (i < t.size()) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || (n > 1 && c < 0xC2) || i + n > t.size()) return false;
        char32_t z = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(t[i + k]);
            if ((d >> 6) != 2) return false;
            z = (z << 6) | (d & 0x3F);
        }
        if ((n == 3 && z < 0x800) || (n == 4 && (z < 0x10000 || z > 0x10FFFF)) || (z >= 0xD800 && z <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

// What a receipt must hold for the record and the printout.
struct Potwierdzenie {
    bool lCzytelne = false;
    std::string cNumer, cSkrot, cData;
    std::string cUwagaSchematu; // not empty: the receipt does not follow Potwierdzenie_v6-0.xsd
};

void Kopiuj(const XMLOBJECT& z, XMLOBJECT rodzic) {
    auto dzieci = z.GetChildList();
    XMLOBJECT n(rodzic, z.GetName(), dzieci.empty() ? z.GetValue() : "");
    for (const auto& [a, w] : z.Atrybuty()) n.setAtribute(a, w);
    rodzic.addChild(n);
    for (const XMLOBJECT& d : dzieci) Kopiuj(d, n);
}

// A receipt is read as UTF-8: one that declares another encoding is not taken.
bool DeklarujeUtf8(const std::string& t) {
    if (t.rfind("<?xml", 0) != 0) return true;
    std::string cDeklaracja = LOWER(t.substr(0, t.find("?>")));
    auto p = cDeklaracja.find("encoding");
    if (p == std::string::npos) return true;
    auto q = cDeklaracja.find_first_of("\"'", p);
    if (q == std::string::npos) return false;
    std::string cKod = cDeklaracja.substr(q + 1, cDeklaracja.find_first_of("\"'", q + 1) - q - 1);
    return cKod == "utf-8" || cKod == "utf8";
}

Potwierdzenie CzytajPotwierdzenie(const std::string& cUPO) {
    Potwierdzenie p;
    XMLDOCUMENT d;
    if (cUPO.empty() || !PoprawneUtf8(cUPO) || !DeklarujeUtf8(cUPO) || !d.loadText(cUPO)) return p;
    XMLOBJECT o = d.findSingleNode("Potwierdzenie");
    if (!o) return p;
    p.cNumer = ALLTRIM(o.getChild("NumerReferencyjny").GetValue());
    p.cSkrot = pobierzUpoHash(cUPO);
    p.cData = ALLTRIM(o.getChild("DataWplyniecia").GetValue());
    p.lCzytelne = !p.cNumer.empty() && !ALLTRIM(p.cSkrot).empty() && !p.cData.empty();
    // The receipt alone, outside the gateway's signature around it, against its schema.
    XMLDOCUMENT sam;
    Kopiuj(o, sam.GetRootElement());
    std::vector<std::string> aBledy;
    try {
        if (!sam.schemaValidate(KatalogSchematow() + "/e-deklaracje-upo/Potwierdzenie_v6-0.xsd", &aBledy))
            p.cUwagaSchematu = aBledy.empty() ? "niezgodne ze schematem" : aBledy.front();
    } catch (const std::exception& e) {
        p.cUwagaSchematu = e.what();
    }
    return p;
}

// Status 300: the gateway has no document under this number.
int StanZKodu(int n) {
    if (n >= 200 && n < 300) return 4;
    if (n > 300 && n < 400) return 2;
    if (n == 102) return 2;
    if (n == 101) return 1;
    return 3;
}

std::string PlikDziennika() { return KatalogProgramuDoZapisu + "/Raporty/GateServiceRef.log"; }

void Dziennik(const EDeklaracja& e, const std::string& cAdres) {
    try {
        UtworzKatalog(KatalogProgramuDoZapisu + "/Raporty");
        PLIK p(PlikDziennika(), true, true);
        if (!p.otwarty()) return;
        std::string cKto;
        if (auto* podmiot = dynamic_cast<const EDeklaracjaOsobaFizyczna*>(e.oPodmiot.get()))
            if (auto* o = dynamic_cast<const EDeklaracjaIdentyfikatorOsobyFizycznej*>(podmiot->oOsoba.get()))
                cKto = ALLTRIM(o->cImiePierwsze + " " + o->cNazwisko);
        if (!p.zapisz("wysylam " + DTOC(Data::Dzisiaj()) + " " + CzasTeraz() + " :: " + e.cNazwaPelna)) return;
        if (!p.zapisz("  na adres " + cAdres)) return;
        p.zapisz("  dla " + cKto);
    } catch (const std::exception& b) {
        Diagnostyka().trace(std::string("Dziennik wysyłki: ") + b.what());
    }
}

// The linked copy for Tobrix with the information code of the step: "100" sent, "200" confirmed.
void OdswiezKopieTX(const char* cKod, const char* cOpis) {
    try {
        if (SerializatorProgramu().czyJestTX()) SerializatorProgramu().ZapiszTX(cKod, cOpis);
    } catch (const std::exception& b) {
        Diagnostyka().raportujBlad(b);
    }
}

} // namespace

std::string obliczHash(std::string_view cBajty) { return WielkieLitery(SkrotHex(cBajty, RodzajSkrotu::MD5)); }

std::string pobierzUpoHash(const std::string& cUPO) {
    if (cUPO.empty()) return "";
    XMLDOCUMENT d;
    if (!d.loadText(cUPO)) return "";
    XMLOBJECT o = d.findSingleNode("Potwierdzenie");
    if (!o) return "";
    std::string c = o.getChild("SkrotZlozonejStruktury").GetValue();
    if (!c.empty() && c.front() == '[') c.erase(0, 1);
    if (!c.empty() && c.back() == ']') c.pop_back();
    return c;
}

bool SkrotyZgodne(const std::string& a, const std::string& b) {
    // Digests are hexadecimal: only ASCII letters differ in case.
    return WielkieLitery(ALLTRIM(a)) == WielkieLitery(ALLTRIM(b));
}

void WysylkaEDeklaracji::wyslij() {
    EDeklaracja* e = Wybrana();
    if (!e) return;
    if (bCzyMoznaWyslac && !bCzyMoznaWyslac()) return;
    // The check may have built the e-declaration anew.
    e = Wybrana();
    if (!e) return;
    EDeklaracjaWysylka& w = *e->oWysylka;
    const std::string NAZWA = ALLTRIM(e->PobierzNazweDoWyswietlenia());
    if (w.nStatus >= 2) {
        NIEPOWODZENIE("E-deklaracja " + NAZWA + " została już wysłana.");
        return;
    }
    if (w.nStatus < 1) {
        NIEPOWODZENIE("E-deklaracja " + NAZWA + " nie została jeszcze podpisana.");
        return;
    }
    auto cBajty = Base64Dekoduj(w.cPodpisanaB64);
    if (!cBajty || cBajty->empty() || !DokumentTejEDeklaracji(*e, *cBajty)) {
        NIEPOWODZENIE("Podpisany dokument e-deklaracji " + NAZWA +
                      " jest uszkodzony lub nie dotyczy tej e-deklaracji, dlatego nie został wysłany." + CR + CR +
                      "Podpisz e-deklarację ponownie.");
        return;
    }
    GATESERVICE g;
    g.bCzekanie = [this] { Rysuj(); };
    g.URL = UstalAdresWysylki();
    if (g.URL.empty()) return;
    const bool lTest = CzyAdresTestowy(g.URL);
    const std::string cPytanie =
        lTest ? "Chcesz wysłać E-Deklarację " + NAZWA + " do środowiska testowego systemu E-Deklaracji." + CR + CR +
                    "Wysyłka ta nie ma żadnych konsekwencji prawnych." + CR + CR +
                    "Jeśli zdecydujesz się na wysłanie do systemu E-Deklaracji po wysłaniu do środowiska testowego, "
                    "zmień stan wysyłki i wybierz odpowiedni adres."
              : "Chcesz wysłać E-Deklarację " + NAZWA + " na adres systemu E-Deklaracji." + CR + CR +
                    "W przypadku potwierdzenia, ponowna wysyłka może nie być możliwa." + CR + CR +
                    "Czy jesteś pewien, że chcesz wysłać teraz?";
    if (!PYTANIE(cPytanie)) return;
    Dziennik(*e, g.URL);
    try {
        const int nTyp = w.nTypPodpisu;
        const bool lDanymi = nTyp == 2 || nTyp == 4;
        Czekaj("Trwa wysyłanie e-deklaracji " + NAZWA + "...");
        const bool lPrzyjeta = g.SendDocument(w.cPodpisanaB64, lDanymi);
        KoniecCzekania();
        if (!lPrzyjeta) {
            Diagnostyka().trace("Wysyłka " + NAZWA + ": " + g.Error);
            NIEPOWODZENIE("Nie udało się wysłać e-deklaracji " + NAZWA + "." + CR + CR + g.Error);
            return;
        }
        // The whole answer is checked; the record changes in one step.
        w.nStatus = 2;
        w.dDataWysylki = Data::Dzisiaj();
        w.cCzasWysylki = CzasTeraz();
        w.cGS_URL = g.Url();
        w.cGS_RefID = g.RefID;
        w.nGS_Status = g.Status;
        w.cGS_Opis = g.Opis;
        w.cGS_UPO = g.UPO;
        w.cSkrot = obliczHash(*cBajty);
        w.lTest = lTest;
        // A document signed with authorization data is not kept once the gateway has it.
        if (lDanymi) w.cPodpisanaB64.clear();
        e->UzupelnijNumerReferencyjny();
        if (!lTest) OdswiezKopieTX("100", "Wysłana e-deklaracja");
        if (!SerializatorProgramu().czyTylkoTX() &&
            PYTANIE("Wysłano e-deklarację " + NAZWA + "." + CR + CR + "Czy chcesz zapisać zestawienie teraz?" + CR + CR +
                    "Zapisanie zestawienia jest zalecane dla zachowania numeru referencyjnego."))
            SerializatorProgramu().Zapisz();
    } catch (const std::exception& b) {
        KoniecCzekania();
        Diagnostyka().raportujBlad(b);
        NIEPOWODZENIE("Nie udało się wysłać e-deklaracji " + NAZWA + "." + CR + CR +
                      "Spróbuj ponownie uruchomić program i ponownie wysłać e-deklarację." + CR + CR + RADA_POLACZENIA);
        return;
    }
    sprawdz(500);
}

void WysylkaEDeklaracji::sprawdz(int nCzekajMs) {
    EDeklaracja* e = Wybrana();
    if (!e) return;
    EDeklaracjaWysylka& w = *e->oWysylka;
    const std::string NAZWA = ALLTRIM(e->PobierzNazweDoWyswietlenia());
    if (w.nStatus > 2 && !ALLTRIM(w.cGS_UPO).empty()) {
        NIEPOWODZENIE("E-deklaracja " + NAZWA + " została już przetworzona.");
        return;
    }
    if (w.nStatus < 2) {
        NIEPOWODZENIE("E-deklaracja " + NAZWA + " nie została jeszcze wysłana.");
        return;
    }
    if (ALLTRIM(w.cGS_RefID).empty()) {
        NIEPOWODZENIE("E-deklaracja " + NAZWA + " nie ma numeru referencyjnego, więc nie można zażądać jej potwierdzenia." +
                      CR + CR + "Wpisz numer referencyjny przyciskiem \"Zmień nr ref\".");
        return;
    }
    GATESERVICE g;
    g.bCzekanie = [this] { Rysuj(); };
    g.URL = w.cGS_URL.empty() ? UstalAdresWysylki() : w.cGS_URL;
    if (g.URL.empty()) return;
    try {
        Czekaj("Trwa pobieranie potwierdzenia e-deklaracji " + NAZWA + "...");
        const bool lOdpowiedz = g.RequestUpo(ALLTRIM(w.cGS_RefID), nCzekajMs);
        KoniecCzekania();
        if (!lOdpowiedz) {
            Diagnostyka().trace("Potwierdzenie " + NAZWA + ": " + g.Error);
            NIEPOWODZENIE("Niepowodzenie podczas żądania potwierdzenia dla e-deklaracji " + NAZWA + "." + CR + CR +
                          "Błąd w czasie komunikacji." + CR + CR + g.Error);
            return;
        }
        const int nStan = StanZKodu(g.Status);
        if (nStan == 4) {
            Potwierdzenie p = CzytajPotwierdzenie(g.UPO);
            if (!p.lCzytelne) {
                // Confirmed by the code, but without a receipt to keep: asked again later.
                w.nStatus = 2;
                w.nGS_Status = g.Status;
                w.cGS_Opis = g.Opis;
                e->UzupelnijNumerReferencyjny();
                NIEPOWODZENIE("Bramka potwierdziła przetworzenie e-deklaracji " + NAZWA +
                              ", ale nie przekazała czytelnego potwierdzenia (UPO), więc nie zostało ono zapisane." +
                              CR + CR + "Spróbuj ponownie zażądać potwierdzenia.");
                return;
            }
            std::string cRef = ALLTRIM(w.cGS_RefID);
            std::string cSkrot = w.cSkrot;
            if (cSkrot.empty() && !w.cPodpisanaB64.empty())
                if (auto b = Base64Dekoduj(w.cPodpisanaB64)) cSkrot = obliczHash(*b);
            bool lInny = p.cNumer != cRef || (!cSkrot.empty() && !SkrotyZgodne(cSkrot, p.cSkrot));
            if (lInny) {
                if (!PYTANIE("Numer referencyjny z UPO różni się od wprowadzonego, najprawdopodobniej przesłany został "
                             "duplikat." +
                             CR + CR + "Czy chcesz zmienić numer referencyjny na oryginalnej e-deklaracji?"))
                    return;
                cRef = p.cNumer;
            }
            w.nStatus = 4;
            w.nGS_Status = g.Status;
            w.cGS_Opis = g.Opis;
            w.cGS_UPO = g.UPO;
            w.cGS_RefID = cRef;
            e->UzupelnijNumerReferencyjny();
            if (!p.cUwagaSchematu.empty()) {
                Diagnostyka().trace("UPO " + NAZWA + " niezgodne z Potwierdzenie_v6-0.xsd: " + p.cUwagaSchematu);
                POWIADOMIENIE("Potwierdzenie (UPO) e-deklaracji " + NAZWA +
                              " nie jest w pełni zgodne ze schematem Potwierdzenie_v6-0.xsd (" + p.cUwagaSchematu +
                              ")." + CR + CR + "Potwierdzenie zostało zapisane.");
            }
            if (!w.lTest) OdswiezKopieTX("200", "E-deklaracja potwierdzona");
            POWIADOMIENIE("E-deklaracja " + NAZWA + " została przetworzona poprawnie.");
            return;
        }
        w.nStatus = nStan;
        w.nGS_Status = g.Status;
        w.cGS_Opis = g.Opis;
        w.cGS_UPO.clear();
        e->UzupelnijNumerReferencyjny();
        if (nStan == 3)
            NIEPOWODZENIE("Błąd w czasie przetwarzania e-deklaracji " + NAZWA + "." + CR + CR + g.Opis);
        else if (nStan == 2 && g.Status == 102)
            POWIADOMIENIE("Spróbuj ponownie wysłać żądanie potwierdzenia dla e-deklaracji " + NAZWA + "." + CR + CR + g.Opis);
        else if (nStan == 2)
            POWIADOMIENIE("E-deklaracja " + NAZWA + " jest w trakcie przetwarzania." + CR + CR + g.Opis);
        else
            POWIADOMIENIE("Spróbuj ponownie wysłać e-deklaracje " + NAZWA + "." + CR + CR + g.Opis);
    } catch (const std::exception& b) {
        KoniecCzekania();
        Diagnostyka().raportujBlad(b);
        NIEPOWODZENIE("Nie udało się zażądać potwierdzenia dla e-deklaracji " + NAZWA + "." + CR + CR +
                      "Spróbuj ponownie uruchomić program i ponownie zażądać potwierdzenia dla e-deklaracji." + CR + CR +
                      RADA_POLACZENIA);
    }
}
