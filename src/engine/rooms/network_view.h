#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"
#include "engine/rooms/room.h"
#include "engine/rooms/stream.h"
#include "engine/scene/component.h"

namespace Engine {

class NetworkView;
class RoomClient;

/// A component that wants to know when its object has been made by `NetworkObjects`, on whichever client.
class NetworkCreationListener : public virtual Object {
public:
    /// After `OnCreated`, once the view has its id and its creation data.
    virtual void OnNetworkCreated(NetworkView& view, int sender) = 0;
};

/// The identity of an object across the clients of a room. It carries remote calls, and the streams of the `StreamObserver`s
/// on its object. A view that is placed in a map has a fixed "viewId" below `NetworkObjects::kFixedIdLimit` and is the room's.
class NetworkView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// 0 until one is given.
    int ViewId() const { return m_viewId; }
    /// Takes an id that some client allocated; 0 or less takes the view off the network.
    void SetViewId(int viewId);

    /// The room owns it, so whoever is master runs it.
    bool IsRoomView() const;
    /// 0 for the room.
    int OwnerActor() const;
    /// Null for the room and for a player who has left.
    const RoomPlayer* OwningPlayer() const;
    /// This client runs it: it is its owner, or the master for a room view.
    bool IsMine() const;
    const ValueList& CreationData() const { return m_creationData; }
    RoomClient& Client() const { return *m_client; }

    /// Who may make a remote call from another client.
    enum class CallFrom {
        Anyone,  ///< Any player of the room.
        Runner,  ///< Only the client that runs the view: its owner, or the master for one of the room's.
    };

    /// Makes a member function callable by name. Calls whose arguments are not of its parameters' types are dropped, and so,
    /// with a warning, are those of a player whom `from` does not allow.
    template <class T, class... Args>
    void AddRemoteCall(std::string name, T& target, void (T::*method)(Args...), CallFrom from = CallFrom::Anyone) {
        m_calls.Set(name, {[target = Handle<T>(target), method](const ValueList& arguments) {
                               return !target ||
                                      Invoke<std::remove_cvref_t<Args>...>(std::bind_front(method, target.Get()), arguments,
                                                                           std::index_sequence_for<Args...>());
                           },
                           from});
    }

    /// Where this client is among the receivers, the call runs here at once.
    void Call(const std::string& name, Receivers receivers, const ValueList& arguments = {});

    /// For an observer that is added later, in the same order on every client.
    void Observe(StreamObserver& observer);
    void StopObserving(const StreamObserver& observer);

private:
    friend class NetworkObjects;

    template <class... Args, std::size_t... Indices>
    static bool Invoke(const auto& function, const ValueList& arguments, std::index_sequence<Indices...>) {
        if (arguments.size() != sizeof...(Args) || !(arguments[Indices].template Is<Args>() && ...)) return false;
        function(arguments[Indices].template Get<Args>()...);
        return true;
    }

    void OnCreated() override;
    void OnDestroyed() override;

    /// `sender` is the actor that called; none for a call made here.
    void Run(const std::string& name, const ValueList& arguments, std::optional<int> sender = std::nullopt);
    ValueList WriteStreams();
    /// Has each observer write its frame as `WriteStreams` does, for nobody to read: into `frame`, whose room is kept.
    void WriteUnreadStreams(ValueList& frame, std::vector<Handle<StreamObserver>>& observers);
    void ReadStreams(const ValueList& frames, std::int32_t sentAt);

    RoomClient* m_client = nullptr;
    int m_viewId = 0;
    bool m_isFromTemplate = false;  ///< Made by `NetworkObjects`, which also destroys it.
    ValueList m_creationData;
    std::vector<Handle<StreamObserver>> m_observers;
    /// A method that other peers may call on this view.
    struct RemoteCall {
        std::function<bool(const ValueList&)> run;
        CallFrom from = CallFrom::Anyone;
    };
    OrderedMap<std::string, RemoteCall> m_calls;
};

}  // namespace Engine
