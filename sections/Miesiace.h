#pragma once
// The month grids: the frame with twelve months (one amount a month) and the table of due and
// paid advances (four amounts a month and a "Razem" column, never editable).

#include <optional>
#include <string>

class Formularz;

// Rows 1 to 4: headings I-VI (30 high), amounts I-VI (nWysokosc), headings VII-XII, amounts
// VII-XII; only the rows nOd..nDo are laid out.
void FORMULARZWYSWIETLRAMKEZMIESIACAMI(Formularz& f, double& nY, int& nPoz, const std::string& cPodpis,
                                       std::optional<bool> lKwartaly = {}, std::optional<double> nWysokosc = {},
                                       std::optional<bool> lPelneZlote = {}, std::optional<int> nOd = {},
                                       std::optional<int> nDo = {});
// The twelve fields, kind 3 with grosze, kind 1 without. A heading row is passed over only
// together with the amounts row below it.
void FORMULARZDODAJPOLARAMKIZMIESIACAMI(Formularz& f, double& nY, int& nPole, std::optional<bool> lEdytowalne = {},
                                        std::optional<double> nWysokosc = {}, std::optional<bool> lGrosze = {},
                                        std::optional<int> nOd = {}, std::optional<int> nDo = {});
// A layout aid: the vertical position written on the page in large digits.
void FORMULARZWYSWIETLPRZ(Formularz& f, double nY);

// Amounts rows 1 to 8 (1-4 months I-VI, 5-8 months VII-XII and "Razem"); the number comes before
// the vertical position.
void NALEZNEZALICZKIRYSUJ(Formularz& f, int& nPoz, double& nY, std::optional<int> nOd = {}, std::optional<int> nDo = {});
void NALEZNEZALICZKIPOLA(Formularz& f, int& nPole, double& nY, std::optional<bool> lEdytowalne = {},
                         std::optional<int> nOd = {}, std::optional<int> nDo = {});
