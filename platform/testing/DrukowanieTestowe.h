#pragma once
// The scripted printer choice of the tests: a queue of answers, and a record of every job sent
// to a printer or a preview. A printer choice that nobody scripted fails the test at once.

#include "platform/print/Drukowanie.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct WyslanyWydruk {
    WyborWydruku wybor;
    std::string cNazwa;
    std::vector<UrzadzenieWydruku::Arkusz> arkusze;
};

class DrukowanieTestowe : public UslugaDrukowania {
public:
    // The next choice answers with this output; Anuluj cancels it.
    void Wybierz(WyborWydruku w) { odpowiedzi_.push_back(std::move(w)); }
    void Anuluj() { odpowiedzi_.push_back(std::nullopt); }
    // Makes every printer or preview refuse the job.
    void UszkodzUrzadzenie(bool uszkodzone = true) { uszkodzone_ = uszkodzone; }
    int LiczbaPytan() const { return pytania_; }
    const std::vector<WyslanyWydruk>& Wyslane() const { return wyslane_; }
    size_t NiewykorzystaneOdpowiedzi() const { return odpowiedzi_.size(); }
    void Wyczysc();

    std::optional<WyborWydruku> WybierzDrukarke(const std::string& cNazwa, bool lPionowo, bool lZPodgladem,
                                                bool lZZakresemStron) override;
    void Wyslij(const WyborWydruku& wybor, const std::string& cNazwa, const UrzadzenieWydruku& u) override;

private:
    std::deque<std::optional<WyborWydruku>> odpowiedzi_;
    std::vector<WyslanyWydruk> wyslane_;
    int pytania_ = 0;
    bool uszkodzone_ = false;
};

// The office printer the tests choose, printing the pages od to do_ (0: all).
inline WyborWydruku NaDrukarke(int od = 0, int do_ = 0) {
    WyborWydruku w;
    w.rodzaj = RodzajWyjscia::Drukarka;
    w.cDrukarka = "biuro";
    w.nOdStrony = od;
    w.nDoStrony = do_;
    return w;
}

// The service installed for the running test; cleared before every test.
DrukowanieTestowe& DrukowanieTestu();
