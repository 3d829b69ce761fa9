#pragma once

#include "engine/inject/scene_context.h"

namespace Orv {

/// Declares the services that live as long as a battle scene is loaded.
class BattleInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& services) override;

private:
    void BindCourseOfBattle(Engine::Container& services);
    void BindBots(Engine::Container& services);
    static void BindSoldiers(Engine::Container& services);
    static void BindTracersAndSounds(Engine::Container& services);
    static void BindCombat(Engine::Container& services);
    static void BindDevices(Engine::Container& services);
    static void BindVehicleBots(Engine::Container& services);
    void BindBotConsumables(Engine::Container& services) const;
    /// The services of the vehicle bots, with the fakes that stand in where a checker is switched off.
    static void BindBotMovement(Engine::Container& services);
    static void BindObstacleCheckers(Engine::Container& services);

    std::vector<int> m_giveBotsConsumables;  ///< For trying consumables out; empty for the server's weights.
};

}  // namespace Orv
