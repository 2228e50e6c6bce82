#pragma once
// The diagnostic trace of the core library: off unless switched on ("-d"); every line goes with a
// time stamp into a file under the user's data folder.

#include <exception>
#include <mutex>
#include <string>

class DiagnostykaSlad {
public:
    // Switches the trace on, appending to the given file (the default file when empty).
    bool wlacz(const std::string& plik = "");
    void wylacz();
    bool wlaczona() const { return wlaczona_; }
    void trace(const std::string& tekst);
    void raportujBlad(const std::string& opis);
    void raportujBlad(const std::exception& e);
    const std::string& plik() const { return plik_; }
    static std::string DomyslnyPlik();

private:
    void Pisz(const std::string& linia);
    bool wlaczona_ = false;
    std::string plik_;
    std::mutex mutex_;
};

// The program's one trace, called as Diagnostyka().trace(...) everywhere.
DiagnostykaSlad& Diagnostyka();
