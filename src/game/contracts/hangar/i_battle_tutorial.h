#pragma once

#include "engine/core/object.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Leads a new player through a first battle. Only a tutorial map has one.
class IBattleTutorial : public virtual Object {
public:
    virtual void Skip(bool quitToHangar) = 0;
    /// What the player's own unit carries on top of its own in the offline first battle.
    virtual const std::vector<int>& ConsumableIds() const = 0;
    /// Where the bots of the current step walk about; empty for none.
    virtual std::vector<Vec3> BotPoints() const = 0;
};

}  // namespace Orv
