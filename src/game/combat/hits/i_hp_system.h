#pragma once

#include "game/foundation/bus/sender.h"

namespace Engine {
class Broker;
}  // namespace Engine

namespace Orv {

class IUnitOptions;
class Settings;

/// A unit's hit points and armour, which live in its attributes. It sends `Death` [attacker], and `HPChanged` and `ArmorChanged`
/// [itself, int delta, int attacker, a boxed `Clamper`, bool hit, float].
class IHPSystem : public virtual ISender {
public:
    virtual int HitPoints() const = 0;
    virtual int MaxHitPoints() const = 0;
    virtual int Armor() const = 0;
    virtual int MaxArmor() const = 0;
    int Health() const { return HitPoints(); }
    virtual Orv::Settings& Settings() const = 0;

    /// These four tell nobody. A value is held between 0 and its maximum.
    virtual void SetHitPoints(int value) = 0;
    virtual void SetMaxHitPoints(int value) = 0;
    virtual void SetArmor(int value) = 0;
    virtual void SetMaxArmor(int value) = 0;

    /// The settings must live as long as the system.
    virtual void Initialize(Broker& broker, const IUnitOptions& options, Orv::Settings& unitSettings) = 0;
    virtual void Death(int attackerId) = 0;

    /// A negative `attacker` marks a change of set-up: it is silent and unclamped, and can raise the maximum. A `delta` of 0 is
    /// worked out.
    virtual void SetHitPoints(int newHitPoints, int attacker, int delta, bool hit) = 0;
    virtual void SetArmor(int newArmor, int attacker, int delta, bool hit) = 0;
    void SetHealth(int newHealth, int attacker, int delta, bool hit) { SetHitPoints(newHealth, attacker, delta, hit); }
    /// A positive `delta` is damage, a negative one healing, which never raises the maximum.
    virtual void ChangeHealth(int delta, int attacker, bool hit) = 0;
};

}  // namespace Orv
