// Copy and paste of the active field's text; a long text split over several one-line fields is
// copied whole and pasted spread over its parts.

#include "forms/input/Pomoc.h"

#include "platform/runtime/Tekst.h"

using namespace wejscie;

namespace {

// The next part of the split text after field n, with the number of characters per part.
bool NastepnaCzesc(const Formularz& f, int n, int& dziel) {
    const CPole* p = f.PoleNr(n);
    const CPole* q = f.PoleNr(n + 1);
    // Field n continues into n + 1 only when n has a positive part length and both carry the same
    // nrPolaGlownego.
    if (!p || !q || p->nDzielDlaPolaGlownego <= 0 || q->nrPolaGlownego != p->nrPolaGlownego) return false;
    dziel = p->nDzielDlaPolaGlownego;
    return true;
}

int PoleGlowne(const Formularz& f) {
    const CPole* p = f.PoleNr(f.aktPole);
    // Copy and paste start from the field numbered by nrPolaGlownego, or from the active field
    // when that is 0.
    return p && p->nrPolaGlownego != 0 ? p->nrPolaGlownego : f.aktPole;
}

// Only spaces are trimmed; line breaks and tabs stay.
std::u32string Przytnij(std::u32string_view t) {
    size_t a = 0, b = t.size();
    while (a < b && t[a] == U' ') ++a;
    while (b > a && t[b - 1] == U' ') --b;
    return std::u32string(t.substr(a, b - a));
}

// What typing would let into a field of this kind, cut to the field's length.
std::string TylkoDozwolone(const CPole& p, const std::u32string& t) {
    const int k = p.typ;
    std::u32string w;
    // These are the kind sets Pisz uses. In an amount field "1,234.5" gives "1.2345": the comma
    // becomes the dot and the later dot is dropped. A minus is kept only as the first kept
    // character.
    const bool cyfrowe = (k >= 1 && k <= 7) || k == 9 || (k >= 10 && k <= 19);
    const bool kropka = k == PoleKwota || k == PoleKwotaZeZnakiem || k == PoleUlamek;
    const bool minus = k == PoleCalkowitaZeZnakiem || k == PoleKwotaZeZnakiem;
    for (char32_t z : t) {
        if (!cyfrowe) {
            if (z == 13 || Drukowalny(static_cast<int>(z))) w += z;
            continue;
        }
        if (z >= U'0' && z <= U'9') w += z;
        else if (z == U'-' && k == PoleNip) w += z;
        else if (z == U'-' && minus && w.empty()) w += z;
        else if ((z == U'.' || z == U',') && kropka && w.find(U'.') == std::u32string::npos) w += U'.';
    }
    if (p.dl >= 1 && w.size() > static_cast<size_t>(p.dl)) w.resize(static_cast<size_t>(p.dl));
    return ZZnakow(w);
}

} // namespace

bool poleMultilini(const Formularz& f) {
    const CPole* p = f.PoleNr(f.aktPole);
    // Multi-line means a text field taller than 250 page units.
    return p && p->size.wys > 250 && p->typ == PoleTekst;
}

std::string Kopiuj(const Formularz& f) {
    std::string w;
    int n = PoleGlowne(f);
    for (;;) {
        const CPole* p = f.PoleNr(n);
        if (!p) break;
        w += p->tresc;
        int dziel = 0;
        if (!NastepnaCzesc(f, n, dziel)) break;
        // Parts are joined by a carriage return and a space; Wklej trims that space off the start
        // of each following part.
        w += "\r ";
        ++n;
    }
    return w;
}

Formularz& Wklej(Formularz& f, const std::optional<std::string>& tekst) {
    // Without clipboard text nothing changes.
    if (!tekst) return f;
    const CPole* aktywne = f.PoleNr(f.aktPole);
    // Only where typing would go (the reference-number lock makes fields not editable).
    if (!aktywne || !Edytowalne(*aktywne) || aktywne->typ >= PoleWybor) return f;
    int n = PoleGlowne(f);
    std::u32string reszta = NaZnaki(*tekst);
    for (;;) {
        CPole* p = f.PoleNr(n);
        if (!p) break;
        reszta = Przytnij(reszta);
        int dziel = 0;
        if (!NastepnaCzesc(f, n, dziel)) {
            std::u32string t;
            // The last part takes the whole remainder: line feeds are dropped, and carriage
            // returns stay only in fields taller than 250, becoming spaces elsewhere.
            const bool wiele = p->size.wys > 250;
            for (char32_t z : reszta) {
                if (z == 10) continue;
                t += (z == 13 && !wiele) ? U' ' : z;
            }
            p->tresc = TylkoDozwolone(*p, Przytnij(t));
            break;
        }
        std::u32string kawalek = reszta;
        // A part takes at most dziel characters, cut back after the last space: with dziel 10,
        // "one two three four" gives "one two " and leaves "three four".
        if (kawalek.size() > static_cast<size_t>(dziel)) {
            kawalek = reszta.substr(0, static_cast<size_t>(dziel));
            const size_t spacja = kawalek.rfind(U' ');
            if (spacja != std::u32string::npos) kawalek.resize(spacja + 1);
        }
        // A break earlier in the part ends the part right after it.
        if (const size_t cr = kawalek.find(U'\r'); cr != std::u32string::npos) kawalek.resize(cr + 1);
        if (kawalek.size() < reszta.size()) reszta.erase(0, kawalek.size());
        else reszta.clear();
        for (char32_t& z : kawalek)
            if (z == 13 || z == 10) z = U' ';
        p->tresc = TylkoDozwolone(*p, Przytnij(kawalek));
        ++n;
    }
    return f;
}
