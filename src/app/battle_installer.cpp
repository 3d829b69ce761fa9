#include "app/battle_installer.h"

#include "engine/inject/container.h"
#include "game/combat/aiming/battle_data_container.h"
#include "game/combat/buffs/buff_dispatcher.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/shells/shell_pool.h"
#include "game/combat/triggers/action_triggers.h"
#include "game/combat/triggers/time_dispatcher.h"
#include "game/combat/weapons/weapon_inertia_config.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/soldiers/input/player_input_controller.h"
#include "game/soldiers/input/unit_aim_helper.h"
#include "game/soldiers/input/unit_auto_fire.h"
#include "game/vehicles/navigation/gabarit_points.h"

namespace Orv {

using namespace Engine;

void BattleInstaller::InstallBindings(Container& services) {
    // The scene's own services.

    // Soldiers.
    services.Bind<IMainCamera>().ToTemplate("System/CameraBehaviour").AtStart();
    services.Bind<PlayerInputController>().ToTemplate("_BattleContext/PlayerInput").AtStart();
    services.Bind<AimHelperConfig>().ToAsset<AimHelperConfig>("Entities/Weapon/AimHelperConfig");
    services.Bind<AutoFireConfig>().ToAsset<AutoFireConfig>("Entities/Weapon/AutoFireConfig");
    services.Bind<WeaponInertiaConfig>().ToAsset<WeaponInertiaConfig>("Entities/Weapon/WeaponInertiaConfig");

    // Combat.
    services.Bind<ShellHitDispatcher>().ToNewComponent<ShellHitDispatcher>().AtStart();
    services.Bind<IBuffDispatcher>().ToNewComponent<BuffDispatcher>().AtStart();
    services.Bind<ITimeDispatcher>().ToTemplate("_BattleContext/TimeDispatcher");
    services.Bind<ITriggerSystem>().ToTemplate("_BattleContext/TriggerSystem");
    services.Bind<ICollidersContainer>().ToTemplate("_BattleContext/CollidersContainer");
    services.Bind<BattleDataContainer>().ToNew<BattleDataContainer>();
    services.Bind<ShellPoolManager>().ToNew<ShellPoolManager>();
    services.Bind<IGabaritPointsCalculator>().WithId("GabaritPointsCalculatorFour").ToNew<GabaritPointsCalculatorFour>();
    services.Bind<IGabaritPointsCalculator>().WithId("GabaritPointsCalculatorSix").ToNew<GabaritPointsCalculatorSix>();
    services.Bind<IGabaritPointsCalculator>().WithId("GabaritPointsCalculatorEight").ToNew<GabaritPointsCalculatorEight>();
    services.Bind<IGabaritPointsCalculator>().WithId("GabaritPointsCalculatorByMove").ToNew<GabaritPointsCalculatorByMove>();
}

}  // namespace Orv
