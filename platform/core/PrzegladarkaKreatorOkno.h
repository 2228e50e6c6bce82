#pragma once
// The pop-up window of a wizard grid's row, and its amount field. The window is modal: Activate
// shows it and returns once the user accepted it ("OK") or closed it ("Anuluj", Escape, the
// frame). Its fields are registered with dodajPole under an identifier (or none) with a store
// callback; accepting runs every store callback, in the order registered, with the window as its
// argument, and nothing else writes. Closing without accepting runs none of them. Arrow keys move
// along each field's neighbour links (up and down always, left and right at the text's ends).
// Tests stand in for the user through UstawObserwatoraOknaModalnego (OknoModalne.h).

#include "platform/core/KontrolkiKreatora.h"
#include "platform/core/OknoModalne.h"
#include "platform/runtime/Wartosc.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// An amount in złoty and grosze: typed with a comma or a point, shown with two decimals. An
// emptied field reads back as nil, not as 0; UstawDana(nil) empties it.
class POLEZLOTOWKI : public POLELICZBY {
public:
    POLEZLOTOWKI(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, const std::string& cTekst = "");
    ~POLEZLOTOWKI() override;
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;
    Wartosc PobierzDana() const { return pobierzDana(); }
    void UstawDana(const Wartosc& x) { ustawDana(x); }
    POLEZLOTOWKI& Create() {
        create();
        return *this;
    }
    void Disable() { disable(); }
    // Runs when the field loses the input focus.
    std::function<void()> bUtrataFokusu;
    // What losing the focus does (tests run it with this).
    void utracFokus();

private:
    std::shared_ptr<bool> zyje_ = std::make_shared<bool>(true);
};

class PrzegladarkaKreatorOkno;

// One registered field: its control, identifier, store callback and neighbours.
struct PoleOkna {
    std::shared_ptr<KontrolkaPola> oPole;
    std::string cId;
    std::function<void(PrzegladarkaKreatorOkno&)> bZapisz;
    PoleOkna* oPrawo = nullptr;
    PoleOkna* oLewo = nullptr;
    PoleOkna* oGora = nullptr;
    PoleOkna* oDol = nullptr;
};

class PrzegladarkaKreatorOkno : public OknoModalne {
public:
    // init(aSize, cTitle): the window's inside is aSize (logical pixels); the strip of buttons
    // takes its bottom, the drawing area the rest.
    PrzegladarkaKreatorOkno(RozmiarOkna aSize, const std::string& cTytul);
    ~PrzegladarkaKreatorOkno() override;

    static constexpr int WysokoscPrzyciskow = 40;

    Kontrolka& drawingArea();
    RozmiarOkna drawingAreaCurrentSize() const;

    // Registers a field; the window keeps the control. Returns the record (stays valid while the
    // window lives).
    PoleOkna* dodajPole(std::shared_ptr<KontrolkaPola> oPole, const std::string& cId,
                        std::function<void(PrzegladarkaKreatorOkno&)> bZapisz);
    // The record under the identifier, or of the control; nullptr when none.
    PoleOkna* znajdzPole(const std::string& cId) const;
    PoleOkna* znajdzPole(const KontrolkaPola* oPole) const;
    const std::vector<std::unique_ptr<PoleOkna>>& pola() const { return pola_; }
    // A label at the point, kept by the window.
    NAPIS& dodajNapis(PunktOkna pos, const std::string& cTekst);
    const std::vector<std::shared_ptr<NAPIS>>& napisy() const { return napisy_; }

    // Shows the window modal and returns when it is accepted or closed.
    void Activate();
    bool zaakceptowane() const { return zaakceptowane_; }

    // What the buttons do (tests press them with these): OK runs every store callback and
    // closes; Anuluj closes.
    void akceptuj();
    void anuluj();
    // Moves the focus from the field along its link: 'P' right, 'L' left, 'G' up, 'D' down;
    // false when there is no neighbour that way.
    bool przejdz(PoleOkna* oPole, char cKierunek);

private:
    std::unique_ptr<XbpStatic> obszar_;
    std::vector<std::shared_ptr<Kontrolka>> przyciski_;
    std::vector<std::unique_ptr<PoleOkna>> pola_;
    std::vector<std::shared_ptr<NAPIS>> napisy_;
    bool zaakceptowane_ = false;
};
