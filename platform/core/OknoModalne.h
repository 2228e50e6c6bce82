#pragma once
// The core library's modal dialog window, its push button with an icon and the file dialog.
// OknoModalne runs a nested loop until the window is closed; tests put an observer in the user's
// place (UstawObserwatoraOknaModalnego), which sees the window shown and closes it.

#include "platform/core/Kontrolki.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class OknoModalne : public XbpDialogScalable {
public:
    // Centred on the desktop, created hidden.
    OknoModalne(RozmiarOkna rozmiar, const std::string& tytul);
    ~OknoModalne() override;

    bool lPokazPomoc = true;
    int Icon = 0;

    void create() {}
    // Closes the window: the nested loop ends.
    void destroy();
    bool zamkniete() const { return zamkniete_; }
    // EVENTLOOPEX(window, true): shows the window modal and returns once it is closed.
    void Uruchom();

private:
    bool zamkniete_ = false;
};

// The stand-in of the user for tests: runs once a modal window is shown; when it leaves the
// window open the loop runs as usual. Returns the previous observer.
std::function<void(OknoModalne&)> UstawObserwatoraOknaModalnego(std::function<void(OknoModalne&)> obserwator);

// PRZYCISKZIKONA: a push button with a caption and an icon of the core set.
class PRZYCISKZIKONA : public Kontrolka {
public:
    PRZYCISKZIKONA(Kontrolka& rodzic, std::optional<PunktOkna> pos, RozmiarOkna rozmiar, const std::string& cNapis,
                   int nIkona);
    ~PRZYCISKZIKONA() override;
    std::string caption() const;
    void setCaption(const std::string& cNapis);
    std::function<void()> activate;
    // What a click does (tests press it with this).
    void wcisnij();
    // The key (the runtime's key code, F3 is 65650) that presses the button from anywhere in its
    // window while the button is shown and enabled; 0 takes the key away.
    void skrotKlawiszowy(int nKlawisz);
    int skrot() const { return nSkrot_; }
    void enable();
    void disable();
    bool isEnabled() const;

private:
    int nSkrot_ = 0;
};

// XBPFILEDIALOG: the desktop's file dialog for choosing where to save.
class XBPFILEDIALOG {
public:
    bool restoreDir = false;
    std::string defExtension;
    std::vector<std::pair<std::string, std::string>> fileFilters; // {description, pattern}
    std::string title;
    void create(Kontrolka* rodzic) { rodzic_ = rodzic; }
    // The file chosen for cNazwa proposed; none when the user cancels. The extension is added
    // when the chosen name has none.
    std::optional<std::string> SaveAs(const std::string& cNazwa, bool lPotwierdzNadpisanie = true);

private:
    Kontrolka* rodzic_ = nullptr;
};

// The tests' stand-in of the dialog: gets the dialog and the proposed name, answers like SaveAs.
using WyborPlikuTestowy = std::function<std::optional<std::string>(const XBPFILEDIALOG&, const std::string&)>;
WyborPlikuTestowy UstawWyborPliku(WyborPlikuTestowy wybor);
