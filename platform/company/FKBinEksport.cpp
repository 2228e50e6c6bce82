/*
 * Keeps the record as one array of values with a read position. Writing only appends, and Dane()
 * serialises the whole array. Dane(bytes) replaces the array and resets the position. Each read
 * method takes the value at the position and moves it on by one, whatever the value's type.
 */
#include "platform/company/FKBinEksport.h"

#include "platform/runtime/SerializatorWartosci.h"

FKBINEKSPORT& FKBINEKSPORT::Zapisz(const Wartosc& w) {
    wartosci_.push_back(w);
    return *this;
}

// The values are wrapped as one array value, so Dane(bytes) must find an array when it reads them
// back.
std::string FKBINEKSPORT::Dane() const { return SerializujWartosc(Wartosc(wartosci_)); }

bool FKBINEKSPORT::Dane(const Wartosc& bajty) {
    // Everything is reset before checking, so a refused input leaves an empty record rather than
    // the previous one.
    wartosci_.clear();
    pozycja_ = 0;
    blad_.clear();
    if (!bajty.JestTekst()) {
        blad_ = "Dane nie są rekordem zestawienia.";
        return false;
    }
    try {
        Wartosc w = DeserializujDane(bajty.Tekst());
        if (!w.JestTablica()) {
            blad_ = "Dane nie są rekordem zestawienia.";
            return false;
        }
        wartosci_ = w.Elementy();
        return true;
    } catch (const BladSerializacji& e) {
        blad_ = e.what();
        return false;
    }
}

const Wartosc& FKBINEKSPORT::Podejrzyj() const {
    // A static nil lets the method return a reference that stays valid after the end of the
    // record.
    static const Wartosc nil;
    return pozycja_ < wartosci_.size() ? wartosci_[pozycja_] : nil;
}

Wartosc FKBINEKSPORT::Czytaj() {
    if (pozycja_ >= wartosci_.size()) return Wartosc();
    return wartosci_[pozycja_++];
}

std::string FKBINEKSPORT::CzytajC() {
    if (pozycja_ >= wartosci_.size()) return std::string();
    // The position moves on even when the type does not match, so later reads stay in step.
    const Wartosc& w = wartosci_[pozycja_++];
    return w.JestTekst() ? w.Tekst() : std::string();
}

double FKBINEKSPORT::CzytajN() {
    if (pozycja_ >= wartosci_.size()) return 0.0;
    const Wartosc& w = wartosci_[pozycja_++];
    return w.JestLiczba() ? w.Liczba() : 0.0;
}

bool FKBINEKSPORT::CzytajL() {
    if (pozycja_ >= wartosci_.size()) return false;
    const Wartosc& w = wartosci_[pozycja_++];
    return w.JestLogiczna() && w.Logiczna();
}

int FKWERSJANADUZA(int nWersja) {
    // Each record version so far changed the lists of form values, so each is its own generation.
    return nWersja > 11 ? nWersja - 11 : 0;
}
