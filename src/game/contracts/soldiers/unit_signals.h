#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/contracts/soldiers/i_soldier_model_controller.h"
#include "game/contracts/ui_layer/controls.h"

/// The records that the parts of one soldier exchange on its broker.
namespace Orv {

class IBuff;
class IUnitBehaviour;
class IUnitWeapon;

/// The movement stick, every frame: x sideways and y forward, each in -1..1.
struct MoveAxisChanged {
    Vec2 MoveAxis{0};
};

/// This frame's turn in degrees: x to the right, y down.
struct RotationAxisChangedSignal {
    Vec2 RotationAxis{0};  ///< The look's turn this frame, yaw then pitch, in the units of the look axes.
};

/// The state of a button; each button has a record type of its own.
template <ButtonKey>
struct ButtonSignal {
    ButtonMode Mode = ButtonMode::Down;
};

using FireButton = ButtonSignal<ButtonKey::Fire1>;
using ReloadButton = ButtonSignal<ButtonKey::Reload>;
using ZoomButton = ButtonSignal<ButtonKey::Zoom>;
using WeaponIdleButton = ButtonSignal<ButtonKey::WeaponIdleAction>;
using SwitchAmmoButton = ButtonSignal<ButtonKey::SwitchAmmo>;
using SprintButton = ButtonSignal<ButtonKey::Sprint>;
using SitButton = ButtonSignal<ButtonKey::Sit>;
using JumpButton = ButtonSignal<ButtonKey::Jump>;
using PunchButton = ButtonSignal<ButtonKey::Punch>;

/// Asks for the weapon in a slot.
struct SwitchWeapon {
    int Slot = 0;
    ButtonMode Mode = ButtonMode::Down;
};

/// Asks for the consumable weapon in a weapon slot.
struct ConsumableButton {
    int Slot = 0;
    ButtonMode Mode = ButtonMode::Down;
};

/// All buttons were released and the axes zeroed.
struct ResetInput {};

/// Aiming down the sights started or ended.
struct AimingChangedSignal {
    bool IsAiming = false;
};

/// Asks for the animation in which the soldier inspects its weapon.
struct WeaponIdleAction {};

/// Uses a battle consumable, on every client.
struct UseConsumableSignal {
    int ConsumableId = 0;
    int Slot = 0;
    int ViewId = 0;  ///< Reserved for what the consumable places.
};

/// The unit died; its body still stands where it did.
struct UnitDeadSignal {
    Handle<IUnitBehaviour> Unit;
};

/// Adds a processor to the unit's chain of that kind.
template <class T>
struct RegisterProcessorSignal {
    Handle<T> Processor;
};

/// Takes a processor out of its chain.
template <class T>
struct UnregisterProcessorSignal {
    Handle<T> Processor;
};

/// Running started or stopped.
struct RunningChanged {
    bool IsRunning = false;
};

/// A sprint started or stopped.
struct SprintingChanged {
    bool IsSprinting = false;
};

/// Crouching started or stopped.
struct SittingChanged {
    bool IsSitting = false;
};

/// A slide started or stopped.
struct SlippingChanged {
    bool IsSlipping = false;
};

/// The soldier left or touched the ground.
struct GroundedChanged {
    bool IsGrounded = false;
};

/// The soldier landed.
struct SoldierFell {
    float Velocity = 0;  ///< Metres a second, negative downwards.
};

/// A jump started.
struct Jumped {};

/// A vault over an obstacle started.
struct JumpOverStartedSignal {
    float JumpTime = 0;  ///< Seconds.
};

/// A vault ended.
struct JumpOverEndedSignal {};

/// The other of the soldier's two models is shown now.
struct LookModeChangedSignal {
    ModelLookModeType LookModeType = ModelLookModeType::ThirdLook;
};

/// A foot touched the ground.
struct UnitStepSignal {};

/// The throwing animation reached the frame at which the hand lets go.
struct ThrowConsumable {};

/// What can happen to a weapon.
enum class WeaponEvent { Holstered, Drawn, Fired, AmmoEnded, ReloadStarted, Reloaded };

/// Something happened to a weapon; each event has a record type of its own.
template <WeaponEvent>
struct WeaponSignal {
    Handle<IUnitWeapon> Weapon;
};

/// Carries no weapon at the first switch after the spawn.
using HolsterWeaponSignal = WeaponSignal<WeaponEvent::Holstered>;
using DrawWeaponSignal = WeaponSignal<WeaponEvent::Drawn>;
using WeaponFiredSignal = WeaponSignal<WeaponEvent::Fired>;
using WeaponAmmoEnded = WeaponSignal<WeaponEvent::AmmoEnded>;
using WeaponStartReloadSignal = WeaponSignal<WeaponEvent::ReloadStarted>;
using WeaponReloadedSignal = WeaponSignal<WeaponEvent::Reloaded>;

/// How far the weapon is raised to the eye.
struct AimingProgressChangeSignal {
    float Progress = 0;  ///< 0 to 1.
};

/// An installed sight names the point that the camera aims from.
struct ModuleAimCameraPointChangeSignal {
    Handle<SceneObject> AimCameraPoint;
};

/// An installed muzzle names the point that shots leave from.
struct ShootPointChangedSignal {
    Handle<SceneObject> ShootPoint;
};

/// A throwable is being swung.
struct ThrowableSwungSignal {
    float SwungTime = 0;  ///< Seconds.
};

/// A throwable left the hand.
struct ThrowingReleased {
    float ThrowTime = 0;  ///< Seconds.
};

/// A throw happened on the owner's client.
struct ThrowSignal {};

/// A consumable is used with animations of its own.
struct ConsumableUsedSignal {
    Handle<IUnitWeapon> Overrider;
};

/// What can happen to a buff.
enum class BuffEvent { Applied, Canceled, TimeEnded };

/// Something happened to a buff of the unit; each event has a record type of its own.
template <BuffEvent>
struct BuffSignal {
    std::shared_ptr<IBuff> Buff;
};

using BuffApplyedSignal = BuffSignal<BuffEvent::Applied>;
using BuffCanceledSignal = BuffSignal<BuffEvent::Canceled>;
using BuffTimeEndedSignal = BuffSignal<BuffEvent::TimeEnded>;

/// The damage of one tick of a buff.
struct BuffDamageSignal {
    Handle<IUnitBehaviour> FromUnit;  ///< May be null.
    int Damage = 0;
    bool IgnoreArmor = false;
    int BuffId = 0;
};

/// The healing of one tick of a buff.
struct HealSignal {
    Handle<IUnitBehaviour> FromUnit;  ///< May be null.
    int Heal = 0;
};

}  // namespace Orv
