/*
 * Listens to the room service only between switching on and switching off.
 */
#include "game/foundation/bus/pun_sender_base.h"

#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"

namespace Orv {

NetworkView& PunSenderBase::PhotonView() const {
    // Handle makes a missing view throw, where a raw pointer would be dereferenced unchecked.
    return *Handle(GetComponent<NetworkView>());
}

void PunSenderBase::OnSwitchedOn() {
    Rooms().AddListener(*this);
}

void PunSenderBase::OnSwitchedOff() {
    Rooms().RemoveListener(*this);
}

}  // namespace Orv
