#pragma once

#include <cstdint>

namespace Testing {

class Playthrough;

/// A fingerprint of a running battle: every unit's place, health and life, and every player's statistics. Two runs of one
/// build from one seed give one value, so a change that alters the simulation shows as a new one.
std::uint64_t BattleHash(Playthrough& play);

}  // namespace Testing
