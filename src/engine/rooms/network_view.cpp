/*
 * Ties a scene object to its id in the client's table of views, and takes remote calls and
 * observers' streams in and out. Creation finds the client, gathers the observers and registers
 * the id, in that order; destruction takes the view out again. Ownership follows from the id
 * alone, so a new id can mean a new owner. Frames carry no names, so the observers must stand in
 * the same order on each client.
 */
#include "engine/rooms/network_view.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"

namespace Engine {

void NetworkView::Describe(Fields& fields) {
    fields.Optional("viewId", m_viewId);
    // Larger ids would be read as allocated by an actor; 0 passes and leaves the view
    // unregistered.
    if (m_viewId < 0 || m_viewId >= NetworkObjects::kFixedIdLimit) fields.Fail("a fixed view id is out of range");
}

void NetworkView::Inject(Container& services) {
    m_client = services.TryGet<RoomClient>();
}

void NetworkView::OnCreated() {
    // For a view that was given no client by injection.
    if (!m_client) m_client = &Rooms();
    m_observers = Owner().GetComponents<StreamObserver>();
    // The id from the data is not registered yet, so the view starts from 0 and takes it like any
    // later id.
    SetViewId(std::exchange(m_viewId, 0));
}

void NetworkView::OnDestroyed() {
    if (m_client) m_client->Objects().Remove(*this);
}

void NetworkView::SetViewId(int viewId) {
    // Must come before the id changes, since the table is searched by the current one.
    m_client->Objects().Remove(*this);
    m_viewId = std::max(viewId, 0);
    if (m_viewId != 0) m_client->Objects().Add(*this);
}

bool NetworkView::IsRoomView() const {
    // Also true of a view without an id, as 0 has no owner.
    return OwnerActor() == 0;
}

int NetworkView::OwnerActor() const {
    return NetworkObjects::OwnerOf(m_viewId);
}

const RoomPlayer* NetworkView::OwningPlayer() const {
    return m_client->FindPlayer(OwnerActor());
}

bool NetworkView::IsMine() const {
    return IsRoomView() ? m_client->IsMaster() : OwnerActor() == m_client->Objects().OwnActor();
}

void NetworkView::Call(const std::string& name, Receivers receivers, const ValueList& arguments) {
    const bool staysHere = receivers == Receivers::Master && m_client->IsMaster();
    // A master that calls the master sends nothing. A call to all is sent to the others and run
    // here directly, so it does not run twice on this client.
    if (!staysHere)
        m_client->Objects().SendCall(*this, name, receivers == Receivers::All ? Receivers::Others : receivers, arguments);
    if (staysHere || receivers == Receivers::All) Run(name, arguments);
}

void NetworkView::Run(const std::string& name, const ValueList& arguments, std::optional<int> sender) {
    const RemoteCall* call = m_calls.Find(name);
    const int runner = IsRoomView() ? m_client->MasterActor() : OwnerActor();
    // Calls made on this client come without a sender and skip this check.
    if (call && sender && call->from == CallFrom::Runner && *sender != runner)
        return Log::Warning("'{}' dropped the remote call '{}' of player {}, who may not make it", Owner().Name(), name, *sender);
    if (!call || !call->run(arguments))
        Log::Warning("'{}' has no remote call '{}' that takes these arguments", Owner().Name(), name);
}

void NetworkView::Observe(StreamObserver& observer) {
    if (std::ranges::count(m_observers, Handle(observer)) == 0) m_observers.emplace_back(observer);
}

void NetworkView::StopObserving(const StreamObserver& observer) {
    // The place stays, since frames are matched to observers by position.
    for (auto& each : m_observers) {
        // Clears the handle instead of erasing it.
        if (each == &observer) each = nullptr;
    }
}

ValueList NetworkView::WriteStreams() {
    ValueList frames;
    frames.reserve(m_observers.size());
    // An observer may add another while it writes, which could move the list under the loop, so a
    // copy is used.
    for (const auto& observer : std::vector(m_observers)) {
        ValueList frame;
        if (observer) Guarded([&] { observer->OnWriteStream(frame); });
        // An observer that is gone still gets an empty frame, which keeps the later ones in their
        // places.
        frames.emplace_back(std::move(frame));
    }
    return frames;
}

void NetworkView::WriteUnreadStreams(ValueList& frame, std::vector<Handle<StreamObserver>>& observers) {
    // Assigning into the caller's list lets its memory be used again on the next send.
    observers.assign(m_observers.begin(), m_observers.end());
    for (const auto& observer : observers) {
        frame.clear();
        if (observer) Guarded([&] { observer->OnWriteStream(frame); });
    }
}

void NetworkView::ReadStreams(const ValueList& frames, std::int32_t sentAt) {
    // If the counts differ, only the places that both sides have are read: three frames for two
    // observers leave the third unread.
    for (std::size_t i = 0; i < std::min(frames.size(), m_observers.size()); ++i) {
        const auto* frame = frames[i].Find<ValueList>();
        // An empty frame means that nothing was written, so the observer is not called.
        if (!frame || frame->empty() || !m_observers[i]) continue;
        StreamReader reader(*frame, sentAt);
        // Caught for each frame, so that a malformed one does not keep the other observers from
        // reading theirs.
        try {
            m_observers[i]->OnReadStream(reader);
        } catch (const MalformedBytes& error) {
            Log::Warning("'{}': {}", Owner().Name(), error.what());
        }
    }
}

}  // namespace Engine
