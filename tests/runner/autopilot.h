#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/input/input.h"

namespace Orv {
class IUnitBehaviour;
}

namespace Testing {

class Playthrough;

/// Plays the player's soldier with keys and mouse for as long as it exists: it walks to the nearest enemy, and shoots at any that
/// it sees.
class Autopilot final : public Engine::Object {
public:
    explicit Autopilot(Playthrough& play);
    /// Lets go of the keys.
    void Rest();

private:
    void Steer();
    /// How far off the point the view still is, in degrees.
    float TurnTo(Engine::Vec3 point);
    Engine::Vec3 NextCorner(const Orv::IUnitBehaviour& me, Engine::Vec3 goal);
    void Hold(Engine::Key key, bool isDown);

    Playthrough& m_play;
    std::vector<Engine::Vec3> m_way;
    float m_wayExpires = 0;
};

/// Where a soldier's eyes are.
Engine::Vec3 EyesOf(const Orv::IUnitBehaviour& soldier);

/// Whether the player has no living soldier in the battle.
bool IsPlayerDown(Playthrough& play);

/// When the player's soldier has fallen: waits the time the fallen wait, takes the first soldier with lives left and waits
/// until it is in the battle. False when the battle is over first, or no soldier has lives left.
bool RejoinBattle(Playthrough& play, const std::function<bool()>& isOver = [] { return false; });

/// Runs a battle to its end, taking another soldier after each death. False when it outlasts its clock.
bool FightToTheEnd(Playthrough& play);

}  // namespace Testing
