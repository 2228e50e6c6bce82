#pragma once
// The ribbon of the core library: RIBBON holds tabs, a tab holds captioned sections, a section holds
// picture buttons. A button with an enabling condition is shown disabled (its disabled picture, or
// greyed) and does nothing while the condition is false; the ribbon checks the conditions after
// every command, on refresh, and a few times a second while it is shown.

#include "platform/core/Kontrolki.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RIBBONSECTION;
class RIBBONTAB;
class RIBBON;

class RIBBONBUTTON {
public:
    std::string name;
    int image = 0;
    int imageDisabled = 0; // 0: none, Qt greys the picture
    // The ribbon passes the button itself, the anchor of a pop-up menu.
    std::function<void(RIBBONBUTTON&)> activate;
    std::function<bool()> canActivate; // none: always enabled

    bool isEnabled() const;
    // A click as the user makes it: the action when enabled, then the conditions again.
    void kliknij();
    RIBBONSECTION& sekcja() const { return *sekcja_; }
    // The button on screen, the anchor of a menu; valid after RIBBON::create.
    Kontrolka& kontrolka();

    explicit RIBBONBUTTON(RIBBONSECTION& s) : sekcja_(&s) {}
    ~RIBBONBUTTON();

private:
    friend class RIBBON;
    RIBBONSECTION* sekcja_;
    std::unique_ptr<Kontrolka> kontrolka_;
};

class RIBBONSECTION {
public:
    std::string name;
    // May shrink to pictures only when the ribbon runs out of width; unset is the default (no).
    std::optional<bool> compactable;

    RIBBONBUTTON& nowyPrzycisk();
    const std::vector<std::unique_ptr<RIBBONBUTTON>>& przyciski() const { return przyciski_; }
    bool skompaktowana() const { return kompaktowa_; }
    RIBBONTAB& zakladka() const { return *zakladka_; }

    explicit RIBBONSECTION(RIBBONTAB& t) : zakladka_(&t) {}

private:
    friend class RIBBON;
    RIBBONTAB* zakladka_;
    std::vector<std::unique_ptr<RIBBONBUTTON>> przyciski_;
    bool kompaktowa_ = false;
};

class RIBBONTAB {
public:
    std::string name;
    RIBBONSECTION& nowaSekcja();
    const std::vector<std::unique_ptr<RIBBONSECTION>>& sekcje() const { return sekcje_; }
    RIBBON& wstazka() const { return *wstazka_; }

    explicit RIBBONTAB(RIBBON& r) : wstazka_(&r) {}

private:
    RIBBON* wstazka_;
    std::vector<std::unique_ptr<RIBBONSECTION>> sekcje_;
};

class RIBBON : public Kontrolka {
public:
    // Position and size in pixels.
    RIBBON(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~RIBBON() override;

    void setColorFG(KolorTla k);
    RIBBONTAB& nowaZakladka();
    const std::vector<std::unique_ptr<RIBBONTAB>>& zakladki() const { return zakladki_; }
    // Makes the buttons on screen; once.
    void create();
    bool utworzona() const { return utworzona_; }
    // Arranges the sections in the width the window shows of the ribbon: when it runs out, the
    // buttons and gaps tighten first, then compactable sections shrink to pictures from the
    // right, and last every button narrows, never below its picture.
    void layOut();
    // The width the sections take after the last layOut, in pixels.
    int zajetaSzerokosc() const { return zajete_; }
    // Checks every enabling condition and repaints what changed.
    void odswiez();
    // A button by its caption (the first), or nullptr.
    RIBBONBUTTON* przycisk(const std::string& nazwa) const;

private:
    std::vector<std::unique_ptr<RIBBONTAB>> zakladki_;
    bool utworzona_ = false;
    int zajete_ = 0;
    struct Widok;
    std::unique_ptr<Widok> widok_;
};
