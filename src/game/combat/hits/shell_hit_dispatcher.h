#pragma once

#include "engine/scene/component.h"
#include "game/combat/hits/shell_hit_info.h"

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

struct ServerOptions;

class IBattleController;
class IUnitBehaviour;

/// Sums the hits that this client detects and sends them to their victims' owners in batches, so that a burst costs one
/// `ShellHit` event. A battle scene has one.
class ShellHitDispatcher final : public Component {
public:
    /// `position` is in the victim's own space; `collider` is the one that was hit, if any.
    static void AccumulateDamage(IUnitBehaviour& victim, int attackerId, int damage, const Vec3& position, ShellType shellType,
                                 const Vec3& direction, const Collider* collider, int universalID, int ammoID);

    void Inject(Container& services) override;
    void SyncShellHits();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    IBattleController* m_battleController = nullptr;
    World* m_world = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
