#include "platform/testing/DialogiTestowe.h"

#include <gtest/gtest.h>

std::vector<std::string> DialogiTestowe::Teksty(RodzajDialogu rodzaj) const {
    std::vector<std::string> w;
    for (const auto& d : pokazane_)
        if (d.rodzaj == rodzaj) w.push_back(d.tekst);
    return w;
}

void DialogiTestowe::Wyczysc() {
    odpowiedzi_.clear();
    pokazane_.clear();
}

OdpowiedzTNA DialogiTestowe::Nastepna(const std::string& tekst) {
    if (odpowiedzi_.empty()) {
        ADD_FAILURE() << "Pytanie bez przygotowanej odpowiedzi: " << tekst;
        throw NieoczekiwanyDialog{tekst};
    }
    OdpowiedzTNA o = odpowiedzi_.front();
    odpowiedzi_.pop_front();
    return o;
}

bool DialogiTestowe::Pytanie(const std::string& tekst, const std::string& tytul) {
    pokazane_.push_back({RodzajDialogu::Pytanie, tekst, tytul});
    OdpowiedzTNA o = Nastepna(tekst);
    if (o == OdpowiedzTNA::Anuluj) ADD_FAILURE() << "Anuluj jako odpowiedź na pytanie tak/nie: " << tekst;
    return o == OdpowiedzTNA::Tak;
}

OdpowiedzTNA DialogiTestowe::PytanieTakNieAnuluj(const std::string& tekst, const std::string& tytul) {
    pokazane_.push_back({RodzajDialogu::PytanieTNA, tekst, tytul});
    return Nastepna(tekst);
}

void DialogiTestowe::Niepowodzenie(const std::string& tekst, const std::string& tytul) {
    pokazane_.push_back({RodzajDialogu::Niepowodzenie, tekst, tytul});
}

void DialogiTestowe::Powiadomienie(const std::string& tekst, const std::string& tytul) {
    pokazane_.push_back({RodzajDialogu::Powiadomienie, tekst, tytul});
}
