#pragma once
// The scripted dialog service of the tests: a queue of answers for questions, a record of every
// dialog shown. A question that nobody scripted fails the test at once.

#include "platform/shared/Dialogi.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

enum class RodzajDialogu { Pytanie, PytanieTNA, Niepowodzenie, Powiadomienie, Otwarcie, Zapis, Haslo };

// For a file dialog tekst is the path it started with, and opis the whole dialog.
struct PokazanyDialog {
    RodzajDialogu rodzaj;
    std::string tekst;
    std::string tytul;
    OpisDialoguPliku opis = {};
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
    // The next file dialog's answer: a path, or nullopt for Cancel.
    void OdpowiedzPlik(std::optional<std::string> sciezka) { pliki_.push_back(std::move(sciezka)); }
    // The next secret typed (nullopt for Cancel). The record keeps the prompt, never the secret.
    void OdpowiedzHaslo(std::optional<std::string> haslo) { hasla_.push_back(std::move(haslo)); }
    const std::vector<PokazanyDialog>& Pokazane() const { return pokazane_; }
    // Texts of the dialogs of one kind, in order.
    std::vector<std::string> Teksty(RodzajDialogu rodzaj) const;
    size_t NiewykorzystaneOdpowiedzi() const { return odpowiedzi_.size() + pliki_.size() + hasla_.size(); }
    void Wyczysc();

    bool Pytanie(const std::string& tekst, const std::string& tytul) override;
    OdpowiedzTNA PytanieTakNieAnuluj(const std::string& tekst, const std::string& tytul) override;
    void Niepowodzenie(const std::string& tekst, const std::string& tytul) override;
    void Powiadomienie(const std::string& tekst, const std::string& tytul) override;
    std::optional<std::string> PlikDoOtwarcia(const OpisDialoguPliku& opis) override;
    std::optional<std::string> PlikDoZapisu(const OpisDialoguPliku& opis) override;
    std::optional<std::string> Haslo(const std::string& tekst, const std::string& tytul) override;

private:
    std::optional<std::string> NastepnyPlik(RodzajDialogu rodzaj, const OpisDialoguPliku& opis);
    std::deque<std::optional<std::string>> pliki_;
    std::deque<std::optional<std::string>> hasla_;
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
