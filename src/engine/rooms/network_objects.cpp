/*
 * Creates and destroys the objects that the clients of a room share, and carries calls and streams
 * between their views. Each message is an event with a list of values, which `Receive` reads back
 * in the order it was written. Who owns a view is worked out from its id, so ids must come from
 * `AllocateViewId` or be fixed ones below the limit. `EnterRoom` has to run before ids are
 * allocated, because it sets the actor number they are built from.
 */
#include "engine/rooms/network_objects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/template.h"

namespace Engine {
namespace {

// The codes must begin exactly where the client's reserved range does.
static_assert(NetworkObjects::kCreate == RoomClient::kFirstReservedCode);

// Every actor has a range of ids for itself and one for the room, so a new master cannot repeat an id of the old one.
constexpr int kIdsPerRange = NetworkObjects::kFixedIdLimit;
// The lower half of an actor's 2,000,000 ids is for the room objects it makes, the upper half for
// its own.
constexpr int kIdsPerActor = 2 * kIdsPerRange;

}  // namespace

NetworkObjects::NetworkObjects(RoomClient& client)
    : m_client(client), m_maker([](const std::string& path, const Vec3& position, const Quat& rotation) -> SceneObject& {
          return Engine::Instantiate(path, {position, rotation});
      }) {}

int NetworkObjects::AllocateViewId(ViewOwner owner) {
    if (!m_client.InRoom()) return 0;
    // Runs from 1 to 999,999 and then starts again at 1, so it never spills into the next range.
    m_allocated = m_allocated % (kIdsPerRange - 1) + 1;
    // For actor 3 the first player id is 3 * 2,000,000 + 1,000,000 + 1 = 7,000,001, and the first
    // room id is 6,000,001.
    return m_ownActor * kIdsPerActor + (owner == ViewOwner::Player ? kIdsPerRange : 0) + m_allocated;
}

int NetworkObjects::OwnerOf(int viewId) {
    // 7,000,001 leaves 1,000,001, which is in the upper half, so actor 3 owns it; 6,000,001 leaves
    // 1 and is the room's. Fixed ids are in the lower half too.
    return viewId % kIdsPerActor >= kIdsPerRange ? AllocatorOf(viewId) : 0;
}

int NetworkObjects::AllocatorOf(int viewId) {
    return viewId / kIdsPerActor;
}

NetworkView* NetworkObjects::Find(int viewId) const {
    const auto found = m_views.find(viewId);
    return found == m_views.end() ? nullptr : found->second.Get();
}

void NetworkObjects::Add(NetworkView& view) {
    m_views[view.ViewId()] = view;
}

void NetworkObjects::Remove(const NetworkView& view) {
    // Another view may have taken over the id since, and its entry must stay.
    if (Find(view.ViewId()) == &view) m_views.erase(view.ViewId());
}

SceneObject* NetworkObjects::Instantiate(const std::string& path, const Vec3& position, const Quat& rotation, ViewOwner owner,
                                         const ValueList& creationData) {
    if (!m_client.InRoom() || (owner == ViewOwner::Room && !m_client.IsMaster())) {
        Log::Warning("This client cannot create the networked object '{}' now", path);
        return nullptr;
    }
    const int viewId = AllocateViewId(owner);
    // `Make` reads these fields in the same order, here and on the other clients, so both must
    // change together.
    const ValueList order{viewId, path, position, rotation, creationData};
    // The others hear of it first, since its creation hooks may already send things that concern it.
    const Caching caching = owner == ViewOwner::Room ? Caching::WhileRoomLives : Caching::WhileSenderStays;
    // The view id serves as the cache key, by which `Destroy` later drops the event.
    m_client.RaiseEvent(kCreate, order, {.caching = caching, .cacheKey = viewId});
    return &Make(order, m_ownActor);
}

SceneObject& NetworkObjects::Make(const ValueList& order, int sender) {
    StreamReader fields(order, 0);
    const auto viewId = fields.Read<int>();
    const auto path = fields.Read<std::string>();
    const auto position = fields.Read<Vec3>();
    const auto rotation = fields.Read<Quat>();
    auto creationData = fields.Read<ValueList>();
    // The allocator is compared, not the owner, so a room object still passes when its creation is
    // replayed from the cache under its maker's number.
    if (AllocatorOf(viewId) != sender || Find(viewId))
        throw MalformedBytes("An object was announced under an id that is not free for its sender");

    SceneObject& object = m_maker(path, position, rotation);
    auto* view = object.GetComponent<NetworkView>();
    if (!view) {
        object.Destroy();
        throw DataError(fmt::format("The networked template '{}' has no NetworkView", path));
    }
    // The flag, the data and the id are all in place before the listeners run, since a listener
    // may read them or send calls through the view.
    view->m_isFromTemplate = true;
    view->m_creationData = std::move(creationData);
    view->SetViewId(viewId);
    for (const auto& listener : object.GetComponents<NetworkCreationListener>()) listener->OnNetworkCreated(*view, sender);
    return object;
}

void NetworkObjects::Destroy(NetworkView& view) {
    // Outside a room, or without an id, the others cannot know the view, and it is destroyed here
    // alone.
    if (m_client.InRoom() && view.ViewId() != 0) {
        if (!view.IsMine() && !m_client.IsMaster())
            return Log::Warning("'{}' is not this client's to destroy", view.Owner().Name());
        // Otherwise a late joiner would still be sent the creation of an object that is gone.
        m_client.DropCachedEvents(view.ViewId());
        m_client.RaiseEvent(kDestroy, ValueList{view.ViewId()});
    }
    DestroyHere(view);
}

void NetworkObjects::DestroyHere(NetworkView& view) {
    // Frees the id at once, whenever the object itself goes.
    Remove(view);
    view.Owner().Destroy();
}

void NetworkObjects::DestroyMadeObjects(const std::function<bool(const NetworkView&)>& isDoomed) {
    // Loops over a copy, because `DestroyHere` erases from the map.
    for (const auto& [id, view] : std::map(m_views)) {
        if (view && view->m_isFromTemplate && isDoomed(*view)) DestroyHere(*view);
    }
}

void NetworkObjects::DestroyObjectsOf(int actor) {
    // Room objects have owner 0 and so survive the one who made them.
    DestroyMadeObjects([actor](const NetworkView& view) { return view.OwnerActor() == actor; });
}

void NetworkObjects::EnterRoom() {
    m_ownActor = m_client.LocalActor();
    m_allocated = 0;
    // Makes the first streams due at once.
    m_nextStreams = m_client.ServiceSeconds();
}

void NetworkObjects::LeaveRoom() {
    DestroyMadeObjects([](const NetworkView&) { return true; });
    // Allocated ids mean something else in the next room.
    m_views.erase(m_views.lower_bound(kFixedIdLimit), m_views.end());
}

void NetworkObjects::SendCall(const NetworkView& view, const std::string& name, Receivers receivers, const ValueList& arguments) {
    // Objects outlive the room by a moment, and what they have to say then concerns nobody.
    if (m_client.InRoom()) m_client.RaiseEvent(kCall, ValueList{view.ViewId(), name, arguments}, {.receivers = receivers});
}

void NetworkObjects::SendStreamsIfDue() {
    const double now = m_client.ServiceSeconds();
    const double interval = 1.0 / m_streamRate;
    // A due time two or more intervals ahead can only mean that the clock was set back, so it is
    // not waited for. At 20 records a second that is 0.1 seconds.
    if (now < m_nextStreams && m_nextStreams - now < 2 * interval) return;
    // A slightly late send keeps to the schedule: due at 10.00 and run at 10.02, the next is due
    // at 10.05. After a longer gap the schedule starts afresh, so 10.30 gives 10.35 and no burst
    // to catch up.
    m_nextStreams = std::abs(now - m_nextStreams) < interval ? m_nextStreams + interval : now + interval;

    // The views are read from a copy, since an observer may make or end one; a flat copy costs one allocation, not one a view.
    std::vector<std::pair<int, Handle<NetworkView>>> views(m_views.begin(), m_views.end());
    const auto streams = [](const NetworkView* view) {
        return view && !view->m_observers.empty() && view->IsSwitchedOn() && view->IsMine();
    };
    // Alone in the room, as with bots, nobody reads the streams. They are written all the same, since an observer hands over
    // what it gathered when it writes, but each into the one frame kept for it, and sent nowhere.
    if (m_client.Players().size() <= 1) {
        for (const auto& [id, view] : views) {
            if (streams(view.Get())) view->WriteUnreadStreams(m_unreadFrame, m_unreadObservers);
        }
        return;
    }
    ValueList batch;
    batch.reserve(1 + 2 * views.size());
    // The batch is the time followed by an id and its frames for each view, so two views make five
    // values.
    batch.emplace_back(m_client.ServiceTime());
    for (const auto& [id, view] : views) {
        if (!streams(view.Get())) continue;
        batch.emplace_back(id);
        batch.emplace_back(view->WriteStreams());
    }
    // A size of 1 means that only the time is in it.
    if (batch.size() > 1) m_client.RaiseEvent(kStreams, batch, {.isReliable = false});
}

void NetworkObjects::ReceiveStreams(const ValueList& batch, int sender) {
    StreamReader fields(batch, 0);
    const auto sentAt = fields.Read<int>();
    while (!fields.AtEnd()) {
        NetworkView* view = Find(fields.Read<int>());
        const auto frames = fields.Read<ValueList>();
        // The id and the frames have both been read by now, so skipping a view keeps the reader in
        // step with the pairs.
        if (view && Runs(sender, *view)) Guarded([&] { view->ReadStreams(frames, sentAt); });
    }
}

bool NetworkObjects::Runs(int actor, const NetworkView& view) const {
    // The master runs the room's views, and the owner its own.
    return actor == (view.IsRoomView() ? m_client.MasterActor() : view.OwnerActor());
}

// The handler belongs to the whole function, so a malformed message is dropped with a warning
// wherever the reading fails.
void NetworkObjects::Receive(const RoomEvent& event) try {
    const auto content = event.content.Get<ValueList>();
    if (event.code == kCreate) {
        Make(content, event.sender);
        return;
    }
    if (event.code == kStreams) return ReceiveStreams(content, event.sender);

    StreamReader fields(content, 0);
    NetworkView* view = Find(fields.Read<int>());
    // The object may already be gone here when a message about it arrives.
    if (!view) return;
    if (event.code == kCall) {
        const auto name = fields.Read<std::string>();
        view->Run(name, fields.Read<ValueList>(), event.sender);
    } else if (event.code == kDestroy && (Runs(event.sender, *view) || event.sender == m_client.MasterActor())) {
        // The sender's right is checked again on this side, by the rule that `Destroy` applies
        // before sending.
        DestroyHere(*view);
    }
} catch (const MalformedBytes& error) {
    Log::Warning("Dropped a message of player {}: {}", event.sender, error.what());
}

}  // namespace Engine
