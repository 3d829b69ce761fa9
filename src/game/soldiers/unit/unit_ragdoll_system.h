#pragma once

#include "engine/catalog/load_handle.h"
#include "engine/core/signal.h"
#include "engine/inject/lifecycle.h"
#include "game/foundation/prelude.h"

namespace Orv {

class IGlobalSoundSystem;
class IUnitBehaviour;
class SoldierRagdollController;
class UnitConfig;

/// Puts a pooled ragdoll where a soldier dies, and takes it away a while later. A battle has one.
class UnitRagdollSystem final : public IDisposable {
public:
    /// Bodies thud on what they fall on when there is a surface-sound service.
    explicit UnitRagdollSystem(IGlobalSoundSystem* globalSoundSystem = nullptr) : m_globalSoundSystem(globalSoundSystem) {}
    ~UnitRagdollSystem() override { Dispose(); }

    /// Loads the ragdoll and makes `count` of them ahead. Whoever dies before that leaves none.
    void InitializeAsync(int count);
    /// Takes the place of the last unit of the same player.
    void AddUnitObserver(IUnitBehaviour& unit);
    void Dispose() override;

private:
    void Spawn(const IUnitBehaviour& unit);
    SoldierRagdollController& Create() const;

    IGlobalSoundSystem* m_globalSoundSystem;
    AssetHandle<UnitConfig> m_handle;
    std::vector<Handle<SoldierRagdollController>> m_spare;
    OrderedMap<int, Subscription> m_observers;  ///< By player id.
};

}  // namespace Orv
