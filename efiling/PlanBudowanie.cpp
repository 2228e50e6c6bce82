// Building the set's e-declarations from the plan window, the change check and the check before
// signing or sending. An existing e-declaration is never built anew without the user's yes: its
// sending record would start again from nothing.
#include "efiling/PlanEDeklaracji.h"

#include "app/globalne/Uslugi.h"
#include "edeclaration/EDeklaracja.h"
#include "platform/core/Diagnostyka.h"
#include "platform/core/MenuRdzenia.h"
#include "platform/shared/Dialogi.h"
#include "set/FormularzZestawienie.h"

namespace {
constexpr const char* CRLF = "\r\n";

// The linked copy for Tobrix after a confirmed rebuild; nothing for a set not linked to it.
void OdswiezKopieTX(const char* cOpis) {
    UslugaJesliJest(NazwyUslug::SerializatorZapiszTX, {Wartosc("050"), Wartosc(cOpis)});
}

std::string KomunikatZmian(int nWynik, size_t nEDeklaracji) {
    std::string t;
    if (nWynik == 2)
        t = "Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został dodany).";
    else if (nWynik == 3)
        t = "Wykryto nowy formularz/e, którego nie ma w zestawieniu e-deklaracji (został dodany) oraz wykryto zmianę "
            "w formularzach, której nie ma w istniejących e-deklaracjach.";
    else
        t = "Wykryto zmianę w formularzu/ach, której nie ma w istniejących e-deklaracjach.";
    t += std::string(CRLF) + CRLF;
    if (nEDeklaracji == 1)
        t += "Jeśli chcesz przegenerować e-deklaracje, wybierz opcję \"Stwórz\".";
    else
        t += std::string("Jeśli chcesz przegenerować wszystkie e-deklaracje, wybierz opcję \"Stwórz\\Wszystkie\".") + CRLF +
             "Jeśli chcesz przegenerować tylko zmienioną e-deklarację, wybierz ją, a następnie opcję \"Stwórz\\Wybraną\".";
    return t;
}
} // namespace

int PlanEDeklaracji::przygotujEDeklaracje(bool& lZbudowane) {
    lZbudowane = false;
    FormularzZestawienie* z = Zestaw();
    if (!z) return 0;
    if (z->aEDeklaracje.empty()) {
        StworzEDeklaracjeWszystkie();
        POWIADOMIENIE("Stworzono e-deklaracje na podstawie bieżących formularzy. Jeśli będziesz chciał stworzyć je "
                      "ponownie, wybierz opcję \"Stwórz\".");
        lZbudowane = true;
        return 0;
    }
    z->ObliczWszystko();
    const int nWynik = z->SprawdzZmianyWEDeklaracjachIDodajBrakujace();
    if (nWynik != 0) POWIADOMIENIE(KomunikatZmian(nWynik, z->aEDeklaracje.size()));
    return nWynik;
}

void PlanEDeklaracji::stworzWybor(PRZYCISKZIKONA& oPrzycisk) {
    FormularzZestawienie* z = Zestaw();
    if (!z) return;
    if (z->aEDeklaracje.size() == 1) {
        StworzEDeklaracjeWszystkie();
        pokazUwagiJezeliSa();
        return;
    }
    XBPCUSTOMMENU menu;
    menu.create();
    menu.addItem("~Wszystkie", [this] { StworzEDeklaracjeWszystkie(); });
    menu.addItem("W~ybraną", [this] { stworzEDeklaracje(); });
    menu.popUp(oPrzycisk, PunktOkna{0, 0});
}

bool PlanEDeklaracji::StworzEDeklaracjeWszystkie() {
    FormularzZestawienie* z = Zestaw();
    if (!z) return false;
    z->ObliczWszystko();
    if (!z->aEDeklaracje.empty() &&
        !PYTANIE("Chcesz stworzyć wszystkie e-deklaracje ponownie. Może to spowodować utratę zawartych w nich danych "
                 "oraz informacji o tym czy zostały wysłane. Czy chcesz kontynuować?")) {
        uaktualnijListe();
        return false;
    }
    z->StworzEDeklaracjeWszystkie();
    uaktualnijListe();
    sprawdzSchemat();
    OdswiezKopieTX("Stworzono wszystkie e-deklaracje");
    return true;
}

bool PlanEDeklaracji::stworzEDeklaracje() {
    FormularzZestawienie* z = Zestaw();
    if (!z || !WybierzBiezacaEDeklaracje()) return false;
    z->ObliczWszystko();
    const std::string cNazwaID = oWybranaEDeklaracja->cNazwaID;
    FormularzDane* oFD = z->ZnajdzFormularzEDeklaracji(cNazwaID);
    if (!oFD) {
        if (PYTANIE("Nie znaleziono formularza w zestawieniu, którego dotyczy ta e-deklaracja " + cNazwaID +
                    ". Czy chcesz usunąć e-deklarację?"))
            z->UsunEDeklaracje(cNazwaID);
        uaktualnijListe();
        return false;
    }
    if (z->ZnajdzEDeklaracje(cNazwaID) &&
        !PYTANIE("Chcesz stworzyć wybraną e-deklarację ponownie. Może to spowodować utratę zawartych w niej danych "
                 "oraz informacji o tym czy została wysłana. Czy chcesz kontynuować?")) {
        uaktualnijListe();
        return false;
    }
    z->StworzEDeklaracje(oFD);
    uaktualnijListe();
    sprawdzSchemat();
    // The text Tobrix has always been given for a single rebuild.
    OdswiezKopieTX("Stworzono wszystkie e-deklarację");
    return true;
}

bool PlanEDeklaracji::CzyMoznaWyslac() {
    FormularzZestawienie* z = Zestaw();
    if (!z) return false;
    if (!WybierzBiezacaEDeklaracje()) {
        if (Diagnostyka().wlaczona()) Diagnostyka().trace("CzyMoznaWyslac: nie wybrano e-deklaracji");
        return false;
    }
    z->ObliczWszystko();
    z->SprawdzZmianyWEDeklaracjachIDodajBrakujace();
    uaktualnijListe();
    if (!WybierzBiezacaEDeklaracje()) return false;
    if (!z->MoznaPodpisacIWyslac(*oWybranaEDeklaracja)) {
        NIEPOWODZENIE("Nie znaleziono formularza w zestawieniu, którego dotyczy ta e-deklaracja " +
                      oWybranaEDeklaracja->cNazwaID + ".\r\rTakiej e-deklaracji nie można podpisać ani wysłać. "
                      "Możesz ją usunąć opcją \"Stwórz\\Wybraną\".");
        return false;
    }
    if (!oWybranaEDeklaracja->lWykrytoZmiane) return true;
    if (!PYTANIE(std::string("Wykryto zmianę w bieżącej e-deklaracji.") + CRLF + CRLF +
                 "Przed wysłaniem należy zaktualizować e-deklarację." + CRLF + CRLF + "Czy chcesz to zrobić teraz?"))
        return false;
    // Nothing stale is signed or sent: No to the rebuild stops here too.
    return stworzEDeklaracje() && WybierzBiezacaEDeklaracje();
}
