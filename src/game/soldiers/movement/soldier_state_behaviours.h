#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/soldiers/movement/motion_behaviours.h"
#include "game/soldiers/movement/move_states.h"

namespace Orv {

/// A move state and the behaviours that drive the body while it is active.
struct StateToBehaviours {
    void Describe(Fields& fields);
    /// Asks the state and every behaviour, also after one has refused.
    bool TryEnable() const;
    void ExecuteBehaviours() const;

    std::shared_ptr<MoveState> moveState;
    std::vector<std::shared_ptr<IMotionBehaviour>> motionBehaviours;
};

/// A soldier's state table. Its entries keep run-time state, so the template writes them out in place.
class SoldierStateBehaviours final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<StateToBehaviours>& States() const { return m_states; }
    const StateToBehaviours* Find(SoldierMoveState state) const;

private:
    std::vector<StateToBehaviours> m_states;
};

}  // namespace Orv
