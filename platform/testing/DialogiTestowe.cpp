/*
 * Records each dialog in pokazane_ before it takes its scripted answer, so even a dialog that
 * fails the test shows in the record. Yes/no and yes/no/cancel questions share the queue
 * odpowiedzi_, file dialogs take from pliki_ and password prompts from hasla_, each first in,
 * first out. An empty queue adds a gtest failure and throws NieoczekiwanyDialog, which stops the
 * code under test at that point. Failures and notices need no answer and are only recorded.
 */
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
    pliki_.clear();
    hasla_.clear();
    pokazane_.clear();
}

// Both kinds of question draw from this one queue, so a test scripts their answers in the order
// the program asks them.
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
    // Anuluj still fails the test, but the method returns false, just as it does for Nie.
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

std::optional<std::string> DialogiTestowe::NastepnyPlik(RodzajDialogu rodzaj, const OpisDialoguPliku& opis) {
    pokazane_.push_back({rodzaj, opis.sciezka, opis.tytul, opis});
    if (pliki_.empty()) {
        ADD_FAILURE() << "Okno wyboru pliku bez przygotowanej odpowiedzi: " << opis.tytul;
        throw NieoczekiwanyDialog{opis.tytul};
    }
    std::optional<std::string> p = pliki_.front();
    pliki_.pop_front();
    return p;
}

std::optional<std::string> DialogiTestowe::PlikDoOtwarcia(const OpisDialoguPliku& opis) {
    return NastepnyPlik(RodzajDialogu::Otwarcie, opis);
}

std::optional<std::string> DialogiTestowe::PlikDoZapisu(const OpisDialoguPliku& opis) {
    return NastepnyPlik(RodzajDialogu::Zapis, opis);
}

// Only the prompt is recorded. A nullopt answer passes through as Cancel.
std::optional<std::string> DialogiTestowe::Haslo(const std::string& tekst, const std::string& tytul) {
    pokazane_.push_back({RodzajDialogu::Haslo, tekst, tytul});
    if (hasla_.empty()) {
        ADD_FAILURE() << "Pytanie o hasło bez przygotowanej odpowiedzi: " << tekst;
        throw NieoczekiwanyDialog{tekst};
    }
    std::optional<std::string> h = hasla_.front();
    hasla_.pop_front();
    return h;
}
