#pragma once
// The wizard of the core library: a window with a heading, a page of the current step and the
// buttons Back, Next (Finish on a last step) and Cancel. A wizard builds each step through the
// step object oKrok: ustawID, ustawObecny, lines, a yes/no pair, controls, ustawKoniec, utworz,
// ustawDalej. Next keeps the step's value under its identifier (dozor reads it) and runs the
// step's Next action with it; Back builds the previous step again through its ustawObecny action
// and hands its kept value back. Positions on the drawing area are logical pixels from its
// lower-left corner.

#include "platform/core/Kontrolki.h"
#include "platform/core/KontrolkiKreatora.h"
#include "platform/runtime/Wartosc.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Kreator;

// A push button of the wizard's strip.
class XbpPushButton : public Kontrolka {
public:
    XbpPushButton(Kontrolka& rodzic, PunktOkna pos, RozmiarOkna rozmiar, const std::string& cOpis);
    ~XbpPushButton() override;
    void setCaption(const std::string& cOpis);
    std::string caption() const;
    void enable();
    void disable();
    bool isEnabled() const;
    std::function<void()> activate;
};

class KrokKreatora {
public:
    explicit KrokKreatora(Kreator& k);
    ~KrokKreatora();
    KrokKreatora(const KrokKreatora&) = delete;
    KrokKreatora& operator=(const KrokKreatora&) = delete;

    // Names the step. On a step already made this begins the next one (the wizard's oKrok).
    void ustawID(const std::string& cId);
    // Builds this same step again (Back).
    void ustawObecny(std::function<void()> b);
    void ustawKoniec();
    // A line of the step's text; "" gives an empty line.
    void dodajLinie(const std::string& c);
    int IleLinii() const { return static_cast<int>(linie_.size()); }
    // The yes/no pair: captions ("&" marks the accelerator) and the key codes of their keys.
    // With no captions the kit's own "Tak" and "Nie". Yes is chosen unless told otherwise.
    void dodajTakNie(const std::string& cTak = "Tak", const std::string& cNie = "Nie", int nKlawiszTak = 0,
                     int nKlawiszNie = 0);
    void ustawNie();
    void ustawDomyslnaOdpowiedz(bool l);
    // A control shown with the step; the step keeps it until the step goes.
    void dodajElement(std::shared_ptr<Kontrolka> o);
    // The step's value, and further values by name.
    void dodajPole(std::shared_ptr<PoleKreatora> o);
    void dodajDoPol(const std::string& cNazwa, std::shared_ptr<PoleKreatora> o);
    // Run whenever the step is shown.
    void ustawGdyOtwarty(std::function<void()> b);
    // Runs when the step goes (Next, Back or the window closing).
    std::function<void()> bZniszcz;
    // Makes the page of the step and shows it in place of the previous one.
    void utworz();
    // The Next action (Finish on a last step), given the step's value.
    void ustawDalej(std::function<void(const Wartosc&)> b);
    // Acts as the Next button.
    void dalej();
    // The value kept for the step cId (or its value named cNazwa); nil for a step never left
    // with Next.
    Wartosc dozor(const std::string& cId, const std::string& cNazwa = "") const;

    const std::string& cID() const { return cId_; }
    bool jestKoncowy() const { return koniec_; }
    bool utworzony() const { return utworzony_; }
    const std::vector<std::string>& linie() const { return linie_; }
    bool maTakNie() const { return takNie_; }
    const std::string& opisTak() const { return cTak_; }
    const std::string& opisNie() const { return cNie_; }
    // The answer chosen on the pair: true yes, false no, nil while none.
    Wartosc odpowiedz() const;
    void wybierzOdpowiedz(bool l);
    // The step's field, or a named one; nullptr when the step has none.
    PoleKreatora* pole(const std::string& cNazwa = "") const;
    const std::vector<std::shared_ptr<Kontrolka>>& elementy() const { return elementy_; }

private:
    friend class Kreator;
    struct Strona;
    Wartosc Wartosc_() const;
    void Zniszcz();

    Kreator* kreator_;
    std::string cId_;
    std::function<void()> bObecny_;
    std::function<void(const Wartosc&)> bDalej_;
    std::function<void()> bGdyOtwarty_;
    std::vector<std::string> linie_;
    bool takNie_ = false;
    std::string cTak_, cNie_;
    int nKlawiszTak_ = 0, nKlawiszNie_ = 0;
    Wartosc wybrana_ = true;
    bool koniec_ = false;
    bool utworzony_ = false;
    std::vector<std::shared_ptr<Kontrolka>> elementy_;
    std::shared_ptr<PoleKreatora> pole_;
    std::vector<std::pair<std::string, std::shared_ptr<PoleKreatora>>> polaNazwane_;
    std::unique_ptr<Strona> strona_;
};

class Kreator {
public:
    Kreator();
    virtual ~Kreator();
    Kreator(const Kreator&) = delete;
    Kreator& operator=(const Kreator&) = delete;

    // Opens the window: its title, its size {w, h} in logical pixels, the heading of the page.
    // The third argument of the toolkit is always nil; lSzeroki is kept for the wizards that pass
    // it and changes nothing here.
    void init(const std::string& cTytul, RozmiarOkna rozmiar, std::nullptr_t, const std::string& cNaglowek,
              bool lSzeroki = false);
    static void initClass() {}

    // The step being built (or shown).
    std::shared_ptr<KrokKreatora> oKrok;
    Kontrolka& drawingArea();
    // The window's size as init gave it, logical.
    RozmiarOkna currentSize() const;
    // 1 Back, 2 Next, 3 Cancel.
    XbpPushButton& aPrzycisk(int n);
    void show();
    // Closes the window, which ends the wizard's loop.
    virtual void destroy();
    bool istnieje() const;
    const std::string& tytul() const { return cTytul_; }
    const std::string& naglowek() const { return cNaglowek_; }
    XbpDialogScalable* okno() const { return okno_.get(); }
    // Expires with the wizard object.
    std::weak_ptr<bool> straz() const { return zyje_; }

    // What the buttons do, for the buttons and the tests alike: false when the button is disabled
    // or there is no step to act on.
    bool nacisnijDalej();
    bool nacisnijWstecz();
    // Next on a last step; false on any other.
    bool nacisnijZakoncz();
    bool nacisnijAnuluj();
    // Chooses yes or no on the shown step; false when it has no pair.
    bool odpowiedz(bool l);
    // Fills the shown step's field (or the named one) as the user would.
    bool wypelnij(const Wartosc& x, const std::string& cNazwa = "");
    // The identifier of the shown step.
    std::string krokPokazany() const;

private:
    friend class KrokKreatora;
    enum class Kierunek { Start, Naprzod, Wstecz };
    void PokazKrok(const std::shared_ptr<KrokKreatora>& krok);
    void NowyKrok();
    void UstawPrzyciski();

    std::unique_ptr<XbpDialogScalable> okno_;
    std::unique_ptr<XbpStatic> strona_;
    std::vector<std::unique_ptr<XbpPushButton>> przyciski_;
    std::shared_ptr<KrokKreatora> pokazany_;
    struct Historia {
        std::string cId;
        std::function<void()> bObecny;
    };
    std::vector<Historia> historia_;
    std::map<std::string, Wartosc> zachowane_;
    Kierunek kierunek_ = Kierunek::Start;
    RozmiarOkna rozmiar_;
    std::string cTytul_, cNaglowek_;
    std::shared_ptr<bool> zyje_ = std::make_shared<bool>(true);
};

// The modal loop of the wizard: runs until its window is closed.
void EVENTLOOP(Kreator& k);
void EVENTLOOPEX(Kreator& k);

namespace testy {
// Drives the next wizard whose loop starts: the driver runs inside the loop with the wizard.
// Several drivers serve the wizards in the order they open.
void PoprowadzKreator(std::function<void(Kreator&)> sterownik);
size_t NiewykorzystaneSterownikiKreatora();
void WyczyscSterownikiKreatora();
// Where a wizard that nobody drives, or that a driver left open, is reported; the wizard is then
// closed. Without it (the program) the wizard waits for its user.
void UstawZgloszenieKreatora(std::function<void(const std::string&)> zglos);
} // namespace testy
