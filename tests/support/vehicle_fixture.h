#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/template.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/foundation/events/dispatcher.h"
#include "game/vehicles/tank_controller_bk.h"
#include "runner/firing_range.h"
#include "runner/steps.h"
#include "support/bus_recorder.h"
#include "support/game_fixture.h"

namespace Testing {

using namespace Orv;

inline constexpr float kFloorHeight = 60;
inline constexpr int kHitPoints = 1500;
inline constexpr int kTankUnit = 100;  ///< The tank of the vehicles' catalogue, with the hit points above.

/// The player's own vehicle on a bare floor high above the map, made as the network makes it, facing along z. Its soldier is
/// gone, and an enemy soldier waits far off.
class VehicleTest : public GameTest {
protected:
    void SetUp() override {
        Play("enter battle alone");
        Build(R"({"layer": "Terrain", "components": {"BoxCollider": {"size": [400, 2, 400], "center": [0, -1, 0]}}})", {});
        UnitData data = OwnSoldier(*this).Data();
        // The own vehicle takes its attributes from the vehicles' catalogue unit, the others their hit points from their
        // loadout.
        data.unitId = kTankUnit;
        data.unitBattle = Get<IMainData>().GetUnitBattle(kTankUnit);
        Require(data.unitBattle != nullptr, "the vehicles' catalogue has no tank");
        data.maxArmor = kHitPoints;
        data.turretSpeed = 60;
        data.movingSpeed = 9;
        enemy = &SpawnDummy(*this, At({150, 0, 150}));
        // The vehicle is the player's unit now, and answers for the player's id.
        OwnSoldier(*this).Transform().Destroy();
        RunFrames(2);
        loadout = data;
        tank = &SpawnVehicle(data, {0, 0.05f, 0}, ViewOwner::Player, PrepareTank(*data.unitBattle));
        tank->AddSubscriber(heard);
        RunSeconds(1.5f);
        heard.Clear();
    }

    /// The template of the player's vehicle, and the last changes to his unit before it is made.
    virtual std::string PrepareTank(IUnitBattle&) { return "Vehicles/Tank"; }
    static Vec3 At(Vec3 place) { return place + kUp * kFloorHeight; }
    /// Made as the network makes a vehicle, with its loadout first in the creation data.
    static TankControllerBK& SpawnVehicle(const UnitData& data, Vec3 place, ViewOwner owner,
                                          const std::string& path = "Vehicles/Tank") {
        SceneObject* made = Rooms().Objects().Instantiate(path, At(place), Euler(0, 0, 0), owner, {Box(data)});
        Require(made != nullptr, "the vehicle is not made");
        return *made->GetComponent<TankControllerBK>();
    }
    static SceneObject& Build(std::string_view json, Vec3 place) {
        return Instantiate(*Template::Parse(json), {At(place), Euler(0, 0, 0)});
    }

    Vec3 Place() const { return tank->Transform().Position() - At({}); }
    float Yaw() const { return DeltaAngle(0, tank->Transform().EulerAngles().y); }
    float Speed() const { return Length(tank->Velocity() * Vec3(1, 0, 1)); }
    RigidBody& Body() const { return *tank->GetComponent<RigidBody>(); }
    void Press(ButtonKey key, ButtonMode mode = ButtonMode::Down) {
        tank->Reaction(Message::Button, Pack(ButtonMessage{.key = key, .mode = mode}));
    }
    void Stick(Axis axis, float value) {
        tank->Reaction(Message::Axis, AxisMessage{.axis = axis, .value = value, .sender = InputSender::Manager}.ToParameters());
    }
    bool HasBuff(int id) const { return tank->BuffController()->AllActiveBuffs().Contains(id); }
    int Health() const { return tank->HPSystem()->HitPoints(); }

    /// The greatest spin of the body, in radians a second, over some seconds.
    float Rocking(float seconds) {
        float most = 0;
        RunUntil(
            [&] {
                most = std::max(most, Length(Body().AngularVelocity()));
                return false;
            },
            seconds);
        return most;
    }

    void Hit(int damage, Vec3 localPoint) {
        ShellHitInfo hit{
            .victimId = tank->PlayerID(), .attackerId = enemy->PlayerID(), .damage = damage, .lastHitPosition = localPoint};
        Tell(EventId::ShellHit, ShellHitEvent{.hit = hit, .soldierFlag = false, .soldierList = std::vector<int>()});
    }
    /// Delivers an event here, as another client's would arrive.
    template <class Payload>
    static void Tell(EventId id, const Payload& payload) {
        Dispatcher::Send(id, payload);
    }

    Handle<TankControllerBK> tank;
    UnitData loadout;
    Handle<SoldierController> enemy;
    BusRecorder heard;
};

}  // namespace Testing
