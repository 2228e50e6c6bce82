/*
 * Builds the set-composition tree shown in the wizard. UaktualnijWiersze turns the current flags
 * and counters of the FormularzZestawienie into a tree of Wiersz descriptions held in aWiersze.
 * Uaktualnij then reconciles the on-screen items with that tree by ID: it drops items whose row is
 * gone and inserts or refreshes the rest in order. Each row carries an action that edits the set;
 * a click or key runs it through Wykonaj, which rebuilds the whole tree, so every row is derived
 * from the set alone. Building the rows also corrects the set where options depend on each other,
 * as with PIT/M without PIT-36 or PIT/D without a return to carry it.
 */
#include "wizards/composition/PomocnikKreatoraZestawienia.h"

#include "set/FormularzZestawienie.h"
#include "wizards/composition/ObslugaSkladu.h"

namespace {
// Pictures of the tree's own set.
constexpr int IkonaZestawu = 3, IkonaZeznania = 4, IkonaZalacznika = 5, IkonaPodatnika = 6, IkonaMalzonka = 7,
              IkonaBrakZeznania = 8, IkonaBrakZalacznika = 9, IkonaUstawienia = 10;

// A flag is present when true; a copy counter (the attachments) when above 0, and its rows set
// it to 0 or 1.
bool Obecny(bool l) { return l; }
void Ustaw(bool& l, bool obecny) { l = obecny; }
bool Obecny(int n) { return n > 0; }
// A PIT/B counter of 3 shows as present; its row's action clears it to 0, and adding it back sets
// 1.
void Ustaw(int& n, bool obecny) { n = obecny ? 1 : 0; }
using Z = FormularzZestawienie;

// Gives nullptr for items that are not rows, such as the root, and for a null item.
WierszPomocnikaKreatoraZestawienia* JakoWiersz(ElementDrzewa* e) { return dynamic_cast<WierszPomocnikaKreatoraZestawienia*>(e); }
} // namespace

// ---- the row

WierszPomocnikaKreatoraZestawienia::WierszPomocnikaKreatoraZestawienia(std::string id, std::string tresc,
                                                                       std::string tooltip, int ikona, Akcja wykonaj)
    : cID(std::move(id)), cTresc(std::move(tresc)), cTooltip(std::move(tooltip)), nIkona(ikona), bWykonaj(std::move(wykonaj)) {}

// "PIT-28" with tip "dodaj" gives "PIT-28 [dodaj]"; group rows with no tip show the text alone.
std::string WierszPomocnikaKreatoraZestawienia::Podpis() const {
    return cTooltip.empty() ? cTresc : cTresc + " [" + cTooltip + "]";
}

// Does nothing for group rows without an action, or when the tree has no set; after the action the
// tree is rebuilt from the changed set.
void WierszPomocnikaKreatoraZestawienia::Wykonaj(PomocnikKreatoraZestawienia& oPomocnik) {
    if (!bWykonaj || !oPomocnik.oAktywneZestawienie) return;
    // The refresh may take this item out of the tree: the action is held here while it runs.
    Akcja akcja = bWykonaj;
    akcja(*oPomocnik.oAktywneZestawienie);
    oPomocnik.Uaktualnij();
}

// ---- the tree

PomocnikKreatoraZestawienia::PomocnikKreatoraZestawienia(FormularzZestawienie* oZestawienie, Kontrolka& oParent,
                                                         std::nullptr_t, PunktOkna aPos, RozmiarOkna aSize,
                                                         std::nullptr_t, bool lVisible)
    : XbpTreeViewScalable(oParent, aPos, aSize), oAktywneZestawienie(oZestawienie) {
    if (!lVisible) hide();
    // A row's action changes the tree's items: the mark is reported once its event is over.
    zaznaczeniePoZdarzeniu = true;
    wlacz();
    tabStop(true);
    hasButtons(true);
    hasLines(true);
}

PomocnikKreatoraZestawienia::~PomocnikKreatoraZestawienia() {
    // The handlers capture this, so they are cleared before the tree goes.
    itemMarked = nullptr;
    lbDown = nullptr;
    keyboard = nullptr;
}

// Nothing more to build: the tree is set up in the constructor and filled by Uaktualnij.
PomocnikKreatoraZestawienia& PomocnikKreatoraZestawienia::create() { return *this; }

void PomocnikKreatoraZestawienia::wlacz(bool lWlacz) {
    if (!lWlacz) {
        // Switched off, the handlers are empty rather than cleared, so events raised while items
        // are removed and inserted during a rebuild do nothing.
        itemMarked = [](ElementDrzewa&) {};
        lbDown = [](PunktOkna) {};
        keyboard = [](int) {};
        return;
    }
    // A mark records the item and where its text begins, then replays the last press: a press on
    // an unmarked row first stores its position in OnClick, and the mark that follows runs the
    // row.
    itemMarked = [this](ElementDrzewa& e) {
        oSelectedItem = e.weak_from_this();
        oSelectedItemRect = lewaKrawedz(e);
        OnClick(aLastClickPos);
    };
    lbDown = [this](PunktOkna p) { OnClick(p); };
    keyboard = [this](int k) { OnKey(k); };
}

void PomocnikKreatoraZestawienia::OnClick(std::optional<PunktOkna> aPos) {
    if (!aPos) return;
    ElementDrzewa* e = ItemFromPos(*aPos);
    aLastClickPos = aPos;
    auto zaznaczony = oSelectedItem.lock();
    // Only a press on the marked row, to the right of its left edge, runs it; a press at or left
    // of that edge does not.
    if (!e || e != zaznaczony.get() || aPos->x <= oSelectedItemRect) return;
    if (auto* w = JakoWiersz(e)) {
        w->Wykonaj(*this);
        // One press runs one action: the refresh may move another row under the pointer, which
        // the tree then marks for the same press.
        aLastClickPos.reset();
    }
}

void PomocnikKreatoraZestawienia::OnKey(int nKeyCode) {
    // Any key drops a pending press, so a mark made from the keyboard does not replay an old
    // click; only key code 32 runs the marked row.
    aLastClickPos.reset();
    if (nKeyCode != 32) return;
    auto zaznaczony = oSelectedItem.lock();
    if (auto* w = JakoWiersz(zaznaczony.get())) w->Wykonaj(*this);
}

void PomocnikKreatoraZestawienia::Uaktualnij() {
    // Handlers stay off for the whole rebuild; stale items are removed before missing ones are
    // inserted, so the positions uzupelnijBrakujace counts from are those of the rows kept.
    wlacz(false);
    UaktualnijWiersze();
    odlaczZbedne(aWiersze, rootItem());
    uzupelnijBrakujace(aWiersze, rootItem());
    rozwin();
    wlacz(true);
    invalidateRect();
}

void PomocnikKreatoraZestawienia::usun() {
    // Works on a copy of the child list and deletes from the last child back, clearing each row's
    // action first.
    auto dzieci = rootItem().getChildItems();
    for (auto it = dzieci.rbegin(); it != dzieci.rend(); ++it) {
        if (auto* w = JakoWiersz(it->get())) w->bWykonaj = nullptr;
        rootItem().delItem(**it);
    }
}

void PomocnikKreatoraZestawienia::rozwin(ElementDrzewa* oItem) {
    ElementDrzewa& e = oItem ? *oItem : rootItem();
    // A row keeps the expansion the user left it in; only the filling pass opens a row.
    if (!JakoWiersz(&e)) e.expand();
    const auto dzieci = e.getChildItems();
    for (const auto& d : dzieci) rozwin(d.get());
}

// Looks only among the direct children of oRodzic, or of the root when it is null; nullptr when no
// row has the ID.
WierszPomocnikaKreatoraZestawienia* PomocnikKreatoraZestawienia::element(const std::string& cID, ElementDrzewa* oRodzic) {
    ElementDrzewa& r = oRodzic ? *oRodzic : rootItem();
    for (const auto& d : r.getChildItems())
        if (auto* w = JakoWiersz(d.get()); w && w->cID == cID) return w;
    return nullptr;
}

void PomocnikKreatoraZestawienia::odlaczZbedne(const Wiersze& wiersze, ElementDrzewa& oRodzic) {
    // The size is read again on each pass and i moves on only past a kept item, since a deletion
    // shifts the next item into place i; e keeps the item alive while it is deleted.
    for (size_t i = 0; i < oRodzic.getChildItems().size();) {
        std::shared_ptr<ElementDrzewa> e = oRodzic.getChildItems()[i];
        auto* w = JakoWiersz(e.get());
        bool znaleziony = false;
        if (w)
            for (const auto& wiersz : wiersze)
                if (wiersz->cID == w->cID) {
                    // A kept item's own children are reconciled against the matching row's
                    // children.
                    odlaczZbedne(wiersz->aDzieci, *e);
                    znaleziony = true;
                }
        if (znaleziony) {
            ++i;
            continue;
        }
        // An item whose row has gone runs nothing any more, even from a stale mark.
        if (w) w->bWykonaj = nullptr;
        oRodzic.delItem(*e);
    }
}

void PomocnikKreatoraZestawienia::uzupelnijBrakujace(const Wiersze& wiersze, ElementDrzewa& oRodzic) {
    for (size_t i = 0; i < wiersze.size(); ++i) uzupelnijBrakujace(*wiersze[i], oRodzic, i + 1);
}

void PomocnikKreatoraZestawienia::uzupelnijBrakujace(const Wiersz& wiersz, ElementDrzewa& oRodzic, size_t nPoz) {
    const auto& dzieci = oRodzic.getChildItems();
    std::shared_ptr<ElementDrzewa> biezacy;
    // An existing item is reused only when it sits exactly at this 1-based position with the same
    // ID; its caption, icon and action are then refreshed from the row.
    if (dzieci.size() >= nPoz) {
        auto* w = JakoWiersz(dzieci[nPoz - 1].get());
        if (w && w->cID == wiersz.cID) {
            biezacy = dzieci[nPoz - 1];
            w->setCaption(wiersz.Podpis());
            w->image = w->markedImage = wiersz.nIkona;
            w->bWykonaj = wiersz.bWykonaj;
            w->create();
        }
    }
    if (!biezacy) {
        auto nowy = std::make_shared<Wiersz>(wiersz.cID, wiersz.cTresc, wiersz.cTooltip, wiersz.nIkona, wiersz.bWykonaj);
        nowy->caption = wiersz.Podpis();
        nowy->image = nowy->markedImage = wiersz.nIkona;
        // Before the item at nPoz, that is right after the one at nPoz - 1; last when fewer.
        oRodzic.insertItem(static_cast<int>(nPoz), nowy);
        biezacy = nowy;
    }
    // A row is opened only when this pass gave it its first children, so a row the user collapsed
    // stays collapsed.
    const size_t przed = biezacy->getChildItems().size();
    uzupelnijBrakujace(wiersz.aDzieci, *biezacy);
    if (przed == 0 && biezacy->getChildItems().size() != przed) biezacy->expand();
}

// ---- the rows

PomocnikKreatoraZestawienia::Wiersz* PomocnikKreatoraZestawienia::NowyWiersz(Wiersz* oRodzic, std::string cID,
                                                                              std::string cTresc, std::string cTooltip,
                                                                              int nIkona, Wiersz::Akcja bWykonaj) {
    // The list keeps the row alive; the returned pointer is valid until the next UaktualnijWiersze
    // clears aWiersze.
    auto w = std::make_shared<Wiersz>(std::move(cID), std::move(cTresc), std::move(cTooltip), nIkona, std::move(bWykonaj));
    (oRodzic ? oRodzic->aDzieci : aWiersze).push_back(w);
    return w.get();
}

template <typename Pole>
PomocnikKreatoraZestawienia::Wiersz* PomocnikKreatoraZestawienia::WierszCzlonka(Wiersz* oRodzic, const std::string& cID,
                                                                                 const std::string& cTresc, int nOsoba,
                                                                                 bool lZalacznik, Pole pole) {
    // The state read at build time decides both the look and the action: lPit28[1] false gives the
    // tip "dodaj", the missing-return icon and an action that sets lPit28[1] true.
    const bool obecny = Obecny((oAktywneZestawienie->*pole)[nOsoba]);
    const int ikona = obecny ? (lZalacznik ? IkonaZalacznika : IkonaZeznania) : (lZalacznik ? IkonaBrakZalacznika : IkonaBrakZeznania);
    return NowyWiersz(oRodzic, cID, cTresc, obecny ? "usuń" : "dodaj", ikona,
                      [pole, nOsoba, obecny](FormularzZestawienie& oZ) { Ustaw((oZ.*pole)[nOsoba], !obecny); });
}

void PomocnikKreatoraZestawienia::UaktualnijWiersze() {
    // Starts from nothing each time; with no set the tree is left empty.
    aWiersze.clear();
    if (!oAktywneZestawienie) return;
    FormularzZestawienie& z = *oAktywneZestawienie;

    // The set-kind row steps one person, jointly, separately and back to one person.
    if (z.nSklada == 1) {
        Wiersz* w = NowyWiersz(nullptr, "SKLADA", "Zestawienie składane przez jedną osobę", "zmień", IkonaZestawu,
                               [](FormularzZestawienie& oZ) { oZ.nSklada = 2; });
        // Under a one-person set the child row toggles the single-parent flag; under a joint set
        // it toggles the legal basis between 1 and 2.
        if (z.lWychowujeSamotnieDzieci)
            NowyWiersz(w, "SAMOTNIEDZIECI", "Osoba wychowująca samotnie dzieci", "zmień", IkonaUstawienia,
                       [](FormularzZestawienie& oZ) { oZ.lWychowujeSamotnieDzieci = false; });
        else
            NowyWiersz(w, "SAMOTNIEDZIECI", "Osoba nie wychowująca samotnie dzieci", "zmień", IkonaUstawienia,
                       [](FormularzZestawienie& oZ) { oZ.lWychowujeSamotnieDzieci = true; });
    } else if (z.nSklada == 2) {
        Wiersz* w = NowyWiersz(nullptr, "SKLADA", "Zestawienie składane przez małżeństwo wspólnie", "zmień", IkonaZestawu,
                               [](FormularzZestawienie& oZ) { oZ.nSklada = 3; });
        if (z.nOpcjaWspolnegoRozliczania == 1)
            NowyWiersz(w, "WSPOLNIEJAK", "Zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy.", "zmień",
                       IkonaUstawienia, [](FormularzZestawienie& oZ) { oZ.nOpcjaWspolnegoRozliczania = 2; });
        else
            NowyWiersz(w, "WSPOLNIEJAK", "W sposób przewidziany dla wdów i wdowców.", "zmień", IkonaUstawienia,
                       [](FormularzZestawienie& oZ) { oZ.nOpcjaWspolnegoRozliczania = 1; });
    } else if (z.nSklada == 3) {
        NowyWiersz(nullptr, "SKLADA", "Zestawienie składane przez małżeństwo indywidualnie", "zmień", IkonaZestawu,
                   [](FormularzZestawienie& oZ) { oZ.nSklada = 1; });
    }

    // The group row of one person's forms in a set of spouses.
    auto WierszOsoby = [this](int osoba) {
        return osoba == 1 ? NowyWiersz(nullptr, "PODATNIK", "Podatnik", "", IkonaPodatnika)
                          : NowyWiersz(nullptr, "MALZONEK", "Małżonek", "", IkonaMalzonka);
    };
    // The rows of one person's returns, by the table the attach list reads; in a joint set the
    // spouses' one PIT-36 or PIT-37 stands above both persons' groups.
    const int s = z.nSklada;
    // A set kind outside 1 to 3 has no set-kind row above, so its tree stays empty.
    if (s < 1 || s > 3) return;
    // Person index 1 stands for both spouses here, at the top level before the person groups.
    if (s == 2) DodajPit3637(1, nullptr, true);
    for (int osoba = 1; osoba <= (s == 1 ? 1 : 2); ++osoba) {
        Wiersz* g = s == 1 ? nullptr : WierszOsoby(osoba);
        for (const char* kod : sklad::KolejnoscZwrotow) {
            // A code is skipped for a person above the count sklad::OsobyZwrotu gives it, and in a
            // joint set also when that count is 1; PIT-37 has no branch of its own because
            // DodajPit3637 offers it together with PIT-36.
            if (sklad::OsobyZwrotu(kod, s) < osoba || (s == 2 && sklad::OsobyZwrotu(kod, s) == 1)) continue;
            const std::string k = kod;
            if (k == "PIT28") DodajPit28(osoba, g);
            else if (k == "PIT36") DodajPit3637(osoba, g, false);
            else if (k == "PIT36L") DodajPit36L(osoba, g);
            else if (k == "PIT38") DodajPit38(osoba, g);
            else if (k == "PIT39") DodajPit39(osoba, g);
            else if (k == "DSF1") DodajDsf1(osoba, g);
        }
        // A one-person set gets PIT/D in its single pass; spouses get it once at the top level
        // after both groups.
        if (s == 1) DodajPitD(nullptr);
        DodajPitZG(osoba, g);
    }
    if (s != 1) DodajPitD(nullptr);
}

void PomocnikKreatoraZestawienia::DodajPit28(int n, Wiersz* r) {
    Wiersz* w = WierszCzlonka(r, "PIT28", "PIT-28", n, false, &Z::lPit28);
    if (!oAktywneZestawienie->lPit28[n]) return;
    WierszCzlonka(w, "PIT28B", "PIT-28/B", n, true, &Z::nPit28Pit28B);
    WierszCzlonka(w, "PITO", "PIT/O", n, true, &Z::nPit28PitO);
}

// PIT/B of one person and return; removing it takes the PIT/BR of the same return with it.
PomocnikKreatoraZestawienia::Wiersz* PomocnikKreatoraZestawienia::WierszPitB(Wiersz* r, int p, ParaOsob<int> Z::*pitB,
                                                                             ParaOsob<int> Z::*pitBR) {
    Wiersz* w = WierszCzlonka(r, "PITB", "PIT/B", p, true, pitB);
    // The PIT/BR row is offered only while the PIT/B is there, as its sibling, and the PIT/B row's
    // action then clears both counters.
    if ((oAktywneZestawienie->*pitB)[p] > 0) {
        w->bWykonaj = [pitB, pitBR, p](Z& oZ) { (oZ.*pitB)[p] = (oZ.*pitBR)[p] = 0; };
        WierszCzlonka(r, "PITBR", "PIT/BR", p, true, pitBR);
    }
    return w;
}

void PomocnikKreatoraZestawienia::DodajPit3637(int n, Wiersz* r, bool lWspolnie) {
    FormularzZestawienie& z = *oAktywneZestawienie;
    // A joint return covers persons n and n + 1, so 1 and 2; otherwise only n.
    const int ostatni = lWspolnie ? n + 1 : n;
    // PIT-36 and PIT-37 are alternatives: once one is there the other is not offered.
    if (z.lPit36[n]) {
        Wiersz* w = WierszCzlonka(r, "PIT36", "PIT-36", n, false, &Z::lPit36);
        // On a joint PIT-36 the PIT/O hangs once under the return, counted for person n; a
        // separate return lists it last among the person's attachments.
        if (lWspolnie) WierszCzlonka(w, "PITO", "PIT/O", n, true, &Z::nPit36PitO);
        for (int p = n; p <= ostatni; ++p) {
            Wiersz* h = !lWspolnie ? w
                        : p == n   ? NowyWiersz(w, "PODATNIK", "Podatnik", "", IkonaPodatnika)
                                   : NowyWiersz(w, "MALZONEK", "Małżonek", "", IkonaMalzonka);
            WierszPitB(h, p, &Z::nPit36PitB, &Z::nPit36PitBR);
            WierszCzlonka(h, "PITIP", "PIT/IP", p, true, &Z::lPit36PitIP);
            WierszCzlonka(h, "PITMIT", "PIT/MIT", p, true, &Z::nPit36PitMIT);
            WierszCzlonka(h, "PITDS", "PIT/DS", p, true, &Z::nPit36PitDS);
            WierszCzlonka(h, "PITZ", "PIT/Z", p, true, &Z::lPit36PitZ);
            WierszCzlonka(h, "PITM", "PIT/M", p, true, &Z::lPitM);
            if (!lWspolnie) WierszCzlonka(h, "PITO", "PIT/O", p, true, &Z::nPit36PitO);
        }
        return;
    }
    // PIT/M goes only with PIT-36, of each person of the return.
    for (int p = n; p <= ostatni; ++p) z.lPitM[p] = false;
    if (z.lPit37[n]) {
        Wiersz* w = WierszCzlonka(r, "PIT37", "PIT-37", n, false, &Z::lPit37);
        WierszCzlonka(w, "PITO", "PIT/O", n, true, &Z::nPit37PitO);
        return;
    }
    // With neither chosen both are offered side by side; choosing one hides the other on the next
    // rebuild.
    WierszCzlonka(r, "PIT36", "PIT-36", n, false, &Z::lPit36);
    WierszCzlonka(r, "PIT37", "PIT-37", n, false, &Z::lPit37);
}

void PomocnikKreatoraZestawienia::DodajPit36L(int n, Wiersz* r) {
    Wiersz* w = WierszCzlonka(r, "PIT36L", "PIT-36L", n, false, &Z::lPit36L);
    if (!oAktywneZestawienie->lPit36L[n]) return;
    WierszPitB(w, n, &Z::nPit36LPitB, &Z::nPit36LPitBR);
    WierszCzlonka(w, "PITIP", "PIT/IP", n, true, &Z::lPit36LPitIP);
    WierszCzlonka(w, "PITMIT", "PIT/MIT", n, true, &Z::nPit36LPitMIT);
    WierszCzlonka(w, "PITO", "PIT/O", n, true, &Z::nPit36LPitO);
    WierszCzlonka(w, "PITDS", "PIT/DS", n, true, &Z::nPit36LPitDS);
    WierszCzlonka(w, "PITZ", "PIT/Z", n, true, &Z::lPit36LPitZ);
}
void PomocnikKreatoraZestawienia::DodajPit38(int n, Wiersz* r) {
    WierszCzlonka(r, "PIT38", "PIT-38", n, false, &FormularzZestawienie::lPit38);
}
void PomocnikKreatoraZestawienia::DodajPit39(int n, Wiersz* r) {
    WierszCzlonka(r, "PIT39", "PIT-39", n, false, &FormularzZestawienie::lPit39);
}
void PomocnikKreatoraZestawienia::DodajDsf1(int n, Wiersz* r) {
    WierszCzlonka(r, "DSF1", "DSF-1", n, false, &FormularzZestawienie::lDsf1);
}

void PomocnikKreatoraZestawienia::DodajPitD(Wiersz* r) {
    FormularzZestawienie& z = *oAktywneZestawienie;
    auto host = [&z](int k) { return z.lPit28[k] || z.lPit36[k] || z.lPit37[k]; };
    // Without a return able to carry it (PIT-28, PIT-36 or PIT-37) of the taxpayer, or in a
    // separate set of either spouse, PIT/D and PIT/2K are cleared and no row is shown.
    if (!(host(1) || (z.nSklada == 3 && host(2)))) {
        z.lPitD = z.lPit2K = false;
        return;
    }
    // An absent PIT/D shows only its add row; PIT/2K is offered only under a present one.
    if (!z.lPitD) {
        NowyWiersz(r, "PITD", "PIT/D", "dodaj", IkonaBrakZalacznika, [](Z& oZ) { oZ.lPitD = true; });
        return;
    }
    Wiersz* w = NowyWiersz(r, "PITD", "PIT/D", "usuń", IkonaZalacznika, [](Z& oZ) { oZ.lPitD = false; });
    // The owner can be chosen only when both separate spouses carry a return; otherwise it is
    // forced, to the spouse only when the taxpayer has none.
    if (z.nSklada == 3 && host(1) && host(2)) {
        if (z.nPitDKogo == 2) {
            NowyWiersz(w, "PITDKOGO", "Dołącz do zeznania małżonka", "zmień", IkonaUstawienia, [](Z& oZ) { oZ.nPitDKogo = 1; });
        } else {
            z.nPitDKogo = 1;
            NowyWiersz(w, "PITDKOGO", "Dołącz do zeznania podatnika", "zmień", IkonaUstawienia, [](Z& oZ) { oZ.nPitDKogo = 2; });
        }
    } else {
        z.nPitDKogo = z.nSklada == 3 && host(2) ? 2 : 1;
    }
    const int k = z.nPitDKogo;
    // c counts the owner's returns that can carry PIT/D; the choice of owner above keeps it at
    // least 1.
    const int c = int(z.lPit28[k]) + int(z.lPit36[k]) + int(z.lPit37[k]);
    if (c > 1) {
        // Off a return the owner does not file, then the row steps 28, 36, 37.
        if (!z.lPit28[k] && z.nPitDGdzie == 1) z.nPitDGdzie = 2;
        if (!z.lPit36[k] && z.nPitDGdzie == 2) z.nPitDGdzie = 3;
        if (!z.lPit37[k] && z.nPitDGdzie == 3) z.nPitDGdzie = z.lPit28[k] ? 1 : 2;
        if (z.nPitDGdzie == 1)
            NowyWiersz(w, "PITDGDZIE", "Dołączony do PIT-28", "zmień", IkonaUstawienia, [](Z& oZ) { oZ.nPitDGdzie = 2; });
        else if (z.nPitDGdzie == 2)
            NowyWiersz(w, "PITDGDZIE", "Dołączony do PIT-36", "zmień", IkonaUstawienia, [](Z& oZ) { oZ.nPitDGdzie = 3; });
        else
            NowyWiersz(w, "PITDGDZIE", "Dołączony do PIT-37", "zmień", IkonaUstawienia, [](Z& oZ) { oZ.nPitDGdzie = 1; });
    } else {
        // With a single return the PIT/D simply goes to it.
        if (z.lPit28[k]) z.nPitDGdzie = 1;
        if (z.lPit36[k]) z.nPitDGdzie = 2;
        if (z.lPit37[k]) z.nPitDGdzie = 3;
    }
    if (z.lPit2K)
        NowyWiersz(w, "PIT2K", "PIT/2K", "usuń", IkonaZalacznika, [](Z& oZ) { oZ.lPit2K = false; });
    else
        NowyWiersz(w, "PIT2K", "PIT/2K", "dodaj", IkonaBrakZalacznika, [](Z& oZ) { oZ.lPit2K = true; });
}

void PomocnikKreatoraZestawienia::DodajPitZG(int n, Wiersz* r) {
    FormularzZestawienie& z = *oAktywneZestawienie;
    // nPitZGGdzie is indexed from 0 while the ParaOsob fields take the person number, hence i = n
    // - 1.
    const size_t i = static_cast<size_t>(n - 1);
    // In a joint set the spouse's group also gets PIT/ZG when the taxpayer files the shared
    // PIT-36; without any such return the counter is cleared.
    if (!(z.lPit36[n] || z.lPit36L[n] || z.lPit38[n] || z.lPit39[n] || (z.nSklada == 2 && z.lPit36[1]))) {
        z.nPitZG[n] = 0;
        return;
    }
    Wiersz* w = WierszCzlonka(r, "PITZG", "PIT/ZG", n, true, &Z::nPitZG);
    if (z.nPitZG[n] <= 0) return;
    // The preference row shows only when both PIT-36L and PIT-38 are filed; with one of them the
    // preference is forced to it, 0 for PIT-36L and 1 for PIT-38, the value the detach command
    // reads.
    if (z.lPit36L[n] && z.lPit38[n]) {
        if (z.nPitZGGdzie[i] == 1) {
            NowyWiersz(w, "PITZGGDZIE", "Preferuj dołączanie do PIT-38", "zmień", IkonaUstawienia,
                       [i](Z& oZ) { oZ.nPitZGGdzie[i] = 0; });
        } else {
            z.nPitZGGdzie[i] = 0;
            NowyWiersz(w, "PITZGGDZIE", "Preferuj dołączanie do PIT-36L", "zmień", IkonaUstawienia,
                       [i](Z& oZ) { oZ.nPitZGGdzie[i] = 1; });
        }
    } else if (z.lPit36L[n]) {
        z.nPitZGGdzie[i] = 0;
    } else if (z.lPit38[n]) {
        z.nPitZGGdzie[i] = 1;
    }
}
