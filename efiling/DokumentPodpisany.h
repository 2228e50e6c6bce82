#pragma once
// The signed document of an e-declaration as files hold it: ".b64" the Base64 text itself, any
// other ending (".xades", ".xml") the document's bytes; and the authorization data added to a
// copy of the document.

#include <optional>
#include <string>

class EDeklaracja;
class EDeklaracjaWysylka;

// The namespace of the authorization-data element.
inline constexpr const char* NS_PODPIS = "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/";

// The record signed now: the document, its kind, state 1 and today's date and time.
void UstawPodpisana(EDeklaracjaWysylka& w, std::string cPodpisanaB64, int nTypPodpisu);

// A final ".pit" (the set file's ending, any case) becomes ".xml"; any other path is returned as
// it is.
std::string ZamienKoncowkePit(const std::string& cPlik);

// Writes the signed document for the path's ending, readable by its owner only; false when the
// file could not be written (or the stored text is not Base64).
bool ZapiszPodpisanyDoPliku(const std::string& cPlik, const std::string& cPodpisanaB64);

struct PodpisanyZPliku {
    std::string cB64;
    int nTypPodpisu = 3; // 3 an electronic signature, 4 the authorization data
};
// The file's content as the e-declaration's signed document: decoded and parsed first; it must
// hold a ds:Signature or the authorization data around a "Deklaracja" of this e-declaration
// (its form code, variant and taxpayer's NIP or PESEL). Nothing for anything else.
std::optional<PodpisanyZPliku> OdczytajPodpisany(const std::string& cPlik, const std::string& cDane, const EDeklaracja& e);

// The text of the document with "podp:DaneAutoryzujace" appended to its root "Deklaracja":
// the identifier element (cIdentyfikator "NIP" or "PESEL") with cWartosc, the names, the birth
// date (YYYY-MM-DD) and the amount ("0.00"). Empty when the text does not load or has no root
// "Deklaracja".
std::string DokumentZDanymiAutoryzujacymi(const std::string& cDokument, const std::string& cIdentyfikator,
                                          const std::string& cWartosc, const std::string& cImie,
                                          const std::string& cNazwisko, const std::string& cDataUrodzenia,
                                          double nKwota);
