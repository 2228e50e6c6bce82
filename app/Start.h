#pragma once
// The program's start-up: the three start-up hooks, MAIN with its initialisation, the globals and
// folders, the registration of the set-file type and the start modes.

#include "app/LiniaPolecen.h"
#include "platform/shared/Dialogi.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Start-up hooks, run before MAIN: errors, application (options and date format), tables.
void ERRORSYS();
void APPSYS();
void DBESYS();

// The entry: hooks must have run; returns the program's exit code.
int MAIN(const std::vector<std::string>& argumenty);
// MAIN up to its event loop. The exit code when the program ends there (PDF mode); nullopt when
// the loop is to run.
std::optional<int> START(const std::vector<std::string>& argumenty);
// The event loop while the main window is visible.
int PETLAGLOWNA();

// Repaints the open form: every page's change callback with field 0, then the page shown;
// nothing when no form is open.
void ODRYSUJBIEAZACYFORMULARZ();
// Drops the printing library's cached printer; swallows every error.
void ZMIANADRUKARKAKORZYSTAJZPRINTER();

void INICJALIZACJA();
void DEFINICJE();
void ODSWIEZSCIEZKI();
void Rejestruj();
void WCZYTAJOPCJEDRUKARKI();

// The start mode the command line asks for, once the main window exists: a new set linked to
// Tobrix, or the named set opened; then, in PDF mode, the set printed to PDF. The exit code in PDF
// mode (0 only when the PDF was written), nullopt otherwise.
std::optional<int> WykonajTrybStartu(const ParametryStartu& p);
// PDF mode never asks and never blocks: every message goes to standard error, questions are
// answered no. The failures shown since then are counted.
// Returns the service it replaces.
std::unique_ptr<UslugaDialogow> UstawDialogiTrybuPDF();
int NiepowodzeniaTrybuPDF();

// The file type registered for sets.
inline constexpr const char* TypMimeZestawu = "application/x-fiskano-pit";
inline constexpr const char* NazwaWpisuPulpitu = "fiskano2024";
inline constexpr const char* OpisTypuZestawu = "Zestaw Deklaracji Podatkowych Programu Fiskano 2024";
