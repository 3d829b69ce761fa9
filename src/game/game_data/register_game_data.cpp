/*
 * Tells the class registry of the game-data types, with one `Add` call for each of them. The types
 * are template arguments here, so their full headers are included, while this function's own
 * header gets by with a forward declaration of the registry. A new type needs both its include and
 * its line in the function.
 */
#include "game/game_data/register_game_data.h"

#include "engine/assets/class_registry.h"
#include "game/contracts/effects/camouflages_so.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/game_data/catalogue/data_container.h"
#include "game/game_data/catalogue/main_data.h"
#include "game/game_data/entities/body_kit_entities.h"
#include "game/game_data/entities/bodykit_controller.h"
#include "game/game_data/entities/map_entity.h"
#include "game/game_data/entities/settings_container.h"
#include "game/game_data/localization/localization.h"
#include "game/game_data/localization/localizer.h"
#include "game/game_data/start_up/game_data.h"
#include "game/game_data/weapons/shell_item.h"
#include "game/game_data/weapons/weapon_info.h"

namespace Orv {

void RegisterGameData(ClassRegistry& classes) {
    // Each group is kept in alphabetical order, which makes a missing or doubled type easy to
    // spot.
    classes.Add<DataContainer>();
    classes.Add<GameData>();
    classes.Add<Localization>();
    classes.Add<Localizer>();
    classes.Add<MainData>();

    classes.Add<BodykitController>();
    classes.Add<SettingsContainer>();
    classes.Add<StickerKit>();

    classes.Add<CamouflagesSO>();
    classes.Add<ConsumableEntity>();
    classes.Add<ConsumableEntityForWeapon>();
    classes.Add<DecalEntity>();
    classes.Add<EntityConfigBase>();
    classes.Add<EquipmentInfo>();
    classes.Add<MapEntity>();
    classes.Add<ModularWeaponConfig>();
    classes.Add<RainbowCamouflageEntity>();
    classes.Add<ShellItemHolder>();
    classes.Add<StandardCamouflageEntity>();
    classes.Add<UnitConfig>();
    classes.Add<WeaponInfo>();
    classes.Add<WeaponModuleSettings>();
    classes.Add<WeaponModulesConfig>();
}

}  // namespace Orv
