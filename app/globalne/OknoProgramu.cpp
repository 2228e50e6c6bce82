#include "app/globalne/OknoProgramu.h"

#include "app/globalne/Uslugi.h"
#include "platform/core/Diagnostyka.h"
#include "platform/gui/OknoProste.h"
#include "platform/shared/Dialogi.h"

namespace {
FabrykaOknaProgramu& Fabryka() {
    static FabrykaOknaProgramu f;
    return f;
}

// The stand-in: a titled window of the default size. Closing it closes the set first, as the
// main window does, when the set-file service is there.
class OknoZastepcze : public OknoProgramu {
public:
    void create(bool lWidoczne) override {
        okno_ = std::make_unique<OknoProste>("Fiskano 2024", 1024, 768);
        // Returning false keeps the window open; a failing service is traced and shown, and the
        // window then closes.
        okno_->PrzyZamykaniu([] {
            if (!UslugaDostepna(NazwyUslug::SerializatorZamknij)) return true;
            try {
                return Usluga(NazwyUslug::SerializatorZamknij).Logiczna();
            } catch (const std::exception& e) {
                Diagnostyka().raportujBlad(e);
                NIEPOWODZENIE(e.what());
                return true;
            }
        });
        if (lWidoczne) okno_->Pokaz();
    }
    bool isVisible() const override { return okno_ && okno_->Widoczne(); }
    // Nil until create has run.
    UchwytOkna* Uchwyt() const override { return okno_ ? okno_->Uchwyt() : nullptr; }
    void ustawNazwe(const std::string& nazwa) override {
        // An empty name leaves the bare title; any other is joined to it with " - ".
        if (okno_) okno_->UstawTytul(nazwa.empty() ? "Fiskano 2024" : "Fiskano 2024 - " + nazwa);
    }

private:
    std::unique_ptr<OknoProste> okno_;
};
} // namespace

void UstawFabrykeOknaProgramu(FabrykaOknaProgramu fabryka) { Fabryka() = std::move(fabryka); }

bool JestFabrykaOknaProgramu() { return static_cast<bool>(Fabryka()); }

std::shared_ptr<OknoProgramu> NoweOknoProgramu() {
    if (Fabryka()) return Fabryka()();
    return std::make_shared<OknoZastepcze>();
}
