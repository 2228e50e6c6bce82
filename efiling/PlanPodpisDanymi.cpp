// Signing with the authorization data: the window "Dane uwierzytelniające", the comparison of
// the typed data with the e-declaration's person, and the signed copy of the document.
#include "efiling/PlanEDeklaracji.h"

#include "edeclaration/EDeklaracja.h"
#include "efiling/DokumentPodpisany.h"
#include "efiling/OknoPodpisu.h"
#include "platform/company/Pesel.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Kodowanie.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"
#include "sections/Identyfikatory.h"

namespace {
// Two carriage returns separate the paragraphs of the dialog texts built below.
const char* const CR2 = "\r\r";

// Trimmed, as every message of this file names the e-declaration.
std::string Nazwa(const EDeklaracja& e) { return ALLTRIM(e.PobierzNazweDoWyswietlenia()); }

// The person of a natural-person subject; nullptr when the e-declaration has none.
const EDeklaracjaIdentyfikatorOsobyFizycznej* Osoba(const EDeklaracja& e) {
    // Both casts must succeed: a subject of another kind, or a person of another type, gives
    // nullptr. The window then opens empty, and PodpiszDanymi refuses.
    const auto* podmiot = dynamic_cast<const EDeklaracjaOsobaFizyczna*>(e.oPodmiot.get());
    if (!podmiot) return nullptr;
    return dynamic_cast<const EDeklaracjaIdentyfikatorOsobyFizycznej*>(podmiot->oOsoba.get());
}

// "1980-05-17" as a date; the empty date for anything else.
Data DataRRRRMMDD(const std::string& t) {
    const std::string c = ALLTRIM(t);
    // Only the exact YYYY-MM-DD layout passes, after trimming: "1980-5-17" (9 characters) or
    // "17.05.1980" gives the empty date, while "1980-05-17" reaches STOD as "19800517".
    if (c.size() != 10 || c[4] != '-' || c[7] != '-') return Data();
    return STOD(c.substr(0, 4) + c.substr(5, 2) + c.substr(8, 2));
}

std::string TekstRRRRMMDD(const Data& d) {
    // DTOS gives "19800517", which is cut into "1980-05-17". An empty date gives "", which the
    // birth date check in PodpiszDanymi refuses.
    if (d.Pusta()) return "";
    const std::string s = DTOS(d);
    return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2);
}

// 1234567890 shown as 123-456-78-90.
std::string NIPZKreskami(const std::string& t) {
    // Any other length, such as a NIP that already has dashes or an empty one, is shown as it
    // stands.
    if (t.size() != 10) return t;
    return t.substr(0, 3) + "-" + t.substr(3, 3) + "-" + t.substr(6, 2) + "-" + t.substr(8, 2);
}

const char* const kPopraw = "Poproszę poprawić dane w danych do podpisu lub w formularzu i ponownie utworzyć E-Deklarację.";

// A difference the signing cannot go on with: said, and the window stays open.
bool Odmowa(const std::string& cZdanie) {
    // Always false, so a check can end with return Odmowa(...) and report that nothing was signed.
    // The user is only told and is not asked.
    NIEPOWODZENIE(cZdanie + CR2 + kPopraw + CR2 + "E-Deklaracja może nie być prawidłowo przetworzona.");
    return false;
}

// A difference the user may accept.
bool Pytanie(const std::string& cZdanie) {
    // True only when the user confirms, so a difference in the name stops the signing unless the
    // user accepts it.
    return PYTANIE(cZdanie + CR2 + kPopraw + CR2 + "E-Deklaracja może nie być prawidłowo przetworzona." + CR2 +
                   "Czy chcesz mimo tego ostrzeżenia kontynuować?");
}
} // namespace

// Opens the window prefilled with the form's person. "Podpisz" hands the typed data to
// PodpiszDanymi, and the window closes only when PodpiszDanymi reports success;
// bZrobGdyUdaloSiePodpisac runs inside it after success.
void PlanEDeklaracji::OknoPodpisywaniaDanymi(std::function<void()> bZrobGdyUdaloSiePodpisac) {
    if (!WybierzBiezacaEDeklaracje()) return;
    std::shared_ptr<EDeklaracja> e = oWybranaEDeklaracja;
    const std::string cNazwa = Nazwa(*e);
    // A record without sending data counts as status 0.
    const int nStatus = e->oWysylka ? e->oWysylka->nStatus : 0;
    // Only statuses 0 and 1 may be signed, and 1 only after confirmation. Any other status is
    // refused as sent, and the list is refreshed.
    if (nStatus != 0 && nStatus != 1) {
        NIEPOWODZENIE("Nie można podpisać wysłanej e-deklaracji " + cNazwa + ".");
        uaktualnijListe();
        return;
    }
    if (nStatus == 1 && !PYTANIE("Czy na pewno chcesz ponownie podpisać e-deklarację " + cNazwa + "?")) return;
    // The XML document is what gets signed, and the sending record keeps the signed copy; without
    // either, the window does not open.
    if (!e->oWysylka || !e->oXMLDocument) {
        NIEPOWODZENIE("Nie udało się podpisać e-deklaracji " + cNazwa + "." + CR2 + "Błąd w czasie przetwarzania bazy danych.");
        uaktualnijListe();
        return;
    }

    OknoDanychUwierzytelniajacych okno;
    Kontrolka& obszar = okno.drawingArea();
    // The labels are kept in aNapisy, so they live as long as the window.
    auto napis = [&](PunktOkna p, const std::string& t) { okno.aNapisy.push_back(std::make_unique<NAPIS>(obszar, p, t)); };
    napis({20, 170}, "NIP");
    // Up to 13 characters of digits and dashes: room for a NIP shown as 123-456-78-90.
    okno.oNIP = std::make_unique<POLEWYBIORCZE>(obszar, PunktOkna{20, 150}, RozmiarOkna{100, 20}, 13, "1234567890-");
    napis({140, 170}, "PESEL");
    okno.oPESEL = std::make_unique<POLEWYBIORCZE>(obszar, PunktOkna{140, 150}, RozmiarOkna{100, 20}, 11, "1234567890");
    napis({260, 170}, "Data urodzenia");
    okno.oDataUrodzenia = std::make_unique<POLEDATY>(obszar, PunktOkna{260, 150}, RozmiarOkna{100, 20});
    napis({20, 125}, "Imię");
    okno.oImie = std::make_unique<POLETEKSTOWE>(obszar, PunktOkna{20, 105}, RozmiarOkna{220, 20}, 100);
    napis({260, 125}, "Nazwisko");
    okno.oNazwisko = std::make_unique<POLETEKSTOWE>(obszar, PunktOkna{260, 105}, RozmiarOkna{220, 20}, 100);
    // The year is today's year minus two, the same year PobierzKwote matches in the settings
    // table; in 2025 the label reads 2023.
    napis({20, 80}, "Kwota przychodu wykazana w zeznaniu za rok " + std::to_string(Data::Dzisiaj().Rok() - 2));
    okno.oKwota = std::make_unique<POLEKWOTYDOPODPISU>(obszar, PunktOkna{20, 60}, RozmiarOkna{100, 20});
    // Each field is created before any value is set in it below.
    for (KontrolkaPola* p : std::initializer_list<KontrolkaPola*>{okno.oNIP.get(), okno.oPESEL.get(), okno.oDataUrodzenia.get(),
                                                                 okno.oImie.get(), okno.oNazwisko.get(), okno.oKwota.get()})
        p->create();
    // Without a natural person the fields stay empty for typing, but the signing will still be
    // refused.
    if (const auto* o = Osoba(*e)) {
        okno.oNIP->ustawDana(NIPZKreskami(o->cNIP));
        okno.oPESEL->ustawDana(o->cPESEL);
        okno.oDataUrodzenia->ustawDana(DataRRRRMMDD(o->cDataUrodzenia));
        okno.oImie->ustawDana(o->cImiePierwsze);
        okno.oNazwisko->ustawDana(o->cNazwisko);
    }
    okno.oPasek = std::make_unique<PasekPrzyciskow>(obszar);
    okno.oPasek->dodaj("Podpisz", 8, 1679, [&] {
        const Wartosc data = okno.oDataUrodzenia->pobierzDana();
        // The date reaches PodpiszDanymi as "YYYY-MM-DD", or as "" when the field holds no date.
        // The NIP passes through PrzygotujNIP, the same preparation the comparisons use.
        const std::string cData = data.JestData() ? TekstRRRRMMDD(data.DataW()) : "";
        if (PodpiszDanymi(bZrobGdyUdaloSiePodpisac, EDeklaracja::PrzygotujNIP(okno.oNIP->getData()), okno.oPESEL->getData(),
                          cData, okno.oImie->getData(), okno.oNazwisko->getData(), okno.oKwota->pobierzDana().Liczba()))
            okno.destroy();
    });
    okno.oPasek->dodaj("Anuluj", 24, 1678, [&] { okno.destroy(); });
    okno.oPasek->rozmiesc(2);

    okno.show();
    SETAPPFOCUS(*okno.oNIP);
    // Looked up once, for the NIP shown when the window opens.
    okno.oKwota->ustawDana(PobierzKwote(okno.oNIP->getData()));
    okno.Uruchom();
    // Refreshed after the window closes, whichever button closed it, so a new status shows in the
    // list.
    uaktualnijListe();
}

// The checks run in this order: a person exists, the chosen identifier is valid, and the NIP,
// PESEL and birth date agree, each difference refusing. Then the first name and surname are
// compared, and a difference may be accepted. True is returned only once the signed copy is
// stored.
bool PlanEDeklaracji::PodpiszDanymi(const std::function<void()>& bZrobGdyUdaloSiePodpisac, const std::string& cNIP,
                                     const std::string& cPESEL, const std::string& cDataUrodzenia, const std::string& cImie,
                                     const std::string& cNazwisko, double nKwota) {
    if (!WybierzBiezacaEDeklaracje()) return false;
    std::shared_ptr<EDeklaracja> e = oWybranaEDeklaracja;
    const std::string cNazwa = Nazwa(*e);
    // An e-declaration without a document gives empty text here.
    const std::string cDokument = e->oXMLDocument ? e->oXMLDocument->save() : "";

    // The data are the person's of the document: the gateway checks them against it, and a
    // signature with someone else's identifier or birth date would be turned away.
    const EDeklaracjaIdentyfikatorOsobyFizycznej* o = Osoba(*e);
    if (!o) return Odmowa("Nie jest możliwe porównanie danych do osoby wprowadzonej do formularza.");
    // By default the NIP signs when one was typed, otherwise the PESEL. The form's own choice,
    // when set, overrides this, 0 meaning NIP; a choice of 1 signs with the PESEL even when a NIP
    // was typed.
    bool lNIP = !ALLTRIM(cNIP).empty();
    if (o->nWyborNIPPESEL) lNIP = *o->nWyborNIPPESEL == 0;
    const std::string cIdentyfikator = lNIP ? EDeklaracja::PrzygotujNIP(cNIP) : ALLTRIM(cPESEL);
    // Only the chosen identifier must be valid; the other one may be empty.
    if (lNIP ? !NIPPoprawny(cIdentyfikator) : !PESEL::Poprawny(cIdentyfikator))
        return Odmowa(lNIP ? "NIP użyty do podpisu jest pusty lub nieprawidłowy."
                           : "PESEL użyty do podpisu jest pusty lub nieprawidłowy.");
    // Both sides are compared after PrzygotujNIP, and only when both are filled; an empty NIP on
    // either side skips this check.
    if (!ALLTRIM(o->cNIP).empty() && !ALLTRIM(cNIP).empty() &&
        EDeklaracja::PrzygotujNIP(o->cNIP) != EDeklaracja::PrzygotujNIP(cNIP))
        return Odmowa("NIP użyty do podpisu nie jest taki sam, jak wprowadzony do formularza.");
    // The two PESELs are compared trimmed, and again only when both are given.
    if (!ALLTRIM(o->cPESEL).empty() && !ALLTRIM(cPESEL).empty() && ALLTRIM(o->cPESEL) != ALLTRIM(cPESEL))
        return Odmowa("PESEL użyty do podpisu nie jest taki sam, jak wprowadzony do formularza.");
    // Unlike the identifiers, the birth date has no skip: a missing or malformed date in the form
    // refuses, and the typed date must equal it exactly.
    const std::string cDataOsoby = TekstRRRRMMDD(DataRRRRMMDD(o->cDataUrodzenia));
    if (cDataOsoby.empty() || ALLTRIM(cDataUrodzenia) != cDataOsoby)
        return Odmowa("Data urodzenia użyta do podpisu nie jest taka sama, jak wprowadzona do formularza.");
    // The names are compared trimmed and case-sensitive, so "jan" against "Jan" asks the user.
    if (ALLTRIM(o->cImiePierwsze) != ALLTRIM(cImie) &&
        !Pytanie("Imię użyte do podpisu nie jest takie samo, jak wprowadzone do formularza."))
        return false;
    if (ALLTRIM(o->cNazwisko) != ALLTRIM(cNazwisko) &&
        !Pytanie("Nazwisko użyte do podpisu nie jest takie samo, jak wprowadzone do formularza."))
        return false;

    // The signed copy carries the typed first name and surname, which may differ once accepted,
    // and the form's birth date, which equals the typed one.
    const std::string cPodpisany = DokumentZDanymiAutoryzujacymi(cDokument, lNIP ? "NIP" : "PESEL", cIdentyfikator, cImie,
                                                                 cNazwisko, cDataOsoby, nKwota);
    // An empty result counts as failure, as does a sending record that is no longer there.
    if (cPodpisany.empty() || !e->oWysylka) {
        PorazkaPodpisywania();
        return false;
    }
    // The signed copy is stored Base64-encoded in the sending record.
    UstawPodpisana(*e->oWysylka, Base64Koduj(cPodpisany), 2);
    POWIADOMIENIE("Podpisano e-deklarację " + cNazwa + ".");
    // The callback runs only after the copy is stored and the user has been told.
    if (bZrobGdyUdaloSiePodpisac) bZrobGdyUdaloSiePodpisac();
    return true;
}

void PlanEDeklaracji::PorazkaPodpisywania() {
    // Nothing is said when no e-declaration is current, since there is none to name.
    if (!WybierzBiezacaEDeklaracje()) return;
    NIEPOWODZENIE("Nie udało się podpisać E-Deklaracji " + Nazwa(*oWybranaEDeklaracja) + "." + CR2 +
                  "Błąd w czasie podpisywania.");
}
