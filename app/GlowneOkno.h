#pragma once
// The main window: FKGlowneOkno fixes size, centring and frame; Okno adds the left pane (sponsor
// picture, attach and detach buttons, forms tree), the split bar, the page view and the ribbon.
// Services of later parts of the program are reached through the named actions (Akcje.h).

#include "app/globalne/OknoProgramu.h"
#include "app/MenuFormularzy.h"
#include "platform/core/PrzyciskGrafika.h"
#include "platform/core/Kontrolki.h"
#include "platform/core/MenuRdzenia.h"
#include "platform/core/Wstazka.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FKGlowneOkno : public XbpDialogScalable {
public:
    // aSize logical; none: 1024 by 768 on a desktop at least 1024 wide, else 800 by 600.
    explicit FKGlowneOkno(std::optional<RozmiarOkna> aSize = std::nullopt);
    static RozmiarOkna DomyslnyRozmiar(RozmiarOkna pulpit, std::optional<RozmiarOkna> aSize);

    virtual void create(bool lPokaz = true);
    virtual void StworzMenu() = 0;
    int iloscOkien() const { return 0; }
};

// The program's main window; start-up reaches it as the OknoProgramu in GOkno.
class Okno : public FKGlowneOkno, public OknoProgramu {
public:
    Okno();
    void create(bool lPokaz = true) override;
    bool isVisible() const override { return FKGlowneOkno::isVisible(); }
    UchwytOkna* Uchwyt() const override { return FKGlowneOkno::Uchwyt(); }
    void StworzMenu() override;
    // Builds the ribbon the first time; lays out the ribbon, the left pane and the page strip.
    void resize();
    void ustawNazwe(const std::string& cNazwa) override;
    void splitterMoved();
    void UaktualnijTlo() override {}
    MenuFormularzy& menuFormularzy() { return *oMenu; }

    // The ribbon's commands.
    void Opcje(RIBBONBUTTON& przycisk);
    void Otworz(RIBBONBUTTON& przycisk);
    void Zapisz(RIBBONBUTTON& przycisk);
    void Drukuj(RIBBONBUTTON& przycisk);
    // Saves the filed set under a new name through "Serializator:ZapiszJako"(name, true, check):
    // the service runs the check with the chosen path before it writes, and writes nothing when
    // the check answers false (the filed set's own file).
    bool Korekta();
    // The button whose pop-up menu is open or about to open (the options menu opens at it).
    Kontrolka* KotwicaMenu() const { return kotwica_; }

    double DpiScale() const;
    double DpiScale(double n);
    bool DpiScaleUseSystemSettings() const;
    bool DpiScaleUseSystemSettings(bool t);

    std::unique_ptr<XbpStatic> oPanel;
    std::unique_ptr<MenuFormularzy> oMenu;
    std::unique_ptr<XbpStaticScalable> oSponsor;
    std::unique_ptr<XBPSPLITBAR> oSplitBar;
    std::array<std::unique_ptr<PrzyciskGrafika>, 2> aPrzycisk;
    std::unique_ptr<RIBBON> oRibbon;
    int nFrameSize = 0;

private:
    void UlozObszarRysowania();
    void ZbudujWstazke();
    Kontrolka* kotwica_ = nullptr;
};

// The main window in GOkno as its own class; nullptr while there is none.
Okno* OknoGlowne();
// Makes start-up create this window (Okno():new()).
void RejestrujOknoGlowne();
// Creates the main window into GOkno, shown or (in PDF mode) not.
void UtworzOknoGlowne(bool widoczne);
// Before the application object goes: the window's controls belong to it.
void ZniszczOknoGlowne();

// ---- the ribbon's table, its enabling conditions and the state of the open set

// A: a set is ready; B: A and a return was filed; C: A and none was.
enum class WarunekWstazki { Zawsze, A, B, C };

struct StanZestawienia {
    bool jest = false;              // a set is open
    bool zainicjalizowany = false;  // and not in the middle of its initialisation
    bool numerReferencyjny = false; // some form carries the reference number of a filing
};
bool SpelnionyWarunek(WarunekWstazki w, const StanZestawienia& s);
// From the set's services ("oAktywneZestawienie:Zainicjalizowany", "oAktywneZestawienie:JestNumerReferencyjny");
// no set while they are not registered.
StanZestawienia BiezacyStanZestawienia();

struct OpisPrzyciskuWstazki {
    std::string sekcja;
    std::string nazwa;
    int obraz;
    int obrazWylaczony; // 0: none
    WarunekWstazki warunek;
    std::string usluga; // the named action the command needs; empty: the window's own
};
struct OpisSekcjiWstazki {
    std::string nazwa;
    std::optional<bool> compactable;
};
const std::vector<OpisSekcjiWstazki>& SekcjeWstazki();
const std::vector<OpisPrzyciskuWstazki>& PrzyciskiWstazki();

// ---- the recent sets of the open menu

struct PozycjaOstatnich {
    std::string caption;
    std::string sciezka;
    std::string klucz; // "RRRRMMDD GG:MM:SS" of the last write; "99999999" for the placeholders
};
// Two inert placeholders (they line up with "Otwórz" and the separator), then every file that
// still exists, newest first.
std::vector<PozycjaOstatnich> ListaOstatnichZestawow(const std::vector<std::string>& pliki);
// The open menu for the list; itemSelected opens the picked set.
XBPCUSTOMMENU MenuOtworz(const std::vector<PozycjaOstatnich>& lista);
XBPCUSTOMMENU MenuZapisz();
XBPCUSTOMMENU MenuDrukuj();
// Where a set is recorded as used: every save calls it (the set-file service).
bool DodajOstatniZestaw(const std::string& sciezka);
// The address of the ministry's search page of public-benefit organisations, and of the
// sponsor's page; both are settings.
std::string AdresWyszukiwarkiOPP();
std::string AdresSponsora();
