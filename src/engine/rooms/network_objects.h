#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/rooms/room.h"
#include "engine/rooms/stream.h"

namespace Engine {

class NetworkView;
class RoomClient;
class SceneObject;

/// Whose a networked object is. The room's stay when their maker leaves, and whoever is master runs them.
enum class ViewOwner { Player, Room };

/// The objects that exist on every client of a room, their views, and the traffic between those.
class NetworkObjects {
public:
    static constexpr int kFixedIdLimit = 1'000'000;
    /// The codes of the events that carry the objects and their traffic, among the engine's own.
    enum Code : std::uint8_t { kCreate = 200, kDestroy, kCall, kStreams };

    /// Makes an injected copy of a template.
    using Maker = std::function<SceneObject&(const std::string& path, const Vec3& position, const Quat& rotation)>;

    explicit NetworkObjects(RoomClient& client);

    /// Replaces the default, which instantiates into the active scene.
    void SetMaker(Maker maker) { m_maker = std::move(maker); }

    /// Makes the object here at once, and on everybody else, late joiners too. The template's root has a `NetworkView`.
    /// Null, with a warning, outside a room and for a room object on a client that is not master.
    SceneObject* Instantiate(const std::string& path, const Vec3& position, const Quat& rotation, ViewOwner owner,
                             const ValueList& creationData = {});
    /// Destroys the view's object for everybody and drops the events cached under its id. For its owner or the master.
    void Destroy(NetworkView& view);

    /// A new id for `NetworkView::SetViewId`; 0 outside a room.
    int AllocateViewId(ViewOwner owner = ViewOwner::Player);
    /// The actor number in a view id; 0 for the room.
    static int OwnerOf(int viewId);
    /// The actor that allocated a view id; 0 for a fixed one.
    static int AllocatorOf(int viewId);
    NetworkView* Find(int viewId) const;

    /// Records a second.
    int StreamRate() const { return m_streamRate; }
    void SetStreamRate(int rate) { m_streamRate = rate; }

private:
    friend class NetworkView;
    friend class RoomClient;

    /// The actor number in the last room entered: a player's objects stay its own while the connection winds down.
    int OwnActor() const { return m_ownActor; }
    void Add(NetworkView& view);
    void Remove(const NetworkView& view);
    void SendCall(const NetworkView& view, const std::string& name, Receivers receivers, const ValueList& arguments);

    void EnterRoom();
    void LeaveRoom();
    void DestroyObjectsOf(int actor);
    void SendStreamsIfDue();
    void Receive(const RoomEvent& event);

    SceneObject& Make(const ValueList& order, int sender);
    void DestroyHere(NetworkView& view);
    void DestroyMadeObjects(const std::function<bool(const NetworkView&)>& isDoomed);
    void ReceiveStreams(const ValueList& batch, int sender);
    bool Runs(int actor, const NetworkView& view) const;

    RoomClient& m_client;
    Maker m_maker;
    std::map<int, Handle<NetworkView>> m_views;
    int m_ownActor = kNoActor;
    int m_allocated = 0;
    int m_streamRate = 20;
    double m_nextStreams = 0;  ///< Service seconds.
    /// Where the streams that nobody reads are written, kept from one send to the next.
    ValueList m_unreadFrame;
    std::vector<Handle<StreamObserver>> m_unreadObservers;
};

}  // namespace Engine
