#pragma once
// Sending an e-declaration through the gateway: the sending window "Wysyłka e-deklaracji", the
// choice of the gateway's address, the sending itself with its log, the status request with the
// receipt (UPO), and the digests that tie a receipt to the document sent. The plan window owns
// one WysylkaEDeklaracji and hands it its selection and its own operations.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EDeklaracja;
class EDeklaracjaWysylka;
class NAPIS;
class OknoModalne;
class POLEOPISU;
class POLETEKSTOWE;
class PRZYCISKZIKONA;

// The digest of the document's bytes as sent: MD5, upper-case hexadecimal, as receipts write it.
std::string obliczHash(std::string_view cBajty);
// The digest a receipt states for the document it received (SkrotZlozonejStruktury without its
// square brackets); "" when the receipt holds none or cannot be read.
std::string pobierzUpoHash(const std::string& cUPO);
// Whole digests, blanks around them and letter case ignored.
bool SkrotyZgodne(const std::string& a, const std::string& b);

// What the sending window shows for a record.
struct PolaOknaWysylki {
    std::string cStatus;
    std::string cKod;
    std::string cRefID;
    std::string cURL;
    std::string cOpis;
    std::string cHash;
    bool lOstrzezenie = false;
};
PolaOknaWysylki PolaWysylki(const EDeklaracjaWysylka& w);

class WysylkaEDeklaracji {
public:
    // What the plan window lends: its selection (nullptr when none), its check before sending, its
    // manual changes and the receipt printout.
    std::function<EDeklaracja*()> bWybierzBiezacaEDeklaracje;
    std::function<bool()> bCzyMoznaWyslac;
    std::function<void()> bZmienStanWyslania;
    std::function<void()> bZmienNumerReferencyjny;
    std::function<void()> bWydrukujPotwierdzenie;

    WysylkaEDeklaracji();
    ~WysylkaEDeklaracji();
    WysylkaEDeklaracji(const WysylkaEDeklaracji&) = delete;
    WysylkaEDeklaracji& operator=(const WysylkaEDeklaracji&) = delete;

    // Shows the sending window for the selected e-declaration over the others and returns at
    // once; the window stays until "Zamknij" and shows the record anew whenever it gets the focus.
    void OknoWysylki();
    // The sending window is on screen.
    bool OknoWysylkiOtwarte() const;
    void OknoWysylkiUstawWynik(POLETEKSTOWE& oPoleStatusu, POLETEKSTOWE& oPoleKodu, POLETEKSTOWE& oPoleRefID,
                               POLETEKSTOWE& oPoleURL, POLEOPISU& oPoleOpisu, NAPIS& oOstrzezenieHash,
                               POLETEKSTOWE& oPoleHash);
    // The production address, or in the diagnostic mode the user's choice; "" when cancelled.
    std::string UstalAdresWysylki();
    void wyslij();
    // nCzekajMs: how long the gateway is given before the request.
    void sprawdz(int nCzekajMs = 0);

    // The controls of the sending window (tests read and press them); empty when none was opened.
    struct Widok {
        OknoModalne* oOkno = nullptr;
        POLETEKSTOWE* oPoleURL = nullptr;
        POLETEKSTOWE* oPoleKodu = nullptr;
        POLETEKSTOWE* oPoleRefID = nullptr;
        POLETEKSTOWE* oPoleStatusu = nullptr;
        POLETEKSTOWE* oPoleHash = nullptr;
        NAPIS* oOstrzezenieHash = nullptr;
        POLEOPISU* oPoleOpisu = nullptr;
        std::vector<PRZYCISKZIKONA*> aPrzyciski;
    };
    const Widok& OknoOtwarte() const { return widok_; }
    // Runs the refresh as the window's focus does.
    void Odswiez();
    const std::vector<PRZYCISKZIKONA*>& PrzyciskiWyboruAdresu() const { return aWyborAdresu_; }

private:
    EDeklaracja* Wybrana() const;
    // Shown while the gateway is asked.
    void Czekaj(const std::string& cTekst);
    void KoniecCzekania();
    void Rysuj();
    struct Okno;
    std::unique_ptr<Okno> okno_;
    struct Oczekiwanie;
    std::unique_ptr<Oczekiwanie> oczekiwanie_;
    Widok widok_;
    std::vector<PRZYCISKZIKONA*> aWyborAdresu_;
};
