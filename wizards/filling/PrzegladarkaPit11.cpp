/*
 * Lays out the grid of a person's PIT-11 and PIT-40A/11A forms and the two windows in which one
 * form's amounts are typed, and brings stored rows to the shape those windows read. Picking the
 * Dane column runs UzupelnijWierszPit11 on the row and opens the window matching the row's kind on
 * that row's data array. Each window first fills in missing sections, rows and cells, then adds
 * one amount field per cell through DodajPoleKwoty. Each field's callback writes its value back
 * into aDaneRef under the same n.k.w numbers. The PIT-11 window then ties each source's income
 * field to its revenue and costs, and finally links the arrow keys with PowiazSasiadow, which must
 * run after the income fields are disabled.
 */
#include "wizards/filling/PrzegladarkaPit11.h"

#include "platform/core/DpiSkala.h"
#include "platform/core/Kontrolki.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"

namespace {
// Labels of the 15 sources in order: entry k-1 heads source k in the window and row k of section
// 1.
const char* const ZrodlaPit11[15] = {
    "1. Praca",
    "2. Praca (do 26 roku)",
    "3. Praca (w wieku emerytalnym)",
    "4. Emerytury - renty zagraniczne",
    "5. Działalność wykonywana osobiście",
    "6. Umowy zlecenia",
    "7. Umowy zlecenia (do 26 roku)",
    "8. Umowy zlecenia (w wieku emerytalnym)",
    "9. Prawa autorskie",
    "10. Praktyki, staże",
    "11. Praktyki, staże (do 26 roku)",
    "12. Zasiłki macierzyńskie",
    "13. Zasiłki macierzyńskie (do 26 roku)",
    "14. Zasiłki macierzyńskie (w wieku emerytalnym)",
    "15. Inne źródła",
};
// Labels of the four rows of section 3, in row order.
const char* const ZwolnionePit11[4] = {
    "Przychody zwolnione (praca)",
    "Przychody zwolnione (umowy zlecenia)",
    "Przychody zwolnione (praktyki, staże)",
    "Przychody zwolnione (zasiłek macierzyński)",
};
// Suffixes for the two contribution rows (social, health), used by both windows.
const char* const Skladki[2] = {"społeczne", "zdrowotne"};

// Sources 1, 2, 3 and 9 take a second window line with cells 6 and 7 under revenue and costs. The
// PIT-11 layout, its table rows and the income sum all ask this same test, so changing it moves
// all three together.
bool MaDrugaLinie(int k) { return k == 1 || k == 2 || k == 3 || k == 9; }

// A section of nRows rows by nCells cells, each cell nZero or nil.
Wartosc NowaSekcja(int nWierszy, int nKomorek, const Wartosc& x) {
    // Each row is its own Tablica filled with x, so a section of 15 by 7 zeros holds 105 numbers.
    Tablica s;
    for (int r = 0; r < nWierszy; ++r) s.push_back(Tablica(static_cast<size_t>(nKomorek), x));
    return s;
}

// Brings one section to its shape in place (see UzupelnijWierszPit11).
void UzupelnijSekcje(Wartosc& s, int nWierszy, int nKomorek, const Wartosc& x) {
    // A section that is no array at all is rebuilt whole; otherwise the rows and cells already
    // present are kept.
    if (!s.JestTablica()) {
        s = NowaSekcja(nWierszy, nKomorek, x);
        return;
    }
    Tablica& a = s.Elementy();
    for (int r = 0; r < nWierszy; ++r) {
        // A missing row r is appended; since r rises one at a time, the push lands exactly at
        // index r.
        if (a.size() <= static_cast<size_t>(r)) a.push_back(Tablica(static_cast<size_t>(nKomorek), x));
        Wartosc& wiersz = a[static_cast<size_t>(r)];
        if (!wiersz.JestTablica()) {
            wiersz = Tablica(static_cast<size_t>(nKomorek), x);
            continue;
        }
        Tablica& komorki = wiersz.Elementy();
        // Short rows are padded with x; longer rows keep their extra cells, which the loop below
        // leaves alone.
        if (komorki.size() < static_cast<size_t>(nKomorek)) komorki.resize(static_cast<size_t>(nKomorek), x);
        // Every cell in the shape that holds no number becomes nil, so text or arrays left in an
        // old set read as never entered; padding with 0.0 survives because it is a number.
        for (int c = 0; c < nKomorek; ++c)
            if (!komorki[static_cast<size_t>(c)].JestLiczba()) komorki[static_cast<size_t>(c)] = Wartosc();
    }
}

// Sections brought to the shape: {rows, cells, value of a new cell} each.
struct KsztaltSekcji {
    int nWierszy, nKomorek;
    Wartosc x;
};

void UzupelnijDane(Wartosc& aDane, const std::vector<KsztaltSekcji>& ksztalt) {
    // A non-array value is treated like an empty one.
    if (!aDane.JestTablica()) aDane = Tablica{};
    Tablica& a = aDane.Elementy();
    // An empty array gets all its sections fresh, each filled with its own new-cell value.
    if (a.empty()) {
        for (const auto& s : ksztalt) a.push_back(NowaSekcja(s.nWierszy, s.nKomorek, s.x));
        return;
    }
    // Missing sections are appended as nil values, which UzupelnijSekcje then rebuilds whole;
    // sections beyond the shape stay.
    if (a.size() < ksztalt.size()) a.resize(ksztalt.size());
    for (size_t i = 0; i < ksztalt.size(); ++i) UzupelnijSekcje(a[i], ksztalt[i].nWierszy, ksztalt[i].nKomorek, ksztalt[i].x);
}

// Reads through Wartosc's own indexing, which counts from 1 (the grid reads the description as
// wiersz[1] of {description, kind, ...}). So n, k and w are the same 1-based numbers that idPola
// uses.
const Wartosc& Komorka(const Wartosc& aDane, int n, int k, int w) {
    return aDane[static_cast<size_t>(n)][static_cast<size_t>(k)][static_cast<size_t>(w)];
}

void UstawKomorke(Wartosc& aDane, int n, int k, int w, const Wartosc& x) {
    // Elementy() is the underlying Tablica, counted from 0, hence n - 1, k - 1 and w - 1. The
    // shape must already be in place, as the windows ensure before they add fields.
    Wartosc& s = aDane.Elementy()[static_cast<size_t>(n - 1)];
    Wartosc& r = s.Elementy()[static_cast<size_t>(k - 1)];
    r.Elementy()[static_cast<size_t>(w - 1)] = x;
}

// One amount field of a window: made, showing its cell, registered with its store callback.
template <typename Okno>
void DodajPoleKwoty(Okno& okno, int x, int y, int n, int k, int w, int nSzerokosc) {
    // Every amount field is 20 high and starts out showing its cell's stored value, nil included.
    auto pole = std::make_shared<POLEZLOTOWKI>(okno.drawingArea(), PunktOkna{x, y}, RozmiarOkna{nSzerokosc, 20}, "");
    pole->create();
    pole->UstawDana(Komorka(okno.aDaneRef, n, k, w));
    POLEZLOTOWKI* p = pole.get();
    // The callback is registered under the cell's id so that znajdzPole can find the field later.
    // It casts the window back to Okno and writes the field's current value to the same n, k, w
    // cell.
    okno.dodajPole(pole, Okno::idPola(n, k, w), [p, n, k, w](PrzegladarkaKreatorOkno& o) {
        if (auto* oo = dynamic_cast<Okno*>(&o)) UstawKomorke(oo->aDaneRef, n, k, w, p->PobierzDana());
    });
}

// A slot counts as a neighbour only when it holds a field whose control is enabled; empty slots
// and disabled controls are passed over.
bool Wlaczone(const PoleOkna* p) { return p && p->oPole && p->oPole->isEnabled(); }
} // namespace

Tablica TYPYDLAPRZEGLADARKIPIT11() { return Tablica{"PIT-11", "PIT-40A/11A"}; }

// Example: source 4 has cells 1, 3, 4 and 5 but no costs; source 9 has 1, 3 and 5 plus 6 and 7;
// source 15 has all five main cells.
bool PoleZrodlaPit11(int k, int w) {
    switch (w) {
    case 1:
    case 3:
    case 5: return k >= 1 && k <= 15;
    case 2: return (k >= 1 && k <= 3) || (k >= 5 && k <= 8) || k == 15;
    case 4: return (k >= 1 && k <= 4) || k == 15;
    case 6:
    case 7: return MaDrugaLinie(k);
    default: return false;
    }
}

void UzupelnijDanePit11(Wartosc& aDane) {
    UzupelnijDane(aDane, {{15, 7, 0.0}, {2, 1, Wartosc()}, {4, 2, Wartosc()}});
}

void UzupelnijDanePit40A11A(Wartosc& aDane) {
    UzupelnijDane(aDane, {{2, 2, 0.0}, {2, 2, Wartosc()}});
}

void UzupelnijWierszPit11(Wartosc& aWiersz) {
    if (!aWiersz.JestTablica()) aWiersz = Tablica{};
    Tablica& a = aWiersz.Elementy();
    if (a.size() < 4) a.resize(4);
    if (!a[0].JestTekst()) a[0] = std::string();
    // A kind that is no number falls back to 1, PIT-11.
    if (!a[1].JestLiczba()) a[1] = 1;
    for (size_t i : {2u, 3u})
        if (!a[i].JestTablica()) a[i] = Tablica{};
}

// ---- the grid

PrzegladarkaPit11::PrzegladarkaPit11(Kontrolka& oParent, PunktOkna aPos, RozmiarOkna aSize)
    : PrzegladarkaKreator(oParent, aPos, aSize), obraz_(6, std::nullopt, ZbiorObrazow::Rdzen),
      aTypy_(TYPYDLAPRZEGLADARKIPIT11()) {
    // Lp is the row's position. The columns are 1 number, 2 description, 3 kind and 4 the image
    // that opens the data window.
    addColumn([this] { return StrTrim(nPos); }, 2, "Lp");
    addColumn([this] { return ALLTRIM(wiersz[1].Tekst()); }, 45, "Opis");
    addColumn(
        [this] {
            const double n = wiersz[2].Liczba();
            // A kind outside 1 to the number of kinds shows blank instead of indexing past aTypy_;
            // with the two kinds, 2.0 shows PIT-40A/11A.
            return n >= 1 && n <= static_cast<double>(aTypy_.size()) ? aTypy_[static_cast<size_t>(n) - 1].Tekst()
                                                                      : std::string();
        },
        20, "Typ");
    addColumn([this] { return obraz_; }, 5, "Dane", nullptr, 2);
}

PrzegladarkaPit11& PrzegladarkaPit11::create() {
    PrzegladarkaKreator::create();
    przywrocOryginalnaSzerokosc();
    return *this;
}

// A new row is a PIT-11 with empty data arrays; they get their sections when a window is first
// opened on them.
Wartosc PrzegladarkaPit11::pustyWiersz() { return Tablica{"Formularz PIT-11", 1, Tablica{}, Tablica{}}; }

bool PrzegladarkaPit11::StworzKomorke(const std::vector<int>& aPos) {
    // aPos[1] is the column; a position with only one element falls to the default.
    switch (aPos.size() > 1 ? aPos[1] : 0) {
    case 1:
        return KomorkaNumeruWiersza(aPos);
    case 2: {
        auto k = std::make_shared<KOMORKATEKSTOWA>(*this, aPos, 100);
        k->create();
        k->ustawDana(wiersz[1]);
        k->ustawZwrot(nPos, 1);
        oXbp = k;
        return true;
    }
    case 3: {
        // The kind list is reloaded before the drop-down is filled, so the choices and column 3's
        // text come from the same list.
        aTypy_ = TYPYDLAPRZEGLADARKIPIT11();
        auto k = std::make_shared<KOMORKAZWIJANA>(*this, aPos, 100);
        k->create();
        for (const Wartosc& t : aTypy_) k->addItem(t.Tekst());
        k->ustawDana(wiersz[2]);
        k->ustawZwrot(nPos, 2);
        oXbp = k;
        return true;
    }
    default:
        // Column 4 and any other column get no in-place editor; the data window opens from
        // itemSelected instead.
        return false;
    }
}

void PrzegladarkaPit11::itemSelected() {
    // Only the Dane column opens a window, and only for a row that exists.
    if (colPos != 4 || nPos < 1 || nPos > liczbaWierszy()) return;
    // The window edits the row's own arrays; a row of an old or damaged set gets them first.
    Wartosc& w = aArray[static_cast<size_t>(nPos - 1)];
    UzupelnijWierszPit11(w);
    wiersz = w;
    const std::string cOpis = w[1].Tekst();
    // Kind 2 opens the PIT-40A/11A window on element 4; any other kind, 1 included, opens the
    // PIT-11 window on element 3.
    if (w[2].Liczba() == 2) {
        PrzegladarkaPit40A11AZrodla okno(cOpis, w[4]);
        okno.Activate();
    } else {
        PrzegladarkaPit11Zrodla okno(cOpis, w[3]);
        okno.Activate();
    }
}

// ---- the links

template <size_t W, size_t K>
void PowiazSasiadow(std::array<std::array<PoleOkna*, K>, W>& t) {
    // Converted to int once so that the leftward and upward loops can count down past 0 to -1
    // without unsigned wrap-around.
    const int nW = static_cast<int>(W), nK = static_cast<int>(K);
    auto pole = [&](int i, int j) { return t[static_cast<size_t>(i)][static_cast<size_t>(j)]; };
    for (int i = 0; i < nW; ++i)
        for (int j = 0; j < nK; ++j) {
            PoleOkna* p = pole(i, j);
            if (!p) continue;
            // Each direction stops at the first enabled field and skips empty slots and disabled
            // ones. In a PIT-11 source without costs, such as source 4, Right from revenue passes
            // the empty cost slot and the disabled income field and lands on Zwolniony.
            for (int c = j + 1; c < nK; ++c)
                if (Wlaczone(pole(i, c))) { p->oPrawo = pole(i, c); break; }
            for (int c = j - 1; c >= 0; --c)
                if (Wlaczone(pole(i, c))) { p->oLewo = pole(i, c); break; }
            for (int r = i - 1; r >= 0; --r)
                if (Wlaczone(pole(r, j))) { p->oGora = pole(r, j); break; }
            for (int r = i + 1; r < nW; ++r)
                if (Wlaczone(pole(r, j))) { p->oDol = pole(r, j); break; }
        }
}
// The two table sizes the windows use: 25 by 5 for PIT-11 and 4 by 2 for PIT-40A/11A.
template void PowiazSasiadow<25, 5>(std::array<std::array<PoleOkna*, 5>, 25>&);
template void PowiazSasiadow<4, 2>(std::array<std::array<PoleOkna*, 2>, 4>&);

// ---- the PIT-11 window

UkladOknaPit11 UkladOknaPit11NaPulpicie(int nWysokoscPulpitu) {
    // Example: a desktop 700 high allows 650, so 765 and 25 step to 740/24, 715/23, 690/22, 665/21
    // and 640/20, where the loop stops. At pitch 2 the height is 190, and shrinking ends there
    // even if the window still does not fit.
    UkladOknaPit11 u{{720, 765}, 25};
    // One pixel less per each of the 25 lines; a pitch below 2 would lay the fields over each other.
    while (u.rozmiar.wysokosc > nWysokoscPulpitu - 50 && u.nSkok > 2) {
        u.rozmiar.wysokosc -= 25;
        --u.nSkok;
    }
    return u;
}

// Example: section 1, source 9, cell 6 gives "1.9.6"; the PIT-40A/11A window uses the same form of
// id.
std::string PrzegladarkaPit11Zrodla::idPola(int n, int k, int w) { return StrTrim(n) + "." + StrTrim(k) + "." + StrTrim(w); }

PrzegladarkaPit11Zrodla::PrzegladarkaPit11Zrodla(const std::string& cOpis, Wartosc aDane, std::optional<int> nWysokoscPulpitu)
    : PrzegladarkaKreatorOkno(UkladOknaPit11NaPulpicie(nWysokoscPulpitu.value_or(DPISCALE().descale(RozmiarPulpitu()).wysokosc)).rozmiar,
                              cOpis),
      aDaneRef(std::move(aDane)) {
    // The same layout call is made again for the pitch, since the base constructor took only the
    // size.
    nSkok = UkladOknaPit11NaPulpicie(nWysokoscPulpitu.value_or(DPISCALE().descale(RozmiarPulpitu()).wysokosc)).nSkok;
    // Lines are placed from the drawing area's height downward, with y lowered after each line.
    const int H = drawingAreaCurrentSize().wysokosc;
    UzupelnijDanePit11(aDaneRef);

    // Cell w sits at 310 + 80(w-1), which gives 310, 390, 470, 550 and 630 for cells 1 to 5; the
    // second-line cells 6 and 7 reuse the columns of cells 1 and 2.
    constexpr int x0 = 10, nEtykieta = 300, nOdstep = 80, nPole = 70;
    auto xKomorki = [&](int w) { return x0 + nEtykieta + nOdstep * (w - 1); };
    int y = H - 25;
    dodajNapis({x0, y}, "Proszę uzupełnić pola na podstawie PIT-11");
    y -= 20;
    dodajNapis({x0, y}, "(opisy są skrócone, przedstawione w celu ułatwienia znalezienia odpowiednich pól w PIT-11)");
    y -= 20;
    const char* naglowki[5] = {"Przychód", "Koszt", "Dochód", "Zwolniony", "Zaliczka"};
    for (int w = 1; w <= 5; ++w) dodajNapis({xKomorki(w), y}, naglowki[w - 1]);
    y -= 20;
    for (int k = 1; k <= 15; ++k) {
        dodajNapis({x0, y}, ZrodlaPit11[k - 1]);
        for (int w = 1; w <= 5; ++w)
            if (PoleZrodlaPit11(k, w)) dodaj(xKomorki(w), y, 1, k, w, nPole);
        y -= nSkok;
        if (MaDrugaLinie(k)) {
            dodaj(xKomorki(1), y, 1, k, 6, nPole);
            dodaj(xKomorki(2), y, 1, k, 7, nPole);
            y -= nSkok;
        }
    }
    // A 10-pixel gap sets the contributions and exempt revenue apart; these rows use cell 1 only.
    y -= 10;
    for (int r = 1; r <= 2; ++r) {
        dodajNapis({x0, y}, std::string("Składki na ubezpieczenie ") + Skladki[r - 1]);
        dodaj(xKomorki(1), y, 2, r, 1, nPole);
        y -= nSkok;
    }
    for (int r = 1; r <= 4; ++r) {
        dodajNapis({x0, y}, ZwolnionePit11[r - 1]);
        // Exempt revenue goes to cell 1 of each section 3 row; cell 2 of that section gets no
        // field.
        dodaj(xKomorki(1), y, 3, r, 1, nPole);
        y -= nSkok;
    }

    // Fills aTabela in the layout's order: 15 source rows plus 4 second lines, 2 contributions and
    // 4 exempt rows make exactly 25, so the table's size depends on MaDrugaLinie naming four
    // sources.
    size_t i = 0;
    for (int k = 1; k <= 15; ++k) {
        // Ids of cells that PoleZrodlaPit11 excludes are looked up too, although no field was
        // added for them; PowiazSasiadow links only slots that hold an enabled field.
        for (int w = 1; w <= 5; ++w) aTabela[i][static_cast<size_t>(w - 1)] = znajdzPole(idPola(1, k, w));
        ++i;
        if (MaDrugaLinie(k)) {
            aTabela[i][0] = znajdzPole(idPola(1, k, 6));
            aTabela[i][1] = znajdzPole(idPola(1, k, 7));
            ++i;
        }
    }
    for (int r = 1; r <= 2; ++r) aTabela[i++][0] = znajdzPole(idPola(2, r, 1));
    for (int r = 1; r <= 4; ++r) aTabela[i++][0] = znajdzPole(idPola(3, r, 1));

    // r walks table rows while k walks sources; r steps 2 past a source with a second line, so
    // each source's income is tied to its own revenue and costs.
    for (size_t r = 0, k = 1; k <= 15; ++k) {
        auto& t = aTabela[r];
        if (MaDrugaLinie(static_cast<int>(k))) {
            // Income = (revenue + second revenue) - (costs + second costs); for example, 5000 and
            // 200 of revenue with 1000 of costs shows 4200.
            ustawDochod(t[0], t[1], t[2], aTabela[r + 1][0], aTabela[r + 1][1]);
            r += 2;
        } else {
            ustawDochod(t[0], t[1], t[2]);
            r += 1;
        }
    }
    // The links are set last, after ustawDochod has disabled the income fields, so the arrow keys
    // skip those fields.
    PowiazSasiadow(aTabela);
}

void PrzegladarkaPit11Zrodla::dodaj(int x, int y, int n, int k, int w, int nSzerokosc) {
    DodajPoleKwoty(*this, x, y, n, k, w, nSzerokosc);
}

void PrzegladarkaPit11Zrodla::ustawDochod(PoleOkna* oPrzychod, PoleOkna* oKoszt, PoleOkna* oDochod,
                                          PoleOkna* oPrzychodDod, PoleOkna* oKosztDod) {
    if (!oDochod || !oDochod->oPole) return;
    // An absent or emptied field counts as 0.
    auto kwota = [](PoleOkna* p) { return p && p->oPole ? p->oPole->pobierzDana().Liczba() : 0.0; };
    KontrolkaPola* dochod = oDochod->oPole.get();
    // The field pointers are captured by value, so the sum reads the controls' current contents
    // each time it runs.
    auto przelicz = [=] {
        dochod->ustawDana((kwota(oPrzychod) + kwota(oPrzychodDod)) - (kwota(oKoszt) + kwota(oKosztDod)));
    };
    // The income field only shows the computed value; being disabled, it also gets no handler in
    // the loop below and no arrow link.
    dochod->disable();
    // Each enabled amount field recomputes the income when it loses focus; until then, the income
    // field keeps the value stored in its cell. A field that is absent or of another control type
    // gets no handler.
    for (PoleOkna* p : {oPrzychod, oKoszt, oDochod, oPrzychodDod, oKosztDod})
        if (Wlaczone(p))
            if (auto* z = dynamic_cast<POLEZLOTOWKI*>(p->oPole.get())) z->bUtrataFokusu = przelicz;
}

// ---- the PIT-40A/11A window

PrzegladarkaPit40A11AZrodla::PrzegladarkaPit40A11AZrodla(const std::string& cOpis, Wartosc aDane)
    : PrzegladarkaKreatorOkno({380, 265}, "Pit-40A/11A " + cOpis), aDaneRef(std::move(aDane)) {
    // A fixed size of 380 by 265; unlike the PIT-11 window, this one is not fitted to the desktop.
    const int H = drawingAreaCurrentSize().wysokosc;
    UzupelnijDanePit40A11A(aDaneRef);

    constexpr int x0 = 10, nEtykieta = 200, nOdstep = 80, nPole = 70;
    const int x1 = x0 + nEtykieta, x2 = x1 + nOdstep;
    int y = H - 25;
    dodajNapis({x0, y}, "Proszę uzupełnić pola na podstawie sekcji D i E PIT-40A/11A");
    y -= 20;
    dodajNapis({x0, y}, "(opisy są skrócone, przedstawione w celu ułatwienia znalezienia");
    y -= 20;
    dodajNapis({x0, y}, " odpowiednich pól w PIT-40A/11A)");
    y -= 20;
    dodajNapis({x1, y}, "Przychód");
    dodajNapis({x2, y}, "Zaliczka");
    y -= 20;
    const char* linie[2] = {"1. Emerytury", "2. Zasiłki z ubezpieczenia"};
    for (int l = 1; l <= 2; ++l) {
        dodajNapis({x0, y}, linie[l - 1]);
        dodaj(x1, y, 1, l, 1, nPole);
        dodaj(x2, y, 1, l, 2, nPole);
        // Amount rows sit 22 apart and contribution rows 25 apart.
        y -= 22;
    }
    y -= 10;
    for (int l = 1; l <= 2; ++l) {
        dodajNapis({x0, y}, std::string("Składki na ubezpieczenie ") + Skladki[l - 1]);
        dodaj(x1, y, 2, l, 1, nPole);
        y -= 25;
    }
    for (int l = 1; l <= 2; ++l) {
        // Table rows 0 and 1 hold section 1 (revenue, advance); rows 2 and 3 hold the
        // contributions in column 0 only, so their column 1 stays empty.
        aTabela[static_cast<size_t>(l - 1)][0] = znajdzPole(idPola(1, l, 1));
        aTabela[static_cast<size_t>(l - 1)][1] = znajdzPole(idPola(1, l, 2));
        aTabela[static_cast<size_t>(l + 1)][0] = znajdzPole(idPola(2, l, 1));
    }
    PowiazSasiadow(aTabela);
}

void PrzegladarkaPit40A11AZrodla::dodaj(int x, int y, int n, int k, int w, int nSzerokosc) {
    DodajPoleKwoty(*this, x, y, n, k, w, nSzerokosc);
}
