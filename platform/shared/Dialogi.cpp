#include "platform/shared/Dialogi.h"

#include <cstdio>

namespace {
// Until the program installs its message boxes, dialogs go to the standard error stream and
// questions take the safe answer: nothing is lost, nothing waits for a person.
class DialogiKonsoli : public UslugaDialogow {
public:
    bool Pytanie(const std::string& tekst, const std::string& tytul) override {
        std::fprintf(stderr, "%s: %s [nie]\n", tytul.c_str(), tekst.c_str());
        return false;
    }
    OdpowiedzTNA PytanieTakNieAnuluj(const std::string& tekst, const std::string& tytul) override {
        std::fprintf(stderr, "%s: %s [anuluj]\n", tytul.c_str(), tekst.c_str());
        return OdpowiedzTNA::Anuluj;
    }
    void Niepowodzenie(const std::string& tekst, const std::string& tytul) override {
        std::fprintf(stderr, "%s: %s\n", tytul.c_str(), tekst.c_str());
    }
    void Powiadomienie(const std::string& tekst, const std::string& tytul) override {
        std::fprintf(stderr, "%s: %s\n", tytul.c_str(), tekst.c_str());
    }
};

std::unique_ptr<UslugaDialogow>& Usluga() {
    static std::unique_ptr<UslugaDialogow> u = std::make_unique<DialogiKonsoli>();
    return u;
}
} // namespace

std::unique_ptr<UslugaDialogow> UstawUslugeDialogow(std::unique_ptr<UslugaDialogow> usluga) {
    auto poprzednia = std::move(Usluga());
    Usluga() = usluga ? std::move(usluga) : std::make_unique<DialogiKonsoli>();
    return poprzednia;
}

UslugaDialogow& Dialogi() { return *Usluga(); }

bool PYTANIE(const std::string& tekst, const std::string& tytul) {
    return Dialogi().Pytanie(tekst, tytul);
}

OdpowiedzTNA PYTANIETNA(const std::string& tekst, const std::string& tytul) {
    return Dialogi().PytanieTakNieAnuluj(tekst, tytul);
}

void NIEPOWODZENIE(const std::string& tekst, const std::string& tytul) {
    Dialogi().Niepowodzenie(tekst, tytul);
}

void POWIADOMIENIE(const std::string& tekst, const std::string& tytul) {
    Dialogi().Powiadomienie(tekst, tytul);
}

std::optional<std::string> DIALOGOTWARCIA(const OpisDialoguPliku& opis) { return Dialogi().PlikDoOtwarcia(opis); }

std::optional<std::string> DIALOGZAPISU(const OpisDialoguPliku& opis) { return Dialogi().PlikDoZapisu(opis); }

std::optional<std::string> DIALOGHASLA(const std::string& tekst, const std::string& tytul) {
    return Dialogi().Haslo(tekst, tytul);
}
