#pragma once

#include <memory>
#include <string>

#include "engine/core/enum.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Orv {

/// The kills that are worth a notice.
ENUM(KillstreaksNames, FirstBlood, DoubleKill, TripleKill, UltraKill, Riot, Ferocious, Merciless, Rampage, Superior, TwoAtOnce,
     FromTheBack, ThroughFabric, Bombardier, Bomber, Sticky, Molotova, Knocked, Turret, DroneKiller, SuicideDrone, EMP, Revenge,
     Hero, Sniper, Cutthroat, Hunter, Predator, Skullmouth);

/// The notice of one such kill. `KillstreakDone` carries it in a `Box`.
struct Killstreak {
    KillstreaksNames name = KillstreaksNames::FirstBlood;
    std::string text;  ///< A text key.
    int uiNumber = 1;  ///< Its step in a series, from 1.
    std::shared_ptr<Sprite> icon;
};

}  // namespace Orv
