/*
 * Shows a scrollable list over one table that the list opens itself, with type-to-search.
 * Character keys start a worker whose start and end hooks show and remove a yellow "Szukaj:" box
 * over the first column's heading, and the typed text becomes a case-insensitive substring filter
 * on one field or on several. Every navigation callback first reselects the list's own work area,
 * because other code may select another table in between. While no search runs, a hint box in the
 * same heading shows one text with focus and another without. Destruction clears the mark and
 * focus callbacks, removes both boxes and closes the table.
 */
#include "app/przegladarka/FKProstaPrzegladarka.h"

#include "platform/company/Zbiory.h"
#include "platform/core/Diagnostyka.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Dialogi.h"

#include <algorithm>

namespace {
const char* const DomyslnaInformacjaNaFocusie = "Zacznij wpisywać, aby wyszukać";

// The selection colours, row height, font and character width are named by ParametryListy; the
// other numeric keys go to the base list as they stand.
XbpBrowseScalable::Parametry ParametryPrzegladarki() {
    return {{ParametryListy::ZaznaczenieTlo, KodRgb(150, 250, 150)},
            {ParametryListy::ZaznaczenieTekst, 1},
            {ParametryListy::WysokoscWiersza, 15},
            {117, 1},
            {ParametryListy::Czcionka, "10.Times New Roman CE"},
            {ParametryListy::SzerokoscZnaku, 10},
            {121, 3},
            {101, 1},
            {102, 0},
            {103, KodRgb(150, 250, 150)},
            {104, 1},
            {114, 2},
            {112, 1},
            {111, 1}};
}

// The short-lived boxes are built and removed under a trap: a failure leaves no box and is only
// traced, never shown.
template <typename F>
void WPulapce(F&& kod) {
    // Only std::exception is caught; anything else still propagates.
    try {
        kod();
    } catch (const std::exception& e) {
        Diagnostyka().raportujBlad(e);
    }
}

// The filter tests every record at each key typed: the value is upper-cased into one reused
// buffer instead of a new text per record.
void WielkieZnaki(std::string_view t, std::u32string& bufor) {
    // Cleared first, so a reused buffer never keeps the previous value.
    bufor.clear();
    // Decodes UTF-8 by its lead byte, with one code point per pass.
    for (size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        auto nast = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(t[i + k]) & 0x3F); };
        char32_t z;
        size_t n;
        if (c < 0x80) {
            // Only a to z are shifted by 32, so 'q' (0x71) becomes 'Q' (0x51).
            z = c >= 'a' && c <= 'z' ? c - 32 : c;
            n = 1;
        } else if ((c >> 5) == 6 && i + 1 < t.size()) {
            z = WielkaLitera((static_cast<char32_t>(c & 0x1F) << 6) | nast(1));
            n = 2;
        } else if ((c >> 4) == 14 && i + 2 < t.size()) {
            z = WielkaLitera((static_cast<char32_t>(c & 0x0F) << 12) | (nast(1) << 6) | nast(2));
            n = 3;
        } else if ((c >> 3) == 30 && i + 3 < t.size()) {
            z = WielkaLitera((static_cast<char32_t>(c & 0x07) << 18) | (nast(1) << 12) | (nast(2) << 6) | nast(3));
            n = 4;
        } else {
            // A stray byte, or a sequence cut short at the end, becomes U+FFFD. Only that one byte
            // is consumed, so decoding picks up again at the next byte.
            z = 0xFFFD;
            n = 1;
        }
        bufor.push_back(z);
        i += n;
    }
}

// Gives a fresh copy; the search text is converted once this way, not per record.
std::u32string Wielkimi(std::string_view t) {
    std::u32string w;
    WielkieZnaki(t, w);
    return w;
}

// Both sides are upper-cased, so "kow" finds "Kowalski". The caller must pass the search text
// already converted by Wielkimi. The static buffer is shared by every call.
bool ZawieraBezWzgleduNaWielkosc(const Wartosc& wartosc, const std::u32string& szukanyWielkimi) {
    static std::u32string bufor;
    WielkieZnaki(wartosc.Tekst(), bufor);
    return bufor.find(szukanyWielkimi) != std::u32string::npos;
}
} // namespace

FKProstaPrzegladarka::FKProstaPrzegladarka(Kontrolka& oParent, Kontrolka* oOwner, PunktOkna aPos, RozmiarOkna aSize,
                                           const std::string& cTable)
    : XbpBrowseScalable(oParent, oOwner, aPos, aSize, ParametryPrzegladarki()),
      cInformacjiNaFocusie(DomyslnaInformacjaNaFocusie) {
    // A result of 0 means no area. Every callback below then reports nothing, so the list shows no
    // records.
    WorkSpace = OTWORZZBIOR(cTable, true, true);
    if (WorkSpace == 0) NIEPOWODZENIE(OstatniBladZbioru() + " Lista pozostanie pusta.");

    // Each callback works on the list's own area, so another table selected meanwhile is never
    // walked by this list; without a table the list has no records.
    skipBlock = [this](long n) { return WybierzObszar() ? DbSkipper(n) : 0L; };
    goTopBlock = [this] {
        if (WybierzObszar()) DbGoTop();
    };
    goBottomBlock = [this] {
        if (WybierzObszar()) DbGoBottom();
    };
    posBlock = [this] { return WybierzObszar() ? RecNo() : 0L; };
    phyPosBlock = posBlock;
    // The first position is always 1, with or without a table.
    firstPosBlock = [] { return 1L; };
    lastPosBlock = [this] { return WybierzObszar() ? LastRec() : 0L; };
    // True without an area or at end of file, so no row is drawn past the last record.
    phantomBlock = [this] { return !WybierzObszar() || Eof(); };
    tabStop(true);
    cursorMode(3);
    clipChildren(true);
}

FKProstaPrzegladarka::~FKProstaPrzegladarka() {
    // The callers' callbacks may reach objects already gone while their owner is destroyed.
    itemMarked(std::function<void()>());
    setInputFocus(std::function<void()>());
    killInputFocus(std::function<void()>());
    // Removes the boxes and closes the table.
    destroy();
}

// Returns false when there is no table or its area has been closed elsewhere. Otherwise it selects
// the area as a side effect, which every Db call after it relies on.
bool FKProstaPrzegladarka::WybierzObszar() const {
    if (WorkSpace == 0 || !ObszarOtwarty(WorkSpace)) return false;
    DbSelectArea(WorkSpace);
    return true;
}

FKProstaPrzegladarka& FKProstaPrzegladarka::InformacjaNaFocusie(std::optional<std::string> cNaFocusie,
                                                                std::optional<std::string> cNaBrakuFocusu) {
    // A nullopt gives the default hint with focus and an empty text without focus. The new texts
    // appear only when the hint box is next built.
    cInformacjiNaFocusie = cNaFocusie.value_or(DomyslnaInformacjaNaFocusie);
    cInformacjiNaBrakuFocusu = cNaBrakuFocusu.value_or("");
    return *this;
}

bool FKProstaPrzegladarka::ScanFilter() {
    // Used when cFieldName is an array. A record passes when any named field contains the text.
    // The search text is converted again on every record.
    const std::u32string szukany = Wielkimi(cScan);
    for (const Wartosc& pole : cFieldName.Elementy())
        if (ZawieraBezWzgleduNaWielkosc(FieldGet(pole.Tekst()), szukany)) return true;
    return false;
}

bool FKProstaPrzegladarka::KlawiszWyszukiwania(int nKey) {
    // Backspace (8) and Esc (27) are not in the set below, yet they are always taken by the
    // search.
    if (nKey == 8 || nKey == 27) return true;
    // Character keys carry their code point; every other key is 65536 or more.
    if (nKey < 32 || nKey >= 65536) return false;
    static const std::u32string znaki =
        U"1234567890qwertyuioplkjhgfdsazxcvbnm ęóąśńćżźł\"'/.,';][=-\\?><:}{|+_!@#$%^&*()_+";
    // The key is lowered first, so 'Q' (81) is found as 'q'.
    return znaki.find(MalaLitera(static_cast<char32_t>(nKey))) != std::u32string::npos;
}

bool FKProstaPrzegladarka::keyboard(int nKey) {
    const bool szukanie = KlawiszWyszukiwania(nKey);
    if (szukanie) {
        // The worker is made on the first search key and then kept; its hooks build and remove the
        // search box.
        if (!oThread) {
            oThread = std::make_shared<EXTENDEDTHREAD>();
            oThread->atStart = [this] { oknoWyszukiwania(); };
            oThread->atEnd = [this] { zniszczoknoWyszukiwania(); };
            cScan.clear();
        }
        if (oThread->active()) {
            if (oOknoWyszukiwania) oThread->cargo = true;
            if (nKey == 27) {
                zniszczoknoWyszukiwania();
                // Esc ends the search: the list shows every record again, not a filter whose text
                // is no longer shown anywhere.
                cScan.clear();
            } else if (nKey == 8) {
                // Drops the last character; on empty text nothing happens.
                if (!cScan.empty()) cScan = LEFT(cScan, static_cast<long>(LEN(cScan)) - 1);
            } else {
                DopiszZnak(cScan, static_cast<char32_t>(nKey));
            }
        } else if (nKey != 27) {
            cScan.clear();
            // The start hook, oknoWyszukiwania, first calls zniszczoknoWyszukiwania, which can
            // move oThread out. This local copy keeps the worker alive through start.
            std::shared_ptr<EXTENDEDTHREAD> watek = oThread;
            watek->start();
            // Backspace starts a search with empty text; any other key becomes its first
            // character.
            if (nKey != 8) {
                cScan.clear();
                DopiszZnak(cScan, static_cast<char32_t>(nKey));
            }
        }

        if (WybierzObszar()) {
            if (!EMPTY(cScan)) {
                // Without a field name, the field "NAZWA" is searched.
                if (cFieldName.JestNil()) cFieldName = "NAZWA";
                if (cFieldName.JestTekst()) {
                    // The field position and the upper-cased text are found once and captured by
                    // value, so the per-record filter does no lookup or conversion of the search
                    // text.
                    const int pole = FieldPos(cFieldName.Tekst());
                    const std::u32string szukany = Wielkimi(cScan);
                    DbSetFilter([pole, szukany] { return ZawieraBezWzgleduNaWielkosc(FieldGet(pole), szukany); });
                } else if (cFieldName.JestTablica()) {
                    DbSetFilter([this] { return ScanFilter(); });
                }
            } else {
                // Empty text removes the filter, so every record shows again.
                DbClearFilter();
            }
            // Moves the cursor to the first record that passes.
            DbGoTop();
        }
        itemMarked();
        refreshAll();
        // Shows the current search text in the box.
        if (wyszukaj) wyszukaj->setCaption(cScan);
    }
    // A key the search used goes no further than the list.
    return XbpBrowseScalable::keyboard(nKey) || szukanie;
}

void FKProstaPrzegladarka::itemMarked() {
    // The current row is redrawn before the base reports the mark.
    XbpBrowseScalable::refreshCurrent();
    XbpBrowseScalable::itemMarked();
}

void FKProstaPrzegladarka::refreshAll() {
    // Reselects the area even when hidden. A hidden list returns without redrawing.
    WybierzObszar();
    if (!isVisible()) return;
    XbpBrowseScalable::refreshAll();
    XbpBrowseScalable::refreshCurrent();
}

void FKProstaPrzegladarka::setInputFocus() {
    WybierzObszar();
    XbpBrowseScalable::refreshAll();
    stworzOknoInformacjiNaFocusie(true);
    XbpBrowseScalable::setInputFocus();
}

void FKProstaPrzegladarka::killInputFocus() {
    zniszczoknoWyszukiwania();
    stworzOknoInformacjiNaFocusie(false);
    XbpBrowseScalable::killInputFocus();
}

// Shrinking uncovers area that the list no longer paints, so its owner, or else its parent,
// repaints it. Growing needs no repaint.
void FKProstaPrzegladarka::resize(RozmiarOkna aOldSize, RozmiarOkna aNewSize) {
    XbpBrowseScalable::resize(aOldSize, aNewSize);
    if (aNewSize.szerokosc < aOldSize.szerokosc || aNewSize.wysokosc < aOldSize.wysokosc) {
        Kontrolka* o = owner() ? owner() : &parent();
        o->invalidateRect();
    }
}

void FKProstaPrzegladarka::destroy() {
    zniszczoknoWyszukiwania();
    zniszczOknoInformacjiNaFocusie();
    // Zeroing WorkSpace keeps a second destroy from closing the table again, and the callbacks
    // then see no table.
    if (WorkSpace != 0) {
        if (ObszarOtwarty(WorkSpace)) {
            // ZAMKNIJZBIOR acts on the selected area, hence the select first.
            DbSelectArea(WorkSpace);
            ZAMKNIJZBIOR();
        }
        WorkSpace = 0;
    }
    XbpBrowseScalable::destroy();
}

// Builds a box inside the first column's heading, inset by 2 pixels, with a picture at the left
// and the text at x. It returns nullptr when the list or the heading is gone. Example: a heading
// 24 high gives a panel 20 high, and y = (20 - 16) / 2 = 2 centres a 16-pixel row.
std::unique_ptr<OknoNaglowka> FKProstaPrzegladarka::ZrobOkno(const std::string& tekst, int x, bool zolte) {
    KolumnaListy* kolumna = getColumn(1);
    if (!istnieje() || !kolumna || !kolumna->heading().istnieje()) return nullptr;
    Kontrolka& naglowek = kolumna->heading();
    RozmiarOkna r = naglowek.currentSize();
    auto okno = std::make_unique<OknoNaglowka>();
    okno->wlasciciel = &naglowek;
    okno->panel = std::make_unique<XbpStatic>(naglowek, PunktOkna{2, 2}, RozmiarOkna{r.szerokosc - 4, r.wysokosc - 4});
    // Yellow for the search box, the default background for the hint.
    okno->panel->setColorBG(zolte ? GRAMAKERGBCOLOR(255, 248, 72) : KolorTla{});
    const int y = (okno->panel->currentSize().wysokosc - 16) / 2;
    okno->rysunek = std::make_unique<RYSUNEK>(*okno->panel, PunktOkna{2, y}, 5);
    okno->napis = std::make_unique<NAPIS>(*okno->panel, PunktOkna{x, y}, tekst);
    return okno;
}

FKProstaPrzegladarka& FKProstaPrzegladarka::oknoWyszukiwania() {
    // Runs as the worker's start hook. It removes both boxes, hides the heading's own children,
    // and builds the yellow box with a blank label for the typed text.
    WPulapce([this] {
        zniszczoknoWyszukiwania();
        zniszczOknoInformacjiNaFocusie();
        KolumnaListy* kolumna = getColumn(1);
        if (!kolumna) return;
        kolumna->heading().pokazDzieci(false);
        auto okno = ZrobOkno("Szukaj:", 20, true);
        if (!okno) return;
        const int y = (okno->panel->currentSize().wysokosc - 16) / 2;
        // The caption's font may be wider than the original's: the text never covers it.
        const int x = std::max(58, okno->napis->currentPos().x + okno->napis->currentSize().szerokosc + 2);
        // Two hundred spaces make the label wide at creation; setCaption later replaces them.
        wyszukaj = std::make_shared<NAPIS>(*okno->panel, PunktOkna{x, y}, SPACE(200));
        // The box is kept only once every part is made.
        oOknoWyszukiwania = std::move(okno);
    });
    return *this;
}

FKProstaPrzegladarka& FKProstaPrzegladarka::zniszczoknoWyszukiwania() {
    // Also the worker's end hook. It restores the heading's children, ends the worker, drops the
    // box, clears the filter and redraws.
    if (oOknoWyszukiwania) {
        WPulapce([this] {
            if (oOknoWyszukiwania->wlasciciel) oOknoWyszukiwania->wlasciciel->pokazDzieci(true);
        });
        WPulapce([this] {
            if (oThread && oThread->active()) {
                // Ending the worker runs this method again as its end hook, which does the rest.
                std::shared_ptr<EXTENDEDTHREAD> watek = std::move(oThread);
                watek->terminate();
            }
        });
        // Checked again, because ending the worker re-enters this method, which may already have
        // dropped the box.
        if (oOknoWyszukiwania) {
            WPulapce([this] { oOknoWyszukiwania.reset(); });
            WPulapce([this] {
                if (WybierzObszar()) DbClearFilter();
                itemMarked();
                refreshAll();
            });
        }
    }
    // Runs even when there was no search box, so the hint always matches the current focus.
    stworzOknoInformacjiNaFocusie(hasInputFocus());
    return *this;
}

FKProstaPrzegladarka& FKProstaPrzegladarka::stworzOknoInformacjiNaFocusie(bool lFocus) {
    WPulapce([this, lFocus] {
        // The old box goes before the new one is made, so two never overlap. If ZrobOkno fails, no
        // hint is left.
        oknoInformacjiNaFocusie.reset();
        oknoInformacjiNaFocusie = ZrobOkno(lFocus ? cInformacjiNaFocusie : cInformacjiNaBrakuFocusu, 20, false);
    });
    return *this;
}

FKProstaPrzegladarka& FKProstaPrzegladarka::zniszczOknoInformacjiNaFocusie() {
    if (oknoInformacjiNaFocusie) {
        WPulapce([this] {
            // The heading's own children are shown again before the box is dropped.
            if (oknoInformacjiNaFocusie->wlasciciel) oknoInformacjiNaFocusie->wlasciciel->pokazDzieci(true);
            oknoInformacjiNaFocusie.reset();
        });
        oknoInformacjiNaFocusie = nullptr;
    }
    return *this;
}
