#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The lines of the crew's voice, which `VoiceRequest` asks for.
ENUM(VoiceEventKey, ShellHit, EnemyKilled, ShotRequired, GoodShot, MissedShot, WeaponOverheated, MyTankDestroyed,
     BattleEndTimeouted, EnemyAimed, Victory, Defeat, GreetingsComander = 501, FireLessonJoystick, FireLessonButtons,
     UsingDefenceLessonJoystick, UsingDefenceLessonButtons, KillEnemiesLesson = 511, EnterNameLesson, GoToBattleLesson,
     VehicleUpgradeLesson, BuyCamouflageLesson, BuyNewVehicleLesson, ChatCommandBattle = 1001);

}  // namespace Orv
