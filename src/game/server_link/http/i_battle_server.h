#pragma once

#include <functional>
#include <string>

#include "game/foundation/bus/sender.h"

namespace Engine {
struct RoomInfo;
}

namespace Orv {

class BotNames;

/// Reports the start and the end of a battle to the game server. It takes the outcome from `PrepareToEndBattle`.
class IBattleServer : public virtual ISender, public virtual ISubscriber {
public:
    /// Hears whether the server has accepted the report. It is not called once the battle's scene has gone.
    using Outcome = std::function<void(bool accepted)>;

    /// The server's id of the battle; -1 until it has accepted the start.
    virtual int BattleID() const = 0;
    virtual void SetBattleID(int id) = 0;
    virtual const std::string& RoomName() const = 0;
    /// The names that the server has given for this battle's bots; null until then.
    virtual Orv::BotNames* BotNames() const = 0;

    virtual void StartBattle(const RoomInfo& room, bool isCreateRoom, bool roomWasFulled, Outcome result) = 0;
    /// Sends the outcome with the events that are left, and hands the rewards in the answer to the awards service.
    virtual void EndBattle(const std::string& disconnectCause, Outcome finished) = 0;
};

}  // namespace Orv
