#pragma once
// The scripted dialog service of the tests: a queue of answers for questions, a record of every
// dialog shown. A question that nobody scripted fails the test at once.

#include "platform/shared/Dialogi.h"

#include <deque>
#include <string>
#include <vector>

enum class RodzajDialogu { Pytanie, PytanieTNA, Niepowodzenie, Powiadomienie };

struct PokazanyDialog {
    RodzajDialogu rodzaj;
    std::string tekst;
    std::string tytul;
};

// Thrown after the failure is recorded; not a std::exception, so the system's own recovery
// branches do not swallow it.
struct NieoczekiwanyDialog {
    std::string tekst;
};

class DialogiTestowe : public UslugaDialogow {
public:
    void Odpowiedz(bool tak) { odpowiedzi_.push_back(tak ? OdpowiedzTNA::Tak : OdpowiedzTNA::Nie); }
    void Odpowiedz(OdpowiedzTNA o) { odpowiedzi_.push_back(o); }
    const std::vector<PokazanyDialog>& Pokazane() const { return pokazane_; }
    // Texts of the dialogs of one kind, in order.
    std::vector<std::string> Teksty(RodzajDialogu rodzaj) const;
    size_t NiewykorzystaneOdpowiedzi() const { return odpowiedzi_.size(); }
    void Wyczysc();

    bool Pytanie(const std::string& tekst, const std::string& tytul) override;
    OdpowiedzTNA PytanieTakNieAnuluj(const std::string& tekst, const std::string& tytul) override;
    void Niepowodzenie(const std::string& tekst, const std::string& tytul) override;
    void Powiadomienie(const std::string& tekst, const std::string& tytul) override;

private:
    OdpowiedzTNA Nastepna(const std::string& tekst);
    std::deque<OdpowiedzTNA> odpowiedzi_;
    std::vector<PokazanyDialog> pokazane_;
};

// The service installed for the running test; cleared before every test.
DialogiTestowe& DialogiTestu();

// A fresh empty folder for this test, removed when the test program ends.
std::string KatalogTymczasowyTestu();
// tests/fixtures of the source tree.
std::string KatalogFixtur();
