#pragma once
// The GUI application and its event loop. The system never sees Qt; it calls these.

#include <functional>

// Creates the one application object; argc and argv must outlive it.
void UtworzAplikacje(int& argc, char** argv);
bool AplikacjaIstnieje();
void ZniszczAplikacje();
// Runs the main event loop until ZakonczPetle; returns its exit code.
int UruchomPetleGlowna();
void ZakonczPetle(int kod = 0);
// Handles the events waiting now, without blocking.
void PrzetworzZdarzenia();
// Puts a callback on the event queue, to run from the loop (the user event of the original).
void WyslijDoPetli(std::function<void()> kod);
// SIGTERM and SIGINT end the main loop in order instead of killing the program mid-write.
void ZakonczNaSygnal();
// True once such a signal was handled; no loop starts after it.
bool ZakonczenieNaSygnal();
// Installs the dialog service with real message boxes.
void UstawDialogiOkienkowe();
