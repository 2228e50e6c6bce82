/*
 * Routes every message and file dialog through one replaceable service held in a function-local
 * static, which starts as a console fallback. Each public call goes through Pokaz, which calls the
 * optional observer before and after the dialog.
 */
#include "platform/shared/Dialogi.h"

#include <cstdio>
#include <type_traits>

namespace {
// Until the program installs its message boxes, dialogs go to the standard error stream and
// questions take the safe answer: nothing is lost, nothing waits for a person.
class DialogiKonsoli : public UslugaDialogow {
public:
    // Writes the question to stderr and answers no, the answer shown in brackets; the
    // yes/no/cancel variant answers cancel. File dialogs fall to the base class and answer as
    // cancelled.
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

std::function<void()> przedDialogiem, poDialogu;

// The window beneath a dialog loses the activation while the dialog is shown.
template <typename F> auto Pokaz(F&& f) {
    if (przedDialogiem) przedDialogiem();
    // if constexpr lets one wrapper serve dialogs that return nothing and those that return an
    // answer. An exception from f skips poDialogu.
    if constexpr (std::is_void_v<decltype(f())>) {
        f();
        if (poDialogu) poDialogu();
    } else {
        auto wynik = f();
        if (poDialogu) poDialogu();
        return wynik;
    }
}

std::unique_ptr<UslugaDialogow>& Usluga() {
    static std::unique_ptr<UslugaDialogow> u = std::make_unique<DialogiKonsoli>();
    return u;
}
} // namespace

std::unique_ptr<UslugaDialogow> UstawUslugeDialogow(std::unique_ptr<UslugaDialogow> usluga) {
    auto poprzednia = std::move(Usluga());
    // A null service puts the console fallback back, so Dialogi() always has a service to
    // dereference.
    Usluga() = usluga ? std::move(usluga) : std::make_unique<DialogiKonsoli>();
    return poprzednia;
}

// A reference kept from here refers to the old service after a replacement. That service then
// lives only as long as the unique_ptr that UstawUslugeDialogow returned.
UslugaDialogow& Dialogi() { return *Usluga(); }

bool PYTANIE(const std::string& tekst, const std::string& tytul) {
    return Pokaz([&] { return Dialogi().Pytanie(tekst, tytul); });
}

OdpowiedzTNA PYTANIETNA(const std::string& tekst, const std::string& tytul) {
    return Pokaz([&] { return Dialogi().PytanieTakNieAnuluj(tekst, tytul); });
}

void NIEPOWODZENIE(const std::string& tekst, const std::string& tytul) {
    Pokaz([&] { Dialogi().Niepowodzenie(tekst, tytul); });
}

void POWIADOMIENIE(const std::string& tekst, const std::string& tytul) {
    Pokaz([&] { Dialogi().Powiadomienie(tekst, tytul); });
}

std::optional<std::string> DIALOGOTWARCIA(const OpisDialoguPliku& opis) {
    return Pokaz([&] { return Dialogi().PlikDoOtwarcia(opis); });
}

std::optional<std::string> DIALOGZAPISU(const OpisDialoguPliku& opis) {
    return Pokaz([&] { return Dialogi().PlikDoZapisu(opis); });
}

void UstawObserwatoraDialogow(std::function<void()> przed, std::function<void()> po) {
    przedDialogiem = std::move(przed);
    poDialogu = std::move(po);
}
