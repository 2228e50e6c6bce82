#pragma once
// What tests read back from the files the program writes.

#include <string>

// The text of a PDF file as pdftotext gives it (pages end with a form feed); "" when it cannot
// be read.
std::string TekstPlikuPdf(const std::string& plik);
bool JestPdftotext();
