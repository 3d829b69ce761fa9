#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The dispatcher's events. For one that travels, the hundreds of its number decide its payload class.
ENUM(EventId, AfterHangarInit = 11, MainTankAppeared = 12, AfterFacebookMainInfoLoaded = 14, OnLanguageChange = 17,
     AfterFacebookInitialized = 18, ServerDataReceived = 19, AfterWebPlatformDefined = 20, StartUnitsSpawn = 21,
     BeforeClosingTheScene = 22, GameModeChanged = 25, TroubleDisconnect = 28, ClanChanged = 36,
     PhotonRoomCustomPropertiesChanged = 47, PhotonRoomListReceived = 62, PhotonJoinedRoom = 63, BeforeReconnecting = 64,
     MasterDisconnectAnswer = 70, RoomClose = 71, UnitJoinedBattle = 100, TankOutOfTime = 102, StartThrow = 103,
     ThrowHandAnimation = 104, ThrowableActivation = 105, ThrowableMode = 106, TankLeftTheGame = 109, TakeYourTeamId = 111,
     QualityLevelChanged = 118, MyTankShots = 119, NewPlayerConnected = 125, PlayerDisconnected = 126, PlayerDied = 127,
     VoiceRequired = 128, TutorialIndexChanged = 129, BattleLessonAccomplished = 130, BattleEnd = 131, BattleStart = 132,
     NormalDisconnectNotice = 133, FirstRequestToMaster = 142, ConsumalbeActivate = 143, ConsumalbeRemove = 144,
     TeamScoreChanged = 201, ResetBaseCapturer = 206, EngineStateChanged = 209, UnitSelected = 210, StartBurstFire = 301,
     PhotonDisconnectWithCause = 701, PlayerTeamChanged = 800, NowImMaster = 900, MapSelectionAppeared = 909,
     ZoomStateChanged = 910, ThrowableHit = 1301, ShellStateChanged = 1400, UnitTakesDamage = 1501, StartBuff = 1502,
     StopBuff = 1503, UseBuffBlocker = 1504, TargetAimed = 1506, ConsumalbeEmplace = 1507, UniversalAnalyticEvent = 1508,
     UnitKilled = 1509, ShellHit = 1510, Manual = 10002);

/// Who gets an event.
ENUM(EventTargetType, ToNoone = 0, Local = 1, ToAll = 2, ToOthers = 3, ToSpecific = 4, ToMaster = 5, ToAllBut = 6);

}  // namespace Orv
