#pragma once
// The program-wide globals of start-up: those of the application hook, of MAIN and of DEFINICJE,
// with the folder globals. This library stands first in the road after platform, so every
// subsystem may read them. Their initial values are set again by DEFINICJE (app/Start.h).
//
// Folders on Linux: KatalogProgramu is the installation (the executable's folder or
// FISKANO_HOME), read only; what the program writes under its folder ("Raporty", "Rdzen" and
// what lies under them) goes under KatalogProgramuDoZapisu, the user's XDG data folder, with the
// same names and structure. Folder texts are joined by plain concatenation with "/".

#include "app/globalne/GlobalneFormularzy.h"
#include "app/globalne/OknoProgramu.h"
#include "app/globalne/OpcjeFK.h"
#include "platform/core/AplikacjaRamy.h"
#include "platform/runtime/Lista1.h"
#include "platform/runtime/Wartosc.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A picture of the core library's set by number, at a scale; the main window turns it into a
// bitmap. Number 0 is the empty bitmap.
struct ObrazekRdzenia {
    int numer = 0;
    double skala = 1.0;
};

// The application hook and MAIN.
extern std::unique_ptr<OpcjeFK> Opcje;             // the options, made by APPSYS
extern std::string NazwaProgramu;                  // "Fiskano 2024"
extern std::unique_ptr<APLIKACJA> oApp;            // command line, requirements, loading screen
extern std::string cKatalogZDanymiFirmy;           // Tobrix's company data folder ("-f")

// DEFINICJE, in its order. The set-file service's global is declared by the set-file subsystem.
extern std::shared_ptr<OknoProgramu> GOkno;        // the main window
extern Lista1<std::string> Miesiace;               // "Styczeń" .. "Grudzień"; [1] is January
extern Lista1<std::string> KWARTALY;               // "Kwartał I" .. "Kwartał IV"
extern Lista1<std::string> POLOWY_ROKU;            // "I połowa roku", "II połowa roku"
extern Lista1<std::string> LICZBY_RZYMSKIE;        // "I" .. "XII"
extern std::string KatalogProgramu;                // the installation, read only
extern std::string KatalogProgramuDoZapisu;        // where the program writes its own folders
extern std::string KatalogBiura;                   // KatalogProgramu + "/Biuro"
extern bool BiuroNaLokalnejKopiiDanych;
extern std::string KatalogKorzenia;                // the data root: KatalogProgramu + "/Dane/"
extern std::string KatalogRdzenia;                 // the core folder, under KatalogProgramuDoZapisu
extern std::string KatalogDanych;                  // the data root plus a kept tail
extern Wartosc oSqlManager;
extern int MiesiacKsiegowy;
extern int RokKsiegowy;
extern bool Ryczalt;
extern bool WVat;
extern Lista1<Wartosc> aWVat;                     // empty; 1-based as the import indexes it
extern bool RejestryNVat;
extern Lista1<bool> Vat_Kw;                        // one flag per quarter; [1] is the first
extern Lista1<bool> Vat_UE_Kw;
extern Lista1<bool> Ryczalt_KW;
extern Wartosc MagDrukUstawieniaGlowne;
extern std::string cDomyslnyMagazyn;
extern std::string cDomyslnyMagazynNazwa;
extern int nDomyslnyMagazynTyp;
// The company and its settings of the company-data library; nil until the import makes them.
extern Wartosc oFirma;
extern Wartosc oUstawieniaFirmy;
extern ObrazekRdzenia XbpBitmapYes;
extern ObrazekRdzenia XbpBitmapNo;
extern ObrazekRdzenia XbpBitmapCross;
extern ObrazekRdzenia XbpBitmapLock;
extern ObrazekRdzenia XbpBitmapPaperClip;
extern ObrazekRdzenia XbpBitmapCalculator;

inline constexpr const char* WersjaProgramu = "2026.9.2.5353";
inline constexpr int RokPodatkowy = 2024;
