#include "app/GlowneOkno.h"
#include "platform/gui/Aplikacja.h"

int main(int argc, char** argv) {
    UtworzAplikacje(argc, argv);
    UstawDialogiOkienkowe();
    ZakonczNaSygnal();
    UtworzOknoGlowne(true);
    GOkno->poZamknieciu = [] { ZakonczPetle(0); };
    int kod = UruchomPetleGlowna();
    ZniszczOknoGlowne();
    ZniszczAplikacje();
    return kod;
}
