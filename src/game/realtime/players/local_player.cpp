/*
 * Assembles the records that describe the local player and its unit, from the profile, the owned
 * units and the room client. Level, VIP status and ids are taken at the moment of the call, so a
 * record has to be made again to show a later change.
 */
#include "game/realtime/players/local_player.h"

#include "engine/rooms/room_client.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/i_social_service.h"
#include "game/contracts/social/i_social_settings.h"

namespace Orv {
namespace {

constexpr int kCamouflageSlot = 0;
constexpr int kDecalSlot = 1;

// An empty slot becomes id 0.
int IdOrZero(const IUIItem* item) {
    return item ? item->ID() : 0;
}

void DescribeClan(const Clan& clan, PlayerDetails& player) {
    player.clanName = clan.Name();
    player.clanImage = clan.Image();
    // Needs innerID, so the caller fills that in before the clan; someone missing from the member
    // list keeps the default rank.
    if (const ClanMember* member = clan.GetMember(player.innerID)) player.rank = member->rank;
    // Without active maintenance the clan still shows its name, image and rank, but VIP status
    // stays at its default and clanBuff at the caller's -1.
    if (!clan.IsMaintenanceActive()) return;
    player.clanIsVip = clan.MaintenancePremium();
    if (const auto& bonus = clan.CurrentBonus()) {
        player.clanBuff = bonus->ID();
        player.clanBuffLevel = bonus->Level();
    }
}

std::vector<int> FittedModules(const Preset* weapon) {
    std::vector<int> modules;
    if (!weapon) return modules;
    for (const Preset& module : weapon->consumablePresets.PresetsList()) {
        if (module.IsCurrent()) modules.push_back(module.ownerID);
    }
    return modules;
}

}  // namespace

// -1 means no clan; RoomWish treats 0 and below alike, so the clan limit passes such a player.
int ClanIdOf(const IProfile& profile) {
    return profile.Clan() ? profile.Clan()->ID() : -1;
}

PlayerDetails CreateMyPlayerData(IProfile& profile, IMainData& mainData) {
    PlayerDetails player{
        .id = Rooms().LocalActor(),
        .name = Rooms().LocalPlayer().nickname,
        .level = profile.LevelCalculator().Level(),
        .innerID = profile.ID(),
        .isVip = profile.IsVip(),
        .country = profile.CountryCode(),
        .clanID = ClanIdOf(profile),
        .clanBuff = -1,
    };
    if (profile.Clan()) DescribeClan(*profile.Clan(), player);
    // Sums over the owned units: 2, 3 and 1 respawns add 6.
    for (const IUnitHangar* unit : mainData.OwnedUnits()) player.maxRespawns += unit->RespawnData().maxRespawns;
    return player;
}

// The result keeps the address of unit, so unit must outlive any use of that pointer. An absent
// social account gives an empty UID.
UnitData CreateMyUnitData(IUnitBattle& unit, IProfile& profile, ISocialSettings& social) {
    const auto weaponId = [&](CoUnitSlotType slot) { return IdOrZero(unit.InstalledCoUnits().GetBySlotType(slot)); };
    const ISocialService* account = social.GetSocialService();
    UnitData loadout{
        .playerId = Rooms().LocalActor(),
        .playerLevel = profile.LevelCalculator().Level(),
        .unitId = unit.ID(),
        .newbie = profile.IsNewbie(),
        .socialPlatform = social.Platform(),
        .socialUID = account ? account->Uid() : "",
        .patternId = IdOrZero(unit.InstalledConsumables().GetBySlot(kCamouflageSlot).get()),
        .decalId = IdOrZero(unit.InstalledConsumables().GetBySlot(kDecalSlot).get()),
        .innerId = profile.ID(),
        .mainWeaponID = weaponId(CoUnitSlotType::Main),
        .secondaryWeaponID = weaponId(CoUnitSlotType::Secondary),
        .knifeID = weaponId(CoUnitSlotType::Melee),
        .weaponModules = FittedModules(profile.Presets().GetCurrentPreset(unit.ID(), weaponId(CoUnitSlotType::Main))),
        .unitBattle = &unit,
    };
    loadout.TakeParameters(unit.Settings());
    return loadout;
}

}  // namespace Orv
