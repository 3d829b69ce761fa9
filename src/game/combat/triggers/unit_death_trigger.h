#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

class ICollidersContainer;
class IUnitBehaviour;

/// A volume that kills whoever enters it. The client that answers for the unit tells the room.
class UnitDeathTrigger final : public Component {
public:
    void Inject(Container& services) override;

private:
    void OnTriggerEntered(Collider& other) override;

    std::vector<Handle<IUnitBehaviour>> m_reported;  ///< A unit enters with several colliders.
    ICollidersContainer* m_collidersContainer = nullptr;
};

}  // namespace Orv
