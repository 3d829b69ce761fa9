/*
 * Gathers throwable damage in a table held by the world and turns it into ThrowableHit events at
 * intervals. AccumulateDamage is static and writes to the world's table without needing a
 * dispatcher object; the one registered dispatcher empties that table through SyncHits, on its
 * first frame and then by timer or frame. Inject must come before OnCreated, which already uses
 * the world.
 */
#include "game/combat/throwables/throwable_hit_dispatcher.h"

#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/throwables/throwable_hit.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {
namespace {

/// What the running world's throwable stream holds between two flushes.
struct ThrowableStream {
    // Keyed by attacker id, then the victim's player id, then the kind of throwable.
    ThrowableHitDispatcher::Table pending;
    Handle<ThrowableHitDispatcher> dispatcher;
};

}  // namespace

// The first hit makes the record and notes the victim's hit points; later ones add damage and move
// the position but keep that note. Hits of 30 and then 20 leave one record of 50 at the second
// position. Without an HP system or setting the noted hit points are zero.
void ThrowableHitDispatcher::AccumulateDamage(World& world, IUnitBehaviour& victim, std::int64_t attackerId, int damage,
                                              Vec3 position, ThrowableType type) {
    auto& records = world.Get<ThrowableStream>().pending[attackerId][victim.Data().playerId];
    if (auto record = records.find(type); record != records.end()) {
        record->second.damage += damage;
        record->second.lastHitPosition = position;
        return;
    }
    Vec3 hitPoints(0);
    if (const IHPSystem* hp = victim.HPSystem()) {
        const Clamper* value = hp->Settings().Find(Setting::HP);
        if (value) hitPoints = {value->Min(), value->Current(), value->Max()};
    }
    records.emplace(type, ThrowableHitInfo{damage, position, hitPoints});
}

const ThrowableHitDispatcher::Table& ThrowableHitDispatcher::Pending(World& world) {
    return world.Get<ThrowableStream>().pending;
}

void ThrowableHitDispatcher::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    m_battleController = services.TryGet<IBattleController>();
    m_world = &services.Get<World>();
}

void ThrowableHitDispatcher::OnCreated() {
    auto& registered = m_world->Get<ThrowableStream>().dispatcher;
    // The earlier dispatcher wins and the newcomer destroys itself, unless the earlier one is
    // already doomed.
    if (registered && !registered->IsDoomed()) {
        Log::Error("There is more than one ShellHitDispatcher on scene. Last found deleted.");
        return DestroyComponent();
    }
    registered = this;
}

void ThrowableHitDispatcher::OnDestroyed() {
    auto& registered = m_world->Get<ThrowableStream>().dispatcher;
    // A rejected duplicate also ends up here and must not unregister the dispatcher that stayed.
    if (registered.Get() == this) registered = nullptr;
}

void ThrowableHitDispatcher::OnFirstFrame() {
    // A duplicate rejected in OnCreated must not start a second flush.
    if (IsDoomed()) return;
    const float interval = m_serverOptions->shellHitSyncInterval;
    SyncHits();
    // A period of nothing would spin: such a stream is flushed once a frame.
    m_isEveryFrame = interval <= 0;
    if (!m_isEveryFrame) m_flushing = Every(*this, interval, [this] { SyncHits(); });
}

void ThrowableHitDispatcher::OnFrame() {
    if (m_isEveryFrame) SyncHits();
}

void ThrowableHitDispatcher::SyncHits() {
    // Taking the table out first means that damage recorded while the events go out lands in a
    // fresh table and waits for the next flush. It also empties the table when there is no battle
    // controller, so those records are dropped.
    const Table pending = std::exchange(m_world->Get<ThrowableStream>().pending, {});
    if (!m_battleController) return;
    for (const auto& [attacker, victims] : pending) {
        for (const auto& [victimId, records] : victims) {
            const Handle<IUnitBehaviour> victim = m_battleController->Units().ValueOr(static_cast<int>(victimId), nullptr);
            // Damage to a unit that has left the battle is dropped, not kept for later.
            if (!victim) continue;
            for (const auto& [type, record] : records) {
                // One event goes out for each kind, so a victim hit by the same attacker with two
                // kinds gets two. A bot's events go to the master and a player's to that player.
                Dispatcher::Send(EventId::ThrowableHit,
                                 ThrowableHit{.victimId = static_cast<int>(victimId),
                                              .damage = record.damage,
                                              .attackerId = static_cast<int>(attacker),
                                              .type = type,
                                              .position = record.lastHitPosition},
                                 victim->IsBot() ? EventTargetType::ToMaster : EventTargetType::ToSpecific,
                                 static_cast<int>(victimId));
            }
        }
    }
}

}  // namespace Orv
