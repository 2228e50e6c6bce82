#pragma once
// The message dialogs of the shared-functions library. All go through one dialog service: the
// program installs the one with real message boxes, tests install a scripted one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class OdpowiedzTNA { Tak, Nie, Anuluj };

// A file dialog: its title, the extension a typed name without one takes, the filters in order
// ({caption, pattern}: {"Wszystkie pliki (*.*)", "*.*"}) and the path it starts with (for the
// save dialog the proposed name). The folder the program works in is left as it was.
struct OpisDialoguPliku {
    std::string tytul;
    std::string domyslneRozszerzenie;
    std::vector<std::pair<std::string, std::string>> filtry;
    std::string sciezka;
};

class UslugaDialogow {
public:
    virtual ~UslugaDialogow() = default;
    virtual bool Pytanie(const std::string& tekst, const std::string& tytul) = 0;
    virtual OdpowiedzTNA PytanieTakNieAnuluj(const std::string& tekst, const std::string& tytul) = 0;
    virtual void Niepowodzenie(const std::string& tekst, const std::string& tytul) = 0;
    virtual void Powiadomienie(const std::string& tekst, const std::string& tytul) = 0;
    // The chosen path; nullopt when the dialog was cancelled. A service without file dialogs
    // answers as cancelled.
    virtual std::optional<std::string> PlikDoOtwarcia(const OpisDialoguPliku&) { return std::nullopt; }
    // The save dialog does not ask about an existing file: the caller does.
    virtual std::optional<std::string> PlikDoZapisu(const OpisDialoguPliku&) { return std::nullopt; }
};

// Installs the service and returns the previous one.
std::unique_ptr<UslugaDialogow> UstawUslugeDialogow(std::unique_ptr<UslugaDialogow> usluga);
UslugaDialogow& Dialogi();

// Yes/no question; true for yes.
bool PYTANIE(const std::string& tekst, const std::string& tytul = "Pytanie");
OdpowiedzTNA PYTANIETNA(const std::string& tekst, const std::string& tytul = "Pytanie");
void NIEPOWODZENIE(const std::string& tekst, const std::string& tytul = "Niepowodzenie");
void POWIADOMIENIE(const std::string& tekst, const std::string& tytul = "Informacja");
std::optional<std::string> DIALOGOTWARCIA(const OpisDialoguPliku& opis);
std::optional<std::string> DIALOGZAPISU(const OpisDialoguPliku& opis);

// Told before a message box or file dialog opens and after it has closed, as the window beneath it
// loses the activation and gets it back; the core library's windows follow it. Not told when the
// dialog ends by an exception.
void UstawObserwatoraDialogow(std::function<void()> przed, std::function<void()> po);
