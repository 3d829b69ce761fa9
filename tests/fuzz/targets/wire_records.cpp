/*
 * Decodes input as one network value and tries the game's record readers on it. A value that
 * decodes must survive being encoded and decoded again. Every value is offered to the spawn order
 * reader, whereas the event and soldier state readers run only on values of the type they take.
 * Seeds are encoded from real records, so they begin as bytes that the readers know.
 */
#include "engine/rooms/value_codec.h"
#include "fuzz/fuzz_target.h"
#include "game/battle/spawning/spawn_order.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/battle/player_data.h"
#include "game/contracts/realtime/room_country_info.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/events/room_event_transport.h"
#include "game/realtime/connection/player_disconnect_info.h"
#include "game/soldiers/sync/network_sync.h"
#include "runner/playthrough.h"

namespace Fuzzing {
namespace {

using namespace Orv;

/// An encoded value, read as every record that it could be. The game runs only because it registers the types.
class WireRecordsDoor final : public Door {
public:
    WireRecordsDoor() {
        MuteLog();
        m_play.RunFrames(1);
    }

    std::vector<std::string> Seeds() override {
        ValueList state;
        HistoryItem{.FireHistory = {5, 6}}.Write(state);
        // Each entry becomes a seed of its own: nine here, 18 events from the loop below, with ids
        // from 0 to 1700, and one shell hit, 28 in all.
        ValueList values{
            ValueList{Value(), true, 1, 2.f, 3.0, std::int64_t(4), "text", Vec2(1), Vec3(2), Quat(), Box(IntMap{{1, 2}})},
            ValueMap{{"ints", std::vector{1}}, {"floats", std::vector{1.f}}, {"texts", std::vector<std::string>{"a"}}},
            std::make_shared<PlayerData>(PlayerDetails{.id = 2, .name = "Ann#2", .country = "se", .clanName = "Owls"}),
            SpawnOrder{.unit = {.socialUID = "7", .weaponModules = {1, 2}}, .botBehaviour = BotBehaviours::Fighter}.Content(),
            Box(ShellHitInfo{}),
            Box(NetworkBuffData{}),
            Box(PlayerDisconnectInfo{}),
            Box(RoomCountryInfo{"se", 2}),
            state,
        };
        // The hundreds of an event's id choose its payload, and bytes left over are allowed.
        for (int id = 0; id < 1800; id += 100)
            values.emplace_back(Box(PhotonEventAdapter{Dispatcher::Pack(EventId(id), EventInfo_IIIIV())}));
        values.emplace_back(
            Box(PhotonEventAdapter{Dispatcher::Pack(EventId::ShellHit, ToPayload(ShellHitEvent{.hit = ShellHitInfo{}}))}));

        std::vector<std::string> seeds;
        for (const Value& value : values) seeds.emplace_back(AsText(EncodeValue(value)));
        return seeds;
    }

    // The try spans the whole body, so MalformedBytes from any step ends the input quietly, while
    // any other exception gets out and counts as a finding.
    void Feed(std::string_view input) override try {
        const Value value = DecodeValue(AsBytes(input));
        Insist(TryDecodeValue(EncodeValue(value)).has_value(), "what was read can be passed on");
        SpawnOrder::Read({.sender = 2, .content = value});
        // The adapter holds its event still packed, so decoding the value has not yet looked at
        // the payload; this step does.
        if (const auto* adapter = value.Find<PhotonEventAdapter>()) ReadPayload(ByteReader(adapter->packed));
        if (const auto* list = value.Find<ValueList>()) ReadState(StreamReader(*list, 0));
    } catch (const MalformedBytes&) {
        // Refusing bytes that do not make a record is what the reader must do with them.
        return;
    }

private:
    static void ReadPayload(ByteReader reader) {
        const auto id = reader.Read<EventId>();
        // An id without a payload type may give nothing, hence the test. ToString is called for
        // the sake of reading the fields, and its text is dropped.
        if (const auto info = EventInfo::CommonDeserialize(id, reader.ReadBytes(reader.Remaining()))) info->ToString();
    }

    // Takes the reader by value, so that the temporary made in Feed becomes a variable that Read
    // can advance.
    static void ReadState(StreamReader reader) { HistoryItem::Read(reader); }

    Testing::Playthrough m_play;
};

}  // namespace

std::unique_ptr<Door> OpenWireRecords() {
    return std::make_unique<WireRecordsDoor>();
}

}  // namespace Fuzzing
