#pragma once
// The writer and reader of the set record (one class for both directions): a flat run of typed
// values, appended one by one and read back in the same order with the same types. The bytes are
// those of the runtime's value serialiser, so a damaged record is refused as a whole instead of
// being read out of step.

#include "platform/runtime/Wartosc.h"

#include <string>

class FKBINEKSPORT {
public:
    FKBINEKSPORT() = default; // an empty record

    // Appends one value (text, number, logical, nil, date or array).
    FKBINEKSPORT& Zapisz(const Wartosc& w);
    // All values written so far as one byte string.
    std::string Dane() const;
    // Loads a record for reading, positioned before its first value. A value that is not such a
    // record (another layout, damaged bytes, an object or a callback inside) leaves the record
    // empty and gives false; Blad() then says why.
    bool Dane(const Wartosc& bajty);

    // The next value as a text, a number, a logical; a value of another kind gives that kind's
    // empty value. Past the end: the empty text, 0, false. Each call consumes one value.
    std::string CzytajC();
    double CzytajN();
    bool CzytajL();
    // The next value with the type it was written with; nil past the end.
    Wartosc Czytaj();
    bool CzyCosDoCzytania() const { return pozycja_ < wartosci_.size(); }
    // The next value without consuming it; nil past the end.
    const Wartosc& Podejrzyj() const;
    size_t Pozostalo() const { return wartosci_.size() - pozycja_; }

    size_t Liczba() const { return wartosci_.size(); }
    const std::string& Blad() const { return blad_; }

private:
    Tablica wartosci_;
    size_t pozycja_ = 0;
    std::string blad_;
};

// The format generation of a record version: two versions with the same generation have the
// same lists of form values; a generation below 14 marks a set of an earlier tax year; version
// 25 (this year's) is generation 14.
int FKWERSJANADUZA(int nWersja);
