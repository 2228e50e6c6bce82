#include "platform/gui/Aplikacja.h"

int main(int argc, char** argv) {
    UtworzAplikacje(argc, argv);
    UstawDialogiOkienkowe();
    ZakonczNaSygnal();
    int kod = UruchomPetleGlowna();
    ZniszczAplikacje();
    return kod;
}
