#pragma once
// The options base of the core library: the options every program of the family shares, kept in
// the settings store (opcje.ini in the user's config folder). Nothing here writes the options.

#include "platform/system/MagazynUstawien.h"

#include <memory>
#include <string>

class OpcjeRdzenia {
public:
    virtual ~OpcjeRdzenia() = default;
    static void initClass() {}
    // Defaults, then the date separator from the store, so the date format set right after
    // creating the options already follows the user's choice.
    virtual OpcjeRdzenia& Init();
    // Loads every option from the store; an option missing or unreadable keeps its value. False
    // when the store exists but cannot be read.
    bool wczytaj();
    // The options store, as the printing library reads it.
    std::shared_ptr<MagazynUstawien> otworzINI() const;
    void UstawPlik(std::string plik) { plik_ = std::move(plik); }
    const std::string& Plik() const { return plik_; }

    std::string separatorDaty = ".";
    bool UzywajSystemowegoKataloguPlikowTymczasowychDlaIndeksow = true;
    bool spradzajPoprawnoscDokumentowXml = true;

    static constexpr const char* Sekcja = "Opcje";

private:
    void CzytajSeparator(const MagazynUstawien& m);
    std::string plik_ = PlikOpcji();
};
