/*
 * Keeps one process-wide date format, checked by Separator before SETDATEFORMAT stores it, and
 * derives from it the separator that DTOC uses to write dates and CTOD uses to read them. The
 * default is valid and only a valid format replaces it, so the separator is never empty while
 * these run. CzasTeraz formats the current local time on its own, without the stored format.
 */
#include "platform/runtime/FormatDaty.h"

#include "platform/runtime/Zegar.h"

#include <ctime>

namespace {
std::string& Format() {
    static std::string f = "dd.mm.yyyy";
    return f;
}

// The separator of "dd<s>mm<s>yyyy"; empty when the text is not of that shape.
std::string Separator(const std::string& f) {
    if (f.size() < 10 || f.compare(0, 2, "dd") != 0 || f.compare(f.size() - 4, 4, "yyyy") != 0) return "";
    std::string reszta = f.substr(2, f.size() - 6); // "<s>mm<s>"
    size_t mm = reszta.find("mm");
    // A "mm" right after "dd" would mean an empty separator, which is refused.
    if (mm == std::string::npos || mm == 0) return "";
    std::string s1 = reszta.substr(0, mm), s2 = reszta.substr(mm + 2);
    // For "dd.mm.yyyy" both parts are "."; "dd-mm/yyyy" gives "-" and "/" and is refused.
    if (s1 != s2) return "";
    for (char c : s1)
        if (c >= '0' && c <= '9') return "";
    return s1;
}
} // namespace

bool SETDATEFORMAT(const std::string& format) {
    if (Separator(format).empty()) return false;
    Format() = format;
    return true;
}

const std::string& FormatDaty() { return Format(); }

std::string SeparatorFormatuDaty() { return Separator(Format()); }

std::string DTOC(const Data& d) { return DataWyswietlana(d, SeparatorFormatuDaty()); }

Data CTOD(const std::string& t) {
    const std::string s = SeparatorFormatuDaty();
    // Day, month and year must stand where the format puts them, each part of its own length.
    if (t.size() != 8 + 2 * s.size() || t.compare(2, s.size(), s) != 0 || t.compare(4 + s.size(), s.size(), s) != 0)
        return Data();
    // For "31.12.2024" with ".", this joins "31", "12" and "2024" into "31122024", and only
    // all-digit text reaches DataZTekstu8.
    std::string cyfry = t.substr(0, 2) + t.substr(2 + s.size(), 2) + t.substr(4 + 2 * s.size(), 4);
    for (char c : cyfry)
        if (c < '0' || c > '9') return Data();
    return DataZTekstu8(cyfry);
}

std::string CzasTeraz(const char* cFormat) {
    const std::time_t t = std::chrono::system_clock::to_time_t(Teraz());
    std::tm czas{};
    localtime_r(&t, &czas);
    char bufor[64];
    std::strftime(bufor, sizeof bufor, cFormat, &czas);
    return bufor;
}
