#include "app/Moduly.h"

#include "app/GlowneOkno.h"
#include "app/globalne/Uslugi.h"
#include "edeclaration/EDeklaracja.h"
#include "efiling/Rejestracja.h"
#include "forms/input/Wejscie.h"
#include "forms/page/FormularzWydruk.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "forms/page/WidokOkna.h"
#include "platform/print/Drukowanie.h"
#include "platform/system/MagazynUstawien.h"
#include "setfile/Serializator.h"
#include "setfile/UslugiSerializatora.h"
#include "wizards/composition/DolaczFormularz.h"
#include "wizards/composition/OknoNowegoZestawu.h"
#include "wizards/filling/Rejestracja.h"

namespace {
// The form framework and the printing library as start-up, the main loop and the options menu
// reach them by name.
void ZarejestrujStronyIDruk() {
    RejestrujUsluge(NazwyUslug::FORMULARZEINIT, [](const Tablica&) { ::FORMULARZEINIT(); return Wartosc(true); });
    RejestrujUsluge(NazwyUslug::STWORZBITMAPYFORMULARZY, [](const Tablica&) { ::STWORZBITMAPYFORMULARZY(); return Wartosc(true); });
    RejestrujUsluge(NazwyUslug::JestFormularz, [](const Tablica&) { return Wartosc(::JestFormularz); });
    RejestrujUsluge(NazwyUslug::ZakonczenieFormularza, [](const Tablica&) { ::ZakonczenieFormularza(); return Wartosc(true); });
    RejestrujUsluge(NazwyUslug::UruchomFormularzAktualny, [](const Tablica&) { ::UruchomFormularzAktualny(); return Wartosc(true); });
    RejestrujUsluge(NazwyUslug::ObslugaKlawiatury, [](const Tablica& a) {
        if (!::ObslugaKlawiatury || a.empty()) return Wartosc();
        return Wartosc(::ObslugaKlawiatury(static_cast<int>(a[0].Liczba())));
    });
    RejestrujUsluge(NazwyUslug::ZatwierdzEdytowanePole, [](const Tablica&) { return Wartosc(::ZatwierdzEdytowanePole()); });
    ZainstalujWejscieStron();

    RejestrujUsluge(NazwyUslug::DRUKARKAINIT, [](const Tablica&) { ::DRUKARKAINIT(); return Wartosc(true); });
    RejestrujUsluge(NazwyUslug::IgnorujOgraniczeniaDrukarki, [](const Tablica& a) {
        ::IgnorujOgraniczeniaDrukarki = !a.empty() && a[0].Logiczna();
        return Wartosc(true);
    });
    RejestrujUsluge(NazwyUslug::WymusWydrukDoPlikuPDF, [](const Tablica& a) {
        if (a.empty() || !a[0].JestTekst()) ::WymusWydrukDoPlikuPDF.reset();
        else ::WymusWydrukDoPlikuPDF = a[0].Tekst();
        return Wartosc(true);
    });
    RejestrujUsluge(NazwyUslug::WCZYTAJOPCJEDRUKARKIOGOLNE, [](const Tablica& a) {
        auto magazyn = a.empty() ? nullptr : a[0].ObiektJako<MagazynUstawien>();
        if (!magazyn) return Wartosc(false);
        ::WCZYTAJOPCJEDRUKARKIOGOLNE(
            [magazyn](const std::string& klucz) { return magazyn->Czytaj("Drukarka", klucz); });
        return Wartosc(true);
    });
    // The set's name heads every print job once the set-file service is there.
    NazwaZestawuDoWydruku = [] { return UslugaJesliJest(NazwyUslug::SerializatorWezNazwe, {}, Wartosc("")).Tekst(); };
}

// The page strip and the page view's vertical bar, as the main loop and the main window reach
// them; the page view in the main window's drawing area.
void ZarejestrujWidokStron() {
    MiejsceStron = []() -> Kontrolka* {
        Okno* o = OknoGlowne();
        return o ? &o->drawingArea() : nullptr;
    };
    ZainstalujWidokOkna();
    auto strip = [](FKGrupaZakladek& (FKGrupaZakladek::*op)()) {
        return [op](const Tablica&) {
            if (::ZFormularz) (::ZFormularz->*op)();
            return Wartosc(::ZFormularz != nullptr);
        };
    };
    RejestrujUsluge(NazwyUslug::ZakladkiIstnieja, [](const Tablica&) { return Wartosc(::ZFormularz != nullptr); });
    RejestrujUsluge(NazwyUslug::ZakladkiNastepna, strip(&FKGrupaZakladek::nastepna));
    RejestrujUsluge(NazwyUslug::ZakladkiPoprzednia, strip(&FKGrupaZakladek::poprzednia));
    RejestrujUsluge(NazwyUslug::ZakladkiUsunWszystkie, strip(&FKGrupaZakladek::usunWszystkie));
    RejestrujUsluge(NazwyUslug::ZakladkiDostosuj, strip(&FKGrupaZakladek::dostosuj));
    RejestrujUsluge(NazwyUslug::UstawFokusNaStronie, [](const Tablica&) {
        KanwaStrony* k = ::ZFormularz ? ::ZFormularz->wybrana : nullptr;
        if (!k) return Wartosc(false);
        // The page takes the keys again without entering its pending field anew.
        ::TylkoUstawFocus = true;
        if (k->setInputFocus) k->setInputFocus();
        return Wartosc(true);
    });
    RejestrujUsluge(NazwyUslug::SuwakIstnieje, [](const Tablica&) { return Wartosc(::oScrV != nullptr); });
    RejestrujUsluge(NazwyUslug::SuwakGetData, [](const Tablica&) { return Wartosc(::oScrV ? ::oScrV->getData() : 0.0); });
    RejestrujUsluge(NazwyUslug::SuwakSetData, [](const Tablica& a) {
        if (!::oScrV || a.empty() || !a[0].JestLiczba()) return Wartosc(false);
        ::oScrV->setData(a[0].Liczba());
        return Wartosc(true);
    });
    RejestrujUsluge(NazwyUslug::SuwakScroll, [](const Tablica& a) {
        if (!::oScrV || !::oScrV->scroll) return Wartosc(false);
        int polecenie = 7;
        if (!a.empty() && a[0].JestTablica() && a[0].Elementy().size() >= 2 && a[0].Elementy()[1].JestLiczba())
            polecenie = static_cast<int>(a[0].Elementy()[1].Liczba());
        ::oScrV->scroll(::oScrV->getData(), polecenie);
        return Wartosc(true);
    });
}
} // namespace

void ZarejestrujModulyProgramu() {
    // The set record stores and reads e-declarations through the e-declaration model.
    PodlaczEDeklaracjeDoZestawu();
    // Each subsystem adds its registration call here as it lands; the services not yet built
    // report that they are not there.
    RejestrujOknoGlowne();
    ZarejestrujStronyIDruk();
    ZarejestrujWidokStron();
    ZarejestrujSerializator();
    PodlaczDrzewoFormularzyOkna();
    UstawDodawanieDoOstatnich([](const std::string& p) { DodajOstatniZestaw(p); });
    ZarejestrujFormularzeProgramu();
    ZarejestrujOknoNowegoZestawu();
    ZarejestrujKreatoryDanych([] {
        if (Okno* o = OknoGlowne()) SETAPPFOCUS(*o);
    });
    ZarejestrujKreatorySkladu();
    ZarejestrujEDeklaracjeWysylke();
}
