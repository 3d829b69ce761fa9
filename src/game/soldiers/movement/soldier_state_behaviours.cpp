/*
 * Stores which motion behaviours go with each move state, asks them for permission before a
 * switch, and runs them while the state is active.
 */
#include "game/soldiers/movement/soldier_state_behaviours.h"

#include "engine/assets/fields.h"

namespace Orv {

void StateToBehaviours::Describe(Fields& fields) {
    fields.Required("moveState", moveState);
    fields.Optional("motionBehaviours", motionBehaviours);
}

bool StateToBehaviours::TryEnable() const {
    bool isAccepted = moveState->TryEnableState();
    for (const auto& behaviour : motionBehaviours) isAccepted &= behaviour->TryEnableBehaviour();
    return isAccepted;
}

void StateToBehaviours::ExecuteBehaviours() const {
    for (const auto& behaviour : motionBehaviours) behaviour->Execute();
}

void SoldierStateBehaviours::Describe(Fields& fields) {
    fields.Required("states", m_states);
}

// Returns the first match, so a second entry for the same state is never found; the pointer leads
// into m_states and holds until that vector changes.
const StateToBehaviours* SoldierStateBehaviours::Find(SoldierMoveState state) const {
    const auto found =
        std::ranges::find(m_states, state, [](const StateToBehaviours& entry) { return entry.moveState->State(); });
    return found == m_states.end() ? nullptr : &*found;
}

}  // namespace Orv
