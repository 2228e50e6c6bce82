#pragma once
// The pages of an opened form, each built by its form's registry slot (aStrony[n].Zrob) when
// the page's own code has filled it; a page not written yet stays blank and still passes its
// changes to the data.

#include <functional>
#include <string>

class Formularz;
struct WpisFormularza;

// Pages 1..nStron of the open page strip with aPola[n] field slots each, into F[n]. dostosuj, when
// given, adds what the form needs on page n before its builder runs.
void ZbudujStronyFormularza(const WpisFormularza* wpis, int nStron, const int* aPola, const std::string& cRysunek,
                            const std::function<void(Formularz&, int n)>& dostosuj = {});

// Opens form cKod of the whole set (no person of its own, shown as the taxpayer's form) on its
// nStron pages: the open form committed and closed, its data made active, the page strip
// captioned cZakladka, the pages built by its registry entry (bitmap named cKod), then uzupelnij,
// and sprawdz as the check before printing. False when the set is not initialised, holds no such
// form or the screen cannot be prepared.
bool UruchomFormularzZestawu(const std::string& cKod, int nRodzaj, const std::string& cZakladka, int nStron,
                             const int* aPola, const std::function<void()>& uzupelnij,
                             const std::function<void()>& sprawdz);
