#pragma once
// The window "E-Deklaracja": the preview of the data gathered into one e-declaration (rows of
// read-only fields with their descriptions, a value that failed its check marked), or its remarks,
// one a row. The rows are recorded first (EDeklaracjaWiersze) and the controls made in one pass
// when the window runs; the window only shows, its one button closes it.

#include "edeclaration/WierszePodgladu.h"

#include <memory>
#include <vector>

class EDeklaracja;
class OknoModalne;
class NAPIS;
class POLETEKSTOWE;
class PRZYCISKZIKONA;
class XbpStaticScalable;
class XbpScrollBar;

class EDeklaracjaInterfejs : public EDeklaracjaWiersze {
public:
    explicit EDeklaracjaInterfejs(EDeklaracja& oEDeklaracja, bool lUwagi = false);
    ~EDeklaracjaInterfejs() override;

    // The e-declaration's rows.
    EDeklaracjaInterfejs& Wypelnij();
    // Makes the window from the rows, shows it modal and returns once it is closed.
    EDeklaracjaInterfejs& Uruchom();
    EDeklaracjaInterfejs& WypelnijIUruchom() { return Wypelnij().Uruchom(); }

    bool lUwagi;
    EDeklaracja* oEDeklaracja;

    // While the window runs (tests look at it from the modal window's observer).
    OknoModalne* Okno() const { return okno_.get(); }
    const std::vector<std::unique_ptr<NAPIS>>& Napisy() const { return napisy_; }
    const std::vector<std::unique_ptr<POLETEKSTOWE>>& Pola() const { return pola_; }
    PRZYCISKZIKONA* PrzyciskZamknij() const { return oPrzyciskZamknij_.get(); }
    XbpScrollBar* Scroll() const { return scroll_.get(); }
    XbpStaticScalable* Wnetrze() const { return wnetrze_.get(); }

private:
    void StworzIntefejsWierszy();
    void RozmiescPrzyciski();
    void PrzesunScroll();

    std::unique_ptr<OknoModalne> okno_;
    std::unique_ptr<XbpStaticScalable> zewnetrze_;
    std::unique_ptr<XbpStaticScalable> wnetrze_;
    std::unique_ptr<XbpScrollBar> scroll_;
    std::vector<std::unique_ptr<NAPIS>> napisy_;
    std::vector<std::unique_ptr<POLETEKSTOWE>> pola_;
    std::unique_ptr<PRZYCISKZIKONA> oPrzyciskZamknij_;
};
