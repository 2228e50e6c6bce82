#pragma once
// The message dialogs of the shared-functions library. All go through one dialog service: the
// program installs the one with real message boxes, tests install a scripted one.

#include <memory>
#include <string>

enum class OdpowiedzTNA { Tak, Nie, Anuluj };

class UslugaDialogow {
public:
    virtual ~UslugaDialogow() = default;
    virtual bool Pytanie(const std::string& tekst, const std::string& tytul) = 0;
    virtual OdpowiedzTNA PytanieTakNieAnuluj(const std::string& tekst, const std::string& tytul) = 0;
    virtual void Niepowodzenie(const std::string& tekst, const std::string& tytul) = 0;
    virtual void Powiadomienie(const std::string& tekst, const std::string& tytul) = 0;
};

// Installs the service and returns the previous one.
std::unique_ptr<UslugaDialogow> UstawUslugeDialogow(std::unique_ptr<UslugaDialogow> usluga);
UslugaDialogow& Dialogi();

// Yes/no question; true for yes.
bool PYTANIE(const std::string& tekst, const std::string& tytul = "Pytanie");
OdpowiedzTNA PYTANIETNA(const std::string& tekst, const std::string& tytul = "Pytanie");
void NIEPOWODZENIE(const std::string& tekst, const std::string& tytul = "Niepowodzenie");
void POWIADOMIENIE(const std::string& tekst, const std::string& tytul = "Informacja");
