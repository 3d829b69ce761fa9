/*
 * Gives combat code a whole unit made of plain fields, so that a test sets its state directly and
 * reads back what was done to it. `DummyUnit` answers the unit interfaces from those fields, has
 * no weapon and ignores orders to aim, fire or switch. `DummyOptions` plays both its template and
 * its model controller, and leads back to the same scene object. `OnCreated` fills in that model
 * and starts the hit points, and `OnFrame` then keeps the buffs running.
 */
#pragma once

#include "engine/core/broker.h"
#include "engine/core/curve.h"
#include "game/combat/aiming/aim_point_info.h"
#include "game/combat/buffs/soldier_buff_controller.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/soldiers/i_soldier_model_controller.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/vehicles/i_collider.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Testing {

using namespace Orv;

/// The template of a `DummyUnit`, and the model that it shows.
struct DummyOptions final : IUnitOptions, ISoldierModelController {
    int ID() const override { return 1; }
    Orv::UnitClass UnitClass() const override { return Orv::UnitClass::Light; }
    // Like the other getters that dereference `model`, this needs `DummyUnit::OnCreated` to have
    // run, or a test to have set the handle itself.
    SceneObject& Body() const override { return *model; }
    SceneObject& IndicatorPoint() const override { return *model; }
    // Throws instead of returning something harmless, because a reference cannot say "none" and a
    // test that gets here relies on movement that the dummy does not have.
    Engine::CharacterController& CharacterController() const override { throw std::logic_error("A dummy does not walk"); }
    // The options are their own model controller. The cast is allowed because `DummyUnit` holds
    // them as a mutable member, so the object itself is not const.
    ISoldierModelController& ModelController() const override { return const_cast<DummyOptions&>(*this); }
    // The zones are a component of the unit's object, which these options do not search;
    // `DummyUnit::DamageZoneController` does.
    IDamageZoneController& DamageZoneController() const override { throw std::logic_error("Ask the dummy itself"); }
    const Curve& FallingDamage() const override { return fallingDamage; }

    ModelLookModeType ModelLookMode() const override { return lookMode; }
    void SetModelLookMode(ModelLookModeType mode) override { lookMode = mode; }
    // Dereferences the result of the search, so a test that reaches this must put a descendant
    // named "WeaponRoot" under the model.
    SceneObject& WeaponRoot() const override { return *model->FindDescendant("WeaponRoot"); }
    SceneObject& FirstLookTransform() const override { return *model; }
    SceneObject& FirstLookRoot() const override { return *model; }
    SceneObject& VerticalRotationTransform() const override { return *model; }
    Bounds BoundsModel() const override { return {}; }

    Curve fallingDamage = Curve::Linear(0, 0, 1, 0.4f);
    ModelLookModeType lookMode = ModelLookModeType::ThirdLook;
    Handle<SceneObject> model;
};

/// A unit that stands still and is whatever a test says. Its parts are the real components on its object.
class DummyUnit : public MonoSenderBase, public SubscriberBase, public IUnitBehaviour, public ICollider {
public:
    /// Who runs it.
    enum class Control { Mine, Remote, MyBot, RemoteBot };

    DummyUnit(int playerId, Control control) : control(control) { data.playerId = playerId; }

    std::string Name() const override { return Owner().Name(); }
    const UnitData& Data() const override { return data; }
    const SharedPlayer& PlayerData() const override { return player; }
    int Team() const override { return team; }
    UnitClass Class() const override { return UnitClass::Light; }
    IUnitBehaviour& Unit() override { return *this; }
    NetworkView* PhotonView() const override { return nullptr; }
    // `control` alone decides the three ownership answers. `Mine` is mine and mine for events;
    // `MyBot` is a bot and mine for events, but not mine; `RemoteBot` is only a bot; `Remote` is
    // none of these.
    bool IsBot() const override { return control == Control::MyBot || control == Control::RemoteBot; }
    bool IsMine() const override { return control == Control::Mine; }
    bool IsMineForEvents() const override { return IsMine() || control == Control::MyBot; }
    // Team 0 is the main player's side here, so a new dummy is a friend until a test gives it
    // another team.
    bool IsMainsFriend() const override { return team == 0; }
    bool IsDead() const override { return isDead; }
    // Only stores the flag: the hit points stay as they are and no message is sent from here.
    void SetIsDead(bool value) override { isDead = value; }
    void SetMarkedStatus(bool marked, bool) override { isMarked = marked; }
    bool IsDetected() const override { return false; }
    void SetIsDetected(bool) override {}

    Orv::Settings& Settings() override { return settings; }
    SceneObject& Transform() const override { return Owner(); }
    SceneObject& Body() const override { return Owner(); }
    Bounds BodyMeshBounds() const override { return bounds; }
    int OwnLayer() const override { return Owner().Layer(); }
    LayerMask CheckObstacleMask() const override { return LayerMask::Of({"Terrain"}); }
    Vec3 Velocity() const override { return Vec3(0); }
    bool IsGrounded() const override { return isGrounded; }
    bool IsRunning() const override { return isRunning; }
    bool IsSprinting() const override { return false; }

    IUnitWeapon* CurrentWeapon() const override { return nullptr; }
    int CurrentWeaponSlot() const override { return 0; }
    bool WeaponIsBusy() const override { return false; }
    bool IsFiring() const override { return false; }
    bool Aiming() const override { return false; }
    void SetAiming(bool) override {}
    const AimPointInfo& AimPoint() const override { return aimPoint; }
    void SwitchWeaponTo(int) override {}
    void Fire(ButtonMode) override {}
    Consumables& InstalledBattleConsumables() override { return consumables; }
    IConsumableBattle* GetWorkConsumable(int) override { return nullptr; }
    void UseConsumable(IConsumableBattle&) override {}
    IUseConsumable* UsePlaceableConsumable() const override { return nullptr; }
    // Hands the damage back unreduced, so armour and distance play no part: 40 in gives 40 out.
    int CalcDamage(int damage, const Collider*, int) override { return damage; }
    // Records the change instead of applying it, so the hit points in `settings` stay put. After
    // calls with a `delta` of -5 and then -3, `buffDamage` holds -5 and -3, in that order.
    void ChangeHitPoints(int, int delta, const Vec3&, ShellType, bool) override { buffDamage.push_back(delta); }

    // The accessors are const but give out pointers that allow changes, which is why `context`,
    // `options` and `buffs` are mutable.
    Orv::UnitContext* UnitContext() const override { return &context; }
    IUnitOptions* UnitOptions() const override { return &options; }
    IUnitPreloader* Preloader() const override { return nullptr; }
    IUnitIndicator* Indicator() const override { return nullptr; }
    IHPSystem* HPSystem() const override;
    IBuffController* BuffController() const override { return &buffs; }
    IDamageZoneController* DamageZoneController() const override;
    IAimingBehaviour* AimingBehaviour() const override { return nullptr; }
    ISight* Aimer() override { return nullptr; }
    ITurretController* TurretController() const override;
    IObstacle* Obstacle() const override { return nullptr; }
    ISoldierMoveController* MoveController() const override { return nullptr; }
    SoldierModelController* ModelController() const override { return nullptr; }

    Control control;
    UnitData data;
    SharedPlayer player;
    int team = 0;
    bool isDead = false;
    bool isMarked = false;
    bool isGrounded = true;
    bool isRunning = false;
    Bounds bounds = Bounds::FromSize(Vec3(0), Vec3(1));
    // Must stay above `buffs`, whose initializer takes it. A test that needs other values can
    // change them here before the object is created, as `OnCreated` passes them to the hit point
    // system.
    Orv::Settings settings{{Setting::HP, Clamper(100)},
                           {Setting::Armor, Clamper(50)},
                           {Setting::MovingSpeed, Clamper(20, 30)},
                           {Setting::DefaultDamageAbsorption, Clamper(0)}};
    AimPointInfo aimPoint;
    Consumables consumables;
    std::vector<int> buffDamage;  ///< What `ChangeHitPoints` was given.
    // Must stay above `context` and `buffs`: members are built in the order of declaration, and
    // both initializers take the broker. Destruction runs the other way, so the broker outlives
    // them.
    Broker broker;
    mutable DummyOptions options;
    mutable Orv::UnitContext context{*this, broker};
    mutable SoldierBuffController buffs{settings, broker};

private:
    void OnCreated() override;
    // The buff controller is a member and not a component of the object, so its updates have to be
    // passed on from here.
    void OnFrame() override { buffs.OnUpdate(); }
};

}  // namespace Testing
