// The keyboard of a page: first the keys that move between fields and pages, then the editing
// keys of the field the focus is in after that.

#include "forms/input/Pomoc.h"

#include "forms/page/GlobalneStron.h"
#include "forms/page/Widok.h"
#include "platform/gui/PetlaZdarzen.h"
#include "platform/gui/Schowek.h"
#include "platform/runtime/Liczby.h"
#include "platform/runtime/Tekst.h"
#include "platform/shared/Funkcje.h"

using namespace wejscie;
namespace K = KodyKlawiszy;

namespace {

// Field numbers run from 1 to ilPole, so 0, a negative number or one past ilPole is not a field.
bool JestPolem(const Formularz& f, int n) { return n >= 1 && n <= f.ilPole; }

// Caret and text of the active field as characters.
struct Edycja {
    // The text is held as UTF-32, so caret positions and lengths count characters, not bytes;
    // edits reach the field only when Zapisz writes them back.
    CPole& p;
    std::u32string t;
    explicit Edycja(CPole& pole) : p(pole), t(NaZnaki(pole.tresc)) {}
    long Dl() const { return static_cast<long>(t.size()); }
    void Zapisz() { p.tresc = ZZnakow(t); }
};

// The page before (-1) or after (+1) this one takes the focus at its last or first enterable
// field; the pages' focus callbacks commit this page and enter that field.
void ZmienStrone(Formularz& f, int kierunek, FKGrupaZakladek* Z) {
    // A neighbour number that F does not hold, or holds empty, leaves both pages untouched.
    const int n = Nr(f) + kierunek;
    if (!F.Zawiera(n) || !F[static_cast<size_t>(n)]) return;
    Formularz& Q = *F[static_cast<size_t>(n)];
    if (kierunek < 0) {
        // Starting from ilPole means a page with no enterable field still lands on its last field;
        // the loop keeps overwriting, so the last enterable field wins (enterable fields 2 and 5
        // of 7 give 5).
        Q.aktPoleP = Q.aktPole = Q.ilPole;
        for (int i = 1; i <= Q.ilPole; ++i)
            if (Wprowadzalne(Q, i)) Q.aktPoleP = Q.aktPole = i;
    } else {
        // Mirror of the branch above: default 1, and the break keeps the first enterable field.
        Q.aktPoleP = Q.aktPole = 1;
        for (int i = 1; i <= Q.ilPole; ++i)
            if (Wprowadzalne(Q, i)) {
                Q.aktPoleP = Q.aktPole = i;
                break;
            }
    }
    // The callback gets this page's number, 0 and aktPoleP, which the callers set to the field
    // being left just before calling here.
    if (f.NaZmianePola) {
        auto na = f.NaZmianePola;
        na(Nr(f), 0, f.aktPoleP, Z);
    }
    if (Z) Z->ustawAktywna(Z->zakladka(n));
}

void Przerysuj(Formularz& f, FKGrupaZakladek* Z, KanwaStrony* Zz) { POKAZPOLE(&f, Z, Zz, f.aktPole, true); }

// The change sequence of the choice kinds.
void ZmianaWyboru(Formularz& f, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    // ZmianaPola can remove the page, so the redraw waits for the existence check.
    ZmianaPola(f, Z, Zz);
    if (StronaIstnieje(&f)) Przerysuj(f, Z, Zz);
}

// A value reading as 0 becomes "1" and any other becomes "0", so "2" also turns into "0".
void Przelacz(CPole& p) { p.tresc = StrTrim(VAL(p.tresc) == 0 ? 1 : 0); }

// Fixed-layout kinds: typing overwrites the character at the caret instead of inserting, Backspace
// and Delete blank a character to a space, and the length limit is applied after the edit rather
// than refusing the key.
bool Stale(int typ) { return typ == PoleNip || typ == PoleData || typ == PoleMiesiac; }

// Typing one character into a field of a kind below 20.
void Pisz(Formularz& f, CPole& p, int nKey, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    Edycja e(p);
    const int k = p.typ;
    const bool stale = Stale(k);
    // A full free-kind field drops the key without even a redraw; a dl below 1 means no limit.
    if (!stale && p.dl >= 1 && e.Dl() >= p.dl) return;
    char32_t z = static_cast<char32_t>(nKey);
    // Kinds 1 to 7, 9 and 10 to 19 accept only digits and a few marks; every other kind below 20
    // takes any printable character.
    const bool cyfrowe = (k >= 1 && k <= 7) || k == 9 || (k >= 10 && k <= 19);
    if (cyfrowe) {
        const bool cyfra = z >= U'0' && z <= U'9';
        // A minus in a signed kind replaces the whole content, so "125" becomes "-" with the caret
        // after it at position 2.
        if (z == U'-' && (k == PoleCalkowitaZeZnakiem || k == PoleKwotaZeZnakiem)) {
            p.tresc = "-";
            f.PoleKursor = 2;
            Przerysuj(f, Z, Zz);
            return;
        }
        bool przyjety = cyfra || (z == U'-' && k == PoleNip);
        // Dot or comma is taken once in amount and fraction kinds and always stored as a dot; a
        // second one is refused because the text already holds a dot.
        if ((z == U'.' || z == U',') && (k == PoleKwota || k == PoleKwotaZeZnakiem || k == PoleUlamek) &&
            e.t.find(U'.') == std::u32string::npos) {
            z = U'.';
            przyjety = true;
        }
        const bool piecdziesiat = k == PoleCalkowita || k == PoleKwota || k == PoleCalkowitaZeZnakiem ||
                                  k == PoleKwotaZeZnakiem || k == PoleUlamek;
        // These kinds stop at 50 characters even when dl is larger or unlimited.
        if (cyfra && piecdziesiat && e.Dl() >= 50) przyjety = false;
        if (!przyjety) {
            Przerysuj(f, Z, Zz);
            return;
        }
    }
    // The caret is 1-based: position c stands before character c, and anything below 1 counts as
    // 1.
    const long c = std::max(1, f.PoleKursor);
    if (stale) {
        // In "12 45" with the caret at 3, typing 3 overwrites the space to give "12345" with the
        // caret at 4; a caret past the end appends instead.
        if (c > e.Dl()) e.t += z;
        else e.t[static_cast<size_t>(c - 1)] = z;
        f.PoleKursor = static_cast<int>(c + 1);
        // Appending past dl cuts the text back to dl, and the caret is then held at most one past
        // the end.
        if (p.dl >= 1 && e.Dl() > p.dl) e.t.resize(static_cast<size_t>(p.dl));
        f.PoleKursor = static_cast<int>(std::min<long>(f.PoleKursor, e.Dl() + 1));
    } else {
        // A caret beyond the text inserts at the end, yet the caret still becomes c + 1.
        e.t.insert(static_cast<size_t>(std::min(c - 1, e.Dl())), 1, z);
        f.PoleKursor = static_cast<int>(c + 1);
    }
    e.Zapisz();
    Przerysuj(f, Z, Zz);
}

// The editing stage on the field the focus is in now.
bool Edytuj(Formularz& f, int nKey, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    // Every path returns true, so a key that reaches this stage always counts as handled.
    if (!JestPolem(f, f.aktPole)) return true;
    CPole* pole = f.PoleNr(f.aktPole);
    if (!pole) return true;
    CPole& p = *pole;
    const int typ = p.typ;

    if (nKey == K::ShiftInsert || nKey == K::CtrlV) {
        // Pasting goes only where typing would: editable fields of kinds below PoleWybor.
        if (!Edytowalne(p) || typ >= PoleWybor) return true;
        // A field fed by a summing sheet takes its amounts from the sheet only, as with typing.
        if (ZSumatora(p)) {
            OtworzSumator(f, Z, Zz);
            return true;
        }
        Wklej(f, TekstZeSchowka());
        // The pasted text is checked and repaired as a typed one would be on leaving the field; a
        // refused one stays in the field for the user to mend and is not stored.
        if (!p.Sprawdz(false)) {
            Przerysuj(f, Z, Zz);
            return true;
        }
        p.Sprawdz(true);
        // The whole page is redrawn before the field, so the field's own redraw comes last.
        ZmianaPola(f, Z, nullptr);
        if (!StronaIstnieje(&f)) return true;
        POKAZ(&f, Z, Zz, true);
        Przerysuj(f, Z, Zz);
        return true;
    }
    // Ctrl+Enter, or plain Enter in a multi-line field, inserts a line break; in a single-line
    // field Ctrl+Enter does nothing.
    if (nKey == K::CtrlEnter || (nKey == K::Enter && poleMultilini(f))) {
        if (!poleMultilini(f) || !Edytowalne(p)) return true;
        Edycja e(p);
        // A break goes in only while more than two characters of room remain: with dl 100, up to
        // length 97.
        if (p.dl < 1 || e.Dl() + 2 < p.dl) {
            const long c = std::clamp<long>(f.PoleKursor, 1, e.Dl() + 1);
            e.t.insert(static_cast<size_t>(c - 1), 1, U'\r');
            f.PoleKursor = static_cast<int>(c + 1);
            if (p.dl >= 1 && e.Dl() > p.dl) e.t.resize(static_cast<size_t>(p.dl));
            f.PoleKursor = static_cast<int>(std::min<long>(f.PoleKursor, e.Dl() + 1));
            e.Zapisz();
        }
        Przerysuj(f, Z, Zz);
        return true;
    }
    // Copying comes before the editability check, so it also works in fields that cannot be
    // changed.
    if (nKey == K::CtrlC) {
        TekstDoSchowka(Kopiuj(f));
        return true;
    }
    // Keys that would change the text open the summing sheet; every other key, arrows included, is
    // swallowed here.
    if (ZSumatora(p)) {
        const bool otwiera = Drukowalny(nKey) || nKey == K::Backspace || nKey == K::Delete || nKey == K::Enter;
        if (otwiera && Edytowalne(p)) OtworzSumator(f, Z, Zz);
        return true;
    }
    if (!Edytowalne(p)) return true;
    if (nKey == K::Spacja && (typ == PoleTakNie || typ == PoleSkreslenie)) {
        Przelacz(p);
        ZmianaWyboru(f, Z, Zz);
        return true;
    }
    if (nKey == K::Spacja && typ == PoleWybor) {
        // This is the same value a click leaves on the option that was already chosen.
        p.tresc = "-1";
        ZmianaWyboru(f, Z, Zz);
        return true;
    }
    if (Drukowalny(nKey) && typ == PoleWyborStrony) {
        // przerysuj is cleared first so the Zmiana callback can ask for a full page redraw by
        // setting it.
        f.przerysuj = false;
        p.poptresc = "a";
        p.poptrescwpisana = "a";
        if (f.Zmiana) {
            auto zmiana = f.Zmiana;
            zmiana(Nr(f), f.aktPole, Z, nullptr);
        }
        if (!StronaIstnieje(&f)) return true;
        Przerysuj(f, Z, Zz);
        if (f.przerysuj) POKAZ(&f, Z, Zz, false);
        return true;
    }
    if (Drukowalny(nKey) && typ < PoleWybor) {
        Pisz(f, p, nKey, Z, Zz);
        return true;
    }
    if (nKey == K::Lewo || nKey == K::Prawo) {
        const bool wPrawo = nKey == K::Prawo;
        if (typ == PoleTakNie || typ == PoleSkreslenie) {
            Przelacz(p);
            ZmianaPola(f, Z, Zz);
        } else if (typ == PoleWybor) {
            // Arrows cycle through 1..dl with wrap: with dl 4, Right on 4 gives 1 and Left on 1
            // gives 4.
            double v = VAL(p.tresc) + (wPrawo ? 1 : -1);
            if (!wPrawo && v < 1) v = p.dl;
            if (wPrawo && v > p.dl) v = 1;
            p.tresc = StrTrim(v);
            ZmianaPola(f, Z, Zz);
        } else {
            const long dl = static_cast<long>(LEN(p.tresc));
            f.PoleKursor = static_cast<int>(std::clamp<long>(f.PoleKursor + (wPrawo ? 1 : -1), 1, dl + 1));
        }
        if (StronaIstnieje(&f)) POKAZPOLE(&f, Z, Z ? Z->wybrana : nullptr, f.aktPole, true);
        return true;
    }
    // Home puts the caret before the first character, End after the last.
    if ((nKey == K::Home || nKey == K::End) && typ != PoleWybor && typ != PoleTakNie) {
        f.PoleKursor = nKey == K::Home ? 1 : static_cast<int>(LEN(p.tresc)) + 1;
        Przerysuj(f, Z, Zz);
        return true;
    }
    const bool wybor = typ == PoleWybor || typ == PoleTakNie || typ == PoleSkreslenie;
    if (nKey == K::Backspace && !wybor) {
        if (f.PoleKursor <= 1) return true;
        Edycja e(p);
        // A caret past the end is first pulled back to one past the last character, so Backspace
        // there removes the last character.
        const long c = std::min<long>(f.PoleKursor, e.Dl() + 1);
        // In a fixed kind, "12345" with the caret at 3 becomes "1 345" with the caret at 2,
        // keeping later characters in place.
        if (Stale(typ) && c <= e.Dl()) e.t[static_cast<size_t>(c - 2)] = U' ';
        else e.t.erase(static_cast<size_t>(c - 2), 1);
        e.Zapisz();
        f.PoleKursor = static_cast<int>(c - 1);
        Przerysuj(f, Z, Zz);
        return true;
    }
    if (nKey == K::Delete && !wybor) {
        Edycja e(p);
        const long c = f.PoleKursor;
        // Fixed kinds: a caret at or past the last character cuts the text to the characters
        // before it ("12345" at 5 gives "1234"); otherwise the character under the caret becomes a
        // space. The caret never moves.
        if (Stale(typ)) {
            if (c <= 1) return true;
            if (c >= e.Dl()) e.t.resize(static_cast<size_t>(std::min(c - 1, e.Dl())));
            else e.t[static_cast<size_t>(c - 1)] = U' ';
        } else {
            // Free kinds remove the character under the caret; a caret past the end does nothing.
            if (c < 1 || c > e.Dl()) return true;
            e.t.erase(static_cast<size_t>(c - 1), 1);
        }
        e.Zapisz();
        Przerysuj(f, Z, Zz);
        return true;
    }
    return true;
}

} // namespace

bool Klawiatura(Formularz& f, int nKey, FKGrupaZakladek* Z, KanwaStrony* Zz) {
    // Keys are refused when the page has no fields, Z is null or Zz is not the canvas Z has
    // chosen.
    if (f.ilPole < 1 || !Z || Z->wybrana != Zz) return false;
    if (f.AktSum && f.FormSum) {
        // While a summing sheet is open it gets the key, and the page reports false whatever the
        // sheet did.
        Klawiatura(*f.FormSum, nKey, Z, Zz);
        return false;
    }

    if (nKey == K::Esc) {
        // On a page Esc does nothing; on a sheet it closes the sheet.
        if (f.JestSum) ZamknijArkusz(f, Z, Zz, true);
        return true;
    }

    if (nKey == K::AltEnter) {
        // The focused field is left and entered again before the key goes to the editing stage.
        const int n = f.aktPole;
        if (n >= 1 && n <= static_cast<int>(f.Pole.size())) {
            Odznacz(f, n, Z, Zz);
            if (!StronaIstnieje(&f)) return true;
            Zaznacz(f, n, Z, Zz, false, std::nullopt, true);
        }
        return Edytuj(f, nKey, Z, Zz);
    }

    if (nKey == K::Gora || nKey == K::ShiftTab) {
        bool ruch = true;
        if (JestPolem(f, f.aktPole)) {
            if (nKey == K::Gora && poleMultilini(f)) {
                const std::u32string t = NaZnaki(f.PoleNr(f.aktPole)->tresc);
                // Up in a multi-line field moves the caret to just before the nearest break before
                // it: "ab\rcd" with the caret at 5 gives 3, the end of "ab". Only with no earlier
                // break does the focus move.
                const long przed = std::min<long>(f.PoleKursor - 1, static_cast<long>(t.size()));
                bool jest = false;
                for (long i = 1; i <= przed; ++i) jest = jest || t[static_cast<size_t>(i - 1)] == U'\r';
                if (jest) {
                    long c = przed;
                    while (c > 0 && t[static_cast<size_t>(c - 1)] != U'\r') --c;
                    f.PoleKursor = static_cast<int>(c);
                    Przerysuj(f, Z, Zz);
                    ruch = false;
                }
            }
            if (ruch) {
                f.aktPoleP = f.aktPole;
                // Odznacz's answer decides the move; false keeps the focus on the field being
                // left.
                ruch = Odznacz(f, f.aktPole, Z, Zz);
                if (!StronaIstnieje(&f)) return true;
            }
        }
        if (ruch && !f.Pole.empty()) {
            const int start = f.aktPoleP;
            f.aktPole = f.aktPoleP;
            // The search ends: a page without an enterable field keeps the focus where it was.
            for (int krok = 0; ruch; ++krok) {
                // The bound allows 2 * ilPole + 2 steps (8 for 3 fields) before the search gives
                // up.
                if (krok > 2 * f.ilPole + 2) {
                    f.aktPole = Wprowadzalne(f, start) ? start : 0;
                    break;
                }
                if (JestPolem(f, f.aktPole)) {
                    if (f.aktPole > 1) {
                        --f.aktPole;
                    } else if (Nr(f) > f.nrmin && Nr(f) > 0) {
                        ZmienStrone(f, -1, Z);
                        return true;
                    } else {
                        f.aktPole = f.aktPoleP;
                    }
                } else {
                    // With no focused field the backward search starts at the last field.
                    f.aktPole = f.ilPole;
                }
                if (Wprowadzalne(f, f.aktPole)) ruch = false;
            }
            Zaznacz(f, f.aktPole, Z, Zz, false, std::nullopt, true);
        }
        return Edytuj(f, nKey, Z, Zz);
    }

    if (JestPolem(f, f.aktPole)) {
        const CPole* p = f.PoleNr(f.aktPole);
        // Enter runs an action field's action; a non-editable action field also runs it on typing,
        // Backspace or Delete.
        if (p && p->bWykonaj &&
            (nKey == K::Enter ||
             (!p->editable && (Drukowalny(nKey) || nKey == K::Backspace || nKey == K::Delete)))) {
            WykonajAktPole(f, Z, Zz);
            return true;
        }
    }

    const CPole* teraz = f.PoleNr(f.aktPole);
    // A dot or comma in a PoleCalkowita field with pola set moves on like Tab.
    const bool separator = (nKey == '.' || nKey == ',') && teraz && teraz->typ == PoleCalkowita && teraz->pola;
    if (nKey == K::Dol || nKey == K::Tab || nKey == K::Enter || separator) {
        bool ruch = true;
        if (f.aktPole > 0 && teraz) {
            if (poleMultilini(f)) {
                // Enter in a multi-line field stays put so the editing stage can insert a break.
                if (nKey == K::Enter) ruch = false;
                if (nKey == K::Dol) {
                    const std::u32string t = NaZnaki(teraz->tresc);
                    // Down puts the caret just after the next break at or after it: "ab\rcd" with
                    // the caret at 1 gives 4, the start of "cd".
                    for (long i = std::max(1, f.PoleKursor); i <= static_cast<long>(t.size()); ++i)
                        if (t[static_cast<size_t>(i - 1)] == U'\r') {
                            f.PoleKursor = static_cast<int>(i + 1);
                            Przerysuj(f, Z, Zz);
                            ruch = false;
                            break;
                        }
                }
            }
            if (ruch) {
                f.aktPoleP = f.aktPole;
                // Enter on a summing-sheet field does not leave it; the editing stage then opens
                // the sheet.
                if (nKey == K::Enter && ZSumatora(*teraz)) ruch = false;
                else ruch = Odznacz(f, f.aktPole, Z, Zz);
                if (!StronaIstnieje(&f)) return true;
            }
        }
        if (ruch && !f.Pole.empty()) {
            const int start = f.aktPoleP;
            f.aktPole = f.aktPoleP;
            for (int krok = 0; ruch; ++krok) {
                if (krok > 2 * f.ilPole + 2) {
                    f.aktPole = Wprowadzalne(f, start) ? start : 0;
                    break;
                }
                if (f.aktPole > 0) {
                    if (f.aktPole < f.ilPole) {
                        ++f.aktPole;
                    } else if (f.JestSum) {
                        ZamknijArkusz(f, Z, Zz, false);
                        return true;
                    } else if (Nr(f) < f.nrmax && Nr(f) > 0) {
                        ZmienStrone(f, +1, Z);
                        return true;
                    } else {
                        f.aktPole = f.aktPoleP;
                    }
                } else {
                    // With no focused field the forward search starts at field 1.
                    f.aktPole = 1;
                }
                if (Wprowadzalne(f, f.aktPole)) ruch = false;
            }
            Zaznacz(f, f.aktPole, Z, Zz, false, std::nullopt, true);
        }
        return Edytuj(f, nKey, Z, Zz);
    }

    return Edytuj(f, nKey, Z, Zz);
}
