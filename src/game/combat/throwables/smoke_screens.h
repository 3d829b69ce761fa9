#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// The smoke clouds hanging over the running battle. Nobody sees through one: neither a bot looking for an enemy nor a
/// player's marker of a soldier behind it.
class SmokeScreens {
public:
    /// A cloud of that radius, from now until `seconds` have passed.
    void Add(Vec3 centre, float radius, float seconds);
    /// Whether the straight line between two points runs through a cloud, or starts or ends inside one.
    bool Hides(Vec3 from, Vec3 to) const;
    int Count() const;

private:
    /// A ball of smoke, until it has thinned away.
    struct Cloud {
        Vec3 centre;       ///< World space.
        float radius = 0;  ///< Metres.
        float until = 0;   ///< Game time, seconds.
    };

    std::vector<Cloud> m_clouds;
};

}  // namespace Orv
