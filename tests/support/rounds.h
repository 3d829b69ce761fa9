#pragma once

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace Testing {

/// How often a seeded test repeats: a few times in every run, and many times under tools/stress.sh.
inline int Rounds(int usually, int underStress) {
    return std::getenv("BRAKMOOR_STRESS") ? underStress : usually;
}

/// Adds a line to the figures that tools/stress.sh prints at its end, where it asks for them.
inline void Figure(std::string_view line) {
    if (const char* path = std::getenv("BRAKMOOR_FIGURES")) std::ofstream(path, std::ios::app) << line << '\n';
}

}  // namespace Testing
