#pragma once
// The program's one Serializator and the named services by which start-up, the main loop, the
// ribbon, the options menu and the later subsystems reach it and the open set.

class Serializator;

// The instance that "Serializator:new" made; made on first use when start-up has not.
Serializator& SerializatorProgramu();
// Registers the services (app/globalne/Uslugi.h, NazwyUslug).
void ZarejestrujSerializator();
