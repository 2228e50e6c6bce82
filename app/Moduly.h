#pragma once
// The one place where the subsystems plug into start-up: each registers its named services
// (app/globalne/Uslugi.h) and the main window its factory (UstawFabrykeOknaProgramu). MAIN's
// caller runs it once, before the start-up hooks.

void ZarejestrujModulyProgramu();
// Calls the entry point of every form folder built into the program (Rejestracja_<form>); part of
// ZarejestrujModulyProgramu.
void ZarejestrujFormularzeProgramu();
