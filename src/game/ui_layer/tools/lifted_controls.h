#pragma once

#include "game/foundation/prelude.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Orv {

class BKController;

/// Controls taken out of their own windows into a coach window, so that they show in front of it, and put back exactly where they
/// were: the same parent, place among its siblings and rectangle.
class LiftedControls {
public:
    /// Keeps its place on screen.
    void Lift(BKController& control, SceneObject& into);
    /// The last lifted first, so that a control lifted twice ends where it was before the first time.
    void ReturnAll();

    int Count() const { return static_cast<int>(m_places.size()); }
    bool Empty() const { return m_places.empty(); }
    BKController* Control(int index) const;

    /// Moves an object below another one without moving it on screen; a stretched side keeps its length.
    static void Reparent(RectTransform& rect, SceneObject& parent);

private:
    /// Where a lifted control stood.
    struct Place {
        Handle<BKController> control;
        Handle<SceneObject> parent;
        int sibling = 0;
        Vec2 position{0, 0};  ///< Canvas units; its anchored position.
        Vec2 anchorMin{0, 0};
        Vec2 anchorMax{0, 0};
        Vec2 sizeDelta{0, 0};  ///< Canvas units.
    };

    std::vector<Place> m_places;
};

}  // namespace Orv
