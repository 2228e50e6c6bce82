#pragma once
// Starting another program: the path and its arguments go to it as a list, never through a shell,
// so no blank or quote in a file name changes what runs.

#include <string>
#include <vector>

// Starts the program without waiting for it; false when it could not be started.
bool UruchomProgram(const std::string& cProgram, const std::vector<std::string>& aArgumenty);
