// The user's corrections of a sending record: marking an e-declaration as sent by other means or
// taking a sent one back, and typing the reference number of a document sent elsewhere.
#include "efiling/PlanRecznie.h"

#include "edeclaration/EDeklaracja.h"
#include "efiling/PlanEDeklaracji.h"
#include "efiling/Ustawienia.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

namespace {
// A single carriage return; the messages below put two in a row between paragraphs.
constexpr const char* CR = "\r";

std::string Nazwa(const EDeklaracja& e) { return ALLTRIM(e.PobierzNazweDoWyswietlenia()); }

// The gateway's answers to an earlier sending: no longer true of the record.
void ZapomnijOdpowiedz(EDeklaracjaWysylka& w) {
    // The status code, description and receipt are cleared together. With the receipt blank,
    // wydrukujPotwierdzenie prints the sending confirmation instead of a receipt that no longer
    // belongs to the record.
    w.nGS_Status = 0;
    w.cGS_Opis.clear();
    w.cGS_UPO.clear();
}
} // namespace

// The window is created in the constructor, so zmienNumerReferencyjny can add its field and
// buttons to a window that already exists. Help is hidden.
OknoNumeruReferencyjnego::OknoNumeruReferencyjnego() : OknoModalne(RozmiarOkna{400, 122}, "Zmiana numeru referencyjnego") {
    lPokazPomoc = false;
    create();
}

bool PoprawnyNumerReferencyjny(const std::string& cNumer) {
    const std::string c = ALLTRIM(cNumer);
    if (c.empty() || c.size() > 32) return false;
    // Bytes are read as unsigned, so each byte of a multibyte UTF-8 letter such as "ą" is a value
    // from 128 to 255 and fails. "AB12" passes; "AB-12", "AB 12" or 33 characters fail.
    for (unsigned char z : c)
        if (!((z >= '0' && z <= '9') || (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z'))) return false;
    return true;
}

// This is a toggle. A status below 2 becomes 5, marked sent externally, with the production
// gateway address. A status of 2 or more returns to 1 when a signed copy is kept, otherwise to 0,
// and the address is cleared. Either way the reference number and the gateway's answers are
// dropped.
void PlanEDeklaracji::zmienStanWyslania() {
    if (!WybierzBiezacaEDeklaracje() || !oWybranaEDeklaracja->oWysylka) return;
    std::shared_ptr<EDeklaracja> e = oWybranaEDeklaracja;
    EDeklaracjaWysylka& w = *e->oWysylka;
    const std::string cNazwa = Nazwa(*e);
    // The signing date and time stay as they were: a manual change signs nothing.
    if (w.nStatus < 2) {
        if (!PYTANIE(std::string("E-deklaracja ") + cNazwa + " nie jest oznaczona jako wysłana." + CR + CR +
                     "Czy chcesz ją oznaczyć jako wysłaną zewnętrznie?"))
            return;
        w.nStatus = 5;
        w.cGS_URL = AdresBramkiProdukcyjnej();
    } else {
        if (!PYTANIE("Czy na pewno chcesz zmienić stan wysłania dla e-deklaracji " + cNazwa + "?")) return;
        // For example, a record that was signed and then sent returns to 1, signed and ready to
        // send again.
        w.nStatus = ALLTRIM(w.cPodpisanaB64).empty() ? 0 : 1;
        w.cGS_URL.clear();
    }
    // The reference number is emptied before UzupelnijNumerReferencyjny runs, so it is taken from
    // the record as it now stands.
    w.cGS_RefID.clear();
    w.nGS_Status = 0;
    e->UzupelnijNumerReferencyjny();
    ZapomnijOdpowiedz(w);
    POWIADOMIENIE("Zmieniono stan wysłania e-deklaracji " + cNazwa + ".");
}

void PlanEDeklaracji::zmienNumerReferencyjny() {
    if (!WybierzBiezacaEDeklaracje()) return;
    if (!PYTANIE("Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji " +
                 Nazwa(*oWybranaEDeklaracja) + "?" + CR + CR +
                 "Bez wykonania kopii zestawienia, zmiana ta jest nieodwracalna."))
        return;
    // The current e-declaration is taken again after the question, and one without a sending
    // record opens no window.
    if (!WybierzBiezacaEDeklaracje() || !oWybranaEDeklaracja->oWysylka) return;

    OknoNumeruReferencyjnego oOkno;
    const int W = oOkno.drawingAreaCurrentSize().szerokosc;
    // The field width leaves 20 on each side, and its 32 characters match the limit of
    // PoprawnyNumerReferencyjny.
    oOkno.oPoleNrRef = std::make_unique<POLETEKSTOWE>(oOkno.drawingArea(), PunktOkna{20, 65}, RozmiarOkna{W - 40, 20}, 32);
    oOkno.oPoleNrRef->create();
    oOkno.oPoleNrRef->ustawDana(oWybranaEDeklaracja->oWysylka->cGS_RefID);
    oOkno.oPasek = std::make_unique<PasekPrzyciskow>(oOkno.drawingArea());
    PasekPrzyciskow& p = *oOkno.oPasek;
    p.dlugoscPrzycisku = 150;
    // The window stays open when the number is refused or the user declines, so it can be
    // corrected; only a stored number closes it.
    p.dodaj("Zmień", 116, 0, [this, &oOkno] { zmienNumerReferencyjnyNa(oOkno.oPoleNrRef->getData(), oOkno); });
    p.dodaj("Anuluj", 24, 0, [&oOkno] { oOkno.destroy(); });
    p.rozmiesc(2);
    oOkno.Uruchom();
}

bool PlanEDeklaracji::zmienNumerReferencyjnyNa(const std::string& cNumer, OknoModalne& oOkno) {
    if (!WybierzBiezacaEDeklaracje() || !oWybranaEDeklaracja->oWysylka) return false;
    std::shared_ptr<EDeklaracja> e = oWybranaEDeklaracja;
    EDeklaracjaWysylka& w = *e->oWysylka;
    const std::string cNowy = ALLTRIM(cNumer);
    if (!PoprawnyNumerReferencyjny(cNowy)) {
        NIEPOWODZENIE(std::string("Wpisany numer referencyjny jest nieprawidłowy.") + CR + CR +
                      "Numer referencyjny składa się z liter i cyfr, od 1 do 32 znaków. Popraw go i spróbuj ponownie.");
        return false;
    }
    if (!PYTANIE("Czy jesteś pewien, że chcesz wpisać numer referencyjny dla e-deklaracji " + Nazwa(*e) + " na " + cNowy +
                 "?" + CR + CR + "Bez wykonania kopii zestawienia, zmiana ta jest nieodwracalna."))
        return false;
    // Status 2 is set whatever the record held before, including a record that was never signed.
    w.nStatus = 2;
    // A receipt and status of another document must not be printed or counted for this one.
    if (cNowy != ALLTRIM(w.cGS_RefID)) ZapomnijOdpowiedz(w);
    w.cGS_RefID = cNowy;
    e->UzupelnijNumerReferencyjny();
    oOkno.destroy();
    return true;
}
