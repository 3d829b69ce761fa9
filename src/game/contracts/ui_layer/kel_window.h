#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The windows of the game.
ENUM(KelWindow, None = -1, WeaponModules = 0, PanelBot = 1, PanelTop = 2, Loader = 3, Loadout = 4, BattleSettings = 5, Module = 6,
     Hangar = 7, Rating = 8, BattleDrag = 9, UnitSelection = 10, Stat = 11, Settings = 12, PlayersLoading = 13, Social = 14,
     EntityInfo = 15, Background = 16, Ammunition = 17, RankUp = 18, TanksTree = 19, BattleEquipment = 20,
     BattleScoreOfCommand = 21, BattleAmmunition = 22, BattleCenter = 23, BattleCaptureBases = 24, Shop = 26, BattleChat = 27,
     MatchMaker = 28, Calendar = 29, BattleResult = 31, MessageBox = 32, BattleControls = 33, BattleIndicators = 34,
     BattleMiniMap = 35, Login = 36, BattleJoystick = 37, FactionSelection = 38, EndBattle = 39, Locker = 40, BattleTeams = 41,
     BattleTutorialTask = 42, DailyBonus = 43, GameModeSelection = 44, BattleLog = 45, BattleDebuff = 46, Tutorial = 47,
     BattleTasks = 48, PickServer = 49, BattleJoystickTurret = 50, WndBattleFeedbackHit = 51, BattleBinoculars = 52, Chat = 53,
     MapLoader = 54, StatPlayer = 56, Notification = 57, BattleSpectator = 58, RateGame = 59, OurGames = 60, Ranks = 61,
     GlobalMap = 62, NotificationMini = 63, Mail = 64, FullScreenSale = 66, ScreenController = 67, License = 68,
     TorneioAward = 69, NotificationPointer = 71, PopupPlayer = 73, Kit = 76, Clans = 77, ClanAward = 78, Invitation = 79,
     TutorialClans = 80, CapWebGL = 81, SocialCapWebGL = 82, SelectPlatformCapWebGL = 83, AdvertisingModule = 84,
     GlobalMessageBox = 85, Platoon = 86, TutorialPlatoon = 87, SmileGroup = 88, AdsClip = 89);

}  // namespace Orv
