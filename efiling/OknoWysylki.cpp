/*
 * Turns an e-declaration's sending record into what the sending window shows, and builds that
 * window. PolaWysylki derives every displayed value from the record alone, and
 * OknoWysylkiUstawWynik writes those values into the controls. Odswiez runs it on focus and after
 * each button's action. The window object lives in okno_, and its control pointers are copied into
 * widok_ for tests. UstalAdresWysylki runs its own modal choice and exposes its buttons only while
 * that runs.
 */
#include "efiling/OknoWysylki.h"

#include "edeclaration/EDeklaracja.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/KontrolkiKreatora.h"
#include "platform/core/OknoModalne.h"
#include "platform/core/OknoOczekiwania.h"
#include "platform/core/PasekPrzyciskow.h"
#include "efiling/Ustawienia.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace {
const std::string CRLF = "\r\n";
// Key codes handed to skrotKlawiszowy for the buttons' shortcuts.
constexpr int F3 = 65650, F4 = 65651, F5 = 65652, F10 = 65657, F2 = 65649;
} // namespace

PolaOknaWysylki PolaWysylki(const EDeklaracjaWysylka& w) {
    PolaOknaWysylki p;
    // The digest kept at sending stands for a document that is no longer stored.
    std::string cDokument = w.cSkrot;
    // Without a stored digest, one is computed from the decoded signed document; absent or
    // undecodable text leaves it empty.
    if (cDokument.empty() && !w.cPodpisanaB64.empty())
        if (auto b = Base64Dekoduj(w.cPodpisanaB64)) cDokument = obliczHash(*b);
    std::string cUpo = pobierzUpoHash(w.cGS_UPO);
    // The warning needs both digests, so a record never sent, or a receipt without a digest, shows
    // no warning.
    p.lOstrzezenie = !cDokument.empty() && !cUpo.empty() && !SkrotyZgodne(cDokument, cUpo);
    p.cHash = cDokument;

    std::string cOpis = w.cGS_Opis;
    bool lKod = false, lRef = false;
    const int s = w.nStatus, k = w.nGS_Status;
    const std::string cWyslana = "E-deklaracja została wysłana." + CRLF + CRLF;
    // Each branch sets the status text and whether the result code and the references are shown.
    // For example, s 2 with k 302 gives "Wysłana", code "302" and the note that no confirmation
    // came yet. State 4 and states above 5 keep the gateway's own description, and above 5 the
    // status stays empty.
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
        // The code is shown for 102 and the 300 range only, and the wording changes for 102 alone.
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
                    CRLF + "    " + AdresPortaluEDeklaracji() + CRLF + CRLF + cOgolny;
        else
            cOpis = cOgolny;
    } else if (s == 4) {
        p.cStatus = "Potwierdzona";
        lKod = lRef = true;
    } else if (s == 5) {
        p.cStatus = "Wysłana zewnętrznie";
        cOpis = "E-deklaracja została oznaczona jako wysłana przy pomocy innej aplikacji.";
    }
    // The test mark goes only on the states that went through the gateway, 2 to 4.
    if (w.lTest && s >= 2 && s <= 4) p.cStatus += " (test)";
    p.cKod = lKod ? std::to_string(k) : "";
    p.cRefID = lRef ? ALLTRIM(w.cGS_RefID) : "";
    p.cURL = lRef ? ALLTRIM(w.cGS_URL) : "";
    p.cOpis = cOpis;
    return p;
}

EDeklaracja* WysylkaEDeklaracji::Wybrana() const {
    EDeklaracja* e = bWybierzBiezacaEDeklaracje ? bWybierzBiezacaEDeklaracje() : nullptr;
    // Also null when the selected e-declaration has no sending record, so callers can dereference
    // oWysylka.
    return e && e->oWysylka ? e : nullptr;
}

void WysylkaEDeklaracji::OknoWysylkiUstawWynik(POLETEKSTOWE& oPoleStatusu, POLETEKSTOWE& oPoleKodu,
                                               POLETEKSTOWE& oPoleRefID, POLETEKSTOWE& oPoleURL, POLEOPISU& oPoleOpisu,
                                               NAPIS& oOstrzezenieHash, POLETEKSTOWE& oPoleHash) {
    EDeklaracja* e = Wybrana();
    // With nothing selected, the controls keep what they showed before.
    if (!e) return;
    PolaOknaWysylki p = PolaWysylki(*e->oWysylka);
    if (p.lOstrzezenie)
        oOstrzezenieHash.show();
    else
        oOstrzezenieHash.hide();
    oPoleHash.ustawDana(p.cHash);
    // The fields are made read-only on every refresh, not only at creation.
    for (auto* pole : {&oPoleStatusu, &oPoleKodu, &oPoleRefID, &oPoleURL}) pole->editable(false);
    oPoleStatusu.ustawDana(p.cStatus);
    oPoleKodu.ustawDana(p.cKod);
    oPoleRefID.ustawDana(p.cRefID);
    oPoleURL.ustawDana(p.cURL);
    oPoleOpisu.ustawDana(p.cOpis);
}

// One sending window with its controls; it lives until the next one is opened or the sending
// is dropped, so "Zamknij" only hides it.
struct WysylkaEDeklaracji::Okno {
    OknoModalne oOkno{{750, 360}, "Wysyłka e-deklaracji"};
    std::unique_ptr<NAPIS> aNapisy[5];
    std::unique_ptr<POLETEKSTOWE> oPoleURL, oPoleKodu, oPoleRefID, oPoleStatusu, oPoleHash;
    std::unique_ptr<NAPIS> oOstrzezenieHash;
    std::unique_ptr<POLEOPISU> oPoleOpisu;
    std::unique_ptr<PasekPrzyciskow> oPasek;
};

struct WysylkaEDeklaracji::Oczekiwanie {
    OKNOOCZEKIWANIA okno;
    explicit Oczekiwanie(const std::string& c) : okno(c) {}
};

WysylkaEDeklaracji::WysylkaEDeklaracji() = default;
WysylkaEDeklaracji::~WysylkaEDeklaracji() = default;

bool WysylkaEDeklaracji::OknoWysylkiOtwarte() const { return okno_ && !okno_->oOkno.zamkniete() && okno_->oOkno.isVisible(); }

void WysylkaEDeklaracji::Odswiez() {
    if (!okno_) return;
    Okno& o = *okno_;
    OknoWysylkiUstawWynik(*o.oPoleStatusu, *o.oPoleKodu, *o.oPoleRefID, *o.oPoleURL, *o.oPoleOpisu, *o.oOstrzezenieHash,
                          *o.oPoleHash);
}

// A new waiting window replaces, and so destroys, any earlier one; KoniecCzekania closes it.
void WysylkaEDeklaracji::Czekaj(const std::string& cTekst) { oczekiwanie_ = std::make_unique<Oczekiwanie>(cTekst); }
void WysylkaEDeklaracji::KoniecCzekania() { oczekiwanie_.reset(); }
// Repaints the waiting window while the gateway is asked; the user's input waits.
void WysylkaEDeklaracji::Rysuj() {
    if (oczekiwanie_) oczekiwanie_->okno.ustawTekst(oczekiwanie_->okno.tekst());
}

void WysylkaEDeklaracji::OknoWysylki() {
    // Without a selected e-declaration that has a record, no window is made.
    if (!Wybrana()) return;
    // Cleared before okno_ is replaced, since its pointers lead into the window that the next line
    // destroys.
    widok_ = {};
    okno_ = std::make_unique<Okno>();
    Okno& o = *okno_;
    o.oOkno.lPokazPomoc = false;
    o.oOkno.create();
    Kontrolka& obszar = o.oOkno.drawingArea();
    const RozmiarOkna r = o.oOkno.drawingAreaCurrentSize();
    const int W = r.szerokosc, H = r.wysokosc;

    // Rows are placed at offsets from the drawing area's height H, 30 apart. Widths fill to 10
    // short of the right edge, so with W 750 the URL field is 650 wide.
    o.aNapisy[0] = std::make_unique<NAPIS>(obszar, PunktOkna{10, H - 30}, "Wysłano do");
    o.oPoleURL = std::make_unique<POLETEKSTOWE>(obszar, PunktOkna{90, H - 30}, RozmiarOkna{W - 90 - 10, 20});
    o.aNapisy[1] = std::make_unique<NAPIS>(obszar, PunktOkna{10, H - 60}, "Kod rezultatu");
    o.oPoleKodu = std::make_unique<POLETEKSTOWE>(obszar, PunktOkna{90, H - 60}, RozmiarOkna{150, 20});
    o.aNapisy[2] = std::make_unique<NAPIS>(obszar, PunktOkna{250, H - 60}, "Numer ref.");
    o.oPoleRefID = std::make_unique<POLETEKSTOWE>(obszar, PunktOkna{330, H - 60}, RozmiarOkna{W - 330 - 10, 20});
    o.aNapisy[3] = std::make_unique<NAPIS>(obszar, PunktOkna{10, H - 90}, "Status");
    o.oPoleStatusu = std::make_unique<POLETEKSTOWE>(obszar, PunktOkna{90, H - 90}, RozmiarOkna{150, 20});
    o.aNapisy[4] = std::make_unique<NAPIS>(obszar, PunktOkna{250, H - 90}, "Skrót");
    // The "!" sits just left of the digest field and stays hidden until a refresh finds that the
    // digests disagree.
    o.oOstrzezenieHash = std::make_unique<NAPIS>(obszar, PunktOkna{325, H - 90}, "!");
    o.oOstrzezenieHash->hide();
    o.oPoleHash = std::make_unique<POLETEKSTOWE>(obszar, PunktOkna{330, H - 90}, RozmiarOkna{W - 330 - 10, 20});
    o.oPoleHash->editable(false);
    // The description spans from y 100 to H minus 100.
    o.oPoleOpisu = std::make_unique<POLEOPISU>(obszar, PunktOkna{10, 100}, RozmiarOkna{W - 20, (H - 100) - 100});
    // Each field is created here, before the first refresh writes into it.
    for (KontrolkaPola* p : std::initializer_list<KontrolkaPola*>{o.oPoleURL.get(), o.oPoleKodu.get(), o.oPoleRefID.get(),
                                                                  o.oPoleStatusu.get(), o.oPoleHash.get(),
                                                                  o.oPoleOpisu.get()})
        p->create();
    // Each time the window gets the focus, the record is shown anew.
    o.oOkno.setInputFocus = [this] { Odswiez(); };

    // Every operation ends by showing the record as it now is, also where no focus change follows.
    auto odswiezPo = [this](std::function<void()> b) {
        return [this, b] {
            if (b) b();
            Odswiez();
        };
    };
    o.oPasek = std::make_unique<PasekPrzyciskow>(obszar);
    o.oPasek->dlugoscPrzycisku = 125;
    o.oPasek->dodaj("Wyślij", 7, 1679, odswiezPo([this] { wyslij(); })).skrotKlawiszowy(F3);
    o.oPasek->dodaj("Potwierdź", 8, 1680, odswiezPo([this] { sprawdz(); })).skrotKlawiszowy(F4);
    // These actions belong to the plan window and may be unset; a missing one does nothing, but
    // the refresh still runs.
    o.oPasek->dodaj("Zmień stan", 77, 1681, odswiezPo([this] { if (bZmienStanWyslania) bZmienStanWyslania(); }));
    o.oPasek->dodaj("Zmień nr ref", 116, 0, odswiezPo([this] { if (bZmienNumerReferencyjny) bZmienNumerReferencyjny(); }));
    o.oPasek->dodaj("Drukuj UPO", 4, 1682, odswiezPo([this] { if (bWydrukujPotwierdzenie) bWydrukujPotwierdzenie(); }))
        .skrotKlawiszowy(F5);
    // This action is not wrapped in the refresh. okno_ keeps the object, and OknoWysylkiOtwarte
    // then reads the window as closed.
    o.oPasek->dodaj("Zamknij", 24, 1678, [this] { okno_->oOkno.destroy(); }).skrotKlawiszowy(F10);
    o.oPasek->rozmiesc(3);

    widok_ = {&o.oOkno, o.oPoleURL.get(), o.oPoleKodu.get(), o.oPoleRefID.get(), o.oPoleStatusu.get(), o.oPoleHash.get(),
              o.oOstrzezenieHash.get(), o.oPoleOpisu.get(), {}};
    // The bar numbers its buttons from 1.
    for (int i = 1; i <= o.oPasek->liczbaPrzyciskow(); ++i) widok_.aPrzyciski.push_back(o.oPasek->przycisk(i));
    // The fields are filled before showing, so the window never appears blank.
    Odswiez();
    o.oOkno.PokazBezCzekania();
}

std::string WysylkaEDeklaracji::UstalAdresWysylki() {
    // Outside the diagnostic mode, no window is shown.
    if (!Diagnostyka().wlaczona()) return AdresBramkiProdukcyjnej();
    // Produkcja is the default, so closing the window other than by a button also gives the
    // production address.
    enum class Wybor { Produkcja, Test, Anuluj } wybor = Wybor::Produkcja;
    OknoModalne oOkno({430, 80}, "Wysyłanie E-Deklaracji");
    oOkno.lPokazPomoc = false;
    oOkno.create();
    Kontrolka& obszar = oOkno.drawingArea();
    NAPIS napis(obszar, {20, 48}, "Wybierz środowisko do którego chcesz wysłać E-Deklarację");
    PRZYCISKZIKONA p1(obszar, PunktOkna{10, 10}, {130, 25}, "System E-Deklaracji", 7);
    PRZYCISKZIKONA p2(obszar, PunktOkna{150, 10}, {130, 25}, "Środowisko testowe", 95);
    PRZYCISKZIKONA p3(obszar, PunktOkna{290, 10}, {130, 25}, "Anuluj", 24);
    p1.skrotKlawiszowy(F2);
    p2.skrotKlawiszowy(F5);
    p1.activate = [&] { wybor = Wybor::Produkcja; oOkno.destroy(); };
    p2.activate = [&] { wybor = Wybor::Test; oOkno.destroy(); };
    p3.activate = [&] { wybor = Wybor::Anuluj; oOkno.destroy(); };
    SETAPPFOCUS(p1);
    // The buttons are locals; they are published for tests only while the choice window runs, and
    // cleared before they go out of scope.
    aWyborAdresu_ = {&p1, &p2, &p3};
    oOkno.Uruchom();
    aWyborAdresu_.clear();
    switch (wybor) {
    case Wybor::Anuluj: return "";
    case Wybor::Test: return AdresBramkiTestowej();
    default: return AdresBramkiProdukcyjnej();
    }
}
