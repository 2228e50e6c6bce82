#pragma once
// A calendar date as the original runtime kept it: a day number, with an empty date allowed.

#include <cstdint>
#include <string>

class Data {
public:
    Data() = default; // the empty date
    static Data Z(int rok, int miesiac, int dzien); // empty when the day does not exist
    static Data Dzisiaj();

    bool Pusta() const { return dzienJulianski_ == 0; }
    int Rok() const;
    int Miesiac() const;
    int Dzien() const;
    int DzienTygodnia() const; // 1 Monday .. 7 Sunday; 0 for the empty date
    int32_t NumerDnia() const { return dzienJulianski_; }
    static Data ZNumeruDnia(int32_t n) { Data d; d.dzienJulianski_ = n; return d; }

    Data PlusDni(int dni) const { return Pusta() ? *this : ZNumeruDnia(dzienJulianski_ + dni); }

    auto operator<=>(const Data&) const = default;

private:
    int32_t dzienJulianski_ = 0;
};

bool RokPrzestepny(int rok);
int DniWMiesiacu(int rok, int miesiac);

// "DDMMRRRR", the form of dates kept in stored form values; empty text for the empty date.
std::string DataNaTekst8(const Data& d);
// Reads "DDMMRRRR"; the empty date for a blank, short or impossible text.
Data DataZTekstu8(const std::string& t);
// "MMRRRR", the months of stored values.
std::string MiesiacNaTekst6(int rok, int miesiac);
bool MiesiacZTekstu6(const std::string& t, int& rok, int& miesiac);
// "RRRRMMDD", sortable.
std::string DTOS(const Data& d);
Data STOD(const std::string& t);
// The displayed date: day, month and four-digit year joined by the separator ("31.12.2024").
std::string DataWyswietlana(const Data& d, const std::string& separator);
Data DataZWyswietlanej(const std::string& t);
