#pragma once

#include "game/contracts/game_data/buff_data.h"

namespace Engine {
class Broker;
}  // namespace Engine

namespace Orv {

class IUnitBehaviour;

/// One buff on a soldier. It is held by `shared_ptr`.
class IBuff : public virtual Object {
public:
    virtual const Orv::BuffData& BuffData() const = 0;
    /// The attributes of its level.
    virtual const Settings& BuffSettings() const = 0;
    /// Null when it has none, or that unit is gone.
    virtual IUnitBehaviour* CreatorUnit() const = 0;
    virtual int BuffLevel() const = 0;
    virtual bool IsVipBuff() const = 0;
    virtual bool NeedCallOnUpdate() const = 0;
    /// Seconds.
    virtual float TimePerTick() const = 0;

    /// `baseSettings` are the unit's attributes before any buff.
    virtual void Initialize(std::shared_ptr<const Settings> baseSettings, Broker& broker) = 0;
    virtual void ApplyBuff(Settings& unitSettings) = 0;
    virtual void CancelBuff(Settings& unitSettings) = 0;
    virtual void OnUpdate() = 0;
};

using SharedBuff = std::shared_ptr<IBuff>;

}  // namespace Orv
