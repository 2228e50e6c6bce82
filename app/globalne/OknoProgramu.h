#pragma once
// What start-up, the main loop and the form framework need of the main window. The main window
// itself plugs in with one call, UstawFabrykeOknaProgramu; until it does, start-up shows a plain
// titled window so the program starts and its loop runs.

#include "platform/gui/UchwytOkna.h"

#include <functional>
#include <memory>
#include <string>

class OknoProgramu {
public:
    virtual ~OknoProgramu() = default;
    // Builds the window; shown unless lWidoczne is false (PDF mode).
    virtual void create(bool lWidoczne) = 0;
    virtual bool isVisible() const = 0;
    // The platform window, made the application's main window by start-up.
    virtual UchwytOkna* Uchwyt() const = 0;
    virtual void ustawNazwe(const std::string& nazwa) = 0;
    // Called when a form opens and ends; nothing to do by default.
    virtual void UaktualnijTlo() {}
};

using FabrykaOknaProgramu = std::function<std::shared_ptr<OknoProgramu>()>;

// The one call by which the main window plugs into start-up (Okno():new()).
void UstawFabrykeOknaProgramu(FabrykaOknaProgramu fabryka);
bool JestFabrykaOknaProgramu();
// A new, not yet created main window: the registered one, else the plain stand-in.
std::shared_ptr<OknoProgramu> NoweOknoProgramu();
