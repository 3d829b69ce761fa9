/*
 * Reports a unit as killed by its own player when one of its colliders enters, and not again while
 * its handle stays in the list of reported units.
 */
#include "game/combat/triggers/unit_death_trigger.h"

#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

namespace {

constexpr int kDeadlyDamage = 10000;

}  // namespace

void UnitDeathTrigger::Inject(Container& services) {
    services.Fill(m_collidersContainer);
}

void UnitDeathTrigger::OnTriggerEntered(Collider& other) {
    ICollider* owner = m_collidersContainer->GetCollider(other);
    if (!owner) return;
    const Handle<IUnitBehaviour> unit = owner->Unit();
    // Handles that have become null are dropped first, so the list holds only units that still
    // exist.
    std::erase(m_reported, nullptr);
    if (!unit->IsMineForEvents() || unit->IsDead() || std::ranges::count(m_reported, unit) > 0) return;
    // Recorded before the event goes out, so another collider of the same unit that enters before
    // the unit counts as dead sends nothing.
    m_reported.push_back(unit);

    const int player = unit->PlayerID();
    const ShellHitInfo hit{.victimId = player, .attackerId = player, .damage = kDeadlyDamage, .shellType = ShellType::None};
    Dispatcher::Send(EventId::UnitKilled, ShellHitEvent{.hit = hit}, EventTargetType::Local);
}

}  // namespace Orv
