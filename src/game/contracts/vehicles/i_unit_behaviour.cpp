/*
 * Answers who owns a unit from its player record and its network view, either of which may be
 * null.
 */
#include "game/contracts/vehicles/i_unit_behaviour.h"

#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"

namespace Orv {

int IUnitBehaviour::Team() const {
    return PlayerData() ? PlayerData()->Team() : -1;
}

std::string IUnitBehaviour::ClanName() const {
    return PlayerData() ? PlayerData()->ClanName() : "";
}

bool IUnitBehaviour::IsBot() const {
    return !PhotonView() || PhotonView()->IsRoomView();
}

bool IUnitBehaviour::IsMine() const {
    // IsBot goes first because it covers a missing view, which would otherwise be dereferenced
    // here.
    return !IsBot() && PhotonView()->IsMine();
}

bool IUnitBehaviour::IsMineForEvents() const {
    return IsBot() ? Rooms().IsMaster() : IsMine();
}

}  // namespace Orv
