#pragma once
// The e-filing windows as the ribbon and the other subsystems reach them by name.

void ZarejestrujEDeklaracjeWysylke();
