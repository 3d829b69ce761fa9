/*
 * Collects hits in the running world's HitStream and sends them out in batches. AccumulateDamage
 * merges a hit into the pending record for its attacker, victim and shell kind; SyncShellHits
 * empties that list on the first frame and then at the server's interval, sending one event per
 * record whose victim is still found. The stream also names the dispatcher in charge, so that a
 * second one in the same world removes itself.
 */
#include "game/combat/hits/shell_hit_dispatcher.h"

#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/zones/i_damage_zone_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

namespace {

/// What the running world's hit stream holds between two flushes.
struct HitStream {
    std::vector<ShellHitInfo> pending;
    Handle<ShellHitDispatcher> dispatcher;
};

// The reference lasts until another record is added, because growth can move the vector's storage.
ShellHitInfo& PendingRecord(int attackerId, int victimId, ShellType shellType, int ammoID) {
    // Static: no container reaches it, so it asks the one running world.
    auto& pending = System<HitStream>().pending;
    for (ShellHitInfo& record : pending) {
        // The ammo is left out of the key, so hits of 30 and 45 damage with different ammo become
        // one record of 75 that keeps the first ammoID.
        if (record.attackerId == attackerId && record.victimId == victimId && record.shellType == shellType) return record;
    }
    return pending.emplace_back(
        ShellHitInfo{.victimId = victimId, .attackerId = attackerId, .shellType = shellType, .ammoID = ammoID});
}

}  // namespace

void ShellHitDispatcher::AccumulateDamage(IUnitBehaviour& victim, int attackerId, int damage, const Vec3& position,
                                          ShellType shellType, const Vec3& direction, const Collider* collider, int universalID,
                                          int ammoID) {
    const IDamageZoneController* zones = victim.DamageZoneController();
    ShellHitInfo& record = PendingRecord(attackerId, victim.PlayerID(), shellType, ammoID);
    record.damage += damage;
    record.hitDamageZone = zones ? zones->GetDamageZone(collider) : CritZoneType::None;
    record.lastHitPosition = position;
    record.lastHitDirection = direction;
    record.universalID = universalID;
}

void ShellHitDispatcher::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_battleController, m_world);
}

void ShellHitDispatcher::SyncShellHits() {
    // Delivery can add hits, so the table is taken out before it is walked.
    for (const ShellHitInfo& hit : std::exchange(m_world->Get<HitStream>().pending, {})) {
        const Handle<IUnitBehaviour> victim = m_battleController->Units().ValueOr(hit.victimId, nullptr);
        // A victim gone since the hit loses its record here, as the list is already emptied.
        if (!victim) continue;
        Dispatcher::Send(EventId::ShellHit, ShellHitEvent{.hit = hit},
                         victim->IsBot() ? EventTargetType::ToMaster : EventTargetType::ToSpecific, hit.victimId);
    }
}

void ShellHitDispatcher::OnCreated() {
    auto& registered = m_world->Get<HitStream>().dispatcher;
    if (registered && !registered->IsDoomed()) {
        Log::Error("There is more than one ShellHitDispatcher on scene. Last found deleted.");
        return DestroyComponent();
    }
    registered = this;
}

void ShellHitDispatcher::OnFirstFrame() {
    // A duplicate doomed in OnCreated must not start a second timer.
    if (IsDoomed()) return;
    const float interval = m_serverOptions->shellHitSyncInterval;
    SyncShellHits();
    // An interval of zero or less falls back to the default in ServerOptions.
    Every(*this, interval > 0 ? interval : ServerOptions().shellHitSyncInterval, [this] { SyncShellHits(); });
}

}  // namespace Orv
