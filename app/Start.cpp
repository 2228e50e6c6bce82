#include "app/Start.h"

#include "app/PetlaGlowna.h"
#include "app/globalne/Uslugi.h"
#include "app/globalne/ZmienneProgramu.h"
#include "platform/core/Diagnostyka.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/runtime/FormatDaty.h"
#include "platform/runtime/Pliki.h"
#include "platform/shared/Dialogi.h"
#include "platform/system/Foldery.h"
#include "platform/system/TypPliku.h"

namespace {
// A service of a later subsystem that start-up calls when it is there; its absence is only
// traced, since start-up reports nothing of its own.
void KrokJesliJest(const char* nazwa, const Tablica& argumenty = {}) {
    if (!UslugaDostepna(nazwa)) {
        Diagnostyka().trace(std::string("Start: brak usługi ") + nazwa);
        return;
    }
    try {
        Usluga(nazwa, argumenty);
    } catch (const BladWykonania& e) {
        Diagnostyka().raportujBlad(e);
    }
}

const char* IkonaProgramu = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<rect x="4" y="4" width="56" height="56" rx="10" fill="#005493"/>
<path d="M18 16h28v6H25v8h17v6H25v14h-7z" fill="#ffffff"/>
<rect x="36" y="42" width="10" height="8" fill="#f2b705"/>
</svg>
)";

const char* IkonaZestawu = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<path d="M12 4h28l12 12v44H12z" fill="#ffffff" stroke="#005493" stroke-width="3"/>
<path d="M40 4v12h12" fill="none" stroke="#005493" stroke-width="3"/>
<rect x="18" y="28" width="28" height="3" fill="#005493"/>
<rect x="18" y="36" width="28" height="3" fill="#005493"/>
<rect x="18" y="44" width="18" height="3" fill="#005493"/>
<text x="32" y="22" font-family="Liberation Sans" font-size="10" font-weight="bold" text-anchor="middle" fill="#005493">PIT</text>
</svg>
)";
} // namespace

void ERRORSYS() { APPERRORSYS(); }

void APPSYS() {
    OpcjeFK::INITCLASS();
    Opcje = std::make_unique<OpcjeFK>();
    Opcje->Init();
    APPAPPSYS();
    const std::string& s = Opcje->separatorDaty;
    SETDATEFORMAT("dd" + s + "mm" + s + "yyyy");
}

void DBESYS() { APPDBESYS(false); }

void Rejestruj() {
    // The executable registers itself as it is found now; a later start from elsewhere overwrites
    // the entry. A failure is traced and the program goes on.
    OpisTypuPliku o;
    o.program = SciezkaProgramu();
    o.nazwaWpisu = NazwaWpisuPulpitu;
    o.nazwaProgramu = "Fiskano 2024";
    o.typMime = TypMimeZestawu;
    o.opisTypu = OpisTypuZestawu;
    o.rozszerzenie = ".pit";
    o.ikonaProgramu = IkonaProgramu;
    o.ikonaTypu = IkonaZestawu;
    try {
        WynikRejestracji w = RejestrujTypPliku(o);
        if (!w.zapisano) Diagnostyka().trace("Rejestruj: typ pliku nie został zarejestrowany: " + w.blad);
        else if (w.zmieniono) Diagnostyka().trace("Rejestruj: zarejestrowano typ pliku .pit dla " + o.program);
    } catch (const std::exception& e) {
        Diagnostyka().raportujBlad(e);
    }
}

void INICJALIZACJA() {
    if (oApp && oApp->parametr("-d")) Diagnostyka().wlacz();
    if (oApp) oApp->SprawdzWymagania();
    DEFINICJE();
    Rejestruj();
    ODSWIEZSCIEZKI();
    KrokJesliJest(NazwyUslug::DRUKARKAINIT);
    KrokJesliJest(NazwyUslug::IgnorujOgraniczeniaDrukarki, {true});
    // The folders the program writes under its own folder; one that cannot be made is passed over.
    const std::string& k = KatalogProgramuDoZapisu;
    UtworzKatalog(k + "/Raporty");
    UtworzKatalog(k + "/Rdzen");
    const std::string rok = k + "/Rdzen/" + std::to_string(RokPodatkowy);
    if (KatalogIstnieje(rok)) UtworzKatalog(rok + "/Ustawienia");
    if (KatalogIstnieje(k + "/Rdzen/FK")) UtworzKatalog(k + "/Rdzen/FK/Ustawienia");
}

void WCZYTAJOPCJEDRUKARKI() {
    if (!Opcje) return;
    std::shared_ptr<ObiektWartosci> magazyn = Opcje->otworzINI();
    KrokJesliJest(NazwyUslug::WCZYTAJOPCJEDRUKARKIOGOLNE, {Wartosc(magazyn)});
}

std::optional<int> START(const std::vector<std::string>& argumenty) {
    NazwaProgramu = "Fiskano 2024";
    oApp = std::make_unique<APLIKACJA>(WersjaProgramu);
    oApp->cNazwa = NazwaProgramu;
    if (!Opcje) APPSYS(); // the hook normally made it; a caller that skipped the hooks still gets options
    cKatalogZDanymiFirmy.clear();

    oApp->aParametry = argumenty;
    ParametryStartu p = CzytajLiniePolecen(oApp->aParametry);
    cKatalogZDanymiFirmy = p.cKatalogZDanymiFirmy;
    const bool pdf = p.TrybPDF();
    if (pdf) UstawDialogiTrybuPDF();

    if (!pdf) oApp->RozpocznijLadowanie();
    INICJALIZACJA();
    if (p.katalogProgramu) {
        // The program folder stays the installation; the argument of the open command is read
        // only so that the set file after it is found.
        Diagnostyka().trace("Argument katalogu programu: " + *p.katalogProgramu);
    }
    KrokJesliJest(NazwyUslug::SerializatorNew);
    KrokJesliJest(NazwyUslug::FORMULARZEINIT);
    Opcje->wczytaj();
    WCZYTAJOPCJEDRUKARKI();
    Opcje->UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow = false;

    if (Diagnostyka().wlaczona()) {
        Diagnostyka().trace("KatalogProgramu: " + KatalogProgramu);
        Diagnostyka().trace("cFile: " + p.cFile);
        Diagnostyka().trace("cKatalogZDanymiFirmy: " + cKatalogZDanymiFirmy);
        Diagnostyka().trace("cTXUID: " + TekstSladu(p.cTXUID));
        Diagnostyka().trace("cTXWspolnikImie: " + TekstSladu(p.cTXWspolnikImie));
        Diagnostyka().trace("cTXWspolnikNazwisko: " + TekstSladu(p.cTXWspolnikNazwisko));
        Diagnostyka().trace("cTXWspolnikNIP: " + TekstSladu(p.cTXWspolnikNIP));
        Diagnostyka().trace("cTXWspolnikPESEL: " + TekstSladu(p.cTXWspolnikPESEL));
        Diagnostyka().trace("cWydrukDoPDF: " + TekstSladu(p.cWydrukDoPDF));
        Diagnostyka().trace("Empty(cWydrukDoPDF): " + TekstSladu(!pdf));
    }

    GOkno = NoweOknoProgramu();
    GOkno->create(!pdf);
    KrokJesliJest(NazwyUslug::STWORZBITMAPYFORMULARZY);
    if (!pdf) oApp->ZakonczLadowanie();
    UstawOknoGlowneAplikacji(GOkno->Uchwyt());

    return WykonajTrybStartu(p);
}

int PETLAGLOWNA() {
    UstawObslugeZdarzenGlownych(ObsluzZdarzenieGlowne);
    if (!GOkno) return 0;
    Diagnostyka().trace("Pętla główna");
    int kod = UruchomPetleDoUkryciaOkna(GOkno->Uchwyt());
    UstawObslugeZdarzenGlownych(nullptr);
    return kod;
}

int MAIN(const std::vector<std::string>& argumenty) {
    // PDF mode ends the program at once, without closing anything.
    if (auto kod = START(argumenty)) APPQUIT(*kod);
    return PETLAGLOWNA();
}
