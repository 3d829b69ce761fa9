/*
 * Adds the classes of soldiers to the world's class registry and gives travelling buffs their type
 * code. It has to run before data that names one of these classes is loaded and before a buff is
 * sent or received.
 */
#include "game/soldiers/register_soldiers.h"

#include "engine/rooms/value_codec.h"
#include "engine/scene/world.h"
#include "game/combat/weapons/weapon_inertia_config.h"
#include "game/soldiers/animation/animation_event_handler.h"
#include "game/soldiers/animation/first_look_animator_controller.h"
#include "game/soldiers/animation/state_behaviours.h"
#include "game/soldiers/animation/third_look_animator_controller.h"
#include "game/soldiers/assets/fake_turret_controller.h"
#include "game/soldiers/assets/skin_builder.h"
#include "game/soldiers/assets/soldier_sound_listener.h"
#include "game/soldiers/camera/soldier_camera_behaviour.h"
#include "game/soldiers/input/player_input_controller.h"
#include "game/soldiers/input/unit_aim_helper.h"
#include "game/soldiers/input/unit_auto_fire.h"
#include "game/soldiers/input/weapon_recoil_controller.h"
#include "game/soldiers/movement/soldier_move_controller.h"
#include "game/soldiers/movement/soldier_state_behaviours.h"
#include "game/soldiers/sync/network_sync.h"
#include "game/soldiers/unit/soldier_options.h"
#include "game/soldiers/unit/soldier_ragdoll_controller.h"

namespace Orv {
namespace {

// The fold over the comma makes one registry call per class, from left to right, so a list of
// WalkState and RunState gives two calls, WalkState first.
template <class... Classes>
void Add(ClassRegistry& classes) {
    (classes.Add<Classes>(), ...);
}

}  // namespace

void RegisterSoldiers(World& world) {
    ClassRegistry& classes = world.GetResources().Classes();
    Add<SoldierOptions, NetworkSync, SoldierSoundListener, FakeTurretController, SoldierRagdollController>(classes);
    Add<SoldierModelController, SoldierModel, SkinBuilder, MeshBounes, AnimationEventHandler>(classes);
    Add<FirstLookAnimatorController, ThirdLookAnimatorController, ThirdLookBodyVerticalRotator>(classes);
    Add<FireStateBehaviour, PunchStateBehaviour, ThrowStateBehaviour, ScaleCalculateStateBehaviour, MoveAnimationSpeedCalculator>(
        classes);
    // SoldierStateBehaviours is the table that the move controller requires, and its entries name
    // the motions listed here and the states below; a new motion or state needs a place in these
    // lists.
    Add<SoldierMoveController, SoldierStateBehaviours, NormalMove, InAirMove, JumpOverMove, SlipMove, NormalRotation>(classes);
    Add<WalkState, RunState, SprintState, SitState, SlipState, InAirState, JumpOverState>(classes);
    Add<SoldierCameraBehaviour, PlayerInputController, AimHelperConfig, AutoFireConfig, WeaponRecoil, WeaponInertiaConfig>(
        classes);
    // NetworkSync boxes this type for RPC_ApplyBuff, so sender and receiver have to register it
    // under the same code.
    CustomTypes::Register<NetworkBuffData>(NetworkBuffData::kTypeCode);
}

}  // namespace Orv
