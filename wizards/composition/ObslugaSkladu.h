#pragma once
// What the set-composition wizards share: closing the form on screen, rebuilding the window's
// forms tree, and opening or refreshing a form of the set through the form registry (a form this
// build does not have says so when opened, and is silently not refreshed).

#include <optional>
#include <string>

namespace sklad {
// Closes the open form (its last edit committed) and removes its page tabs.
void ZamknijOtwarty();
// Serializator:stworzMenu, when the set file is there.
void PrzebudujMenu();
// Opens the form cKod of the open set for the person digit (0 taxpayer, 1 spouse; none for the
// set's own forms) as its function cFunkcja would; nArgument names the return for an attachment
// and nKopia is the 1-based copy. False when nothing was opened.
bool Otworz(const std::string& cKod, const std::string& cFunkcja, std::optional<int> nKto = std::nullopt,
            std::optional<int> nArgument = std::nullopt, int nKopia = 1);
// UZUPELNIJ<kod>: recomputes and redraws the open return.
void Odswiez(const std::string& cKod);

// Who may file the return cKod in a set filed in way nSklada: 1 the taxpayer alone (every return
// of a one-person set; the joint PIT-36 and PIT-37 of spouses filing jointly), 2 either spouse,
// 0 a code that is no return. The attach list and the composition tree read this one table.
int OsobyZwrotu(const std::string& cKod, int nSklada);
// The returns in the order both show them.
extern const char* const KolejnoscZwrotow[7];
} // namespace sklad
