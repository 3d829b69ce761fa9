#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Small and turning with the player in a corner, or large and north-up.
ENUM(MiniMapMode, Folded, Expanded);

/// Where the world lies on the minimap. Places are canvas units from the map's top right corner, with the world's z as y. The
/// running world has one, which a container hands over as `Get<MinimapState>()`.
struct MinimapState {
    /// The map in one mode.
    struct Frame {
        Vec2 size{0};   ///< Canvas units.
        Vec2 scale{0};  ///< Canvas units to a metre.
    };

    Handle<SceneObject> realMapCornerTR;
    MiniMapMode mode = MiniMapMode::Folded;
    Frame folded;
    Frame expanded;
    Vec2 currentMapScales{0};       ///< The folded scale, as the speed has changed it.
    Vec2 coordCorrection{-4, 150};  ///< Shifts units on the expanded map.
    Vec2 mineIndicatorPosition{0};  ///< Canvas units; on the folded map.
    Vec2 ownMarkerSize{25, 25};     ///< Canvas units.
    Vec2 unitMarkerSize{25, 25};    ///< Canvas units.

    bool IsFolded() const { return mode == MiniMapMode::Folded; }
    const Frame& Current() const { return IsFolded() ? folded : expanded; }

    Vec2 FromCorner(Vec3 point) const;
    Vec2 ExpandedPlace(Vec3 point) const { return coordCorrection + FromCorner(point); }
    /// Before the map is turned. What is too far from the player sticks to the edge.
    Vec2 FoldedPlace(Vec3 point, Vec3 player) const;
};

/// A point of the world, seen from above.
inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace Orv
