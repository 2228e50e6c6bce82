#pragma once
// The user's folders and the program's own. The program writes only under the user's data and
// config folders (in place of APPDATA); its read-only files come from the installation.

#include <string>

// $XDG_DATA_HOME/fiskano2024 (by default ~/.local/share/fiskano2024).
std::string KatalogDanychUzytkownika();
// $XDG_CONFIG_HOME/fiskano2024 (by default ~/.config/fiskano2024).
std::string KatalogKonfiguracjiUzytkownika();
// $XDG_DATA_HOME itself, where desktop entries and MIME types go.
std::string KatalogXdgDanych();
std::string KatalogDomowy();
// The program's read-only files: $FISKANO_HOME when set, else the folder of the executable.
std::string KatalogInstalacji();
// The executable itself.
std::string SciezkaProgramu();
bool UtworzKatalogDanych();
bool UtworzKatalogKonfiguracji();
