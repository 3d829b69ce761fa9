#pragma once

#include <functional>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/input/input.h"

namespace Engine {
class Container;
}

namespace Orv {
class IBattleController;
class IMainCamera;
class IUnitBehaviour;
}  // namespace Orv

namespace Testing {

class Playthrough;

/// How quickly and how well the autopilot aims. The default reacts at once and aims at the chest.
struct Reflexes {
    float reactionSeconds = 0;  ///< From the moment an enemy comes into sight until the hand moves.
    float spreadDegrees = 0;    ///< How far each aim point may stray from the chest, drawn anew every half second.
    std::uint64_t seed = 1;     ///< Of the autopilot's own draws, which leave the game's untouched.
};

/// A player who reacts and aims as a person at a desk does.
Reflexes HumanReflexes(std::uint64_t seed);

/// Plays the player's soldier with keys and mouse for as long as it exists: it walks to the nearest enemy, and shoots at any that
/// it sees.
class Autopilot final : public Engine::Object {
public:
    explicit Autopilot(Playthrough& play, Reflexes reflexes = {});
    /// Lets go of the keys.
    void Rest();

private:
    void Steer();
    /// The battle of the active scene, if there is one. Its services are looked up again only when another container is the
    /// active one or they have gone: a player's hands do not search the game for its parts each frame.
    Orv::IBattleController* Battle();
    Orv::IMainCamera& Camera();
    /// How far off the point the view still is, in degrees.
    float TurnTo(Engine::Vec3 point);
    Engine::Vec3 NextCorner(const Orv::IUnitBehaviour& me, Engine::Vec3 goal);
    void Hold(Engine::Key key, bool isDown);

    /// Where to aim at the enemy in sight, once the reaction time has passed.
    std::optional<Engine::Vec3> AimPoint(const Orv::IUnitBehaviour& enemy);

    Playthrough& m_play;
    const Engine::Container* m_services = nullptr;  ///< Compared only, never followed.
    Engine::Handle<Orv::IBattleController> m_battle;
    Engine::Handle<Orv::IMainCamera> m_camera;
    Reflexes m_reflexes;
    Engine::Random m_random;
    const Orv::IUnitBehaviour* m_target = nullptr;  ///< Compared only, never followed.
    float m_targetSeenAt = 0;                       ///< Seconds of game time.
    Engine::Vec2 m_stray{0};                        ///< Degrees off the chest, yaw and pitch.
    float m_strayDrawnAt = -1;                      ///< Seconds of game time.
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
