#pragma once
// Positions and sizes of windows as the system passes them: {x, y} of the lower-left corner from
// the lower-left corner of the parent, y growing upwards; {width, height}.

struct PunktOkna {
    int x = 0;
    int y = 0;
    bool operator==(const PunktOkna&) const = default;
};

struct RozmiarOkna {
    int szerokosc = 0;
    int wysokosc = 0;
    bool operator==(const RozmiarOkna&) const = default;
};
