#pragma once
// What the form data needs of the page engine: the pages of the open form (F), their field
// slots, and printing. The page engine implements it and installs itself with UstawSilnikStron;
// until then the form data sees no open pages.

#include <string>

class CPole;

// The open summing sheet, addressed as a page by the exchange of form data with the screen.
inline constexpr int StronaSumatora = -1;

// The texts of one field on the screen, as the exchange with the form data reads and writes them;
// all null when there is no such field.
struct TekstyPolaEkranu {
    std::string* tresc = nullptr;        // the typed text
    std::string* ograniczenie = nullptr; // the cap, "" for none
    std::string* poptresc = nullptr;     // the text shown at the field's last repaint
    explicit operator bool() const { return tresc != nullptr; }
};

class InterfejsStron {
public:
    virtual ~InterfejsStron() = default;
    // The number of pages of the open form.
    virtual int LiczbaStron() const = 0;
    // The number of field slots of page nStrona (1-based), of the open summing sheet for
    // StronaSumatora; 0 for a page that does not exist.
    virtual int LiczbaSlotow(int nStrona) const = 0;
    // The field in slot nPole of page nStrona, nullptr for an empty slot or one out of range.
    virtual CPole* Kontrolka(int nStrona, int nPole) = 0;
    // Whether the user may type into that field; a missing field is left alone.
    virtual void UstawEdytowalne(int nStrona, int nPole, bool lEdytowalne) = 0;
    // The texts of the field in slot nPole of page nStrona (or of the open summing sheet).
    virtual TekstyPolaEkranu Teksty(int, int) { return {}; }
    // The field's own check of its text; with lNapraw the text is also brought to its normal form.
    virtual bool SprawdzPole(int, int, bool) { return true; }
    // Marks whether the changed fields of page nStrona were repainted into the back buffer.
    virtual void UstawPrzerysuj(int, bool) {}
    // Prints all pages of the open form in a new print job; true skips the printer choice.
    virtual void DrukujFormularz(bool lPomijajDrukarke) = 0;
};

// A running print job as the form data hands a form to it.
class InterfejsWydruku {
public:
    virtual ~InterfejsWydruku() = default;
    // Adds the pages of the form now open to the job; false when the form was not printed.
    virtual bool DrukujFormularz() = 0;
};

InterfejsStron* SilnikStron();
// Installs the page engine (not owned) and returns the previous one.
InterfejsStron* UstawSilnikStron(InterfejsStron* silnik);
