#pragma once
// The window "Nowe zestawienie deklaracji" in which a new set is composed: who files (one person,
// spouses jointly on one of two legal bases, spouses separately; whether a single person raises
// children alone), then the returns in the set-composition tree. Finishing creates the set's
// forms, or shows the last page "Koniec" when no return was chosen.
//
// Serializator:Nowy runs it on a new set (init with no argument); the set started from Tobrix
// runs it on the set already prepared (init(true)) and reads lStworzonoFormularze afterwards.

#include "platform/core/Kreator.h"

#include <memory>

class FormularzZestawienie;
class PomocnikKreatoraZestawienia;

class OknoNowegoZestawu : public Kreator {
public:
    OknoNowegoZestawu();
    ~OknoNowegoZestawu() override;

    // Builds the window, runs it until it is closed, and returns it.
    OknoNowegoZestawu& init(bool lSkonfigurujIstniejaceZestawienie = false, bool lOtworzFormularze = true);

    bool lStworzonoFormularze = false;

    void zaawansowanyWyborFormularzyZPytaniami();
    void malzenstwo();
    void samotnieDziecko();
    void wspolnie();
    void wspolnieJak();
    void zaawansowanyWyborFormularzy();
    void koniec();
    void stworzFormularze();

    // The tree of the forms-choice step while it is shown.
    PomocnikKreatoraZestawienia* drzewo() const { return drzewo_.get(); }
    // Whether the set, as its filing variables stand, has no return to create a set from.
    static bool BrakZeznania(const FormularzZestawienie& z);

private:
    FormularzZestawienie* Zestaw() const;

    bool lSkonfigurujIstniejaceZestawienie = false;
    bool lOtworzFormularze = true;
    std::shared_ptr<PomocnikKreatoraZestawienia> drzewo_;
};

// The text of a set header's creation and modification stamps: "yyyy.mm.dd hh:mm:ss".
std::string StempelCzasuZestawu();

// Registers the window for the set-file commands ("OknoNowegoZestawu") and, while the set-file
// commands are not there, a "Serializator:Nowy" that runs the window on a new set.
void ZarejestrujOknoNowegoZestawu();
