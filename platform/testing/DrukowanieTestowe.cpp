/*
 * Answers each printer choice from odpowiedzi_ in order, and records each job that Wyslij receives
 * together with a copy of its sheets.
 */
#include "platform/testing/DrukowanieTestowe.h"

#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

void DrukowanieTestowe::Wyczysc() {
    odpowiedzi_.clear();
    wyslane_.clear();
    pytania_ = 0;
    uszkodzone_ = false;
}

std::optional<WyborWydruku> DrukowanieTestowe::WybierzDrukarke(const std::string& cNazwa, bool, bool, bool) {
    // The count goes up before the queue is checked, so LiczbaPytan includes a choice that failed
    // the test.
    ++pytania_;
    if (odpowiedzi_.empty()) {
        ADD_FAILURE() << "Wybór drukarki bez przygotowanej odpowiedzi: " << cNazwa;
        throw NieoczekiwanyDialog{cNazwa};
    }
    std::optional<WyborWydruku> w = std::move(odpowiedzi_.front());
    odpowiedzi_.pop_front();
    return w;
}

void DrukowanieTestowe::Wyslij(const WyborWydruku& wybor, const std::string& cNazwa, const UrzadzenieWydruku& u) {
    // A broken device throws before anything is recorded.
    if (uszkodzone_) throw BladWydruku("Drukarka nie odpowiada.");
    wyslane_.push_back({wybor, cNazwa, u.Arkusze()});
}
