#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/combat/throwables/throwable_type.h"
#include "game/foundation/prelude.h"

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

struct ServerOptions;

class IBattleController;
class IUnitBehaviour;

/// Sums the damage that thrown things do, per attacker, victim and kind, and sends it once a period to whoever owns the victim
/// as `ThrowableHit`. A battle scene has one.
class ThrowableHitDispatcher final : public Component {
public:
    /// One summed hit.
    struct ThrowableHitInfo {
        int damage = 0;
        Vec3 lastHitPosition{0};  ///< Metres.
        Vec3 currentHP{0};        ///< The victim's hit points when the record was made: min, current, max.
    };
    using Table = std::map<std::int64_t, std::map<std::int64_t, std::map<ThrowableType, ThrowableHitInfo>>>;

    /// Adds to the world's table.
    static void AccumulateDamage(World& world, IUnitBehaviour& victim, std::int64_t attackerId, int damage, Vec3 position,
                                 ThrowableType type);
    static const Table& Pending(World& world);

    void Inject(Container& services) override;
    void SyncHits();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    IBattleController* m_battleController = nullptr;
    World* m_world = nullptr;
    bool m_isEveryFrame = false;
    RoutineHandle m_flushing;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
