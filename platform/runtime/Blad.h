#pragma once
// Run-time errors of the platform layer. Callers that the original guarded with an error handler
// catch BladWykonania around the call and take their recovery branch.

#include <stdexcept>
#include <string>

class BladWykonania : public std::runtime_error {
public:
    explicit BladWykonania(const std::string& opis) : std::runtime_error(opis) {}
};
