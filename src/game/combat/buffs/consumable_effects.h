/*
 * Declares the factory through which consumables get their changers as shared objects, one method
 * for each kind of effect.
 */
#pragma once

#include "game/contracts/combat/i_use_consumable.h"

namespace Orv {

class IRoutineManager;

/// Gives the profile's consumables the changers that their uses run.
class ConsumableEffects final : public virtual IConsumableEffects {
public:
    void Inject(Container& services) override;

    Effect PermanentUnitParameterChanger(IConsumableBattle& consumable, IBuffDispatcher* buffs) override;
    Effect TemporaryUnitParameterChanger(IConsumableBattle& consumable, IBuffDispatcher* buffs) override;
    Effect BuffDestroyer(IConsumableBattle& consumable, IBuffDispatcher* buffs) override;
    Effect ConsumablesParameterChanger(IConsumableBattle& consumable, IConsumableBattle& ammunition) override;

private:
    // Not owned; null until Inject, and used only by the changers that are given a routine
    // manager.
    IRoutineManager* m_routineManager = nullptr;
};

}  // namespace Orv
