#include "app/PetlaGlowna.h"

#include "app/globalne/Uslugi.h"
#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Akcje.h"
#include "platform/shared/Dialogi.h"

namespace {

bool Pytanie(const char* nazwa) { return UslugaJesliJest(nazwa).Logiczna(); }

void Kolko(int odleglosc) {
    if (!Pytanie(NazwyUslug::SuwakIstnieje)) return;
    const double przed = Usluga(NazwyUslug::SuwakGetData).Liczba();
    if (!Usluga(NazwyUslug::SuwakSetData, {przed - odleglosc}).Logiczna()) return;
    // At the top or the bottom the position stays, and nothing is repainted.
    if (Usluga(NazwyUslug::SuwakGetData).Liczba() != przed) Usluga(NazwyUslug::SuwakScroll, Tablica{Wartosc(Tablica{Wartosc(), 7})});
}

void Klawisz(int kod) {
    switch (kod) {
    case KodyKlawiszy::CtrlN: UslugaPolecenia(NazwyUslug::SerializatorNowy); break;
    case KodyKlawiszy::CtrlO: UslugaPolecenia(NazwyUslug::SerializatorOtworz); break;
    // The field being edited goes into the form before the set is saved or printed.
    case KodyKlawiszy::CtrlS:
        if (ZatwierdzEdycje()) UslugaPolecenia(NazwyUslug::SerializatorZapisz);
        break;
    case KodyKlawiszy::CtrlP:
        if (ZatwierdzEdycje()) UslugaPolecenia(NazwyUslug::SerializatorDrukuj);
        break;
    case KodyKlawiszy::PgDn:
        if (Pytanie(NazwyUslug::ZakladkiIstnieja)) UslugaPolecenia(NazwyUslug::ZakladkiNastepna);
        break;
    case KodyKlawiszy::PgUp:
        if (Pytanie(NazwyUslug::ZakladkiIstnieja)) UslugaPolecenia(NazwyUslug::ZakladkiPoprzednia);
        break;
    default: break;
    }
    // Every key, a shortcut too, then reaches the key handler of the page that has the focus.
    if (Pytanie(NazwyUslug::JestFormularz)) UslugaJesliJest(NazwyUslug::ObslugaKlawiatury, {kod});
}
} // namespace

void ObsluzZdarzenieGlowne(const ZdarzeniePetli& z) {
    switch (z.rodzaj) {
    case RodzajZdarzenia::Fokus:
        if (z.doOknaGlownego && Pytanie(NazwyUslug::JestFormularz)) UslugaJesliJest(NazwyUslug::UstawFokusNaStronie);
        break;
    case RodzajZdarzenia::Kolko: Kolko(z.odleglosc); break;
    case RodzajZdarzenia::Klawisz: Klawisz(z.klawisz); break;
    case RodzajZdarzenia::Wywolanie: {
        // A posted callback is a named action; nothing read from anywhere is run.
        Wartosc a = Akcja(z.akcja);
        if (a.JestBlok()) a.Wykonaj({z.argument});
        else Diagnostyka().trace("Pętla: brak akcji " + z.akcja);
        break;
    }
    }
}
