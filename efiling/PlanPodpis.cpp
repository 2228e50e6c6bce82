// Signing of the plan window: the signing window, the electronic signature, the offer to send,
// and the signed document saved to a file or imported from one.
#include "efiling/PlanEDeklaracji.h"

#include "edeclaration/EDeklaracja.h"
#include "efiling/DokumentPodpisany.h"
#include "efiling/OknoPodpisu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/PasekPrzyciskow.h"
#include "platform/runtime/Blad.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

namespace {
constexpr int KlawiszF2 = 65649, KlawiszF3 = 65650, KlawiszF4 = 65651, KlawiszF10 = 65657;
const char* const CR2 = "\r\r";

std::string Nazwa(const EDeklaracja& e) { return ALLTRIM(e.PobierzNazweDoWyswietlenia()); }
} // namespace

void PlanEDeklaracji::OknoPodpisu() {
    if (!WybierzBiezacaEDeklaracje()) return;
    if (!CzyMoznaWyslac()) return;
    PokazOknoPodpisu();
}

void PlanEDeklaracji::PokazOknoPodpisu() {
    // The check before may have built the e-declaration anew: the list holds the new one.
    if (!WybierzBiezacaEDeklaracje()) return;
    std::shared_ptr<EDeklaracja> e = oWybranaEDeklaracja;

    if (oOknoPodpisu) oOknoPodpisu->destroy();
    oOknoPodpisu = std::make_shared<OknoPodpisywania>();
    OknoPodpisywania& okno = *oOknoPodpisu;
    Kontrolka& obszar = okno.drawingArea();
    okno.oNapis = std::make_unique<NAPIS>(obszar, PunktOkna{150, 48}, "Wybierz sposób podpisania E-Deklaracji");
    okno.oKwalifikowany = std::make_unique<PRZYCISKZIKONA>(obszar, PunktOkna{10, 10}, RozmiarOkna{150, 25},
                                                           "Podpis kwalifikowany", 116);
    okno.oKwalifikowany->skrotKlawiszowy(KlawiszF2);
    okno.oKwalifikowany->activate = [this, &okno] {
        podpiszPodpisem("qualified");
        OknoPodpisuZaproponujWysylke(okno);
    };
    okno.oDanymi = std::make_unique<PRZYCISKZIKONA>(obszar, PunktOkna{170, 10}, RozmiarOkna{150, 25}, "Podpis danymi", 116);
    okno.oDanymi->skrotKlawiszowy(KlawiszF3);
    if (e && e->lMoznaPodpisacDanymi)
        okno.oDanymi->activate = [this, &okno] {
            OknoPodpisywaniaDanymi([this, &okno] { OknoPodpisuZaproponujWysylke(okno); });
        };
    else
        okno.oDanymi->disable();
    okno.oProfil = std::make_unique<PRZYCISKZIKONA>(obszar, PunktOkna{330, 10}, RozmiarOkna{150, 25}, "Profil zaufany", 116);
    okno.oProfil->skrotKlawiszowy(KlawiszF4);
    okno.oProfil->activate = [this, &okno] {
        podpiszPodpisem("external");
        OknoPodpisuZaproponujWysylke(okno);
    };
    okno.oProfil->disable();

    okno.show();
    if (e && e->lMoznaPodpisacEPUAP) okno.oProfil->enable();
    SETAPPFOCUS(*okno.oKwalifikowany);
}

void PlanEDeklaracji::podpiszPodpisem(const std::string& cRodzaj) {
    if (!WybierzBiezacaEDeklaracje()) return;
    std::shared_ptr<EDeklaracja> e = oWybranaEDeklaracja;
    const std::string cNazwa = Nazwa(*e);
    EDeklaracjaWysylka* w = e->oWysylka.get();
    const int nStatus = w ? w->nStatus : 0;
    if (nStatus != 0 && nStatus != 1) {
        NIEPOWODZENIE("Nie można podpisać wysłanej e-deklaracji " + cNazwa + ".");
        uaktualnijListe();
        return;
    }
    if (nStatus == 1 && !PYTANIE("Czy na pewno chcesz ponownie podpisać e-deklarację " + cNazwa + "?")) return;

    const std::string cNieUdalo = "Nie udało się podpisać e-deklaracji " + cNazwa + ".";
    try {
        if (!w || !e->oXMLDocument) {
            NIEPOWODZENIE(cNieUdalo + CR2 + "Błąd w czasie przetwarzania bazy danych.");
        } else {
            const std::string cB64 = e->oXMLDocument->SignWithXades(cRodzaj);
            const std::string cPowod = e->oXMLDocument->BladOstatni();
            if (!cB64.empty()) {
                UstawPodpisana(*w, cB64, cRodzaj == "qualified" ? 1 : 3);
                POWIADOMIENIE("Podpisano e-deklarację " + cNazwa + ".");
            } else if (!cPowod.empty()) {
                NIEPOWODZENIE(cNieUdalo + CR2 + "Błąd w czasie podpisywania." + CR2 + cPowod);
            }
            // Nothing when the user cancelled the choice of the key.
        }
    } catch (const std::exception& blad) {
        Diagnostyka().trace(std::string("Podpis e-deklaracji: ") + blad.what());
        NIEPOWODZENIE(cNieUdalo + CR2 + "Spróbuj ponownie uruchomić program i ponownie podpisać e-deklarację." + CR2 +
                      "Sprawdź, czy certyfikat jest kwalifikowany, ważny i zawiera klucz prywatny (plik PKCS#12 lub "
                      "karta z modułem PKCS#11 wskazanym w opcjach), i/lub skontaktuj się z nami.");
    }
    uaktualnijListe();
}

void PlanEDeklaracji::OknoPodpisuZaproponujWysylke(OknoModalne& oOkno) {
    if (!WybierzBiezacaEDeklaracje()) return;
    if (!oWybranaEDeklaracja->oWysylka || oWybranaEDeklaracja->oWysylka->nStatus != 1) return;
    if (!PYTANIE("Czy chcesz przejść do okna wysyłania?")) return;
    oOkno.destroy();
    OknoWysylki();
}

// --- signed files ---

void PlanEDeklaracji::zapiszWybor() {
    if (!WybierzBiezacaEDeklaracje() || !oWybranaEDeklaracja->oWysylka || oWybranaEDeklaracja->oWysylka->nStatus < 1) {
        zapiszPlik();
        return;
    }
    if (oOknoZapisu) oOknoZapisu->destroy();
    oOknoZapisu = std::make_shared<OknoWyboruZapisu>();
    OknoWyboruZapisu& okno = *oOknoZapisu;
    okno.oPasek = std::make_unique<PasekPrzyciskow>(okno.drawingArea());
    PasekPrzyciskow& p = *okno.oPasek;
    p.dlugoscPrzycisku = 150;
    p.dodaj("Zapisz niepodpisaną", 48, 0, [this, &okno] {
         zapiszPlik();
         okno.destroy();
     }).skrotKlawiszowy(KlawiszF3);
    p.dodaj("Zapisz podpisaną", 48, 0, [this, &okno] {
         zapiszPodpisana();
         okno.destroy();
     }).skrotKlawiszowy(KlawiszF4);
    p.dodaj("Anuluj", 24, 0, [&okno] { okno.destroy(); }).skrotKlawiszowy(KlawiszF10);
    p.rozmiesc(2);
    okno.show();
}

void PlanEDeklaracji::zapiszPodpisana() {
    if (!WybierzBiezacaEDeklaracje()) return;
    std::shared_ptr<EDeklaracja> e = oWybranaEDeklaracja;
    const std::string cNazwa = Nazwa(*e);
    EDeklaracjaWysylka* w = e->oWysylka.get();
    if (!w || w->nStatus < 1) {
        NIEPOWODZENIE("E-deklaracja " + cNazwa + " nie jest jeszcze podpisana.");
        return;
    }
    OpisDialoguPliku opis;
    opis.tytul = "Zapis podpisanej e-deklaracji";
    if (w->nTypPodpisu == 1) {
        opis.domyslneRozszerzenie = "xades";
        opis.filtry = {{"Podpisany dokument XML (*.xades)", "*.xades"}, {"Podpisany i zakodowany dokument XML (*.b64)", "*.b64"}};
    } else {
        opis.domyslneRozszerzenie = "xml";
        opis.filtry = {{"Podpisany dokument XML (*.xml)", "*.xml"}};
    }
    opis.sciezka = e->PobierzNazweDoZapisu();
    for (;;) {
        std::optional<std::string> wybrany = DIALOGZAPISU(opis);
        if (!wybrany || wybrany->empty()) return;
        std::string cPlik = *wybrany;
        if (RozszerzeniePliku(cPlik).empty()) cPlik += "." + opis.domyslneRozszerzenie;
        if (std::string zmieniony = ZamienKoncowkePit(cPlik); zmieniony != cPlik) {
            cPlik = zmieniony;
            NIEPOWODZENIE("Próbujesz nadpisać plik z zestawieniem rocznym. Jeśli chcesz zapisać zestawienie, zamknij "
                          "okno e-deklaracji i skorzystaj z przycisku Zapisz z górnego paska." +
                          std::string(CR2) + "E-deklaracja zostanie zapisana do pliku " + cPlik);
        }
        opis.sciezka = cPlik;
        if (PlikIstnieje(cPlik) && !PYTANIE("Taki plik już istnieje, nadpisać?")) continue;
        if (!ZapiszPodpisanyDoPliku(cPlik, w->cPodpisanaB64)) NIEPOWODZENIE("Wystąpił problem w trakcie zapisu dokumentu do pliku.");
        return;
    }
}

void PlanEDeklaracji::importujPodpisana() {
    if (!WybierzBiezacaEDeklaracje()) return;
    std::shared_ptr<EDeklaracja> e = oWybranaEDeklaracja;
    const std::string cNazwa = Nazwa(*e);
    EDeklaracjaWysylka* w = e->oWysylka.get();
    if (w && w->nStatus > 1) {
        NIEPOWODZENIE("E-deklaracja " + cNazwa + " została już wysłana.");
        return;
    }
    OpisDialoguPliku opis;
    opis.tytul = "Wczytanie podpisanej e-deklaracji";
    opis.domyslneRozszerzenie = "xml";
    opis.filtry = {{"Podpisany danymi dokument XML (*.xml)", "*.xml"},
                   {"Podpisany e-podpisem dokument XML (*.xades)", "*.xades"},
                   {"Podpisany i zakodowany dokument XML (*.b64)", "*.b64"}};
    for (;;) {
        std::optional<std::string> cPlik = DIALOGOTWARCIA(opis);
        if (!cPlik || cPlik->empty()) break;
        if (!PlikIstnieje(*cPlik)) {
            if (PYTANIE("Taki plik nie istnieje." + std::string(CR2) + "Czy chcesz spróbować ponownie?")) continue;
            break;
        }
        std::optional<std::string> dane = CzytajPlik(*cPlik);
        std::optional<PodpisanyZPliku> p = dane ? OdczytajPodpisany(*cPlik, *dane, *e) : std::nullopt;
        if (!p || !w) {
            NIEPOWODZENIE("Wystąpił problem w trakcie importowania dokumentu z pliku.");
            break;
        }
        UstawPodpisana(*w, p->cB64, p->nTypPodpisu);
        POWIADOMIENIE("Zaimportowano podpisaną e-deklarację " + cNazwa + ".");
        break;
    }
    uaktualnijListe();
}
