#pragma once
// What the section tests share: a page drawn 1:1 into a recording with its frames read back, and a
// page with field slots for the builders.

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"

#include <ostream>
#include <string>
#include <vector>

using R = Prymityw::Rodzaj;

struct Ramka {
    double x, y, szer, wys;
    std::string podpis;
    bool operator==(const Ramka&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Ramka& r) {
    return o << "{" << r.x << ", " << r.y << ", " << r.szer << ", " << r.wys << ", \"" << r.podpis << "\"}";
}

// A page drawn 1:1 into a recording: device units are form units.
struct Nagranie {
    Formularz f{2100, 2950, 2100, 2950};
    PowierzchniaZapisu z;
    Nagranie() { f.oPSForm = &z; }

    // Each frame with the caption written right after it (a frame draws its box, then its caption).
    std::vector<Ramka> Ramki() const {
        std::vector<Ramka> w;
        const auto& p = z.Prymitywy();
        for (size_t i = 0; i < p.size(); ++i) {
            if (p[i].rodzaj != R::Prostokat) continue;
            // A filled frame is its fill, then its outline: one frame.
            const auto& q = p[i];
            if (!w.empty() && w.back().podpis.empty() && w.back().x == q.x1 && w.back().y == q.y1 &&
                w.back().szer == q.x2 - q.x1 && w.back().wys == q.y2 - q.y1)
                w.pop_back();
            std::string podpis;
            for (size_t j = i + 1; j < p.size() && p[j].rodzaj != R::Prostokat; ++j)
                if (p[j].rodzaj == R::Tekst) {
                    podpis = p[j].tekst;
                    break;
                }
            w.push_back({p[i].x1, p[i].y1, p[i].x2 - p[i].x1, p[i].y2 - p[i].y1, podpis});
        }
        return w;
    }
    std::vector<std::string> Napisy() const {
        std::vector<std::string> w;
        for (const auto& t : z.Teksty())
            if (!t.empty()) w.push_back(t);
        return w;
    }
};

// A page with field slots for the builders.
struct Strona {
    Formularz f{2100, 2950, 2100, 2950};
    explicit Strona(int n = 60) {
        f.ilPole = n;
        f.Pole.resize(static_cast<size_t>(n));
    }
    CPole& P(int n) { return *f.Pole[static_cast<size_t>(n)]; }
};

