#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

/// Sends what the local player does in a battle to the game server, in batches.
class IBattleEventQueue : public virtual ISender, public virtual ISubscriber {
public:
    /// A batch is on its way, or records are pending.
    virtual bool IsWaitForAnswer() const = 0;
    /// An array of all records that the server has not confirmed, oldest first. `endBattle` also ends the sending.
    virtual Json GetDataEvents(bool endBattle) = 0;
};

}  // namespace Orv
