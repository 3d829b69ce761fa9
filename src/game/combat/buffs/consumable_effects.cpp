/*
 * Builds the changer object for each way a consumable can act, drawing the owner, buffs and
 * parameters from the consumable itself. Inject must run before BuffDestroyer or
 * ConsumablesParameterChanger, as both dereference the routine manager.
 */
#include "game/combat/buffs/consumable_effects.h"

#include "engine/inject/container.h"
#include "game/combat/buffs/parameter_changers.h"
#include "game/foundation/components/i_routine_manager.h"

namespace Orv {

using Effect = IConsumableEffects::Effect;

void ConsumableEffects::Inject(Container& services) {
    services.Fill(m_routineManager);
}

Effect ConsumableEffects::PermanentUnitParameterChanger(IConsumableBattle& consumable, IBuffDispatcher* buffs) {
    // The Orv qualifier is needed because inside this class the plain name finds the method, not
    // the changer class. The owner fills both unit arguments, so the consumable acts on the one
    // who uses it.
    return std::make_shared<Orv::PermanentUnitParameterChanger>(consumable.Owner(), consumable.Owner(), consumable.Buffs(),
                                                                buffs);
}

Effect ConsumableEffects::TemporaryUnitParameterChanger(IConsumableBattle& consumable, IBuffDispatcher* buffs) {
    return std::make_shared<Orv::TemporaryUnitParameterChanger>(consumable.Owner(), consumable.Owner(), consumable.Buffs(),
                                                                buffs);
}

Effect ConsumableEffects::BuffDestroyer(IConsumableBattle& consumable, IBuffDispatcher*) {
    return std::make_shared<Orv::BuffDestroyer>(consumable.Owner(), consumable.Parameters(), *m_routineManager);
}

Effect ConsumableEffects::ConsumablesParameterChanger(IConsumableBattle& consumable, IConsumableBattle& ammunition) {
    return std::make_shared<Orv::ConsumablesParameterChanger>(consumable, ammunition, consumable.Parameters(), consumable.Buffs(),
                                                              *m_routineManager);
}

}  // namespace Orv
