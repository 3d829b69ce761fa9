#pragma once

#include "engine/inject/lifecycle.h"
#include "engine/rooms/room_listener.h"
#include "game/foundation/events/i_event_transport.h"

namespace Orv {

/// An event's id and payload, as `Dispatcher::Pack` gives them.
struct PhotonEventAdapter {
    static constexpr std::uint8_t kTypeCode = 68;

    Bytes packed;

    Bytes Serialize() const { return packed; }
    static PhotonEventAdapter Deserialize(ByteSpan bytes) { return {Bytes(bytes.begin(), bytes.end())}; }
};

/// Carries the dispatcher's events through the room service, from its initialisation on.
class RoomEventTransport final : public IEventTransport, public RoomListener, public IInitializable {
public:
    void Initialize() override;

    int LocalActor() const override;
    std::vector<int> Actors() const override;
    bool IsMaster() const override;
    void RaiseToOthers(Bytes content) override;
    void RaiseToMaster(Bytes content) override;
    void RaiseTo(std::vector<int> actors, Bytes content) override;
    Bytes Encode(const Value& value) const override;
    Value Decode(ByteSpan bytes) const override;

    void OnRoomEvent(const RoomEvent& event) override;
};

}  // namespace Orv
