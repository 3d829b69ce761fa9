#pragma once

namespace Orv {

class IBuffDispatcher;
class ILogger;
class IUnitBehaviour;

/// Gives a unit the bonus that its player's clan has in force, at the clan's level and with its premium upkeep, as the player
/// told the room on joining it. Nothing for a player without one. The client that runs the unit calls it once the unit is made.
void AddClanBuff(IBuffDispatcher& buffs, IUnitBehaviour& unit, const ILogger& logger);

}  // namespace Orv
