/*
 * Joins the event dispatcher to the room service. Outgoing bytes go through Raise, which boxes
 * them in a PhotonEventAdapter under the dispatcher's event code. Incoming ones arrive in
 * OnRoomEvent, which unwraps them and hands them to the dispatcher with the sender's number. The
 * class has no fields: actor numbers and the master flag are read from the room service at each
 * call.
 */
#include "game/foundation/events/room_event_transport.h"

#include "engine/rooms/room_client.h"
#include "engine/rooms/value_codec.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {
namespace {

void Raise(Bytes content, const EventOptions& options) {
    // What is still sent after the room was left, such as the last hits of a battle, has nobody to reach.
    if (!Rooms().InRoom()) return;
    Rooms().RaiseEvent(Dispatcher::kEventCode, Box(PhotonEventAdapter{std::move(content)}), options);
}

}  // namespace

void RoomEventTransport::Initialize() {
    // The dispatcher gets the transport last, so the wrapper type is registered and the listener
    // in place before it can send through this object.
    CustomTypes::Register<PhotonEventAdapter>(PhotonEventAdapter::kTypeCode);
    Rooms().AddListener(*this);
    Dispatcher::SetTransport(*this);
}

int RoomEventTransport::LocalActor() const {
    return Rooms().LocalActor();
}

std::vector<int> RoomEventTransport::Actors() const {
    std::vector<int> actors;
    for (const RoomPlayer& player : Rooms().Players()) actors.push_back(player.actor);
    return actors;
}

bool RoomEventTransport::IsMaster() const {
    return Rooms().IsMaster();
}

void RoomEventTransport::RaiseToOthers(Bytes content) {
    Raise(std::move(content), {Receivers::Others});
}

void RoomEventTransport::RaiseToMaster(Bytes content) {
    Raise(std::move(content), {Receivers::Master});
}

void RoomEventTransport::RaiseTo(std::vector<int> actors, Bytes content) {
    Raise(std::move(content), {.receivers = Receivers::Listed, .actors = std::move(actors)});
}

Bytes RoomEventTransport::Encode(const Value& value) const {
    return EncodeValue(value);
}

Value RoomEventTransport::Decode(ByteSpan bytes) const {
    return DecodeValue(bytes);
}

void RoomEventTransport::OnRoomEvent(const RoomEvent& event) {
    // Both the event code and the content type must match; other room events pass without effect.
    const auto* adapter = event.content.Find<PhotonEventAdapter>();
    if (event.code == Dispatcher::kEventCode && adapter) Dispatcher::Receive(adapter->packed, event.sender);
}

}  // namespace Orv
