#pragma once
// The tree of the new-set window in which the user composes the set: who files, how, and which
// returns each person files. Every row names what choosing it does ("dodaj", "usuń", "zmień");
// choosing a row changes the set at once and the tree is brought in line with the set again.
// Items are kept where their rows stay (paired by identifier under one parent), so marks and
// expansion survive a change.
//
// A rebuild also brings the members the rows depend on into line with the returns present
// (PIT/M, PIT/D and PIT-2K with their owner and host return, PIT/ZG and its preference).

#include "platform/core/Drzewo.h"
#include "platform/core/KontrolkiKreatora.h"
#include "set/ParaOsob.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FormularzZestawienie;
class PomocnikKreatoraZestawienia;

class WierszPomocnikaKreatoraZestawienia : public ElementDrzewa {
public:
    using Akcja = std::function<void(FormularzZestawienie&)>;
    WierszPomocnikaKreatoraZestawienia(std::string cID, std::string cTresc, std::string cTooltip = "", int nIkona = 0,
                                       Akcja bWykonaj = nullptr);

    std::string cID;
    std::string cTresc;
    std::string cTooltip; // "dodaj", "usuń", "zmień"; empty for a group row
    int nIkona = 0;
    Akcja bWykonaj;
    std::vector<std::shared_ptr<WierszPomocnikaKreatoraZestawienia>> aDzieci;

    // The caption shown: the text and the verb in brackets.
    std::string Podpis() const;
    // Runs the row's action on the tree's set and refreshes the tree; nothing without an action.
    void Wykonaj(PomocnikKreatoraZestawienia& oPomocnik);
};

class PomocnikKreatoraZestawienia : public XbpTreeViewScalable, public PoleKreatora {
public:
    // The owner and the presentation parameters of the toolkit are always nil here.
    PomocnikKreatoraZestawienia(FormularzZestawienie* oZestawienie, Kontrolka& oParent, std::nullptr_t oOwner,
                                PunktOkna aPos, RozmiarOkna aSize, std::nullptr_t aPresParam, bool lVisible);
    ~PomocnikKreatoraZestawienia() override;

    FormularzZestawienie* oAktywneZestawienie;
    // The item the tree last reported as marked, the left edge of its label, the last press.
    std::weak_ptr<ElementDrzewa> oSelectedItem;
    int oSelectedItemRect = 0;
    std::optional<PunktOkna> aLastClickPos;

    PomocnikKreatoraZestawienia& create();
    void Show() { show(); }
    void usun();
    void rozwin(ElementDrzewa* oItem = nullptr);
    void wlacz(bool lWlacz = true);
    // The tree keeps no value: the set is its value.
    Wartosc getData() const { return {}; }
    void setData(const Wartosc&) { Uaktualnij(); }
    Wartosc pobierzDana() const override { return getData(); }
    void ustawDana(const Wartosc& x) override { setData(x); }
    void Uaktualnij();
    void OnClick(std::optional<PunktOkna> aPos);
    void OnKey(int nKeyCode);

    // The model rows of the last refresh (never shown themselves).
    const std::vector<std::shared_ptr<WierszPomocnikaKreatoraZestawienia>>& wiersze() const { return aWiersze; }
    // The shown item under a parent (the root when none) with this identifier; nullptr when none.
    WierszPomocnikaKreatoraZestawienia* element(const std::string& cID, ElementDrzewa* oRodzic = nullptr);

private:
    using Wiersz = WierszPomocnikaKreatoraZestawienia;
    using Wiersze = std::vector<std::shared_ptr<Wiersz>>;
    void odlaczZbedne(const Wiersze& aWiersze, ElementDrzewa& oRodzic);
    void uzupelnijBrakujace(const Wiersze& aWiersze, ElementDrzewa& oRodzic);
    void uzupelnijBrakujace(const Wiersz& oWiersz, ElementDrzewa& oRodzic, size_t nPoz);

    void UaktualnijWiersze();
    Wiersz* NowyWiersz(Wiersz* oRodzic, std::string cID, std::string cTresc, std::string cTooltip = "", int nIkona = 0,
                       Wiersz::Akcja bWykonaj = nullptr);
    // A form row of one person's flag or copy counter: present "usuń", absent "dodaj".
    template <typename Pole>
    Wiersz* WierszCzlonka(Wiersz* oRodzic, const std::string& cID, const std::string& cTresc, int nOsoba, bool lZalacznik,
                          Pole pole);
    void DodajPit28(int nOsoba, Wiersz* oRodzic);
    void DodajPit3637(int nOsoba, Wiersz* oRodzic, bool lWspolnie);
    void DodajPit36L(int nOsoba, Wiersz* oRodzic);
    void DodajPit38(int nOsoba, Wiersz* oRodzic);
    void DodajPit39(int nOsoba, Wiersz* oRodzic);
    void DodajDsf1(int nOsoba, Wiersz* oRodzic);
    void DodajPitD(Wiersz* oRodzic);
    void DodajPitZG(int nOsoba, Wiersz* oRodzic);
    Wiersz* WierszPitB(Wiersz* oRodzic, int nOsoba, ParaOsob<int> FormularzZestawienie::*pitB,
                       ParaOsob<int> FormularzZestawienie::*pitBR);

    Wiersze aWiersze;
};
