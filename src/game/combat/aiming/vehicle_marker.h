#pragma once

#include "engine/scene/component.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Resources;
}

namespace Orv {

class IOutline;
class IUnitBehaviour;

/// Switches the outlines of a vehicle on while it is spotted or aimed at.
class VehicleMarker final : public Component, public SubscriberBase {
public:
    std::string Description() const override { return "[VehicleMarker] " + Owner().Name(); }
    void Inject(Container& services) override;

    /// Finds the outlines. Those of the player's own vehicle get a style that shows nothing.
    void Init(const IUnitBehaviour& unit);
    void SetMarkedStatus(bool status);

private:
    Resources* m_resources = nullptr;
    std::vector<Handle<IOutline>> m_outlines;
    bool m_marked = false;
};

}  // namespace Orv
