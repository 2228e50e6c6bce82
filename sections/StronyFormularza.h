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
