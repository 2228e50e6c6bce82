#pragma once
// The files the user used recently: the desktop's own list (the freedesktop recently-used.xbel
// under XDG_DATA_HOME), or, where the desktop keeps none, the program's own list in the settings
// store. A damaged desktop list is never rewritten; the program's own list stands in for it.

#include <string>
#include <vector>

// $XDG_DATA_HOME/recently-used.xbel
std::string PlikListyOstatnich();
// Local files of the list whose names end with the ending (".pit", any letter case), in the
// list's order, whether or not they still exist.
std::vector<std::string> OstatniePliki(const std::string& koncowka);
// Records the use of the file now; false when no list could be written.
bool DodajDoOstatnich(const std::string& sciezka, const std::string& typMime);
// The file's last write in local time as "RRRRMMDD GG:MM:SS"; empty when it does not exist.
std::string KluczCzasuZapisu(const std::string& sciezka);
