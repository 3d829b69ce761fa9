#pragma once

#include "engine/rooms/room_listener.h"
#include "engine/scene/component.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class NetworkView;
}  // namespace Engine

namespace Orv {

/// A sender that is a scene component and hears the room service while it is switched on.
class PunSenderBase : public Component, public SenderBase, public RoomListener {
public:
    /// The view on its object. Throws when there is none.
    NetworkView& PhotonView() const;

protected:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

}  // namespace Orv
