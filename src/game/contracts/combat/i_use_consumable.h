#pragma once

#include "game/contracts/game_data/i_consumable.h"

namespace Orv {

/// The effect of one use of a consumable.
class IUseConsumable : public virtual Object {
public:
    virtual void Use(int viewId) = 0;

    /// The consumable that it serves.
    Handle<IConsumableBattle> Consumable() const { return m_consumable; }
    void SetConsumable(Handle<IConsumableBattle> consumable) { m_consumable = consumable; }

private:
    Handle<IConsumableBattle> m_consumable;
};

/// Makes the effects of consumables, from their owner, attributes and buffs. A project service. The caller lets go of an effect
/// right after `Use`.
class IConsumableEffects : public virtual Object {
public:
    using Effect = std::shared_ptr<IUseConsumable>;

    virtual Effect PermanentUnitParameterChanger(IConsumableBattle& consumable, IBuffDispatcher* buffs) = 0;
    virtual Effect TemporaryUnitParameterChanger(IConsumableBattle& consumable, IBuffDispatcher* buffs) = 0;
    virtual Effect BuffDestroyer(IConsumableBattle& consumable, IBuffDispatcher* buffs) = 0;
    virtual Effect ConsumablesParameterChanger(IConsumableBattle& consumable, IConsumableBattle& ammunition) = 0;
};

}  // namespace Orv
