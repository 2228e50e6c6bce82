#pragma once
// Work areas over DBF tables (dictionaries and the accounting program's tables), in the manner of
// the original runtime: numbered areas, one selected at a time, a record pointer, an optional
// filter evaluated during navigation. Texts come out in UTF-8, converted from the table's code page.

#include "platform/runtime/Wartosc.h"

#include <functional>
#include <string>
#include <vector>

// Folders searched for a table given by name without a path ("OPP" finds OPP.DBF or opp.dbf).
void UstawKatalogiZbiorow(std::vector<std::string> katalogi);
const std::vector<std::string>& KatalogiZbiorow();
// The path of the table's file, or "" when no folder has it.
std::string ZnajdzZbior(const std::string& nazwa);

// Opens the table in a new work area and selects it; returns the area's number, 0 on failure
// (OstatniBladZbioru tells why). The table is read-only unless tylkoOdczyt is false.
int OTWORZZBIOR(const std::string& nazwa, bool wspoldzielony = true, bool tylkoOdczyt = true);
// Closes the table of the selected work area.
void ZAMKNIJZBIOR();
const std::string& OstatniBladZbioru();

// Selects a work area; returns the one selected before. Area 0 is none.
int DbSelectArea(int obszar);
int Select(); // the selected area
bool ObszarOtwarty(int obszar);

void DbSetFilter(std::function<bool()> filtr);
void DbClearFilter();
void DbGoTop();
void DbGoBottom();
void DbGoto(long rekord);
void DbSkip(long ile = 1);
// The skipper of a browse over the area: skips up to n records (back when negative) without
// leaving the records that pass the filter, and returns how many it skipped.
long DbSkipper(long n);
bool Eof();
bool Bof();
long RecNo();   // physical record number; LastRec() + 1 past the end
long LastRec(); // records in the table, the filter not counted
long FCount();
// Position (1-based) of the field by name regardless of case; 0 when the table has none.
int FieldPos(const std::string& nazwa);
std::string FieldName(int pozycja);
// The field's value in the current record: text padded to the field's width, number, date or
// logical; nil past the end or for a bad position.
Wartosc FieldGet(int pozycja);
Wartosc FieldGet(const std::string& nazwa);

// A table for tests and exports: fields as {name, type C/N/D/L, width, decimals}, rows of values,
// texts written in the given code page (852 unless told).
struct PoleZbioru {
    std::string nazwa;
    char typ;
    int szerokosc;
    int miejsca = 0;
};
bool UtworzZbiorDbf(const std::string& sciezka, const std::vector<PoleZbioru>& pola,
                    const std::vector<std::vector<Wartosc>>& wiersze, int stronaKodowa = 852);
