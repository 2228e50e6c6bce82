#pragma once
// The application frame: the application object with the command line, the requirements check
// and the loading screen, and the frame's start-up hooks and immediate quit.

#include <string>
#include <vector>

class APLIKACJA {
public:
    explicit APLIKACJA(std::string wersja) : cWersja(std::move(wersja)) {}

    // True when the text is one of the arguments, compared whole and with letter case.
    bool parametr(const std::string& tekst) const;
    // The program's requirements: its data folder can be made. Traces what it finds.
    bool SprawdzWymagania();
    void RozpocznijLadowanie();
    void ZakonczLadowanie();

    std::vector<std::string> aParametry;
    std::string cWersja;
    std::string cNazwa = "Fiskano 2024";
};

// The frame's error system: an error that no step traps is traced and shown, and never crosses
// into the event loop; a failure that ends the program is written to standard error first.
void APPERRORSYS();
void APPAPPSYS();
// The table engine: the DBF tables are read through shapelib, which needs no start.
void APPDBESYS(bool lWylacznie);
// Ends the program at once with the exit code; nothing is closed or asked first.
[[noreturn]] void APPQUIT(int kod = 0);
