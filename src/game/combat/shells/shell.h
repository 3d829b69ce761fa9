#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Engine {
class World;
class Physics;
struct RaycastHit;
}  // namespace Engine

namespace Orv {

class IConsumableBattle;
class IEffects;
class ShellPool;

/// What a shooter gives a shell to carry.
struct ShellLaunch {
    int ownerId = -1;
    int damage = 0;
    LayerMask hitMask{};
    bool isNetworkClone = false;  ///< It only shows another client's shot.
    int victimId = -1;
    ShellType shellType = ShellType::Usual;
    std::shared_ptr<IConsumableBattle> consumable{};
    bool crit = false;
};

/// A pooled projectile. It flies straight ahead and bursts on what it meets; reporting the hit is left to its shooter.
class Shell : public Component {
public:
    void Inject(Container& services) override;
    /// The flying shells of a player, of the kinds that keep track of their owners.
    static std::vector<Handle<Shell>> ActiveShells(int ownerId);

    void Describe(Fields& fields) override;
    void Init(IEffects& effects, ShellPool& pool);

    virtual void Activate(ShellLaunch launch);
    /// Puts it back into its pool.
    virtual void Disactivate();
    void Explosion(const RaycastHit& hit);
    /// Without an effect.
    void Explosion(const Vec3& position, bool hitsVehicle);

    /// A running number, new at each activation.
    int Id() const { return m_id; }
    const ShellLaunch& Launch() const { return m_launch; }
    bool BotOwns() const;
    std::string ToString() const;

protected:
    /// One frame of flight.
    virtual void Fly();
    void Move(const Vec3& direction, float distance);

    float m_speed = 1000;        ///< Metres a second.
    float m_maxDistance = 1500;  ///< Metres.
    float m_flightDistance = 0;  ///< Metres flown.
    Physics* m_physics = nullptr;
    World* m_world = nullptr;

private:
    void OnFrame() override { Fly(); }
    void OnSwitchedOff() override;
    void PlayHitSound() const;

    std::string m_shellName;
    bool m_trackingOwnersEnabled = false;
    HitType m_hitType = HitType::BulletSmall;

    ShellLaunch m_launch;
    int m_id = 0;
    IEffects* m_effects = nullptr;
    Handle<ShellPool> m_pool;
};

/// The shell of a guided missile.
class SACLOSMissile final : public Shell {};

/// A shell that falls along its own downward axis, until it is near the ground. Its ammunition decides its damage.
class IRCM final : public Shell {
public:
    void Describe(Fields& fields) override;
    void Activate(ShellLaunch launch) override;

private:
    void Fly() override;

    float m_accelerationRatio = 0.25f;  ///< The share of the missing speed that it gains in a frame.
    float m_currentSpeed = 0;           ///< Metres a second; kept from flight to flight.
};

}  // namespace Orv
