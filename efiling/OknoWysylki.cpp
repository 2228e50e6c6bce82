#include "efiling/OknoWysylki.h"

#include "edeclaration/EDeklaracja.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/KontrolkiKreatora.h"
#include "platform/core/OknoModalne.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "platform/system/MagazynUstawien.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace {
const std::string CRLF = "\r\n";

std::string Ustawienie(const char* cKlucz, const char* cDomyslne) {
    return MagazynUstawien(PlikOpcji()).Czytaj("EDeklaracje", cKlucz, cDomyslne);
}
} // namespace

std::string AdresBramki() {
    return Ustawienie("AdresBramki", "https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty");
}
std::string AdresBramkiTestowej() {
    return Ustawienie("AdresBramkiTestowej", "https://test-bramka.edeklaracje.gov.pl/uslugi/dokumenty");
}
std::string AdresPortalu() { return Ustawienie("AdresPortalu", "https://www.podatki.gov.pl/e-deklaracje/"); }

bool AdresTestowy(const std::string& cAdres) { return cAdres.find("test") != std::string::npos; }

void DrukujUPONiedostepne() { POWIADOMIENIE("Drukowanie potwierdzenia nie jest jeszcze dostępne."); }

PolaOknaWysylki PolaWysylki(const EDeklaracjaWysylka& w) {
    PolaOknaWysylki p;
    // The digest kept at sending stands for a document that is no longer stored.
    std::string cDokument = w.cSkrot;
    if (cDokument.empty() && !w.cPodpisanaB64.empty())
        if (auto b = Base64Dekoduj(w.cPodpisanaB64)) cDokument = obliczHash(*b);
    std::string cUpo = pobierzUpoHash(w.cGS_UPO);
    p.lOstrzezenie = !cDokument.empty() && !cUpo.empty() && !SkrotyZgodne(cDokument, cUpo);
    p.cHash = cDokument;

    std::string cOpis = w.cGS_Opis;
    bool lKod = false, lRef = false;
    const int s = w.nStatus, k = w.nGS_Status;
    const std::string cWyslana = "E-deklaracja została wysłana." + CRLF + CRLF;
    if (s < 1) {
        p.cStatus = "Nie wysłana";
        cOpis = "E-deklaracja nie została jeszcze podpisana." + CRLF + CRLF +
                "Jeśli chcesz podpisać i wysłać e-deklarację przy pomocy innej aplikacji, możesz zapisać ją i wybrać "
                "opcję zmiany stanu wysyłki.";
    } else if (s == 1 && k != 101) {
        p.cStatus = "Nie wysłana";
        cOpis = "E-deklaracja została podpisana i jest gotowa do wysyłki." + CRLF + CRLF +
                "Jeśli chcesz wysłać e-deklarację przy pomocy innej aplikacji, możesz zapisać ją podpisaną i wybrać "
                "opcję zmiany stanu wysyłki.";
    } else if (s == 1) {
        p.cStatus = "Nie wysłana";
        lKod = true;
        cOpis = "Należy ponownie przesłać e-deklaracje.";
    } else if (s == 2) {
        p.cStatus = "Wysłana";
        lRef = true;
        lKod = k == 102 || (k >= 300 && k <= 399);
        cOpis = cWyslana + (k == 102 ? "Należy jednak ponownie przesłać żądanie potwierdzenia."
                                     : "Nie otrzymano jeszcze informacji potwierdzającej jej przetworzenie");
    } else if (s == 3) {
        p.cStatus = "Błąd w przetwarzaniu";
        lKod = lRef = true;
        std::string cOgolny = "Pojawiły się błędy w czasie przetwarzania e-deklaracji." + CRLF + CRLF + w.cGS_Opis;
        if (k == 403)
            cOpis = "Pojawiły się błędy w czasie przetwarzania e-deklaracji związane z podpisem e-deklaracji." + CRLF +
                    CRLF +
                    "Spróbuj zapisać e-deklarację na dysku i wysłać przy pomocy innej aplikacji, np. korzystając z "
                    "formularzy w formacie PDF opublikowanych na stronach dot. E-Deklaracji:" +
                    CRLF + "    " + AdresPortalu() + CRLF + CRLF + cOgolny;
        else
            cOpis = cOgolny;
    } else if (s == 4) {
        p.cStatus = "Potwierdzona";
        lKod = lRef = true;
    } else if (s == 5) {
        p.cStatus = "Wysłana zewnętrznie";
        cOpis = "E-deklaracja została oznaczona jako wysłana przy pomocy innej aplikacji.";
    }
    if (w.lTest && s >= 2 && s <= 4) p.cStatus += " (test)";
    p.cKod = lKod ? std::to_string(k) : "";
    p.cRefID = lRef ? ALLTRIM(w.cGS_RefID) : "";
    p.cURL = lRef ? ALLTRIM(w.cGS_URL) : "";
    p.cOpis = cOpis;
    return p;
}

EDeklaracja* WysylkaEDeklaracji::Wybrana() const {
    EDeklaracja* e = bWybierzBiezacaEDeklaracje ? bWybierzBiezacaEDeklaracje() : nullptr;
    return e && e->oWysylka ? e : nullptr;
}

void WysylkaEDeklaracji::OknoWysylkiUstawWynik(POLETEKSTOWE& oPoleStatusu, POLETEKSTOWE& oPoleKodu,
                                               POLETEKSTOWE& oPoleRefID, POLETEKSTOWE& oPoleURL, POLEOPISU& oPoleOpisu,
                                               NAPIS& oOstrzezenieHash, POLETEKSTOWE& oPoleHash) {
    EDeklaracja* e = Wybrana();
    if (!e) return;
    PolaOknaWysylki p = PolaWysylki(*e->oWysylka);
    if (p.lOstrzezenie)
        oOstrzezenieHash.show();
    else
        oOstrzezenieHash.hide();
    oPoleHash.ustawDana(p.cHash);
    for (auto* pole : {&oPoleStatusu, &oPoleKodu, &oPoleRefID, &oPoleURL}) pole->editable(false);
    oPoleStatusu.ustawDana(p.cStatus);
    oPoleKodu.ustawDana(p.cKod);
    oPoleRefID.ustawDana(p.cRefID);
    oPoleURL.ustawDana(p.cURL);
    oPoleOpisu.ustawDana(p.cOpis);
}

void WysylkaEDeklaracji::OknoWysylki(const std::function<void()>& bPoPokazaniu) {
    OknoModalne oOkno({750, 360}, "Wysyłka e-deklaracji");
    oOkno.lPokazPomoc = false;
    oOkno.create();
    Kontrolka& obszar = oOkno.drawingArea();
    const RozmiarOkna r = oOkno.drawingAreaCurrentSize();
    const int W = r.szerokosc, H = r.wysokosc;

    NAPIS n1(obszar, {10, H - 30}, "Wysłano do");
    POLETEKSTOWE oPoleURL(obszar, {90, H - 30}, {W - 90 - 10, 20});
    NAPIS n2(obszar, {10, H - 60}, "Kod rezultatu");
    POLETEKSTOWE oPoleKodu(obszar, {90, H - 60}, {150, 20});
    NAPIS n3(obszar, {250, H - 60}, "Numer ref.");
    POLETEKSTOWE oPoleRefID(obszar, {330, H - 60}, {W - 330 - 10, 20});
    NAPIS n4(obszar, {10, H - 90}, "Status");
    POLETEKSTOWE oPoleStatusu(obszar, {90, H - 90}, {150, 20});
    NAPIS n5(obszar, {250, H - 90}, "Skrót");
    NAPIS oOstrzezenieHash(obszar, {325, H - 90}, "!");
    oOstrzezenieHash.hide();
    POLETEKSTOWE oPoleHash(obszar, {330, H - 90}, {W - 330 - 10, 20});
    oPoleHash.editable(false);
    POLEOPISU oPoleOpisu(obszar, {10, 100}, {W - 20, (H - 100) - 100});
    for (KontrolkaPola* p : std::initializer_list<KontrolkaPola*>{&oPoleURL, &oPoleKodu, &oPoleRefID, &oPoleStatusu,
                                                                  &oPoleHash, &oPoleOpisu})
        p->create();

    auto odswiez = [&] {
        OknoWysylkiUstawWynik(oPoleStatusu, oPoleKodu, oPoleRefID, oPoleURL, oPoleOpisu, oOstrzezenieHash, oPoleHash);
    };
    // Every operation of the window ends by showing the record as it now is.
    auto przycisk = [&](const std::function<void()>& b) {
        return [&, b] {
            if (b) b();
            if (!oOkno.zamkniete()) odswiez();
        };
    };

    struct Przycisk {
        const char* cNapis;
        int nIkona;
        std::function<void()> b;
    };
    const std::vector<Przycisk> aPrzyciski = {
        {"Wyślij", 7, przycisk([this] { wyslij(); })},
        {"Potwierdź", 8, przycisk([this] { sprawdz(); })},
        {"Zmień stan", 77, przycisk([this] { if (bZmienStanWyslania) bZmienStanWyslania(); })},
        {"Zmień nr ref", 116, przycisk([this] { if (bZmienNumerReferencyjny) bZmienNumerReferencyjny(); })},
        {"Drukuj UPO", 4, przycisk([this] { if (bWydrukujPotwierdzenie) bWydrukujPotwierdzenie(); })},
        {"Zamknij", 24, [&] { oOkno.destroy(); }},
    };
    std::vector<std::unique_ptr<PRZYCISKZIKONA>> aKontrolki;
    const int nDlugosc = 125, nOdstep = (W - 6 * nDlugosc) / 7;
    for (size_t i = 0; i < aPrzyciski.size(); ++i) {
        auto b = std::make_unique<PRZYCISKZIKONA>(obszar, PunktOkna{nOdstep + static_cast<int>(i) * (nDlugosc + nOdstep), 10},
                                                  RozmiarOkna{nDlugosc, 25}, aPrzyciski[i].cNapis, aPrzyciski[i].nIkona);
        b->activate = aPrzyciski[i].b;
        aKontrolki.push_back(std::move(b));
    }
    odswiez();
    if (bPoPokazaniu) oOkno.poPokazaniu = przycisk(bPoPokazaniu);
    Widok poprzedni = widok_;
    widok_ = {&oPoleURL, &oPoleKodu, &oPoleRefID, &oPoleStatusu, &oPoleHash, &oOstrzezenieHash, &oPoleOpisu, {}};
    for (auto& b : aKontrolki) widok_.aPrzyciski.push_back(b.get());
    oOkno.Uruchom();
    widok_ = poprzedni;
}

std::string WysylkaEDeklaracji::UstalAdresWysylki() {
    if (!Diagnostyka().wlaczona()) return AdresBramki();
    enum class Wybor { Produkcja, Test, Anuluj } wybor = Wybor::Produkcja;
    OknoModalne oOkno({430, 80}, "Wysyłanie E-Deklaracji");
    oOkno.lPokazPomoc = false;
    oOkno.create();
    Kontrolka& obszar = oOkno.drawingArea();
    NAPIS napis(obszar, {20, 48}, "Wybierz środowisko do którego chcesz wysłać E-Deklarację");
    PRZYCISKZIKONA p1(obszar, PunktOkna{10, 10}, {130, 25}, "System E-Deklaracji", 7);
    PRZYCISKZIKONA p2(obszar, PunktOkna{150, 10}, {130, 25}, "Środowisko testowe", 95);
    PRZYCISKZIKONA p3(obszar, PunktOkna{290, 10}, {130, 25}, "Anuluj", 24);
    p1.activate = [&] { wybor = Wybor::Produkcja; oOkno.destroy(); };
    p2.activate = [&] { wybor = Wybor::Test; oOkno.destroy(); };
    p3.activate = [&] { wybor = Wybor::Anuluj; oOkno.destroy(); };
    SETAPPFOCUS(p1);
    aWyborAdresu_ = {&p1, &p2, &p3};
    oOkno.Uruchom();
    aWyborAdresu_.clear();
    switch (wybor) {
    case Wybor::Anuluj: return "";
    case Wybor::Test: return AdresBramkiTestowej();
    default: return AdresBramki();
    }
}
