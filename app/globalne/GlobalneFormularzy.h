#pragma once
// The few program-wide globals of start-up that the form framework reads, apart from the main
// window's interface. Defined with the others in ZmienneProgramu.cpp; DEFINICJE sets them.

extern bool POKAZUJ_INFORMACJE; // hints about limits are shown; never stored
