#pragma once
// XbpBrowseScalable of the core library: a DPI-aware list of rows over a data source that it
// reaches only through navigation callbacks (skip, top, bottom, positions), as over the selected
// work area of a table. It shows a window of rows around the current record; the marked row is
// the current record. Positions and sizes are logical pixels; the column heading areas, where a
// caller may place panels of its own, take plain pixels.

#include "platform/core/Kontrolki.h"
#include "platform/runtime/Wartosc.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Presentation parameters the list reads; every other code is kept as given and changes nothing.
namespace ParametryListy {
constexpr int ZaznaczenieTekst = 6;  // colour code of the marked row's text
constexpr int ZaznaczenieTlo = 8;    // colour code of the marked row's background
constexpr int WysokoscWiersza = 118; // logical pixels
constexpr int Czcionka = 119;        // "size.family", as "10.Times New Roman CE"
constexpr int SzerokoscZnaku = 122;  // logical pixels of one character of a column's width
} // namespace ParametryListy

// Colour codes of one cell (KolorOKodzie); nothing keeps the list's own colour.
struct KoloryKomorki {
    std::optional<int> tekst;
    std::optional<int> tlo;
};

class XbpBrowseScalable;

class KolumnaListy {
public:
    KolumnaListy(std::function<std::string()> dane, int szerokosc, std::string naglowek);
    ~KolumnaListy();
    KolumnaListy(const KolumnaListy&) = delete;
    KolumnaListy& operator=(const KolumnaListy&) = delete;

    // The cell's text of the current record.
    std::function<std::string()> dataLink;
    // The cell's colours of the current record.
    std::function<KoloryKomorki()> colorBlock;
    int szerokosc; // in characters
    std::string naglowek;
    // The heading area (plain pixels); exists once the list is created.
    Kontrolka& heading();

private:
    friend class XbpBrowseScalable;
    std::unique_ptr<Kontrolka> heading_;
};

class XbpBrowseScalable : public Kontrolka {
public:
    using Parametry = std::vector<std::pair<int, Wartosc>>;

    // Made, not yet created: create() builds the control.
    XbpBrowseScalable(Kontrolka& rodzic, Kontrolka* wlasciciel, PunktOkna pos, RozmiarOkna rozmiar, Parametry pp = {});
    ~XbpBrowseScalable() override;

    virtual void create();
    // Removes the control; the object stays, empty.
    virtual void destroy();

    KolumnaListy& addColumn(std::function<std::string()> bData, int nWidth = 10, const std::string& cHeading = "");
    // Column n counted from 1; null outside.
    KolumnaListy* getColumn(int n);
    int colCount() const { return static_cast<int>(kolumny_.size()); }

    // Navigation of the data source. skipBlock skips n records (back when negative) without passing
    // either end and returns how many it skipped; phantomBlock tells that there is no current
    // record (an empty source), and the list then shows no rows.
    std::function<long(long)> skipBlock;
    std::function<void()> goTopBlock;
    std::function<void()> goBottomBlock;
    std::function<long()> posBlock;
    std::function<long()> phyPosBlock;
    std::function<long()> firstPosBlock;
    std::function<long()> lastPosBlock;
    std::function<bool()> phantomBlock;

    void tabStop(bool tak);
    // 3: the whole row is marked (the only mode drawn).
    void cursorMode(int n) { cursorMode_ = n; }
    void clipChildren(bool) {} // Qt always clips children
    Kontrolka* owner() const { return wlasciciel_; }
    Kontrolka& parent() const { return rodzic_; }

    // Callbacks: given a callback, each sets it; called without one, it runs as the toolkit runs it.
    void itemMarked(std::function<void()> kod) { itemMarked_ = std::move(kod); }
    virtual void itemMarked();
    void itemSelected(std::function<void()> kod) { itemSelected_ = std::move(kod); }
    virtual void itemSelected();
    void setInputFocus(std::function<void()> kod) { setInputFocus_ = std::move(kod); }
    virtual void setInputFocus();
    void killInputFocus(std::function<void()> kod) { killInputFocus_ = std::move(kod); }
    virtual void killInputFocus();

    // The list's own key handling (the runtime's key codes): arrows, PgUp, PgDn, Home and End move,
    // Enter selects. True when the key was used.
    virtual bool keyboard(int nKey);
    // Reads every shown row anew from the current record, which stays the marked row.
    virtual void refreshAll();
    virtual void refreshCurrent();
    // Logical sizes; the toolkit calls it when the control changed its size.
    virtual void resize(RozmiarOkna stary, RozmiarOkna nowy);

    // Moves as the keys do; each marks the new record (itemMarked) when it moved.
    void down();
    void up();
    void pageDown();
    void pageUp();
    void goTop();
    void goBottom();
    // Marks shown row n (1-based) as a click does.
    void zaznaczWiersz(int n);

    // Rows that fit; the marked row among the shown ones (1-based).
    int rowCount() const;
    int rowPos() const { return rowPos_; }
    // The texts of the shown rows, cell by cell.
    std::vector<std::vector<std::string>> wiersze() const;
    int kolorZaznaczeniaTekstu() const { return kolorTekstu_; }
    int kolorZaznaczeniaTla() const { return kolorTla_; }
    // The family that really draws the rows ("Liberation Serif" for "Times New Roman CE").
    std::string rodzinaCzcionki() const;
    double rozmiarCzcionki() const { return punkty_; }

    struct Wiersz {
        std::vector<std::string> teksty;
        std::vector<KoloryKomorki> kolory;
    };
    const std::vector<Wiersz>& wierszeDanych() const { return wiersze_; }
    const std::vector<std::unique_ptr<KolumnaListy>>& kolumny() const { return kolumny_; }
    int wysokoscWierszaPx() const;
    int szerokoscZnakuPx() const;
    int wysokoscNaglowkaPx() const;
    const std::string& czcionka() const { return czcionka_; }

private:
    Wiersz CzytajWiersz() const;
    void UtworzNaglowek(KolumnaListy& k);
    void Przesun(long ile, int nowyRowPos);
    void Odmaluj();

    Kontrolka& rodzic_;
    Kontrolka* wlasciciel_;
    PunktOkna pos_;
    RozmiarOkna rozmiar_;
    Parametry pp_;
    int kolorTekstu_ = 1;
    int kolorTla_ = KodRgb(150, 250, 150);
    int wysokoscWiersza_ = 15;
    int szerokoscZnaku_ = 10;
    std::string czcionka_ = "10.Times New Roman CE";
    double punkty_ = 10;
    int cursorMode_ = 3;
    bool tabStop_ = true;
    std::vector<std::unique_ptr<KolumnaListy>> kolumny_;
    std::vector<Wiersz> wiersze_;
    int rowPos_ = 1;
    std::function<void()> itemMarked_, itemSelected_, setInputFocus_, killInputFocus_;
};
