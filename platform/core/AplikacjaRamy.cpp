/*
 * The frame's run-time services. The error system installs a terminate handler and a handler for
 * untrapped errors that traces the error and shows it. APPQUIT ends the process at once. The
 * loading screen and the requirements check work through the application object.
 */
#include "platform/core/AplikacjaRamy.h"

#include "platform/core/Diagnostyka.h"
#include "platform/gui/EkranLadowania.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/Pliki.h"
#include "platform/shared/Dialogi.h"
#include "platform/system/Foldery.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

bool APLIKACJA::parametr(const std::string& tekst) const {
    return std::find(aParametry.begin(), aParametry.end(), tekst) != aParametry.end();
}

bool APLIKACJA::SprawdzWymagania() {
    bool dobrze = UtworzKatalogDanych();
    Diagnostyka().trace(std::string("SprawdzWymagania: katalog danych ") + KatalogDanychUzytkownika() +
                        (dobrze ? " dostępny" : " niedostępny"));
    return dobrze;
}

void APLIKACJA::RozpocznijLadowanie() { PokazEkranLadowania(cNazwa, cWersja); }

void APLIKACJA::ZakonczLadowanie() { ZamknijEkranLadowania(); }

namespace {
void Zakonczenie() {
    std::string opis = "nieznany błąd";
    // Rethrowing the active exception is the only way to read its text. A non-standard exception,
    // or no exception at all, keeps the default description.
    if (auto e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& b) {
            opis = b.what();
        } catch (...) {
        }
    }
    Diagnostyka().raportujBlad("Nieobsłużony błąd, program kończy pracę: " + opis);
    std::fprintf(stderr, "Fiskano 2024: nieobsłużony błąd, program kończy pracę: %s\n", opis.c_str());
    // A terminate handler must not return, so the process is ended here.
    std::abort();
}
} // namespace

void APPERRORSYS() {
    std::set_terminate(Zakonczenie);
    UstawObslugeNieobsluzonychBledow([](const std::string& opis) {
        Diagnostyka().raportujBlad(opis);
        NIEPOWODZENIE("Wystąpił nieoczekiwany błąd programu:\n" + opis +
                      "\nJeśli błąd się powtarza, uruchom program z opcją -d i przekaż plik diagnostyki pomocy technicznej.");
    });
}

void APPAPPSYS() {}

void APPDBESYS(bool) {}

void APPQUIT(int kod) {
    // std::_Exit neither flushes standard streams nor runs exit handlers or static destructors, so
    // the buffered output is written first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(kod);
}
