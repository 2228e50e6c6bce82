#pragma once
// What the section tests share: a page drawn 1:1 into a recording with its frames read back, and a
// page with field slots for the builders.

#include "forms/page/CPole.h"
#include "forms/page/Formularz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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


// A page painter and page builder over the same sections: they end at the same y, the builder
// fills exactly nPol slots, and every field's active rectangle lies inside a frame the painter drew.
inline void SprawdzStroneWKroku(const std::function<double(Formularz&)>& rysuj,
                                const std::function<double(Formularz&)>& zbuduj, int nPol) {
    Nagranie n;
    const double yMalarza = rysuj(n.f);
    Strona s(nPol + 1);
    EXPECT_EQ(yMalarza, zbuduj(s.f));
    EXPECT_EQ(s.f.PoleNr(nPol + 1), nullptr);
    const auto ramki = n.Ramki();
    for (int k = 1; k <= nPol; ++k) {
        const CPole* p = s.f.PoleNr(k);
        ASSERT_NE(p, nullptr) << k;
        const bool wRamce = std::any_of(ramki.begin(), ramki.end(), [&](const Ramka& r) {
            return p->_pos.x >= r.x && p->_pos.y >= r.y && p->_pos.x + p->_size.szer <= r.x + r.szer &&
                   p->_pos.y + p->_size.wys <= r.y + r.wys;
        });
        EXPECT_TRUE(wRamce) << "pole " << k << " {" << p->_pos.x << ", " << p->_pos.y << "}";
    }
}

// A painter from a starting y and position number: the frames it draws (all, or only those whose
// caption begins with a position number), the y and number it leaves; a second painting draws the
// same picture.
struct PrzypadekMalarza {
    const char* opis;
    std::function<void(Formularz&, double&, int&)> rysuj;
    double y;
    int nPoz;
    std::vector<Ramka> ramki; // empty: only the running values are checked
    double yPo;
    int nPozPo;
};

inline std::vector<Ramka> RamkiNumerowane(const std::vector<Ramka>& r) {
    std::vector<Ramka> w;
    std::copy_if(r.begin(), r.end(), std::back_inserter(w), [](const Ramka& x) {
        return !x.podpis.empty() && x.podpis[0] >= '0' && x.podpis[0] <= '9';
    });
    return w;
}

inline void SprawdzMalarzy(const std::vector<PrzypadekMalarza>& przypadki, bool lTylkoNumerowane) {
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Nagranie n;
        double y = p.y;
        int poz = p.nPoz;
        p.rysuj(n.f, y, poz);
        EXPECT_EQ(y, p.yPo);
        EXPECT_EQ(poz, p.nPozPo);
        if (!p.ramki.empty()) {
            EXPECT_EQ(lTylkoNumerowane ? RamkiNumerowane(n.Ramki()) : n.Ramki(), p.ramki);
        }
        Nagranie m;
        double y2 = p.y;
        int poz2 = p.nPoz;
        p.rysuj(m.f, y2, poz2);
        EXPECT_EQ(m.Ramki(), n.Ramki());
    }
}
