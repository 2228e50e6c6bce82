/*
 * Starts a program by building an argv that begins with its own path and passing it to posix_spawn
 * with the current environment, without waiting for the child.
 */
#include "platform/system/Procesy.h"

#include <spawn.h>
#include <sys/types.h>

extern char** environ;

bool UruchomProgram(const std::string& cProgram, const std::vector<std::string>& aArgumenty) {
    std::vector<std::string> kopia;
    kopia.reserve(aArgumenty.size() + 1);
    kopia.push_back(cProgram);
    kopia.insert(kopia.end(), aArgumenty.begin(), aArgumenty.end());
    std::vector<char*> argv;
    for (std::string& a : kopia) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does no PATH search, so cProgram is used as a path.
    return posix_spawn(&pid, cProgram.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}
