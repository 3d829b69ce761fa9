#pragma once

#include "engine/animation/name_hash.h"
#include "engine/core/broker.h"
#include "engine/scene/component.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Animator;
}

namespace Orv {

class AnimatorStateMachineSenderBase;
class IUnitWeapon;

/// Turns the signals of a soldier into the parameters and triggers of one model's animator, and lays the clips of the weapon in
/// hand over it.
class BaseSoldierAnimatorController : public Component, public virtual IDescribed {
public:
    void Describe(Fields& fields) override;
    std::string Description() const override { return "BaseSoldierAnimatorController"; }

    /// Starts afresh for each soldier that the model serves.
    virtual void Initialize(Broker& broker);

    /// The state stream reads these four on the owner and writes them on the copies.
    Vec2 MoveAxis() const { return m_moveAxis; }
    virtual void SetMoveAxis(Vec2 axis);
    bool IsRunning() const { return m_isRunning; }
    void SetIsRunning(bool isRunning);
    bool IsSprinting() const { return m_isSprinting; }
    void SetIsSprinting(bool isSprinting);
    bool IsSitting() const { return m_isSitting; }
    virtual void SetIsSitting(bool isSitting) { m_isSitting = isSitting; }

    bool IsGrounded() const { return m_isGrounded; }
    bool IsReloading() const { return m_isReloading; }
    IUnitWeapon* CurrentWeapon() const { return m_currentWeapon.Get(); }
    /// Seconds.
    float ThrowTime() const;
    float SwungTime() const;
    float HolsterTime() const;
    std::vector<Handle<AnimatorStateMachineSenderBase>> AnimationSenders() const;

protected:
    virtual void OnUnitDead();
    virtual void SetAnimatorOverrider(IUnitWeapon& weapon);

    /// Listens until the soldier dies.
    template <class T>
    void On(Broker& broker, std::function<void(const T&)> handler) {
        m_subscriptions += broker.Subscribe<T>(std::move(handler));
    }

    Handle<Animator> m_animator;

private:
    void FollowMovement(Broker& broker);
    void FollowWeapons(Broker& broker);
    void OnWeaponReloading(const IUnitWeapon& weapon);
    void OnWeaponReloaded();
    void Trigger(NameHash trigger, NameHash parameter, float value);
    void TakeUp(IUnitWeapon& weapon, NameHash trigger);

    UnitSkilletType m_unitSkilletType = UnitSkilletType::FirstLook;

    Vec2 m_moveAxis{0};
    bool m_isRunning = false;
    bool m_isSprinting = false;
    bool m_isSitting = false;
    bool m_isGrounded = true;
    bool m_isReloading = false;
    Handle<IUnitWeapon> m_currentWeapon;
    Subscriptions m_subscriptions;
};

}  // namespace Orv
