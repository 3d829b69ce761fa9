#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class World;
}

namespace Orv {

/// Turns an element of the screen so that it points to where an object lies, seen from above with the view's direction up.
class UIAngler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetTarget(SceneObject* target) { m_target3D = target; }
    /// Degrees; negative to the right.
    float Angle() const { return m_angle; }

private:
    void OnFrame() override;

    Handle<SceneObject> m_rect;  ///< Its own object, unless it is set.
    Handle<SceneObject> m_target3D;
    Vec3 m_euler{0};    ///< The element keeps x and y of these.
    float m_angle = 0;  ///< Degrees about the screen's normal.
    World* m_world = nullptr;
};

}  // namespace Orv
