/*
 * Runs a duel between the local player and a guest, and has the guest send whatever an input
 * holds. An input unpacks into parcels; each content that decodes goes out through the guest's
 * client as an event or a change of room properties, and one frame then lets the battle react. The
 * seeds are built from the ids of the running battle, so the door brings the guest's soldier back
 * under the same view id whenever an input has removed it. Once either side has left the room or
 * the battle has ended, the door is spent.
 */
#include "backend/game_server.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/value_codec.h"
#include "engine/scene/world.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/targets/parcels.h"
#include "game/battle/spawning/spawn_order.h"
#include "game/combat/buffs/buff_start.h"
#include "game/combat/buffs/buff_stop.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/foundation/events/room_event_transport.h"
#include "game/realtime/master/master_controller.h"
#include "game/soldiers/sync/network_sync.h"
#include "support/battle_fixture.h"

namespace Fuzzing {
namespace {

using namespace Orv;

/// The engine's own event codes, and a label beyond them for a change of the room's properties.
enum Label : std::uint8_t { kCreate = RoomClient::kFirstReservedCode, kDestroy, kCall, kStreams, kProperties };

// A door takes 2000 inputs, so this leaves five lives for each.
constexpr int kLives = 10'000;
constexpr int kBasesView = 1;
constexpr int kRosterView = 2;

Parcel EventParcel(EventId id, const EventInfo& info) {
    return {Dispatcher::kEventCode, EncodeValue(Box(PhotonEventAdapter{Dispatcher::Pack(id, info)}))};
}

// The arguments travel as one nested list after the view and the name, even when there are none.
Parcel Call(int view, std::string name, ValueList arguments = {}) {
    return {kCall, EncodeValue(ValueList{view, std::move(name), Value(std::move(arguments))})};
}

/// All that another player can send into a running battle: remote calls, streams, events, spawns, objects and properties.
/// A parcel is an event's code and content.
class BattleTrafficDoor final : public Door, private Testing::BattleTest {
public:
    // No test runner drives this fixture, so the constructor and destructor call SetUp and
    // TearDown themselves. The log is muted first, to keep the building of the game quiet too. The
    // soldier's view id can be read only after StartDuel has put the guest into the battle.
    BattleTrafficDoor() {
        MuteLog();
        SetUp();
        m_guest = &StartDuel(kLives);
        m_soldierView = Battle().GetUnitByPlayerID(m_guest->ID())->PhotonView()->ViewId();
    }
    ~BattleTrafficDoor() override { TearDown(); }

    // The fuzzer ends the process from within its loop, so the game's own server stops here and not in the destructor.
    void StopServers() override {
        if (Backend::GameServer* server = Game().EmbeddedServer()) server->Stop();
    }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        for (const auto& group : {Calls(), Events(), Objects()}) {
            // Each parcel is a seed of its own, so a mutation works on a single message. Fed in
            // order to one door, the seeds still build on each other.
            for (const Parcel& parcel : group) seeds.push_back(Pack({parcel}));
        }
        // Three streams in one input, 50 ms apart, so that the receiver gets a run of states and
        // not just one.
        seeds.push_back(Pack({Streams(0), Streams(50), Streams(100)}));
        return seeds;
    }

    void Feed(std::string_view input) override {
        for (const auto& [label, content] : Unpack(input)) {
            // Content that does not decode is skipped, and the rest of the input is still sent.
            const auto value = TryDecodeValue(content);
            if (value && label == kProperties) m_guest->client.SetRoomProperties(value->Get<ValueMap>());
            if (value && label != kProperties) m_guest->client.RaiseEvent(label, *value);
        }
        RunFrames(1);
        // Emptied after each input, so that nothing gathers here over the life of the door.
        heard.Clear();
        // IsSpent() is asked first, because without a room or a running battle there is nothing to
        // respawn into.
        if (!IsSpent() && !Battle().GetUnitByPlayerID(m_guest->ID())) Respawn();
    }

    bool IsSpent() override { return !Rooms().InRoom() || !m_guest->client.InRoom() || Get<IMainData>().State().battleEnded; }

private:
    // Pure virtual in gtest's Test; the empty body is there so that the fixture can be created
    // without a test.
    void TestBody() override {}

    /// Under the view id that the seeds know.
    void Respawn() {
        m_guest->client.RaiseEvent(SpawnOrder::InstantiateUnitEvent, Order(m_soldierView).Content());
        // Gives up at the limit, or as soon as the door is spent. If the soldier is still missing,
        // the next Feed tries again.
        RunUntil([this] { return IsSpent() || Battle().GetUnitByPlayerID(m_guest->ID()); }, 0.5f);
    }

    SpawnOrder Order(int view) const {
        return {.viewId = view,
                .position = {0, 0.05f, -33},
                .unit = {.playerId = m_guest->ID(),
                         .unitId = 1,
                         .mainWeaponID = 10000,
                         .secondaryWeaponID = 11000,
                         .knifeID = 12000,
                         .weaponModules = {1}}};
    }

    std::vector<Parcel> Calls() {
        const int view = m_soldierView;
        // Looked up in the running world, unlike the views of the bases and the roster, which are
        // constants above.
        const int masterView = World::Current().FindComponent<MasterController>()->PhotonView().ViewId();
        const int team = Players().Me()->Team();
        return {
            Call(view, "RPC_StartReload"),
            Call(view, "RPC_StartJumpOver", {0.5f}),
            Call(view, "RPC_UseConsumable", {51, 11, view + 1}),
            Call(view, "RPC_UseConsumable", {52, 14, view + 1}),
            Call(view, "RPC_SwungThrowable"),
            Call(view, "RPC_Throw"),
            Call(view, "RPC_SwitchWeapon", {1}),
            Call(view, "RPC_SlippingChanged", {true}),
            Call(view, "RPC_ApplyBuff", {Box(NetworkBuffData{Me(), 302, 0, false})}),
            Call(view, "RPC_CancelBuff", {302}),
            Call(masterView, "SetStageNet", {Stage::Battle}),
            Call(masterView, "ChatMessageRPC", {Message::ChatMessage, "Guest", "icon", "Hello", team, m_guest->ID(), 1, 10000}),
            Call(masterView, "MiniMapRPC", {m_guest->ID(), team, "Guest", "icon", "UI_OK", "B4", Vec2(0.5f)}),
            Call(kBasesView, "ReceiveCapturing", {0, 0.5f}),
            Call(kBasesView, "ReceiveCaptured", {0, 302}),
            Call(kRosterView, "SetVisibleReceive", {m_guest->ID(), Me(), 1}),
            Call(kRosterView, "UnitDestroyedNet", {m_guest->ID(), 1})};
    }

    std::vector<Parcel> Events() {
        const int guest = m_guest->ID();
        // Takes the victim first, then the attacker: the shell hit strikes the local player, while
        // the damage and the kill strike the guest.
        const auto hit = [](int victim, int attacker) {
            return ToPayload(ShellHitEvent{.hit = ShellHitInfo{victim, attacker, 10}});
        };
        std::vector parcels{
            EventParcel(EventId::ShellHit, hit(Me(), guest)),
            EventParcel(EventId::UnitTakesDamage, hit(guest, Me())),
            EventParcel(EventId::UnitKilled, hit(guest, Me())),
            EventParcel(EventId::StartBuff,
                        ToPayload(BuffStart{
                            .receiverId = Me(), .performerId = guest, .performerUnitId = guest, .buffId = 302, .level = 0})),
            EventParcel(EventId::StopBuff, ToPayload(BuffStop{.receiverId = Me(), .buffId = 302})),
            EventParcel(EventId::UnitSelected, EventInfo_II(guest, 2)),
            EventParcel(EventId::PlayerTeamChanged, EventInfo_IIII(guest, 1, 0, 2))};
        // Any event may be sent, also one that is meant to stay on its own client.
        for (const EventId id : EnumValues<EventId>()) parcels.push_back(EventParcel(id, EventInfo_IIIIV(guest, 1)));
        return parcels;
    }

    std::vector<Parcel> Objects() {
        // The ids in this function count up from here: the bot's player object, then its soldier,
        // then a second master. They must differ, or one object would claim the view of another.
        const int roomView = m_soldierView - NetworkObjects::kFixedIdLimit;
        const auto bot =
            std::make_shared<PlayerData>(PlayerDetails{.id = kActorLimit, .name = "Bot", .isBot = true, .maxRespawns = 1});
        SpawnOrder botOrder = Order(roomView + 1);
        // The same id as in the bot's details above, which ties this soldier to the player object
        // that the first parcel creates.
        botOrder.unit.playerId = kActorLimit;
        botOrder.botBehaviour = BotBehaviours::Fighter;
        // The order matters when the seeds are fed in turn: the bot's player comes before its
        // soldier, and the guest's soldier is destroyed only after the spawns, whereupon Feed
        // respawns it.
        return {{kCreate, EncodeValue(ValueList{roomView, "Selvane/BotPrefab", Vec3(0), Quat(), ValueList{bot, 1}})},
                {kCreate, EncodeValue(ValueList{roomView + 2, "System/Static/Master", Vec3(0), Quat(), ValueList{}})},
                {SpawnOrder::InstantiateUnitEvent, EncodeValue(botOrder.Content())},
                {SpawnOrder::InstantiateUnitEvent, EncodeValue(Order(m_soldierView).Content())},
                {kDestroy, EncodeValue(ValueList{m_soldierView})},
                {kProperties, EncodeValue(Rooms().Room()->properties)}};
    }

    /// Of the guest's player object and its soldier.
    Parcel Streams(int milliseconds) {
        // Counted from the room's present time, so the state is dated now or slightly ahead and
        // not in the distant past.
        const int time = Rooms().ServiceTime() + milliseconds;
        ValueList state{time};
        // Write adds to the list, so the time set above stays in front of the history item.
        HistoryItem{.Health = 50, .FireHistory = {time}, .Time = time}.Write(state);
        const ValueList player{Value(ValueList{1, 1, m_guest->team, 0, 1, 1, 10})};
        const ValueList soldier{ValueList{Vec3(1, 0.05f, -33), Quat()}, state};
        // After the time come pairs of a view id and what that view sends; the guest's player
        // object has the id just below its soldier's.
        return {kStreams, EncodeValue(ValueList{time, m_soldierView - 1, player, m_soldierView, soldier})};
    }

    Testing::Guest* m_guest = nullptr;
    int m_soldierView = 0;
};

}  // namespace

// Builds a whole game, which is why Feeder lets go of the old door before it calls this.
std::unique_ptr<Door> OpenBattleTraffic() {
    return std::make_unique<BattleTrafficDoor>();
}

}  // namespace Fuzzing
