/*
 * Runs one bot's life in the room: it takes its data from the network object, chooses a unit and
 * consumables, spawns after a delay, counts damage, kills and deaths, and respawns while it may.
 * Choices are written to the room under the bot's id as they are made. When the role of master
 * moves, the new master's copy reads them back, checks whether the bot's unit is still in battle
 * and, if it isn't, starts the respawn again. Spawning goes through EnterBattle, which tests its
 * conditions after the wait.
 */
#include "game/bots/roster/bot_controller.h"

#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "game/bots/roster/bot_chooser_unit.h"
#include "game/bots/roster/bot_dispatcher.h"
#include "game/bots/roster/items_of_bots_in_room.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

constexpr int kLeastRespawnMilliseconds = 2000;
constexpr int kMostRespawnMilliseconds = 4000;

TypeCounts AllButShells() {
    return {{EntityType::Consumable, 3}, {EntityType::Decal, 1}, {EntityType::Camouflage, 1}};
}
TypeCounts OnlyShells() {
    return {{EntityType::Ammunition, 1}};
}
TypeCounts AllWeapons() {
    return {{EntityType::WeaponMain, 1}, {EntityType::WeaponAdditional, 1}, {EntityType::WeaponMelee, 1}};
}

// Weapons aren't among these, so TakeNew, which replaces the whole list, also removes weapons
// chosen earlier.
TypeCounts AllConsumables() {
    TypeCounts all = AllButShells();
    all[EntityType::Ammunition] = 1;
    return all;
}

}  // namespace

void BotController::Inject(Container& services) {
    PlayerController::Inject(services);
    services.Fill(m_dispatcher, m_chooserUnit, m_chooserConsumables, m_mainData);
}

void BotController::OnNetworkCreated(NetworkView& view, int) {
    // Without player data the bot subscribes to nothing and doesn't join the player list.
    if (!SetPlayerData(view)) return;
    // The behaviour travels in the creation data next to the player data, as
    // BotDispatcher::CreateBot packs them.
    m_behaviour = Parameters(view.CreationData()).Get<BotBehaviours>();
    // No unit is chosen yet and m_selectedUnit is still 0, which does no harm as the choice of
    // shells doesn't depend on the unit.
    m_consumables = m_chooserConsumables->Choose(m_selectedUnit, OnlyShells());
    Dispatcher::Subscribe(EventId::BattleEnd, *this, [this] { m_battleEnded = true; });
    Dispatcher::Subscribe(EventId::NowImMaster, *this, &BotController::OnIamMaster);
    Dispatcher::Subscribe(EventId::UnitKilled, *this, &BotController::OnUnitKilled);
    Dispatcher::Subscribe(EventId::UnitTakesDamage, *this, &BotController::OnUnitTakesDamage);
    JoinPlayerList();
}

void BotController::OnWriteStream(ValueList& stream) {
    if (PlayerInfo()) WriteStanding(stream);
}

void BotController::OnReadStream(StreamReader& stream) {
    if (PlayerInfo()) ReadStanding(stream);
}

std::vector<int> BotController::ConsumableIds() const {
    std::vector<int> ids;
    for (const auto& consumable : m_consumables) ids.push_back(consumable->ID());
    return ids;
}

int BotController::GetSelectedConsumable(EntityType type) const {
    const auto found = std::ranges::find_if(m_consumables, [type](const auto& item) { return item->EntityType() == type; });
    return found == m_consumables.end() ? -1 : (*found)->ID();
}

void BotController::ToBattle(bool selectNewUnit, float delaySeconds) {
    Start(EnterBattle(selectNewUnit, delaySeconds));
}

// The checks come after the wait because the bot may have spawned, the battle ended or the role of
// master moved in the meantime.
Routine BotController::EnterBattle(bool selectNewUnit, float delaySeconds) {
    co_await Seconds(delaySeconds);
    if (m_isInBattle) {
        m_logger->Verbose("Bot's {} unit is not null. Cancel spawn", Name());
    } else if (CanToJoinTheBattle() && Rooms().IsMaster() && !m_battleEnded) {
        // A client that has just become master may hold no unit pointer, since only the id is
        // restored from the room. It then chooses again even if no new unit was asked for.
        if (selectNewUnit || !m_unit) SelectUnit();
        if (m_unit) ToSpawn();
    }
}

// Needs a non-null m_unit and the matching m_selectedUnit, both set by SelectUnit. The used id is
// kept in the room as well as here, so that the count of spawns outlives a change of master.
void BotController::ToSpawn() {
    PlayerInfo()->SetChosen(*m_mainData->GetUnitHangar(m_selectedUnit));
    m_dispatcher->SpawnBotUnit(*this, *m_unit);
    ItemsOfBotsInRoom::Save(ID(), {m_selectedUnit}, ItemsOfBotsInRoom::kUsedUnits);
    m_usedUnits.push_back(m_selectedUnit);
    m_isInBattle = true;
}

void BotController::SelectUnitAndConsumables(ConsumablesForBattle mode) {
    SelectUnit();
    SelectConsumables(mode);
}

// On failure m_unit becomes null, but m_selectedUnit and the room's saved choice keep their
// previous values.
int BotController::SelectUnit() {
    m_unit = m_chooserUnit->ChooseUnit(*this);
    if (!m_unit) return -1;
    m_selectedUnit = m_unit->ID();
    ItemsOfBotsInRoom::Save(ID(), m_selectedUnit, RoomKey::kBotSelectedUnits);
    PlayerInfo()->SetUnit(m_selectedUnit);
    return m_selectedUnit;
}

// TakeSelected returns before the room is written to. NotTake goes on and saves the empty list, so
// a later master restores a bot without consumables.
void BotController::SelectConsumables(ConsumablesForBattle mode) {
    switch (mode) {
    case ConsumablesForBattle::TakeNew: m_consumables = m_chooserConsumables->Choose(m_selectedUnit, AllConsumables()); break;
    case ConsumablesForBattle::TakeNewButShells: ReplaceConsumables(AllButShells()); break;
    case ConsumablesForBattle::TakeSelected: return;
    case ConsumablesForBattle::NotTake: m_consumables.clear(); break;
    case ConsumablesForBattle::OnlyShells: ReplaceConsumables(OnlyShells()); break;
    case ConsumablesForBattle::Weapons: ReplaceConsumables(AllWeapons()); break;
    }
    std::vector<int> ids;
    for (const auto& item : m_consumables) ids.push_back(item->ID());
    ItemsOfBotsInRoom::Clear(ID(), ItemsOfBotsInRoom::kConsumables);
    ItemsOfBotsInRoom::Save(ID(), ids, ItemsOfBotsInRoom::kConsumables);
}

// All the wanted kinds are dropped before the choice, so a kind for which nothing is found ends up
// empty rather than keeping its old items. Other kinds stay.
void BotController::ReplaceConsumables(const TypeCounts& wanted) {
    for (const EntityType type : wanted.Keys()) DropConsumables(type);
    std::ranges::move(m_chooserConsumables->Choose(m_selectedUnit, wanted), std::back_inserter(m_consumables));
}

void BotController::DropConsumables(EntityType type) {
    std::erase_if(m_consumables, [type](const auto& item) { return item->EntityType() == type; });
}

void BotController::OnUnitTakesDamage(const EventInfo_U& info) {
    const auto hit = ShellHitOf(info);
    if (hit && hit->attackerId == ID() && hit->damage > 0)
        PlayerInfo()->ChangeStatisticItem(StatisticParameter::Damage, hit->damage, false);
}

void BotController::OnUnitKilled(const EventInfo_U& info) {
    const auto hit = ShellHitOf(info);
    if (!hit) return;
    // The victim is tested first, so a bot that kills itself counts a death and no kill.
    if (hit->victimId == ID()) {
        PlayerInfo()->ChangeStatisticItem(StatisticParameter::Deaths, 1, false);
        m_isInBattle = false;
        // Each client's copy keeps the statistics, but the master's alone starts the respawn.
        if (Rooms().IsMaster()) RespawnLater();
    } else if (hit->attackerId == ID()) {
        PlayerInfo()->ChangeStatisticItem(StatisticParameter::Kills, 1, false);
    }
}

void BotController::RespawnLater() {
    if (m_battleEnded || PlayerInfo()->GetStatisticItem(StatisticParameter::RespawnsCount) <= 0) return;
    // The range is in milliseconds and the delay in seconds: a draw of 2500 waits 2.5 seconds. The
    // bot takes a newly chosen unit each time.
    ToBattle(true, static_cast<float>(Random::Logic().Range(kLeastRespawnMilliseconds, kMostRespawnMilliseconds)) / 1000);
}

void BotController::OnIamMaster() {
    const bool hasStarted = m_playerListController->BattleStarted();
    const auto selected = ItemsOfBotsInRoom::Get(ID(), RoomKey::kBotSelectedUnits);
    // The last master writes the choice as it makes the bot: a role that moves at that moment reaches a client who has the
    // bot and not yet the choice. The bot chooses as it goes into the battle.
    if (!selected && hasStarted) m_logger->Error("Not save data about selected unit bot!");
    if (!selected && !hasStarted) m_logger->Log("Bot {} has no saved choice of unit yet", Name());
    m_selectedUnit = selected.value_or(0);

    const auto used = ItemsOfBotsInRoom::Get(ID(), ItemsOfBotsInRoom::kUsedUnits);
    if (!used && hasStarted) m_logger->Error("Not save data about used unit bot!");
    m_usedUnits = used.value_or(std::vector<int>());

    // With nothing saved, the shells chosen in OnNetworkCreated stay.
    if (const auto ids = ItemsOfBotsInRoom::Get(ID(), ItemsOfBotsInRoom::kConsumables)) {
        m_consumables.clear();
        for (const int id : *ids) {
            if (IConsumableEntity* entry = m_mainData->GetConsumableByID(id)) m_consumables.push_back(entry->GetWorkConsumable());
        }
    } else {
        m_logger->Log("Not save data about consumables bot!");
    }

    // A respawn that the last master was waiting for went away with it.
    m_isInBattle = m_battleController->GetUnitByPlayerID(ID()) != nullptr;
    if (hasStarted && !m_isInBattle) RespawnLater();
}

}  // namespace Orv
