/*
 * Keeps a pool of spare ragdolls and lends one to each observed soldier that dies. The death
 * signal on the unit's own broker leads to Spawn, which dresses and poses a spare, switches it on
 * and schedules its return. The pool depends on the loaded asset, since Create instantiates from
 * it.
 */
#include "game/soldiers/unit/unit_ragdoll_system.h"

#include "engine/scene/template.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/effects/sound/zones/low_pass_zones.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/server_link/assets/asset_manager.h"
#include "game/soldiers/unit/soldier_options.h"
#include "game/soldiers/unit/soldier_ragdoll_controller.h"

namespace Orv {
namespace {

constexpr int kRagdollUnitId = 101;

}  // namespace

void UnitRagdollSystem::InitializeAsync(int count) {
    m_handle.Release();
    m_handle = AssetManager::LoadAsync<UnitConfig>(kRagdollUnitId);
    m_handle.OnCompleted(*this, [this, count] {
        if (!m_handle.Succeeded()) return Log::Error("The ragdoll could not be loaded: {}", m_handle.Error());
        // Drops the handles of destroyed ragdolls, so that they do not count as spares. With five
        // entries, two of them gone, a count of 5 makes two new ones.
        std::erase(m_spare, nullptr);
        while (std::ssize(m_spare) < count) m_spare.emplace_back(Create());
    });
}

void UnitRagdollSystem::AddUnitObserver(IUnitBehaviour& unit) {
    m_observers.Set(unit.PlayerID(), unit.UnitContext()->MessageBroker().Subscribe<UnitDeadSignal>([this](auto& death) {
        Spawn(*death.Unit);
        // Comes last because it ends the subscription that this callback belongs to. Each
        // registration thus serves one death.
        m_observers.Erase(death.Unit->PlayerID());
    }));
}

void UnitRagdollSystem::Dispose() {
    m_observers.clear();
    // The member is emptied as it is released, so the destructor's second Dispose finds only an
    // empty handle.
    std::exchange(m_handle, {}).Release();
}

SoldierRagdollController& UnitRagdollSystem::Create() const {
    const Handle ragdoll = Instantiate(*m_handle.Result()->Ragdoll()).GetComponent<SoldierRagdollController>();
    if (m_globalSoundSystem) {
        for (const auto& part : ragdoll->Owner().GetComponentsInChildren<RagdollDropSoundActivator>())
            part->Initialize(*m_globalSoundSystem);
    }
    ragdoll->SetActive(false);
    return *ragdoll;
}

void UnitRagdollSystem::Spawn(const IUnitBehaviour& unit) {
    if (!m_handle.Succeeded()) return;
    std::erase(m_spare, nullptr);
    // The pool grows on demand. With two spares and three deaths close together, the third body is
    // made here and later joins the pool, which then holds three.
    if (m_spare.empty()) m_spare.emplace_back(Create());
    const Handle ragdoll = m_spare.back();
    m_spare.pop_back();

    // A cast to a reference throws when the type does not match, so observed units must carry
    // SoldierOptions.
    const auto& options = dynamic_cast<const SoldierOptions&>(*unit.UnitOptions());
    ragdoll->SetSkin(options.ThirdLookMesh());
    ragdoll->SetPose(options.ModelController());
    // Comes after skin and pose: until now the bones are kinematic, so the simulation starts from
    // the soldier's last pose.
    ragdoll->SetActive(true);
    // The ragdoll may be destroyed during the wait, so the handle is tested before the body goes
    // back to the pool.
    After(*this, static_cast<float>(IGameData::Options().timeBeforeCleaningUnits), [this, ragdoll] {
        if (!ragdoll) return;
        ragdoll->SetActive(false);
        m_spare.push_back(ragdoll);
    });
}

}  // namespace Orv
