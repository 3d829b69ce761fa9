/*
 * Gathers the registration of every engine and game module into one call, so that data files can
 * name their classes. RegisterClasses holds no logic of its own: it passes on either the world or
 * the class registry kept in the world's resources, and each module adds its own classes. The
 * engine's modules go first, then the game's, and last the two installers of this folder.
 */
#include "app/register_classes.h"

#include "app/battle_installer.h"
#include "app/hangar_installer.h"
#include "engine/animation/register_animation.h"
#include "engine/audio/audio.h"
#include "engine/camera_rig/register_camera_rig.h"
#include "engine/canvas/register_canvas.h"
#include "engine/decisions/decision_maker.h"
#include "engine/navigation/register_navigation.h"
#include "engine/physics/register_physics.h"
#include "engine/render/register_render.h"
#include "engine/rooms/register_rooms.h"
#include "engine/scene/world.h"
#include "engine/window/register_window.h"
#include "game/battle/register_battle.h"
#include "game/battle/statistics/register_statistics.h"
#include "game/bots/register_bots.h"
#include "game/clans/register_clans.h"
#include "game/combat/register_combat.h"
#include "game/debug/register_debug.h"
#include "game/economy/register_economy.h"
#include "game/effects/register_effects.h"
#include "game/effects/register_scenery.h"
#include "game/foundation/register_foundation.h"
#include "game/game_data/register_game_data.h"
#include "game/hangar/register_hangar.h"
#include "game/hud/register_battle_screens.h"
#include "game/hud/register_hud.h"
#include "game/menus/register_menus.h"
#include "game/profile/register_profile.h"
#include "game/realtime/register_realtime.h"
#include "game/server_link/register_server_link.h"
#include "game/social/register_social.h"
#include "game/soldiers/register_soldiers.h"
#include "game/ui_framework/register_ui_framework.h"
#include "game/ui_layer/register_ui_layer.h"
#include "game/vehicles/register_vehicles.h"

namespace Orv {

using namespace Engine;

void RegisterClasses(World& world) {
    // A reference and not a copy: all the calls below must fill the one registry that the world's
    // resources keep, as classes added to a copy would be lost on return.
    ClassRegistry& classes = world.GetResources().Classes();

    // The engine.
    RegisterWindow(world);
    RegisterRender(world);
    RegisterAudio(world);
    RegisterRooms(world);
    RegisterCanvas(world);
    RegisterPhysics(world);
    RegisterAnimation(world);
    RegisterCameraRig(world);
    RegisterNavigation(world);
    RegisterDecisions(world);

    // The game.
    RegisterFoundation(classes);
    // Some game modules, like this one, take the whole world and not just the registry. A module
    // that comes to need more than the registry changes its parameter here.
    RegisterUiFramework(world);
    RegisterServerLink(classes);
    RegisterGameData(classes);
    RegisterProfile(classes);
    RegisterEffects(classes);
    RegisterEconomy(classes);
    RegisterClans(classes);
    RegisterSocial(classes);
    RegisterScenery(classes);
    RegisterCombat(world);
    RegisterVehicles(world);
    RegisterSoldiers(world);
    RegisterRealtime(classes);
    RegisterBattle(classes);
    RegisterStatistics(classes);
    RegisterBots(classes);
    RegisterUILayer(classes);
    RegisterHud(classes);
    RegisterMenus(classes);
    RegisterBattleScreens(classes);
    RegisterHangar(classes);
    RegisterDebug(classes);

    // The two installers are added by hand, having no module function that would do it. Without
    // these lines data that names them would find no such class.
    classes.Add<HangarInstaller>();
    classes.Add<BattleInstaller>();
}

}  // namespace Orv
