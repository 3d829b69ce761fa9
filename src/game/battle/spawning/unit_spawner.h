/*
 * Declares a scene component with a narrow public surface: it takes its services once and then one
 * spawn order at a time. The remaining steps are private, and two of them are coroutines, so work
 * on an order can go on after the call that started it has returned. The raw pointers are borrowed
 * services that start as null, while the ragdoll system is held by shared ownership.
 */
#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "game/battle/spawning/spawn_order.h"

namespace Orv {

struct ServerOptions;

class BuffFactory;
class IBotDispatcher;
class IGameManager;
class ILogger;
class IMainData;
class IPlayerListController;
class SoldierController;
class SoldierPreloader;
class UnitConfig;
class UnitRagdollSystem;

/// Builds the units of one battle from their spawn orders, and keeps the skeletons of the fallen for the next ones.
class UnitSpawner final : public Component {
public:
    void Inject(Container& services) override;

    void SpawnUnit(SpawnOrder order);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    // Takes the order by value, because a coroutine that suspends could outlive the caller's
    // argument behind a reference.
    Routine Build(SpawnOrder order);
    std::string NameOf(const SpawnOrder& order) const;
    void Assemble(const SpawnOrder& order, const UnitConfig& config, std::shared_ptr<SoldierPreloader> preloader);
    SoldierController& AddController(SceneObject& body, const SpawnOrder& order);
    void EquipLocalUnit(SoldierController& unit);
    void AddSpawnBuffs(SoldierController& unit) const;
    Routine SendEventRoutine(Handle<SoldierController> unit);

    SceneObject& TakeSkeleton(const UnitConfig& config, SceneObject& body);
    void ParkSkeleton(SceneObject& skeleton);

    Container* m_services = nullptr;
    IGameManager* m_gameManager = nullptr;
    IMainData* m_mainData = nullptr;
    IPlayerListController* m_playerListController = nullptr;
    BuffFactory* m_buffFactory = nullptr;
    IBotDispatcher* m_bots = nullptr;
    ILogger* m_logger = nullptr;

    std::shared_ptr<UnitRagdollSystem> m_ragdolls;
    std::deque<Handle<SceneObject>> m_skilletPool;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
