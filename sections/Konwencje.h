#pragma once
// What the section painters and field builders share: the numbered frame, the separator between
// sections, and the field placed in a one-line frame. The running values (vertical position,
// position number, field number) are in-out arguments, advanced for the next section.

#include <memory>
#include <optional>
#include <string>

class CPole;
class Formularz;

// Two lines 10 units apart across the page; the vertical position moves down by 10. A page builder
// lowers its own vertical position by 10 at the same place.
void FORMULARZWYSWIETLSEPARATORSEKCJI(Formularz& f, double& nY);

namespace sekcje {

// The number as the form prints it before a caption: "7." (STRTRIM of the number and a point).
std::string Numer(int nPoz);
// A frame captioned "<number>. <caption>" (the caption begins with its point: ". Nazwisko"); the
// position number moves on by one.
void RamkaNumerowana(Formularz& f, double x, double y, double szer, double wys, int& nPoz, const std::string& cPodpis);
// Field nPole of the page := pole; nPole moves on by one.
void WstawPole(Formularz& f, int& nPole, std::unique_ptr<CPole> pole);
// A field in a one-line frame of left edge x and width szer, its rectangles' lower edge at y:
// text {x + 20, y} {szer - 40, 50}, active {x + 10, y} {szer - 20, 50}.
std::unique_ptr<CPole> PoleWRamce(double x, double szer, double y, int nTyp, double nDl, bool lEdytowalne,
                                  const std::string& cTresc = "");

} // namespace sekcje
