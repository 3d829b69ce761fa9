/*
 * Plays a second client inside the test's own process, with its own room connection, scene and
 * container. Joining the room gives it its actor number, after which the test can let it appear,
 * choose a unit, spawn and send events. Incoming events are unpacked in `OnRoomEvent`, which logs
 * their ids, takes the guest's team and spawn point, and answers the call to spawn. Once it has
 * appeared, its network view streams those same fields to the room.
 */
#include "support/guest.h"

#include <gtest/gtest.h>

#include "engine/inject/container.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/network_view.h"
#include "engine/scene/world.h"
#include "game/battle/spawning/spawn_order.h"
#include "game/foundation/events/room_event_transport.h"
#include "game/realtime/players/player_team_changed.h"

namespace Testing {

using namespace Orv;

namespace {

/// Takes the remote calls of a map's or a template's view without a word.
class Deaf final : public Component {
public:
    void OnStage(int) {}
};

}  // namespace

Guest::Guest(LinkOpener links) : client(World::Current()), m_scene(World::Current().AddScene("Guest")) {
    Container::CreateFor(m_scene).Bind<RoomClient>().ToInstance(client);
    // Objects become plain children named after their path, without the real template or its
    // position. The view is what `Appear` looks for, and the deaf component gives "SetStageNet"
    // somewhere to land.
    client.Objects().SetMaker([this](const std::string& path, const Vec3&, const Quat&) -> SceneObject& {
        SceneObject& object = m_scene.Top().CreateChild(path);
        object.AddComponent<NetworkView>().AddRemoteCall("SetStageNet", object.AddComponent<Deaf>(), &Deaf::OnStage);
        return object;
    });
    client.UseLinks(std::move(links));
    client.Settings() = Rooms().Settings();
    client.LocalPlayer().nickname = "Guest#7";
    // Listens before it connects, so that joining cannot pass unheard; `OnJoinedRoom` is where
    // `m_id` gets its value.
    client.AddListener(*this);
    client.Connect();
}

Guest::~Guest() {
    // The client is a member and outlives this body, so it is still there while the scene's
    // objects go.
    World::Current().Unload(m_scene);
    World::Current().RunFrame();
}

// Call it once the room is joined, as the record carries `ID()`, which is `kNoActor` until then.
void Guest::Appear(int maxRespawns) {
    const auto record = std::make_shared<PlayerData>(PlayerDetails{
        .id = ID(), .name = client.LocalPlayer().nickname, .clanID = -1, .clanBuff = -1, .maxRespawns = maxRespawns});
    SceneObject* object = client.Objects().Instantiate("Selvane/PlayerPrefab", Vec3(0), Quat(), ViewOwner::Player, {record});
    // A guest that did not get into the room in time fails its test, which goes on without it.
    if (!object) FAIL() << "the guest is in no room to appear in";
    // From here `OnWriteStream` supplies the view's state: unit 7, team 1 and spawn point 3 with
    // no damage go out as 1, 7, 1, 3, 0, 0, 0.
    object->GetComponent<NetworkView>()->Observe(*this);
}

void Guest::Choose(int unit) {
    // Kept as well as sent, since `OnRoomEvent` does not spawn while this is 0 and `Spawn` puts it
    // in the order.
    unitId = unit;
    Send(EventId::UnitSelected, EventInfo_II(ID(), unit));
}

void Guest::Spawn(int playerId) {
    // Claiming another player's unit leaves the flag alone, so the guest can still spawn its own
    // when told to.
    m_hasSpawned = m_hasSpawned || playerId == m_id;
    const SpawnOrder order{
        .viewId = client.Objects().AllocateViewId(),
        .position = {0, 0.05f, 49},
        .rotation = Euler(30, 90, 0),
        .unit = {.playerId = playerId, .unitId = unitId, .mainWeaponID = 10000, .secondaryWeaponID = 11000, .knifeID = 12000},
    };
    client.RaiseEvent(SpawnOrder::InstantiateUnitEvent, order.Content(), {.caching = Caching::WhileSenderStays});
}

void Guest::Send(EventId id, const EventInfo& info) {
    // Packed and wrapped in the same adapter that `OnRoomEvent` unwraps.
    client.RaiseEvent(Dispatcher::kEventCode, Box(PhotonEventAdapter{Dispatcher::Pack(id, info)}));
}

void Guest::OnRoomEvent(const RoomEvent& event) {
    const auto* adapter = event.content.Find<PhotonEventAdapter>();
    // Content of another type is skipped, and does not count in `TimesHeard`.
    if (!adapter) return;
    ByteReader reader(adapter->packed);
    const auto id = m_heard.emplace_back(reader.Read<EventId>());
    // As the game does, it spawns once before the start however many times it is told to.
    if (id == EventId::StartUnitsSpawn && unitId > 0 && !m_hasSpawned) Spawn(ID());
    if (id != EventId::PlayerTeamChanged) return;
    EventInfo_IIII payload;
    payload.Deserialize(reader.ReadBytes(reader.Remaining()));
    const auto change = FromPayload<PlayerTeamChanged>(payload);
    // Changes for other players are passed over: with ID 2, a change of player 2 to team 1 and
    // point 4 sets both fields, and one of player 3 sets neither.
    if (change.playerId == ID()) std::tie(team, spawnPoint) = std::pair(change.newTeam, change.spawnPoint);
}

}  // namespace Testing
