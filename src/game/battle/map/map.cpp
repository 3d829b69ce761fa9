/*
 * Fades the map's outline grid in as the player's unit nears the edge, and finds random points on
 * the map by casting a ray down. The fade begins once the main tank has appeared and repeats at a
 * fixed interval while there is a current unit.
 */
#include "game/battle/map/map.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/literal_keys.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {
namespace {

constexpr float kGridSideMargin = 80;  ///< Metres.
constexpr float kClearShare = 0.7f;    ///< Of the grid's squared extent.
constexpr float kFadeInterval = 0.1f;  ///< Seconds.
constexpr float kDropBelowTop = 10;    ///< Metres.

}  // namespace

void Map::Describe(Fields& fields) {
    fields.Required("mapCenter", m_mapCenter);
    fields.Required("mapCollider", m_mapCollider);
    fields.Optional("outlineGrid", m_outlineGrid);
}

void Map::Inject(Container& services) {
    services.Fill(m_battleController, m_physics);
}

void Map::OnFirstFrame() {
    if (!m_outlineGrid) return;
    m_outlineGridColor = m_outlineGrid->OwnMaterial().GetColor("_Color");
    const Vec3 extents = m_outlineGrid->WorldBounds().extents;
    const float extent = std::min(extents.x - kGridSideMargin, extents.z);
    // Kept squared, to be compared with squared distances. A usable extent of 500 m gives 0.7 *
    // 250000 = 175000, which is a distance of about 418 m.
    m_offset = kClearShare * extent * extent;
    Dispatcher::Subscribe(EventId::MainTankAppeared, *this, [this] {
        if (!m_fading) m_fading = Start(FadeOutlineGrid());
    });
}

Routine Map::FadeOutlineGrid() {
    while (const IUnitBehaviour* unit = m_battleController->CurrentUnit()) {
        // Height is dropped, so only the distance along the ground counts.
        const Vec3 toCentre = ProjectOnPlane(m_outlineGrid->Owner().Position() - unit->Transform().Position(), kUp);
        // Alpha leaves 0 at m_offset and reaches 1 at twice that: for 175000, from about 418 m to
        // about 592 m.
        m_outlineGridColor.a = InverseLerp(m_offset, 2 * m_offset, SqrLength(toCentre));
        SetActiveOutlineGrid(m_outlineGridColor.a > 0);
        m_outlineGrid->OwnMaterial().SetColor("_Color", m_outlineGridColor);
        co_await Seconds(kFadeInterval);
    }
}

void Map::SetActiveOutlineGrid(bool isActive) {
    if (m_outlineGrid) m_outlineGrid->SetEnabled(isActive);
}

Vec3 Map::FindRandomPointOnMap() const {
    const Bounds bounds = m_mapCollider->WorldBounds();
    const float forward = Random::Logic().Range(bounds.Min().z, bounds.Max().z);
    const float left = Random::Logic().Range(bounds.Min().x, bounds.Max().x);
    const Vec3 from = m_mapCenter->Position() + Vec3(-left, bounds.Max().y - kDropBelowTop, forward);
    // Whatever the ray meets first counts, not just the map collider; a miss gives the zero
    // vector.
    const auto hit = m_physics->Raycast({from, -kUp}, kInfinity, ~Layer::Mask({Layer::Key::IgnoreRaycast}));
    return hit ? hit->point : Vec3(0);
}

}  // namespace Orv
