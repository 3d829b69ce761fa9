#pragma once

#include "game/contracts/game_data/matchmaker_rule.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Orv {

class SoldierController;

/// What the course of a battle needs of the bot roster. A map that has none is played without bots.
class IBotDispatcher : public virtual ISubscriber {
public:
    /// The room has all the bots that it needs, which may be none.
    virtual bool BotsIsSpawned() const = 0;
    /// This client has become the master, by creating the room or by taking the role over.
    virtual void OnMasterSwitched(bool hasCreatedRoom) = 0;
    /// Gives a new body the controller of a bot, not yet initialised.
    virtual SoldierController& AddBotController(SceneObject& body, BotBehaviours behaviour) = 0;
};

}  // namespace Orv
