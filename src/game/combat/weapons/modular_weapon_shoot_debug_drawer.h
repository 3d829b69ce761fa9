#pragma once

#include "engine/assets/fields.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/effects/camera/lens_effects.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
class World;
}  // namespace Engine

namespace Orv {

class IUnitBehaviour;

/// For developers: marks where the camera's ray of each of a unit's shots lands, with a ring of small spheres that wraps round.
/// One works at a time; a second removes itself.
class ModularWeaponShootDebugDrawer final : public Component {
public:
    /// A marked hit.
    struct PointWithNormal {
        Vec3 point{0};  ///< Metres.
        Vec3 normal{0};
    };

    /// The one at work in the world, if any.
    static ModularWeaponShootDebugDrawer* Instance(const World& world);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    int SphereCount() const { return m_sphereCount; }
    /// Makes that many hidden markers in place of the old ones, and starts the count again.
    void SetSphereCount(int count);
    /// Hides every marker and starts the count again.
    void Clear();
    /// Marks where the main camera's ray meets the terrain within that many metres, as a shot of the unit does.
    void MarkShot(float attackLength);
    int MarkedShots() const { return m_currentShotIndex; }
    const std::vector<PointWithNormal>& ShootPositions() const { return m_shootPositions; }
    const std::vector<Handle<SceneObject>>& Spheres() const { return m_spheresList; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void DestroySpheres();

    Color m_shootColor = Color(1, 0, 0, 1);
    float m_sphereSize = 0.08f;  ///< Metres across.
    std::vector<PointWithNormal> m_shootPositions;
    std::vector<Handle<SceneObject>> m_spheresList;
    Handle<IUnitBehaviour> m_unit;
    LayerMask m_hitMask;
    int m_sphereCount = 0;
    int m_currentShotIndex = 0;
    bool m_isInstance = false;
    World* m_world = nullptr;
    Physics* m_physics = nullptr;
    std::vector<Subscription> m_disposables;
};

/// The lens of a weapon's scope, which also needs to know where on the screen it is.
class ZooM final : public ForZoom {};

}  // namespace Orv
