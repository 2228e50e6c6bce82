// DEFINICJE and ODSWIEZSCIEZKI: the program-wide globals and the folder globals.

#include "app/Start.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Pliki.h"
#include "platform/runtime/Tekst.h"
#include "platform/system/Foldery.h"

namespace {
// Strips trailing slashes but always keeps the first character, so "/" stays "/" and "C:/Prog//"
// becomes "C:/Prog"; every folder below is later built by appending "/Name" to these results.
std::string BezKoncowegoSeparatora(std::string k) {
    while (k.size() > 1 && k.back() == '/') k.pop_back();
    return k;
}
} // namespace

// Resets the program-wide globals to their start values. The data folders are cleared before
// ODSWIEZSCIEZKI runs, so the tail it carries over is empty and KatalogDanych comes out equal to
// the new KatalogKorzenia.
void DEFINICJE() {
    GOkno.reset();
    Miesiace = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",      "Czerwiec",
                "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    KWARTALY = {"Kwartał I", "Kwartał II", "Kwartał III", "Kwartał IV"};
    POLOWY_ROKU = {"I połowa roku", "II połowa roku"};
    LICZBY_RZYMSKIE = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    // The program folder is the installation, never a folder read from elsewhere.
    KatalogProgramu = BezKoncowegoSeparatora(KatalogInstalacji());
    // Writable data lives apart from the installation folder, and ODSWIEZSCIEZKI builds the core
    // folder from this one.
    KatalogProgramuDoZapisu = BezKoncowegoSeparatora(KatalogDanychUzytkownika());
    KatalogBiura.clear();
    BiuroNaLokalnejKopiiDanych = false;
    KatalogKorzenia.clear();
    KatalogRdzenia.clear();
    KatalogDanych.clear();
    POKAZUJ_INFORMACJE = true;
    // Must follow the two assignments above, because every other folder global is built from
    // KatalogProgramu and KatalogProgramuDoZapisu.
    ODSWIEZSCIEZKI();
    // Opcje is declared again without a value: it keeps the object of the application hook.
    oSqlManager = Wartosc();
    MiesiacKsiegowy = 1;
    RokKsiegowy = 2024;
    Ryczalt = false;
    WVat = true;
    aWVat.clear();
    RejestryNVat = false;
    Vat_Kw = {false, false, false, false};
    Vat_UE_Kw = {false, false, false, false};
    Ryczalt_KW = {false, false, false, false};
    MagDrukUstawieniaGlowne = Wartosc();
    cDomyslnyMagazyn.clear();
    cDomyslnyMagazynNazwa.clear();
    nDomyslnyMagazynTyp = 0;
    oFirma = Wartosc();
    oUstawieniaFirmy = Wartosc();
    XbpBitmapYes = {9, 0.75};
    XbpBitmapNo = {0, 1.0};
    XbpBitmapCross = {24, 0.75};
    XbpBitmapLock = {127, 0.75};
    XbpBitmapPaperClip = {166, 0.75};
    XbpBitmapCalculator = {20, 0.75};
}

// Rebuilds the folder globals and keeps KatalogDanych's position under the root. For example, root
// "A/Dane/" and data "A/Dane/Firma1/" give the tail "Firma1/", so after a move to "B" the data
// folder becomes "B/Dane/Firma1/". The tail is cut by length alone.
void ODSWIEZSCIEZKI() {
    // The tail is whatever KatalogDanych holds beyond the length of the old root.
    std::string ogon;
    if (LEN(KatalogDanych) > LEN(KatalogKorzenia))
        ogon = RIGHT(KatalogDanych, static_cast<long>(LEN(KatalogDanych) - LEN(KatalogKorzenia)));
    KatalogBiura = KatalogProgramu + "/Biuro";
    KatalogKorzenia = KatalogProgramu + "/Dane/";
    // The plain core folder is used when it exists; otherwise the name carries the tax year, so
    // RokPodatkowy 2023 gives ".../Rdzen/FK2023/".
    if (KatalogIstnieje(KatalogProgramuDoZapisu + "/Rdzen/FK"))
        KatalogRdzenia = KatalogProgramuDoZapisu + "/Rdzen/FK/";
    else
        KatalogRdzenia = KatalogProgramuDoZapisu + "/Rdzen/FK" + std::to_string(RokPodatkowy) + "/";
    KatalogDanych = KatalogKorzenia + ogon;
    // The folders are traced only while diagnostics are switched on.
    if (Diagnostyka().wlaczona()) {
        Diagnostyka().trace("odswiezSciezki");
        Diagnostyka().trace("  KatalogProgramu : " + KatalogProgramu);
        Diagnostyka().trace("  KatalogRdzenia  : " + KatalogRdzenia);
        Diagnostyka().trace("  KatalogKorzenia : " + KatalogKorzenia);
    }
}
