#pragma once
// The window "Zestawienie e-deklaracji": the open set's e-declarations listed with their sending
// states, the one selected in the list, and the strip of buttons that build, preview, check, save
// and move the selected e-declaration to its next e-filing step. Every other window of e-filing
// is a method of this class and works on the e-declaration selected here.
//
// The methods are spread over files by what they do:
//   PlanEDeklaracji.cpp  the window, its list and buttons, preview, remarks, XML, schema check
//   PlanBudowanie.cpp    building the e-declarations, the change check, CzyMoznaWyslac
//   PlanRecznie.cpp      the manual sending state and reference number
//   PlanPodpis.cpp       signing and signed files
//   PlanWysylka.cpp      the sending window, sending, the status request, the digests
//   PlanWydruk.cpp       the receipt and sending confirmation printouts
// Every operation on the selected e-declaration first calls WybierzBiezacaEDeklaracje and does
// nothing, without a word, when it gives false. The steps the buttons start in the other windows
// are virtual, so that a test can put itself in their place.

#include "platform/core/OknoModalne.h"

#include <memory>
#include <string>

class EDeklaracja;
class FormularzZestawienie;
class PasekPrzyciskow;
class POLEROZWINIETE;

class PlanEDeklaracji : public OknoModalne {
public:
    // The window exists hidden from here on; Otworz or init shows it.
    PlanEDeklaracji();
    ~PlanEDeklaracji() override;

    // What the ribbon's "E-Deklaracje" runs: without an open set nothing; otherwise a window
    // opened (init) and run until the user closes it.
    static void Otworz();

    // The opening: the e-declarations prepared, the window built and shown, the remarks or the
    // schema check that the opening calls for, then the window runs until it is closed. Without
    // an open set nothing is shown. lUruchom false leaves the window shown and returns (tests).
    PlanEDeklaracji& init(bool lUruchom = true);

    // --- the window, its list and buttons (PlanEDeklaracji.cpp) ---
    // oWybranaEDeklaracja from the list's selection; false without a set, list or selection.
    bool WybierzBiezacaEDeklaracje();
    PlanEDeklaracji& uaktualnijListe();
    // The multi-function button's caption and action for the selected e-declaration's state.
    void uaktualnijPrzyciski();
    void podglad();
    void uwagi();
    void zapiszPlik();
    bool sprawdzSchemat(bool lCicho = false);
    void pokazUwagiJezeliSa();
    // The state in words ("Podpisana (e-podpis)", "Wysłana" ...) and the signature's sentence.
    static std::string StatusNaTekst(int nStatus, int nTypPodpisu);
    static std::string StatusPodpisuNaTekst(int nStatus, int nTypPodpisu);

    // --- building and the change check (PlanBudowanie.cpp) ---
    // "Stwórz": with one e-declaration all are built anew; otherwise a menu at the button.
    void stworzWybor(PRZYCISKZIKONA& oPrzycisk);
    // All anew, after a question when some exist; true when they were built.
    bool StworzEDeklaracjeWszystkie();
    // The selected one anew, after its question; true when it was built.
    bool stworzEDeklaracje();
    // Before signing or sending: the forms recomputed and compared; true when the selected
    // e-declaration matches its forms or was built anew just now. Afterwards
    // oWybranaEDeklaracja is the e-declaration to go on with (the new one after a rebuild).
    bool CzyMoznaWyslac();

    // --- the manual sending state and reference number (PlanRecznie.cpp) ---
    void zmienStanWyslania();
    void zmienNumerReferencyjny();
    // True when the number was stored (the window oOkno is then closed).
    bool zmienNumerReferencyjnyNa(const std::string& cNumer, OknoModalne& oOkno);

    // --- signing and signed files (PlanPodpis.cpp) ---
    // The multi-function button in state 0.
    virtual void OknoPodpisu();
    // "XML": the unsigned document or the signed one.
    virtual void zapiszWybor();

    // --- the sending window, sending and the status request (PlanWysylka.cpp) ---
    // Shows the sending window for the selected e-declaration and returns at once.
    virtual void OknoWysylki();
    virtual void wyslij();
    virtual void sprawdz();

    // --- the printouts (PlanWydruk.cpp) ---
    // "Drukuj UPO" of the sending window.
    virtual void wydrukujPotwierdzenie();

    // --- members ---
    std::unique_ptr<POLEROZWINIETE> oLista;
    PRZYCISKZIKONA* oPrzyciskWielofunkcyjny = nullptr; // owned by the strip
    // The set owns it; held here only so that a rebuild cannot leave it dangling.
    std::shared_ptr<EDeklaracja> oWybranaEDeklaracja;

    PasekPrzyciskow* Pasek() const { return oPasek_.get(); }
    // The open set (oAktywneZestawienie); nullptr when none is open.
    static FormularzZestawienie* Zestaw();

private:
    // The opening step: builds the e-declarations of a set that has none (*lZbudowane true) or
    // recomputes the forms and runs the change check; the check's result, 0 when none was made.
    int przygotujEDeklaracje(bool& lZbudowane);
    void utworzOkno();

    std::unique_ptr<PasekPrzyciskow> oPasek_;
};

// The ribbon's action "PlanEDeklaracji" (efiling's registration).
void ZarejestrujPlanEDeklaracji();
