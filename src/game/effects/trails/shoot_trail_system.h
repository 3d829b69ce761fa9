#pragma once

#include "engine/scene/template.h"
#include "game/contracts/effects/i_shoot_trail_system.h"

namespace Orv {

class BaseTrail;

/// Shows the tracers of a battle, from a pool for each kind of ammunition.
class ShootTrailSystem final : public Component, public IShootTrailSystem {
public:
    void Describe(Fields& fields) override;
    void ShowTrail(const Vec3& startPosition, const Vec3& endPosition, int currentAmmoID) override;

private:
    using Trails = std::vector<Handle<BaseTrail>>;

    void OnCreated() override;
    void OnFrame() override;
    void Prewarm(int ammoID, int count);
    void Park(BaseTrail& trail);

    OrderedMap<int, std::shared_ptr<Template>> m_ammoTrailLink;
    float m_chanceForTrail = 1;  ///< 0 to 1: the chance that a shot draws a trail.
    Trails m_trails;             ///< On screen.
    OrderedMap<int, Trails> m_pools;
};

}  // namespace Orv
