#pragma once
// A plain top-level window with a title: what the program shows while no window of its own is
// built for a role (the main window until the main window exists).

#include "platform/gui/UchwytOkna.h"

#include <functional>
#include <memory>
#include <string>

class OknoProste {
public:
    OknoProste(const std::string& tytul, int szerokosc, int wysokosc);
    ~OknoProste();
    OknoProste(const OknoProste&) = delete;
    OknoProste& operator=(const OknoProste&) = delete;

    void Pokaz();
    void Ukryj();
    bool Widoczne() const;
    void UstawTytul(const std::string& tytul);
    std::string Tytul() const;
    // Asked when the user closes the window: true lets it hide.
    void PrzyZamykaniu(std::function<bool()> pytanie);
    UchwytOkna* Uchwyt() const;

private:
    struct Wnetrze;
    std::unique_ptr<Wnetrze> w_;
};
