#include "engine/scene/world.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/soldiers/camera/soldier_camera_behaviour.h"
#include "game/soldiers/unit/soldier_ragdoll_controller.h"
#include "runner/firing_range.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kReactionSeconds = 3;

Vec3 PointAt(const Arguments& arguments, std::size_t first) {
    return {arguments.Number(first), arguments.Number(first + 1), arguments.Number(first + 2)};
}

SoldierController& Named(Playthrough& play, const std::string& name) {
    const SceneObject* body = play.Game().GetWorld().FindObject(name);
    Require(body != nullptr, "there is no such soldier");
    return *body->GetComponent<SoldierController>();
}

/// X Y Z YAW.
void Stand(Playthrough& play, const Arguments& arguments) {
    PlaceOwnSoldier(play, PointAt(arguments, 0), arguments.Number(3, 0));
}

/// NAME X Y Z.
void AddDummy(Playthrough& play, const Arguments& arguments) {
    SpawnDummy(play, PointAt(arguments, 1)).Transform().SetName(arguments.Text(0));
}

/// NAME, and its offset from the player.
void AddEcho(Playthrough& play, const Arguments& arguments) {
    SpawnEcho(play, PointAt(arguments, 1)).Transform().SetName(arguments.Text(0));
}

/// NAME BONE.
void Aim(Playthrough& play, const Arguments& arguments) {
    AimAt(play, HitBoxOf(Named(play, arguments.Text(0)), arguments.Text(1)));
}

/// The named soldier holds its trigger until the player is dead.
void GetShotBy(Playthrough& play, const Arguments& arguments) {
    SoldierController& shooter = Named(play, arguments.Text(0));
    const Handle victim = OwnSoldier(play);
    const auto isDead = [&] {
        if (victim) shooter.Fire(ButtonMode::Press);
        return !victim;
    };
    Require(play.RunUntil(isDead), "the player survives");
}

/// Waits a moment for a fact to read as the step's last word says.
template <class Fact>
void Expect(Playthrough& play, const Arguments& arguments, Fact fact) {
    const auto text = [&] { return fmt::format("{}", fact()); };
    const bool holds = play.RunUntil([&] { return text() == arguments.Text(arguments.Count() - 1); }, kReactionSeconds);
    Require(holds, "it is " + text());
}

void ExpectMoving(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] { return OwnSoldier(play).MoveController()->CurrentState(); });
}

void ExpectWeapon(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] { return OwnSoldier(play).WeaponIsBusy() ? -1 : OwnSoldier(play).CurrentWeaponSlot(); });
}

void ExpectRounds(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] { return OwnSoldier(play).CurrentWeapon()->AmountLeft(); });
}

void ExpectView(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] { return dynamic_cast<SoldierCameraBehaviour&>(play.Get<IMainCamera>()).CurrentState(); });
}

void ExpectRagdolls(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] { return play.Game().GetWorld().FindComponents<SoldierRagdollController>().size(); });
}

/// The sideways shift of the first-person weapon, in metres.
float WeaponLag(Playthrough& play) {
    SceneObject* sway = OwnSoldier(play).UnitOptions()->ModelController().FirstLookRoot().Find("Sway");
    Require(sway != nullptr, "the soldier has no holder for the weapon in first person");
    return sway->LocalPosition().x;
}

/// The weapon has fallen behind a turn: "lagging", or back where it rests: "at rest".
void ExpectWeaponSway(Playthrough& play, const Arguments& arguments) {
    const bool wantsLag = arguments.Text(0) == "lagging";
    const bool holds = play.RunUntil([&] { return (WeaponLag(play) != 0) == wantsLag; }, kReactionSeconds);
    Require(holds, fmt::format("it is shifted by {} m", WeaponLag(play)));
}

}  // namespace

Steps SoldierSteps() {
    return {
        {"stand at", Stand},
        {"dummy", AddDummy},
        {"echo", AddEcho},
        {"aim at", Aim},
        {"get shot by", GetShotBy},
        {"expect moving", ExpectMoving},
        {"expect weapon", ExpectWeapon},
        {"expect rounds", ExpectRounds},
        {"expect view", ExpectView},
        {"expect ragdolls", ExpectRagdolls},
        {"expect weapon sway", ExpectWeaponSway},
    };
}

}  // namespace Testing
