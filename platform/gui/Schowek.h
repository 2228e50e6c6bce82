#pragma once
// The system clipboard in text format.

#include <optional>
#include <string>

// The clipboard's text; nothing when it holds no text.
std::optional<std::string> TekstZeSchowka();
// Clears the clipboard and puts the text on it.
void TekstDoSchowka(const std::string& tekst);
