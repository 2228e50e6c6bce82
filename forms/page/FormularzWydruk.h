#pragma once
// One print job: the pages of the open form (F) painted with the screen's whole-page painting
// onto the print surface, several forms in a row into the same job, pages counted over the job.

#include "forms/data/InterfejsStron.h"
#include "platform/print/Drukowanie.h"

#include <functional>
#include <string>

// The open set's name for the job's name; the set-file service installs it.
extern std::function<std::string()> NazwaZestawuDoWydruku;

class FormularzWydruk : public InterfejsWydruku {
public:
    FormularzWydruk();

    // The printer choice is not shown by this job.
    bool lPomijajDrukarke = false;
    // Paper width and height, then the printable area moved to the origin: 0, 0, width, height.
    RozmiarPapieru PoleWydruku{};
    // A page has been printed in this job, so the next one needs a new sheet.
    bool lPierwszaWydrukowana = false;
    // Pages offered to the printer so far, over all forms of the job.
    int nStrona = 0;

    // Rozpocznij, DrukujFormularz, Zakoncz; false when the job did not start or failed.
    bool Drukuj(bool lPomijajDrukarke = false);
    // Starts the job; false when the printer choice was cancelled or the job could not start.
    bool Rozpocznij(bool lPomijajDrukarke = false);
    // Prints every page of the open form into the job; false when the user declined an
    // incomplete form (or the job failed).
    bool DrukujFormularz() override;
    // Counts the next page; true when it is to be printed (a new sheet is started for it).
    bool NastepnaStrona();
    // Ends the job: the document goes to its output. False when that failed.
    bool Zakoncz();

    bool Przerwany() const { return lPrzerwany_; }

private:
    void Przerwij(const std::exception& e);
    bool lRozpoczety_ = false;
    bool lPrzerwany_ = false;
};
