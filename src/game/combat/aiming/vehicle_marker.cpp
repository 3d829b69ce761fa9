/*
 * Collects the outlines below a vehicle and switches them together when its marked status changes.
 * `Init` needs the injected resources and has to run before the first status change, which reaches
 * only outlines already collected.
 */
#include "game/combat/aiming/vehicle_marker.h"

#include "engine/assets/resources.h"
#include "engine/inject/container.h"
#include "engine/render/renderer.h"
#include "game/contracts/effects/i_outline.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void VehicleMarker::Inject(Container& services) {
    m_resources = &services.Get<Resources>();
}

void VehicleMarker::Init(const IUnitBehaviour& unit) {
    // Null for other players' vehicles, whose outlines then keep the style they have.
    const auto ownStyle = unit.IsMine() ? m_resources->TryLoad<Asset>("Outliner/Ignore_Outliner") : nullptr;
    m_outlines.clear();
    for (const auto& renderer : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        auto* outline = renderer->GetComponent<IOutline>();
        if (!outline) continue;
        if (ownStyle) outline->SetOutliner(ownStyle);
        m_outlines.emplace_back(outline);
    }
}

void VehicleMarker::SetMarkedStatus(bool status) {
    if (std::exchange(m_marked, status) == status) return;
    for (const auto& outline : m_outlines) {
        if (outline) outline->SetShown(status);
    }
}

}  // namespace Orv
