/*
 * Fills the room with bots on the master client and tracks them by id. When the room closes, a
 * routine works out how many are missing and makes them one at a time with random pauses. The
 * order to spawn units can arrive before that routine ends or before the role of master moves, so
 * it is remembered in m_isSpawnDue and acted on again in both cases. A new master first collects
 * the bots already in the scene, then repeats the check if the room is closed and the battle
 * hasn't begun.
 */
#include "game/bots/roster/bot_dispatcher.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/bots/roster/bot_controller.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/i_spawn_points.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/player_team_changed_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/i_match_maker.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/contracts/vehicles/tank_left_the_game.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/helpers/random_helpers.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/i_battle_server.h"

namespace Orv {
namespace {

// The shortest wait before each new bot; m_botSpawningInterval is the longest.
constexpr float kLeastCreationPause = 0.5f;  ///< Seconds.
const Vec3 kOutOfSight{10000, 0, 0};         ///< World space, metres: where a bot's unit is made before it spawns.

}  // namespace

int BotDispatcher::RoomLevel() {
    return Rooms().RoomProperty(RoomKey::kLevel).Get<int>();
}

void BotDispatcher::Describe(Fields& fields) {
    fields.Optional("enable", m_enable);
    fields.Optional("botTest", m_botTest);
    fields.Optional("botsTestQuantity", m_botsTestQuantity);
    fields.Optional("testBotBehavior", m_testBotBehavior);
    fields.Optional("botSpawningInterval", m_botSpawningInterval);
    fields.Optional("unitClassesScenarios", m_unitClassesScenarios);
}

void BotDispatcher::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_mainData, m_profile, m_battleServer, m_battleStatistics, m_battleController, m_playerList, m_gameManager,
                  m_matchMaker, m_spawnPoints, m_physics, m_world);
    m_logger = &services.Get<ILogger>("battle");
}

// Needs both the injected catalogue and the described fields, as the unit pool is built from them.
// The spare names serve when the battle server has supplied none.
void BotDispatcher::OnCreated() {
    m_unitPool.emplace(*m_mainData, m_unitClassesScenarios);
    m_outfitter.emplace(*m_mainData);
    m_spareNames.emplace(std::vector<BotName>(), *m_mainData, false);
}

void BotDispatcher::OnFirstFrame() {
    m_playerList->AddSubscriber(*this);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, *this,
                          [this](const TankLeftTheGame& leaver) { m_allBots.Erase(leaver.playerId); });
    Dispatcher::Subscribe(EventId::BattleStart, *this, [this] { m_battleStarted = true; });
    // The flag is set on every client that gets the event, so whichever becomes master later knows
    // that spawning is due.
    Dispatcher::Subscribe(EventId::StartUnitsSpawn, *this, [this] {
        m_logger->Log("Start bots spawn, isMaster: {}", Rooms().IsMaster() ? "True" : "False");
        m_isSpawnDue = true;
        StartSpawning();
    });
    Dispatcher::Subscribe(EventId::RoomClose, *this, [this] {
        m_isRoomClosed = true;
        CheckOnStart();
        PreloadBots();
    });
}

void BotDispatcher::OnDestroyed() {
    for (LoadHandle& preload : m_preloads) preload.Release();
}

void BotDispatcher::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::PlayerTeamChanged || !Rooms().IsMaster()) return;
    // The cast gives null for a human player, who is left alone. A bot that changes team chooses a
    // new unit and new consumables but keeps its shells.
    if (auto* bot = dynamic_cast<BotController*>(
            m_playerList->GetPlayerController(Unpack<PlayerTeamChangedMessage>(parameters).playerId)))
        bot->SelectUnitAndConsumables(BotController::ConsumablesForBattle::TakeNewButShells);
}

void BotDispatcher::OnMasterSwitched(bool hasCreatedRoom) {
    if (hasCreatedRoom || !Rooms().IsMaster()) return;
    // CreateBot adds to the list on the master that makes the bot, so a new master has to gather
    // the others' bots from the scene.
    for (BotController* bot : BotsInRoom()) m_allBots[bot->ID()] = bot;
    // The last master's spawn stopped with its role, and the start waits for every bot's unit.
    if (m_isSpawnDue && !m_battleStarted) StartSpawning();
    // A room that filled up closed before its clock ran out, and the check that its closing made went with the last master.
    if (m_battleStarted || (!m_isRoomClosed && m_battleController->TimeToCloseRoom() > 0)) return;
    m_logger->Log("New master started bots spawning!");
    CheckOnStart();
}

// Both the closing of the room and a change of master lead here. The progress flag keeps a second
// routine from running beside the first and making its own set of bots.
void BotDispatcher::CheckOnStart() {
    if (!Rooms().IsMaster() || m_battleStarted) return;
    if (m_waitingForBotsInProgress) return m_logger->Warning("Генерация ботов уже запущена!");
    Start(CheckIfBotsRequired());
}

Routine BotDispatcher::CheckIfBotsRequired() {
    if (m_enable && m_serverOptions->isBotsEnabled) {
        m_waitingForBotsInProgress = true;
        // The plan is fixed before the first pause, while the checks for even teams count the
        // players afresh.
        const int planned = m_botTest ? m_botsTestQuantity : CountMissingBots();
        for (int number = 1; number <= planned; ++number) {
            co_await Seconds(Random::Logic().Range(kLeastCreationPause, m_botSpawningInterval));
            // The teams are kept even.
            if (number == planned && PlayerCount() % 2 == 0) {
                m_logger->Log("остался еще 1 бот, но команды равны - не спавним: totalVehicles = {}", PlayerCount());
                break;
            }
            CreateNextBot();
        }
        LogSpawned("Spawn last bot! ", planned);
        // An odd room with no bots planned still gets one: 5 players become 6.
        if (planned == 0 && PlayerCount() % 2 != 0) {
            LogSpawned("Spawn bot! ", planned);
            CreateNextBot();
        }
    }
    // This is reached with bots turned off too, so the routine counts as finished either way.
    m_botsIsSpawned = true;
    m_waitingForBotsInProgress = false;
    // Those made after the order to spawn have missed it.
    if (m_isSpawnDue && !m_battleStarted) StartSpawning();
}

void BotDispatcher::LogSpawned(std::string_view lead, int planned) const {
    m_logger->Log("{}maxPlayers: {}, totalVehicles: {}, botsAlreadyInRoom: {}, new bots: {}", lead, m_serverOptions->maxPlayers,
                  PlayerCount(), m_allBots.size(), planned);
}

// People are counted from the player list and bots from the scene, because a bot may exist before
// it is listed. Bots in the list are left out so that none counts twice.
int BotDispatcher::PlayerCount() const {
    const auto isPlayer = [](const SharedPlayer& player) { return !player->IsBot(); };
    return static_cast<int>(std::ranges::count_if(m_playerList->Players(), isPlayer) + std::ssize(BotsInRoom()));
}

// The smaller of the free places and the bots still owed. With maxPlayers 14, minBotCount 6, 5
// people and 4 bots, that is min(5, 2) = 2. A full room gives zero or less, which the clamp turns
// into 0.
int BotDispatcher::CountMissingBots() const {
    const ServerOptions& options = IGameData::Options();
    const int missing = std::min(options.maxPlayers - PlayerCount(), options.minBotCount - static_cast<int>(BotsInRoom().size()));
    return Clamp(missing, 0, options.maxBotCount);
}

void BotDispatcher::CreateNextBot() {
    CreateBot(m_botTest ? m_testBotBehavior : SelectRandomBotType());
}

// The handles can outlive their bots, so empty ones are skipped.
std::vector<BotController*> BotDispatcher::AllBots() const {
    std::vector<BotController*> bots;
    for (const auto& [id, bot] : m_allBots) {
        if (bot) bots.push_back(bot.Get());
    }
    return bots;
}

// The chances are the weights and the behaviours the values drawn. front() needs a result, so the
// table must not be empty.
BotBehaviours BotDispatcher::SelectRandomBotType() const {
    const auto& chances = m_matchMaker->BotBehaviourChances();
    return MiscTools::GetRandomFromSeveral(chances.Values(), chances.Keys(), 1).front();
}

// Takes one more than the largest id among listed players and bots in the scene, but at least
// kDefaultBotId. If that were 1000 and the largest id 7, the first bot would get 1000 and the next
// 1001.
int BotDispatcher::NextBotId() const {
    int largest = 0;
    for (const SharedPlayer& player : m_playerList->Players()) largest = std::max(largest, player->ID());
    for (const BotController* bot : BotsInRoom()) largest = std::max(largest, bot->ID());
    return std::max(largest + 1, kDefaultBotId);
}

std::vector<BotController*> BotDispatcher::BotsInRoom() const {
    // A bot that the previous master made joins the list only once its first stream is in, and its id is taken already.
    std::vector<BotController*> bots;
    for (const Handle<BotController>& bot : m_world->FindComponents<BotController>(Search::IncludeInactive)) {
        if (bot && bot->PlayerInfo()) bots.push_back(bot.Get());
    }
    return bots;
}

BotController* BotDispatcher::CreateBot(BotBehaviours behaviour) {
    // The role of master can be lost during a pause in CheckIfBotsRequired; its remaining rounds
    // then make nothing.
    if (!Rooms().IsMaster()) return nullptr;
    const std::string path = fmt::format("{}/BotPrefab", EnumName(IGameData::CurInterface()));
    // ViewOwner::Room makes the room the owner rather than this client. The player data and the
    // behaviour go along as creation data, which BotController::OnNetworkCreated reads.
    const SceneObject* object = Rooms().Objects().Instantiate(path, kOutOfSight, Euler(0, 0, 0), ViewOwner::Room,
                                                              {std::make_shared<PlayerData>(MakeUpPlayer()), behaviour});
    BotController* bot = object ? object->GetComponent<BotController>() : nullptr;
    if (bot)
        m_allBots[bot->ID()] = bot;
    else
        m_logger->Error("Bot: {} not found!", path);
    return bot;
}

PlayerDetails BotDispatcher::MakeUpPlayer() {
    const ServerOptions& options = IGameData::Options();
    BotName name = (m_battleServer->BotNames() ? *m_battleServer->BotNames() : *m_spareNames).GetName(true);
    const int level = m_profile->LevelCalculator().Level();
    const auto battles = static_cast<std::int64_t>(m_battleStatistics->OverallBattleStats().ValueOr("BattlesCount", 0));
    const int id = NextBotId();
    // The level is drawn around that of this client's own profile and never exceeds it: at level
    // 10 an offset of -1 gives 9 and +1 is cut back to 10. The inner id is the negated id, so 1000
    // gives -1000. Respawns are granted once this profile's battle count reaches the server's
    // threshold; below it the bot has 0 and spawns once.
    return {.id = id,
            .name = std::move(name.name),
            .level = Clamp(level + Random::Logic().Range(-1, 2), 1, level),
            .innerID = -id,
            .country = std::move(name.country),
            .clanID = -1,
            .clanBuff = -1,
            .isBot = true,
            .maxRespawns = battles >= options.respawnBotIfCountBattleMore ? options.numberOfAllowedRespawnsBot : 0};
}

void BotDispatcher::RemoveBot(BotController& bot) {
    if (!Rooms().IsMaster()) return m_logger->Error("Only master can add/remove bots");
    // The entry goes first, while the bot can still be asked for its id.
    m_allBots.Erase(bot.ID());
    Rooms().Objects().Destroy(bot.PhotonView());
}

}  // namespace Orv
