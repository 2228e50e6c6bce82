#include "app/Moduly.h"
#include "app/Start.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/gui/Aplikacja.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> argumenty(argv + 1, argv + argc);
    UtworzAplikacje(argc, argv);
    UstawDialogiOkienkowe();
    ZakonczNaSygnal();
    ZarejestrujModulyProgramu();
    ERRORSYS();
    APPSYS();
    DBESYS();
    int kod = MAIN(argumenty);
    // The window's controls belong to the application object: they go first.
    GOkno.reset();
    ZniszczAplikacje();
    return kod;
}
