/*
 * Compares raycast hits by distance alone, so hits at equal distances tie and an unstable sort may
 * reorder them.
 */
#pragma once

#include "engine/physics/physics.h"

namespace Orv {

/// Orders hits nearest first.
struct RaycastComparer {
    static int Compare(const Engine::RaycastHit& x, const Engine::RaycastHit& y) {
        return (x.distance > y.distance) - (x.distance < y.distance);
    }
    bool operator()(const Engine::RaycastHit& x, const Engine::RaycastHit& y) const { return Compare(x, y) < 0; }
};

}  // namespace Orv
