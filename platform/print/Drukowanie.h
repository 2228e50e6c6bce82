#pragma once
// The printing library: the printer choice, the paper area, the job's sheets, page selection
// over the whole job, fonts, and the globals the program reads and sets.
//
// A job never draws on the device while it runs. Every sheet is painted once into a recording;
// when the document ends the recordings are replayed onto the printer, into the PDF file or into
// the print preview (which may replay them as often as it repaints). So the questions and the
// commits of a job happen once, whatever the output.
//
// Units are tenths of a millimetre with the origin at the bottom-left corner of the paper.

#include "platform/gui/Powierzchnia.h"
#include "platform/runtime/Blad.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A failure of the printing library or of the device; the job that meets it ends.
class BladWydruku : public BladWykonania {
public:
    using BladWykonania::BladWykonania;
};

enum class RodzajWyjscia { Drukarka, Podglad, Pdf };

// Paper width, height, and the printable area x1, y1, x2, y2 on it (0.1 mm).
using RozmiarPapieru = std::array<double, 6>;
inline constexpr RozmiarPapieru PapierA4{2100, 2970, 0, 0, 2100, 2970};

// What a printer choice settled on.
struct WyborWydruku {
    RodzajWyjscia rodzaj = RodzajWyjscia::Drukarka;
    std::string cDrukarka;   // the printer's name; empty for the default printer
    std::string cPlikPdf;    // the file of a PDF output
    int nOdStrony = 0;       // pages of the job to print; 0 and 0: all
    int nDoStrony = 0;
    RozmiarPapieru aPapier = PapierA4;
    std::shared_ptr<void> uchwyt; // the dialog service's own state (the configured printer)
};

// The device of a job: it keeps the sheets, each as a recording of what was drawn on it.
class UrzadzenieWydruku : public PowierzchniaRysunku {
public:
    explicit UrzadzenieWydruku(RodzajWyjscia rodzaj) : rodzaj_(rodzaj) {}
    RodzajWyjscia Rodzaj() const { return rodzaj_; }
    bool JestDrukarka() const override { return rodzaj_ == RodzajWyjscia::Drukarka; }
    bool JestPdf() const { return rodzaj_ == RodzajWyjscia::Pdf; }

    struct Arkusz {
        double szerokosc = 2100, wysokosc = 2970;
        std::shared_ptr<PowierzchniaZapisu> zapis;
        bool lZapisany = false; // something was drawn on it
    };
    // What the printer choice settled on for this device.
    WyborWydruku wybor;
    // Starts the next sheet of paper; (dx, dy) is where the job's origin lies on it. Drawing before
    // the first sheet goes nowhere.
    void NowyArkusz(double szerokosc, double wysokosc, double dx = 0, double dy = 0);
    void Wyczysc() { arkusze_.clear(); }
    const std::vector<Arkusz>& Arkusze() const { return arkusze_; }
    // Replays every sheet onto the device, one page each. Throws BladWydruku.
    void OdtworzNa(PowierzchniaDruku& cel) const;

protected:
    void NaKolory() override;
    void NaLinie(double x1, double y1, double x2, double y2) override;
    void NaProstokat(double x1, double y1, double x2, double y2, TrybProstokata tryb) override;
    void NaTekst(double x, double y, std::string_view tekst) override;
    void NaCzcionke() override;
    void NaKopie(const PowierzchniaObrazu& zrodlo, ProstokatUrz obszar, double x, double y) override;
    void NaRozmiarStrony() override;
    void NaWidok() override;

private:
    PowierzchniaZapisu* Biezacy() { return arkusze_.empty() ? nullptr : arkusze_.back().zapis.get(); }
    PowierzchniaZapisu* Rysowany() {
        if (arkusze_.empty()) return nullptr;
        arkusze_.back().lZapisany = true;
        return arkusze_.back().zapis.get();
    }
    RodzajWyjscia rodzaj_;
    std::vector<Arkusz> arkusze_;
    double dx_ = 0, dy_ = 0;
};

// ---- globals ----

// The printer device (the printer last chosen) and the device of a preview or a PDF file.
extern UrzadzenieWydruku* Drukarka;
extern UrzadzenieWydruku* UrzadzenieDoPodgladu;
// Nothing, the printer, or the preview or PDF device: set by the printer choice, set back to
// nothing by the program after a job.
extern PowierzchniaRysunku* oDruk;
// The drawing surface of the job's pages.
extern PowierzchniaRysunku* PrzestrzenDruku;
// Page size for free-form printouts, in their units.
extern double DrukarkaPX, DrukarkaPY;
// Options: shading printed in greys; shading printed at all.
extern bool DrukarkaMono;
extern bool DrukarkaZacieniowanie;
// The output of the job is a PDF file.
extern bool lDrukPDF;
// The job's name.
extern std::string NazwaWydruku;
// While it holds a name, the printer choice answers at once with that PDF file and asks nothing.
extern std::optional<std::string> WymusWydrukDoPlikuPDF;
// Print on the whole paper, ignoring the printer's own margins.
extern bool IgnorujOgraniczeniaDrukarki;

// ---- the printer choice and the preview, as a service tests can script ----

class UslugaDrukowania {
public:
    virtual ~UslugaDrukowania() = default;
    // The printer dialog; nullopt when cancelled. lPionowo: portrait proposed.
    virtual std::optional<WyborWydruku> WybierzDrukarke(const std::string& cNazwa, bool lPionowo,
                                                        bool lZPodgladem, bool lZZakresemStron) = 0;
    // Sends the sheets to the chosen printer, or shows them in the preview (Podglad).
    virtual void Wyslij(const WyborWydruku& wybor, const std::string& cNazwa, const UrzadzenieWydruku& u) = 0;
};
std::unique_ptr<UslugaDrukowania> UstawUsluguDrukowania(std::unique_ptr<UslugaDrukowania> usluga);
UslugaDrukowania& UslugaDruku();

// ---- operations ----

// Makes printing usable; called once at start-up.
void DRUKARKAINIT();
// Loads the general printer options from the options store: czytaj returns an entry's text.
void WCZYTAJOPCJEDRUKARKIOGOLNE(const std::function<std::optional<std::string>(const std::string&)>& czytaj);
// Forgets the proposal of the last dialog; the orientation proposed next (1 portrait, 2 landscape).
void ZRESETUJDOWYBORUDRUKARKI();
void DRUKARKAUSTALORIENTACJEPREFEROWANA(int nOrientacja);
void PROPONOWANANAZWAWYDRUKU(const std::string& cNazwa);
// The printer choice (the program calls it as WYBORDRUKARKI(false, true, nil, nil, true)): false
// when cancelled; otherwise Drukarka, oDruk and lDrukPDF are set. lBezPytania takes the printer
// last chosen without a dialog.
bool WYBORDRUKARKI(bool lBezPytania = false, bool lZPodgladem = true, bool lZZakresemStron = true);
// The PDF file that WymusWydrukDoPlikuPDF names: itself when it ends in ".pdf", else the same
// path with its extension replaced by ".pdf".
std::string PlikPdfZNazwy(const std::string& cNazwa);
// The paper and its printable area of the chosen output.
RozmiarPapieru DRUKARKAPAPERSIZE();
// Fits a page of nPX by nPY units into the area, keeping its proportions, at the area's top left:
// the units of free-form printouts. Orientation 2 (landscape) on portrait paper turns the paper,
// and the job's sheets with it; orientation 1 takes the paper as chosen.
void PRZYGOTUJPOLEWYDRUKU(const RozmiarPapieru& aPole, int nOrientacja, double nPX, double nPY,
                          bool l1 = false, bool l2 = true, bool l3 = true);
// What PRZYGOTUJPOLEWYDRUKU settled on: the paper (turned when it turned it) and the page's place
// in the job's units.
struct ObszarWydruku {
    RozmiarPapieru aPapier = PapierA4;
    ProstokatUrz widok{0, 0, 2100, 2970};
};
ObszarWydruku ObszarPolaWydruku();
// Drops the printer last chosen: the next choice asks again. Clears Drukarka and oDruk.
void ZapomnijDrukarke();
void DRUKROZPOCZNIJ();
void DRUKZAKONCZ();
// The surface of the job's pages on the device, page size and viewport in 0.1 mm.
PowierzchniaRysunku* UtworzPrzestrzenDruku(UrzadzenieWydruku* urzadzenie, double nSzer, double nWys);
// The device a job draws on now: the preview or PDF device while oDruk is one, else the printer.
UrzadzenieWydruku* UrzadzenieZadania();
// The document begins on its first sheet; ends, and goes to its output (throws BladWydruku).
void DRUKARKAPOCZATEK(PowierzchniaRysunku* oPS);
void DRUKARKAKONIEC(PowierzchniaRysunku* oPS);
// Drawing goes on (before each form of a job).
void DRUKARKAWZNOW(PowierzchniaRysunku* oPS);
// Non-zero when page nStrona of the job (counted over all its forms) is to be printed.
int DRUKARKANASTEPNASTRONA(PowierzchniaRysunku* oPS, int nStrona, bool l = true);
void DRUKARKASTWORZNASTEPNASTRONE();

// The library's font: set the members, then create() gives the drawing font.
struct CzcionkaDrukarki {
    std::string familyName = "Arial";
    double height = 0;
    double width = 0;
    int codePage = 238;
    Czcionka create() const { return Czcionka{familyName, height, width, codePage}; }
};
CzcionkaDrukarki DRUKARKAEXTFONT();

// An amount for a message, with groups of thousands and a blank after it: "53 000,00 ".
std::string ZLOTY(double n);
