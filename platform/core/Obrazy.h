#pragma once
// BITMAPA of the core library: one picture of the program's own set or of the core library's set,
// by number. The pictures are drawn for this program (data/obrazy) and built into it.

#include "platform/core/Geometria.h"

#include <memory>
#include <optional>

enum class ZbiorObrazow {
    Program,         // the program's own pictures (attach and detach buttons, sponsor picture)
    Rdzen,           // the core library's set (ribbon, page strip, marks)
    ProgramLubRdzen, // the program's own first, as the bitmap loader looks them up
    Drzewo,          // the forms tree: groups, returns, attachments, persons
};

class BITMAPA {
public:
    BITMAPA() = default;
    // xSkala: none keeps the picture's own size; a factor scales it (0.75); Skaluj() scales it by
    // DPISCALE's factor.
    explicit BITMAPA(int nNumer, std::optional<double> xSkala = std::nullopt,
                     ZbiorObrazow zbior = ZbiorObrazow::ProgramLubRdzen);
    static std::optional<double> Skaluj();

    bool valid() const { return dane_ != nullptr; }
    int numer() const { return numer_; }
    // In Qt's pixels.
    RozmiarOkna rozmiar() const;
    // True when the picture had to be scaled here, not drawn at its size.
    bool SoftwareScaled = false;
    // Pixels of this colour become transparent (the sponsor picture's magenta background).
    void transparentClr(int r, int g, int b);

    struct Dane;
    const std::shared_ptr<Dane>& dane() const { return dane_; }

private:
    int numer_ = 0;
    std::shared_ptr<Dane> dane_;
};

bool ObrazIstnieje(int nNumer, ZbiorObrazow zbior);
