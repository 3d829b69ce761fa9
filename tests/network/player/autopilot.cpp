/*
 * Moves the player's own soldier by the clock alone, keeping no state between frames. Each call
 * sets his pose from time and player ID, turns him to the nearest enemy and publishes the messages
 * of the drill's current step. A step therefore repeats on each frame until the next one is due.
 */
#include "network/player/autopilot.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Testing {

using namespace Orv;

namespace {

const Vec3 kLaneMiddle{0, 0.05f, -33};
constexpr float kSwayMetres = 1.5f;

/// What the soldier does from a moment of the drill on.
struct Move {
    float from;  ///< Seconds.
    void (*play)(IUnitBehaviour&, Broker&);
};

void Fire(IUnitBehaviour&, Broker& broker) {
    broker.Publish(FireButton{ButtonMode::Press});
}

void Reload(IUnitBehaviour&, Broker& broker) {
    broker.Publish(FireButton{ButtonMode::Up});
    broker.Publish(ReloadButton{ButtonMode::Down});
}

template <int Slot>
void Draw(IUnitBehaviour& soldier, Broker& broker) {
    // As this runs on each frame, a request held back by a busy weapon is simply made later.
    if (soldier.CurrentWeaponSlot() != Slot && !soldier.WeaponIsBusy()) broker.Publish(SwitchWeapon{Slot});
}

// Must stay sorted and start at 0, or the lookup in Autopilot fails.
constexpr Move kDrill[] = {{0, Fire}, {1.5f, Reload}, {1.8f, Draw<1>}, {5.5f, Draw<0>}};
constexpr float kDrillSeconds = 7;

// Player 3 of team 0 sways between 4.5 and 7.5 to the left.
Vec3 PlaceInLane(const IUnitBehaviour& soldier) {
    const auto id = static_cast<float>(soldier.PlayerID());
    const float side = soldier.Team() == 0 ? -1 : 1;
    return kLaneMiddle + kRight * side * (2 * id + kSwayMetres * std::sin(2 * Time::Now()));
}

float YawToNearestEnemy(const IBattleController& battle, const IUnitBehaviour& soldier) {
    const Vec3 position = soldier.Transform().Position();
    const auto enemies = battle.GetUnitsByTeam(OtherTeam(soldier.Team()));
    const auto nearest = std::ranges::min_element(
        enemies, {}, [&](const auto& enemy) { return Distance(enemy->Transform().Position(), position); });
    return nearest == enemies.end() ? 0 : EulerAngles(LookRotation((*nearest)->Transform().Position() - position)).y;
}

}  // namespace

void Autopilot(IBattleController& battle) {
    IUnitBehaviour* soldier = battle.CurrentUnit();
    if (!soldier || soldier->IsDead()) return;
    soldier->Transform().SetPose(PlaceInLane(*soldier), Euler(0, YawToNearestEnemy(battle, *soldier), 0));
    // At 9 seconds the drill stands at 2, so the step from 1.8 is played.
    const Move* move = std::ranges::upper_bound(kDrill, std::fmod(Time::Now(), kDrillSeconds), {}, &Move::from) - 1;
    move->play(*soldier, soldier->UnitContext()->MessageBroker());
}

}  // namespace Testing
