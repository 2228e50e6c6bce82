#pragma once
// The program's event loop on Qt's. The top-level loop hands four kinds of events to the
// program's own handler before the window they are addressed to gets them: the input focus of the
// main window, the mouse wheel, keys (in the runtime's key codes) and posted callbacks. Modal
// windows run nested loops, during which the handler is not called.

#include "platform/gui/UchwytOkna.h"
#include "platform/runtime/Wartosc.h"

#include <functional>
#include <string>

enum class RodzajZdarzenia { Fokus, Kolko, Klawisz, Wywolanie };

struct ZdarzeniePetli {
    RodzajZdarzenia rodzaj = RodzajZdarzenia::Klawisz;
    // Klawisz: a character key carries its character code (Ctrl with a letter 1 to 26), any
    // other key 65536 plus its Windows virtual-key number; Shift adds 131072 and Alt 262144.
    int klawisz = 0;
    // Kolko: the wheel distance, 120 per notch, positive when turned away from the user.
    int odleglosc = 0;
    bool doOknaGlownego = false;        // the event is addressed to the main window itself
    bool doKontrolkiStatycznej = false; // addressed to a static text control
    // Wywolanie: the named action and its argument.
    std::string akcja;
    Wartosc argument;
};

// Key codes the loop and the pages act on: character codes, 65536 plus the Windows virtual-key
// number for other keys, 131072 more with Shift and 262144 more with Alt.
namespace KodyKlawiszy {
constexpr int CtrlN = 14, CtrlO = 15, CtrlP = 16, CtrlS = 19;
constexpr int PgUp = 65569, PgDn = 65570;
constexpr int CtrlC = 3, Backspace = 8, Tab = 9, CtrlEnter = 10, Enter = 13, CtrlV = 22, Esc = 27, Spacja = 32;
constexpr int End = 65571, Home = 65572, Lewo = 65573, Gora = 65574, Prawo = 65575, Dol = 65576, Delete = 65582;
constexpr int ShiftTab = 131081, ShiftInsert = 196653, AltEnter = 327693;
} // namespace KodyKlawiszy

// The program's handler of the top-level loop. A key addressed to a static control goes no further
// after the handler; every other event then reaches its window.
void UstawObslugeZdarzenGlownych(std::function<void(const ZdarzeniePetli&)> obsluga);
// Errors that escape the handler or a posted callback; they never cross into Qt.
void UstawObslugeNieobsluzonychBledow(std::function<void(const std::string&)> obsluga);
void ZglosNieobsluzonyBlad(const std::string& opis);

// The main window; the focus event is told apart by it.
void UstawOknoGlowneAplikacji(UchwytOkna* okno);
UchwytOkna* OknoGlowneAplikacji();
bool OknoWidoczne(UchwytOkna* okno);
// Runs the top-level loop while the window is visible; returns when it is hidden or the
// application is told to end (ZakonczPetle), with that exit code.
int UruchomPetleDoUkryciaOkna(UchwytOkna* okno);
// A nested loop for a modal window: shows it modal and returns once it is hidden or destroyed.
void UruchomPetleModalna(UchwytOkna* okno);
// Shows the window modal as above and returns at once.
void PokazModalnie(UchwytOkna* okno);
// Posts the callback event: the loop runs the named action with the argument.
void WyslijAkcjeDoPetli(const std::string& akcja, Wartosc argument);

namespace testy {
// Deliver an event to a window as the desktop would. Keys by name: "Ctrl+N", "PgDn", "PgUp",
// "Shift+Tab", "Enter", "Esc", "Home", "Delete", "F1" or one character ("a", "ż").
void WyslijKlawisz(UchwytOkna* okno, const std::string& klawisz);
void WyslijKolko(UchwytOkna* okno, int odleglosc);
void WyslijFokus(UchwytOkna* okno);
// The runtime's key code of a key named as above; 0 for a name not known.
int KodKlawiszaONazwie(const std::string& klawisz);
} // namespace testy
