#pragma once

#include <cstdlib>

namespace Testing {

/// How often a seeded test repeats: a few times in every run, and many times under tools/stress.sh.
inline int Rounds(int usually, int underStress) {
    return std::getenv("BRAKMOOR_STRESS") ? underStress : usually;
}

}  // namespace Testing
