#include "engine/render/lod_group.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/combat/placeables/placeable_consumable_model.h"
#include "game/combat/weapons/modular_weapon.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/game_data/weapons/i_weapon_module.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/hud/buffs/item_battle_debuf.h"
#include "game/soldiers/camera/soldier_camera_behaviour.h"
#include "game/soldiers/unit/soldier_ragdoll_controller.h"
#include "runner/autopilot.h"
#include "runner/firing_range.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kReactionSeconds = 3;
constexpr int kBallAmmunition = 1;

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

/// NAME X Y Z, and "ally" for one of the player's team.
void AddDummy(Playthrough& play, const Arguments& arguments) {
    const bool isAlly = arguments.Count() > 4 && arguments.Text(4) == "ally";
    SpawnDummy(play, PointAt(arguments, 1), !isAlly).Transform().SetName(arguments.Text(0));
}

/// NAME, and its offset from the player.
void AddEcho(Playthrough& play, const Arguments& arguments) {
    SpawnEcho(play, PointAt(arguments, 1)).Transform().SetName(arguments.Text(0));
}

/// NAME X Y Z: a soldier steps to a point.
void Move(Playthrough& play, const Arguments& arguments) {
    Named(play, arguments.Text(0)).Transform().SetPosition(PointAt(arguments, 1));
    play.RunFrames(1);
}

/// NAME BONE.
void Aim(Playthrough& play, const Arguments& arguments) {
    AimAt(play, HitBoxOf(Named(play, arguments.Text(0)), arguments.Text(1)));
}

/// `aim sight at NAME BONE`: by the sight on the screen, not by the camera's own heading.
void AimSight(Playthrough& play, const Arguments& arguments) {
    AimSightAt(play, HitBoxOf(Named(play, arguments.Text(0)), arguments.Text(1)));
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

/// NAME DAMAGE: one round of the named soldier's hits the player for so much, as the hit stream carries his own.
void GetHitBy(Playthrough& play, const Arguments& arguments) {
    SoldierController& shooter = Named(play, arguments.Text(0));
    ShellHitDispatcher::AccumulateDamage(OwnSoldier(play), shooter.PlayerID(), static_cast<int>(arguments.Number(1)),
                                         Vec3(0, 1, 0), ShellType::Usual, Vec3(0, 0, 1), nullptr,
                                         shooter.CurrentWeapon()->Parameters().BaseInfo().ID(), kBallAmmunition);
}

/// The nearest living enemy hits the player for all his hit points, again while a shield holds or the hit goes astray,
/// until the player's deaths have grown by one.
void FallToAnEnemy(Playthrough& play, const Arguments&) {
    const SharedPlayer player = play.Get<IPlayerListInfo>().MyPlayer();
    const int deaths = player->GetStatisticItem(StatisticParameter::Deaths);
    World& world = play.Game().GetWorld();
    const auto hit = [&] {
        if (player->GetStatisticItem(StatisticParameter::Deaths) > deaths) return true;
        auto* victim = dynamic_cast<SoldierController*>(play.Get<IBattleController>().CurrentUnit());
        if (!victim || victim->IsDead()) return false;
        SoldierController* nearest = nullptr;
        for (const auto& soldier : world.FindComponents<SoldierController>()) {
            if (soldier->IsDead() || soldier->Team() == victim->Team() || !soldier->CurrentWeapon()) continue;
            const Vec3 at = victim->Transform().Position();
            if (!nearest || Distance(soldier->Transform().Position(), at) < Distance(nearest->Transform().Position(), at)) {
                nearest = soldier.Get();
            }
        }
        if (nearest) {
            ShellHitDispatcher::AccumulateDamage(*victim, nearest->PlayerID(), victim->HPSystem()->HitPoints(), Vec3(0, 1, 0),
                                                 ShellType::Usual, Vec3(0, 0, 1), nullptr,
                                                 nearest->CurrentWeapon()->Parameters().BaseInfo().ID(), kBallAmmunition);
        }
        return false;
    };
    Require(play.RunUntil(hit, kReactionSeconds * 10), "the player survives");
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

/// The catalogue id of the ammunition loaded in the weapon in hand, 0 for none.
void ExpectAmmunition(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] {
        const auto loaded = OwnSoldier(play).CurrentWeapon()->CurrentConsumable();
        return loaded ? loaded->ID() : 0;
    });
}

/// Keeps the rounds in the weapon in hand, for "expect rounds as noted": the soldier, and so the size of his magazine, may
/// be any that the player took.
void NoteRounds(Playthrough& play, const Arguments&) {
    play.notes["rounds"] = OwnSoldier(play).CurrentWeapon()->AmountLeft();
}

/// No round has been fired since the note.
void ExpectRoundsAsNoted(Playthrough& play, const Arguments&) {
    const int rounds = OwnSoldier(play).CurrentWeapon()->AmountLeft();
    Require(rounds == play.notes.at("rounds"), fmt::format("it is {}, against {} when noted", rounds, play.notes.at("rounds")));
}

void ExpectView(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] { return dynamic_cast<SoldierCameraBehaviour&>(play.Get<IMainCamera>()).CurrentState(); });
}

void ExpectRagdolls(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] { return play.Game().GetWorld().FindComponents<SoldierRagdollController>().size(); });
}

/// NAME HP: takes a soldier's hit points down to a value, as a wound would.
void Wound(Playthrough& play, const Arguments& arguments) {
    SoldierController& soldier = arguments.Text(0) == "me" ? OwnSoldier(play) : Named(play, arguments.Text(0));
    soldier.HPSystem()->SetHitPoints(static_cast<int>(arguments.Number(1)));
}

/// Takes another soldier when the player's has fallen, and waits until it is in the battle; then gives it HP hit points
/// and as many at most, so that the steps which follow find it alive whatever the bots do: rejoin battle HP.
void RejoinStep(Playthrough& play, const Arguments& arguments) {
    Require(RejoinBattle(play), "the player has no soldier left");
    IHPSystem& hitPoints = *OwnSoldier(play).HPSystem();
    hitPoints.SetMaxHitPoints(static_cast<int>(arguments.Number(0)));
    hitPoints.SetHitPoints(static_cast<int>(arguments.Number(0)));
}

/// NAME MIN MAX: waits until a soldier's hit points lie between two values. One that is gone has none.
void ExpectHealth(Playthrough& play, const Arguments& arguments) {
    const auto hitPoints = [&] {
        const SceneObject* body = play.Game().GetWorld().FindObject(arguments.Text(0));
        const SoldierController* soldier = arguments.Text(0) == "me" ? &OwnSoldier(play)
                                           : body                    ? body->GetComponent<SoldierController>()
                                                                     : nullptr;
        return soldier && !soldier->IsDead() ? soldier->HPSystem()->HitPoints() : 0;
    };
    const bool holds = play.RunUntil([&] { return hitPoints() >= arguments.Number(1) && hitPoints() <= arguments.Number(2); },
                                     kReactionSeconds * 3);
    Require(holds, fmt::format("it has {} hit points", hitPoints()));
}

/// NAME ID SLOT: the soldier carries a consumable in a slot, as if it had been bought and installed.
std::shared_ptr<IConsumableBattle> Carry(Playthrough& play, SoldierController& soldier, int id, int slot) {
    IConsumableEntity* entity = play.Get<IMainData>().GetConsumableByID(id);
    Require(entity != nullptr, "there is no such consumable");
    auto work = entity->GetWorkConsumable();
    soldier.InstalledBattleConsumables().AddBySlot(slot, work);
    soldier.InstalledBattleConsumables().Init(&soldier);
    return work;
}

SoldierController& Who(Playthrough& play, const std::string& name) {
    return name == "me" ? OwnSoldier(play) : Named(play, name);
}

void CarryStep(Playthrough& play, const Arguments& arguments) {
    Carry(play, Who(play, arguments.Text(0)), static_cast<int>(arguments.Number(1)), static_cast<int>(arguments.Number(2)));
    play.RunFrames(2);
}

/// NAME ID: the soldier takes a consumable into its last support slot and uses it, as its brain would.
void Lay(Playthrough& play, const Arguments& arguments) {
    constexpr int kSlot = 24;
    SoldierController& soldier = Who(play, arguments.Text(0));
    const auto work = Carry(play, soldier, static_cast<int>(arguments.Number(1)), kSlot);
    soldier.UseConsumable(*work);
    play.RunFrames(2);
}

/// The share of a hit that a soldier's shield or armour takes: a bot just back in the battle takes none for a while.
float Absorption(SoldierController& soldier) {
    const Clamper* share = soldier.Settings().Find(Setting::DefaultDamageAbsorption);
    return share ? share->Current() : 0;
}

/// NAME: the enemy bot nearest to the player's laid device takes a name and steps onto the device. A bot that the blast
/// cannot hurt all the way, one that has just come back under its spawn shield, is not taken; the step waits for another.
void SendEnemyBotOntoMyDevice(Playthrough& play, const Arguments& arguments) {
    const SoldierController& me = OwnSoldier(play);
    World& world = play.Game().GetWorld();
    PlaceableConsumable* mine = nullptr;
    SoldierController* nearest = nullptr;
    const auto findBot = [&] {
        mine = nullptr;
        nearest = nullptr;
        for (const auto& device : world.FindComponents<PlaceableConsumable>()) {
            if (device->Emplaced() && device->SourcePlayerId() == me.PlayerID()) mine = device.Get();
        }
        if (!mine) return true;
        const Vec3 at = mine->Position();
        for (const auto& soldier : world.FindComponents<SoldierController>()) {
            if (!soldier->IsBot() || soldier->IsDead() || soldier->Team() == me.Team() || Absorption(*soldier) > 0) continue;
            const float distance = Distance(soldier->Transform().Position(), at);
            if (!nearest || distance < Distance(nearest->Transform().Position(), at)) nearest = soldier.Get();
        }
        return nearest != nullptr;
    };
    // The bots fight on, and one may be shot in the frame that brings him there: then another goes.
    constexpr int kTries = 5;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        play.RunUntil(findBot, kReactionSeconds * 3);
        Require(mine != nullptr, "the player has laid no device");
        Require(nearest != nullptr, "there is no living enemy bot that a blast can hurt");
        const Handle<SoldierController> sent = *nearest;
        sent->Transform().SetName(arguments.Text(0));
        sent->Transform().SetPosition(mine->Position());
        play.RunFrames(1);
        if (sent && !sent->IsDead()) return;
        if (sent) sent->Transform().SetName({});
    }
    Require(false, "every enemy bot sent onto the device was killed on the way");
}

/// N: waits until so many devices are laid.
void ExpectDevices(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] {
        int laid = 0;
        for (const auto& device : play.Game().GetWorld().FindComponents<PlaceableConsumable>()) laid += device->Emplaced();
        return laid;
    });
}

/// N: the HUD's buff row shows so many buffs.
void ExpectBuffs(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] {
        const auto shown = play.Game().GetWorld().FindComponents<ItemBattleDebuf>();
        return std::ranges::count_if(shown, [](const auto& item) { return !item->Owner().IsDoomed(); });
    });
}

/// LEVEL: the laid device that has levels of detail shows that level, or -1 for none.
void ExpectDeviceDetail(Playthrough& play, const Arguments& arguments) {
    Expect(play, arguments, [&] {
        for (const auto& device : play.Game().GetWorld().FindComponents<PlaceableConsumable>()) {
            const PlaceableConsumableModel* model = device->Emplaced() ? device->Model() : nullptr;
            const LodGroup* group = model ? model->Owner().GetComponent<LodGroup>() : nullptr;
            if (group) return group->CurrentLevel();
        }
        return LodGroup::kCulled - 1;
    });
}

/// The soldier's weapon in hand carries an attachment of the kind named.
void ExpectAttachment(Playthrough& play, const Arguments& arguments) {
    const auto kind = ParseEnum<WeaponModuleType>(arguments.Text(0));
    Require(kind.has_value(), "there is no such kind of attachment");
    const auto* weapon = dynamic_cast<const ModularWeapon*>(OwnSoldier(play).CurrentWeapon());
    Require(weapon != nullptr, "the soldier holds no weapon that takes attachments");
    const auto attachments = weapon->WeaponModules();
    const bool isFitted = std::ranges::any_of(attachments, [&](const auto& module) { return module && module->Type() == *kind; });
    Require(isFitted, "it has none");
}

/// Aiming looks through the fitted sight: the camera's aiming point is one of the sight's own, and the iron sights are folded.
void ExpectAimingThroughSight(Playthrough& play, const Arguments&) {
    const auto* weapon = dynamic_cast<const ModularWeapon*>(OwnSoldier(play).CurrentWeapon());
    Require(weapon != nullptr, "the soldier holds no weapon that takes attachments");
    const SceneObject* point = weapon->ModuleAimCameraPoint();
    Require(point != nullptr, "the weapon has no aiming point");
    const auto* sight = point->GetComponentInParent<IWeaponModule>();
    Require(sight != nullptr && sight->Type() == WeaponModuleType::Sight, "the aiming point is not on a sight");
    // The weapon's parts may hang in the soldier's skeleton while it is in his hands.
    const SceneObject* irons = OwnSoldier(play).Owner().FindDescendant("IronSights");
    Require(irons != nullptr && !irons->IsActive(), "the iron sights still stand in front of it");
}

}  // namespace

Steps SoldierSteps() {
    return {
        {"stand at", Stand},
        {"dummy", AddDummy},
        {"move", Move},
        {"echo", AddEcho},
        {"aim at", Aim},
        {"aim sight at", AimSight},
        {"get shot by", GetShotBy},
        {"get hit by", GetHitBy},
        {"fall to an enemy", FallToAnEnemy},
        {"expect moving", ExpectMoving},
        {"expect weapon", ExpectWeapon},
        {"expect rounds", ExpectRounds},
        {"expect ammunition", ExpectAmmunition},
        {"note rounds", NoteRounds},
        {"expect rounds as noted", ExpectRoundsAsNoted},
        {"expect view", ExpectView},
        {"expect ragdolls", ExpectRagdolls},
        {"expect attachment", ExpectAttachment},
        {"expect aiming through sight", ExpectAimingThroughSight},
        {"wound", Wound},
        {"rejoin battle", RejoinStep},
        {"expect health", ExpectHealth},
        {"expect devices", ExpectDevices},
        {"expect device detail", ExpectDeviceDetail},
        {"expect buffs", ExpectBuffs},
        {"lay", Lay},
        {"carry", CarryStep},
        {"send enemy bot onto my device", SendEnemyBotOntoMyDevice},
    };
}

}  // namespace Testing
