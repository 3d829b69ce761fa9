#pragma once

#include "engine/scene/component.h"
#include "game/contracts/effects/i_shadow_plane.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Physics;
}  // namespace Engine

namespace Orv {

class IOptions;

/// A flat shadow on the ground below its parent, shown while real shadows are off.
class ShadowPlane final : public Component, public virtual IShadowPlane, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    std::string Description() const override { return Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnCreated() override;
    void OnFixedStep() override;

    float m_correctHeight = 0.05f;  ///< Metres above the ground.
    IOptions* m_options = nullptr;
    Handle<SceneObject> m_parent;
    int m_frame = 3;
    Physics* m_physics = nullptr;
};

}  // namespace Orv
