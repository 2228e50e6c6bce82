// libFuzzer target: the bytes of a .pit file through the set-file reader.

#include "fuzz/PlikZestawuFuzz.h"

#include "platform/shared/Dialogi.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
// Answers every question with no or cancel and shows nothing, so a run never stops to wait on a
// dialog.
class CicheDialogi : public UslugaDialogow {
public:
    bool Pytanie(const std::string&, const std::string&) override { return false; }
    OdpowiedzTNA PytanieTakNieAnuluj(const std::string&, const std::string&) override { return OdpowiedzTNA::Anuluj; }
    void Niepowodzenie(const std::string&, const std::string&) override {}
    void Powiadomienie(const std::string&, const std::string&) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    // The dialog service is swapped once per process, before the first input is checked.
    static const bool cicho = [] {
        UstawUslugeDialogow(std::make_unique<CicheDialogi>());
        return true;
    }();
    (void)cicho;
    SprawdzPlikZestawu(std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
    // Returns 0 for every input.
    return 0;
}
