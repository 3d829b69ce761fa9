#pragma once

#include <memory>
#include <vector>

#include "game/foundation/bus/sender.h"

namespace Orv {

class IMapEntity;

using MapList = std::vector<std::shared_ptr<IMapEntity>>;

/// Knows the maps, and takes the player from the hangar to a battle and back. Each change of scene ends with
/// `LoadMapComplete` [map, whether the one before was a battle].
class ISceneManager : public virtual ISender, public virtual ISubscriber {
public:
    /// The map that is loaded or loading; null before the first.
    virtual std::shared_ptr<IMapEntity> CurrentMap() const = 0;
    virtual bool InBattle() const = 0;
    /// The hangar that fits the player and the season.
    virtual std::shared_ptr<IMapEntity> HangarMap() const = 0;
    /// Every map that the game has, whether or not the server enables it.
    virtual const MapList& Maps() const = 0;
    virtual MapList BattleMaps() const = 0;
    /// Starts the change to the map that was requested or, without one, to the hangar.
    virtual void GoToLoadingScene() = 0;
};

}  // namespace Orv
