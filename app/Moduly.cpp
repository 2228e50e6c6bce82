#include "app/Moduly.h"

#include "app/GlowneOkno.h"
#include "app/globalne/Uslugi.h"
#include "forms/input/Wejscie.h"
#include "forms/page/FormularzWydruk.h"
#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/print/Drukowanie.h"
#include "platform/system/MagazynUstawien.h"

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
    // The main window got the focus: the shown page takes it without going back to its pending
    // field.
    RejestrujUsluge(NazwyUslug::UstawFokusNaStronie, [](const Tablica&) {
        if (!ZFormularz || !ZFormularz->wybrana || !ZFormularz->wybrana->setInputFocus) return Wartosc(false);
        TylkoUstawFocus = true;
        ZFormularz->wybrana->setInputFocus();
        return Wartosc(true);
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
    NazwaZestawuDoWydruku = [] { return UslugaJesliJest("Serializator:WezNazwe", {}, Wartosc("")).Tekst(); };
}
} // namespace

void ZarejestrujModulyProgramu() {
    // Each subsystem adds its registration call here as it lands; the services not yet built
    // report that they are not there.
    RejestrujOknoGlowne();
    ZarejestrujStronyIDruk();
}
