#pragma once
// The field controls of the wizard kit. Each is made on the wizard's drawing area with its
// lower-left position and size in logical pixels, then create() is called, as the wizards write
// it. A control's value is set with ustawDana and read with pobierzDana; bZmiana runs after the
// user changed it (never after ustawDana). The strip above the page view uses POLETEKSTOWE too.

#include "platform/core/Kontrolki.h"
#include "platform/runtime/Wartosc.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the wizard's step asks of a field of its: its value, and a value handed back when the
// step is shown again.
class PoleKreatora {
public:
    virtual ~PoleKreatora() = default;
    virtual Wartosc pobierzDana() const = 0;
    virtual void ustawDana(const Wartosc& x) = 0;
};

class KontrolkaPola : public Kontrolka, public PoleKreatora {
public:
    // The widget exists from construction; create() only shows it, so a property set between
    // new and create (a filter, a range) takes effect as well.
    KontrolkaPola& create();
    void enable();
    void disable();
    bool isEnabled() const;
    void destroy();
    void killInputFocus();
    std::function<void()> bZmiana;
    // What the user's typing or choosing does: the value set, then bZmiana (tests drive fields
    // with it).
    void wypelnij(const Wartosc& x);

protected:
    KontrolkaPola() : Kontrolka(true) {}
    void Umiesc(UchwytOkna* widget, PunktOkna pos, RozmiarOkna rozmiar);
    void Zmieniono();
    // Runs on the user's change before bZmiana (a grid's cell writes its value back here).
    virtual void PoZmianieUzytkownika() {}
};

// A one-line text field; nMaksDlugosc characters at most (0: no limit). Alignment 3 centres.
class POLETEKSTOWE : public KontrolkaPola {
public:
    POLETEKSTOWE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int nMaksDlugosc = 0, int nWyrownanie = 0);
    ~POLETEKSTOWE() override;
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;
    // The strip's names for the same text.
    void setData(const std::string& tekst) { ustawDana(tekst); }
    std::string getData() const { return pobierzDana().Tekst(); }
    // The library's mark of a required value (a red frame), also of a value that failed its check.
    void wymagane(bool tak = true);
    bool czyWymagane() const;
    // A field that shows a text the user may select and copy but not change.
    void editable(bool l);
    bool czyEdytowalne() const;
};

// A text field that takes only the allowed characters (all when cDozwolone is empty).
class POLEWYBIORCZE : public POLETEKSTOWE {
public:
    POLEWYBIORCZE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int nMaksDlugosc, std::string cDozwolone);
    ~POLEWYBIORCZE() override;
    void ustawDana(const Wartosc& x) override;
    const std::string& dozwolone() const { return cDozwolone_; }

private:
    std::string cDozwolone_;
};

// An amount or a count: typed with a comma or a point, kept as a number.
class POLELICZBY : public KontrolkaPola {
public:
    POLELICZBY(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, int nDziesietne = 2);
    ~POLELICZBY() override;
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;

protected:
    // Decimals and whether a minus may be typed, for the fields built on this one.
    void UstawFormat(int nDziesietne, bool lUjemne = true);
    int dziesietne() const { return nDziesietne_; }

private:
    int nDziesietne_;
};

// POLEKWOTYDOPODPISU: the income amount of the authorization data, in złoty and grosze; shown
// with a decimal comma, typed with a comma or a point, kept as a number.
class POLEKWOTYDOPODPISU : public POLELICZBY {
public:
    POLEKWOTYDOPODPISU(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar) : POLELICZBY(rodzic, pos, rozmiar, 2) {}
};

// A date as the program shows it (day, month, four-digit year); an empty field is the empty date.
class POLEDATY : public KontrolkaPola {
public:
    POLEDATY(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~POLEDATY() override;
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;
};

// A spin field of whole numbers within ustaw(nOd, nDo).
class POLEOBROTOWE : public KontrolkaPola {
public:
    POLEOBROTOWE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~POLEOBROTOWE() override;
    void ustaw(int nOd, int nDo);
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;
};

// A check box with its caption; its value is a logical. selected runs when the user ticks or
// clears it, with the new state.
class POLEZAZNACZENIA : public KontrolkaPola {
public:
    POLEZAZNACZENIA(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, const std::string& cOpis = "");
    ~POLEZAZNACZENIA() override;
    void setCaption(const std::string& cOpis);
    std::function<void(bool)> selected;
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;
};

// A read-only text of several lines.
class POLEOPISU : public KontrolkaPola {
public:
    POLEOPISU(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~POLEOPISU() override;
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;
};

// A drop-down list. ustawDana with a number n chooses entry n (from 1), with a text the entry
// of that text; the value is the chosen entry's text ("" when none is chosen).
class POLEZWIJANE : public KontrolkaPola {
public:
    POLEZWIJANE(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~POLEZWIJANE() override;
    void addItem(const std::string& c);
    void AddItem(const std::string& c) { addItem(c); }
    void clear();
    // The editable kind: any text may be typed, and the value is the text shown.
    void ustawEdytowalne(bool l);
    int liczbaPozycji() const;
    std::string pozycja(int n) const;
    // The number of the chosen entry (from 1; 0 while none is chosen).
    int wybranaPozycja() const;
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;
};

// A file name with a button that opens the file dialog. filtr: {caption, mask} pairs, set before
// create(), e.g. {"Pliki XML", "*.xml"}.
class POLEWYBORUPLIKU : public KontrolkaPola {
public:
    POLEWYBORUPLIKU(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar);
    ~POLEWYBORUPLIKU() override;
    std::vector<std::pair<std::string, std::string>> filtr;
    Wartosc pobierzDana() const override;
    void ustawDana(const Wartosc& x) override;
    // What the button does: asks for a file and, unless the user cancelled, takes its path.
    void wybierz();
};

// The file dialog of POLEWYBORUPLIKU: given the filter and the present text, the chosen path or
// nothing. Tests install their own; the program's is the desktop's open dialog.
using WyborPlikuKreatora =
    std::function<std::optional<std::string>(const std::vector<std::pair<std::string, std::string>>&, const std::string&)>;
void UstawWyborPlikuKreatora(WyborPlikuKreatora wybor);
