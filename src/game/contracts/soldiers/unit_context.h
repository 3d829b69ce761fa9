#pragma once

#include "engine/core/broker.h"
#include "game/contracts/soldiers/i_soldier_model_controller.h"

namespace Orv {

class IUnitBehaviour;

/// What the parts of one soldier share: the unit and its private broker. It lives as long as the unit.
class UnitContext final : public virtual Object {
public:
    UnitContext(IUnitBehaviour& unit, Broker& broker) : m_unit(unit), m_broker(broker) {}

    IUnitBehaviour& Unit() const { return m_unit; }
    Broker& MessageBroker() const { return m_broker; }
    ModelLookModeType CurrentLookMode() const;
    /// Whether the unit is on the local player's side.
    bool IsFriend() const;
    SceneObject& WeaponRoot() const;

private:
    IUnitBehaviour& m_unit;
    Broker& m_broker;
};

}  // namespace Orv
