#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/input/weapon_recoil_controller.h"
#include "runner/firing_range.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kClimbTolerance = 0.002f;     ///< Degrees.
constexpr float kSettingTolerance = 0.0005f;  ///< Of the setting's own unit.
constexpr float kBurstSeconds = 5;            ///< At most, for the rounds of one burst.
constexpr float kReturnSeconds = 3;           ///< For the view to come back after a burst.

/// How far the view climbs under the kicks of a burst of `rounds`, with none of a kick's chance and no buff: each kick of the
/// pattern is added and the whole is scaled by the weapon's own recoil figure, shot by shot.
float PatternClimb(const WeaponRecoil& recoil, const IUnitWeapon& weapon, int rounds) {
    const float force = weapon.Parameters()[Setting::VerticalRecoilForce].Current();
    Vec2 target(0);
    for (int shot = 0; shot < rounds; ++shot) {
        const Vec2 kick = recoil.pattern[static_cast<std::size_t>(shot) % recoil.pattern.size()];
        target = (target + Vec2(kick.x, -kick.y)) * force;
    }
    return -target.y;
}

/// The highest the view rises, in degrees, while the player's soldier fires `rounds` and the view follows the kicks to their end.
/// The trigger is held until the view is back, so that the way back waits for the end of the burst, not for the release.
float MeasuredClimb(Playthrough& play, int rounds) {
    SoldierController& soldier = OwnSoldier(play);
    const auto pitch = [&] { return soldier.MoveController()->CurrentVerticalAngle(); };
    const float start = pitch();
    float highest = start;
    const int loaded = soldier.CurrentWeapon()->AmountLeft();
    const auto firedAll = [&] { return soldier.CurrentWeapon()->AmountLeft() <= loaded - rounds; };
    soldier.Fire(ButtonMode::Down);
    const bool fired = play.RunUntil(
        [&] {
            highest = std::min(highest, pitch());
            if (!firedAll()) soldier.Fire(ButtonMode::Press);
            return firedAll();
        },
        kBurstSeconds);
    Require(fired, fmt::format("the soldier fires {} of {} rounds", loaded - soldier.CurrentWeapon()->AmountLeft(), rounds));
    play.RunUntil(
        [&] {
            highest = std::min(highest, pitch());
            return false;
        },
        kReturnSeconds);
    soldier.Fire(ButtonMode::Up);
    return start - highest;
}

/// ROUNDS "at" PERCENT "%": the view climbs under a burst by that share of what the same burst of the weapon in hand gives
/// without any buff, worked out from its pattern. A kick's chance is taken out for the burst, so that both are the same.
void ExpectRecoilOfABurst(Playthrough& play, const Arguments& arguments) {
    const int rounds = static_cast<int>(arguments.Number(0));
    const float share = arguments.Number(2) / 100;
    const IUnitWeapon* weapon = OwnSoldier(play).CurrentWeapon();
    Require(weapon != nullptr, "the soldier holds no weapon");
    const auto& config = weapon->Parameters().EntityConfig();
    const std::shared_ptr<WeaponRecoil> recoil = config ? config->WeaponRecoilConfig<WeaponRecoil>() : nullptr;
    Require(recoil && !recoil->pattern.empty(), "the weapon in hand does not kick");

    const Vec2 chance = std::exchange(recoil->randomShift, Vec2(0));
    const float measured = MeasuredClimb(play, rounds);
    recoil->randomShift = chance;
    const float expected = PatternClimb(*recoil, *weapon, rounds) * share;
    Require(std::abs(measured - expected) <= kClimbTolerance,
            fmt::format("the view climbs {:.4f} degrees, not {:.4f}", measured, expected));
}

/// NAME VALUE: the current value of one of the player's soldier's settings, such as MovingSpeed.
void ExpectMySetting(Playthrough& play, const Arguments& arguments) {
    const auto name = ParseEnum<Setting>(arguments.Text(0));
    Require(name.has_value(), "there is no such setting");
    const auto value = [&] { return OwnSoldier(play).Settings()[*name].Current(); };
    const bool holds = play.RunUntil([&] { return std::abs(value() - arguments.Number(1)) <= kSettingTolerance; }, 1);
    Require(holds, fmt::format("it is {:.4f}", value()));
}

}  // namespace

Steps BuffSteps() {
    return {
        {"expect recoil of a burst", ExpectRecoilOfABurst},
        {"expect my setting", ExpectMySetting},
    };
}

}  // namespace Testing
