#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// The kinds of list item.
ENUM(KelItem, None = 0, WeaponModule = 1, Bottom = 2, Equipment = 3, EquipGroup = 4, Button = 5, Parameter = 6, Rating = 7,
     Lobby = 8, Map = 9, CheckBox = 10, BattleWeapon = 11, Donation = 12, Tab = 13, ParameterShop = 14, Toggle = 15,
     TreeCompareSlot = 16, TitleSeparator = 17, EquipmentBattle = 18, TankTree = 19, BattlePlayer = 20, BattleBaseIndicator = 21,
     SettingsLine = 22, Slider = 23, Picker = 24, Matchmaker = 25, Task = 26, ShopMenu = 27, ConsumableBattle = 28,
     BattleResultStat = 29, StatPanel = 30, StatTopItem = 31, StatLine = 32, BattleTankIndicator = 33, AmmoInfoLine = 34,
     BattleMapIndicatorAnyUnit = 35, BattleMapIndicatorMineUnit = 36, Faction = 37, BattleTeam = 38, DailyBonus = 39,
     LoadoutSet = 40, ParameterDayBonus = 41, PickerCycled = 42, BattleChatMessage = 43, BattleDebuf = 44, Input = 45,
     PickServer = 46, BattleMapIndicatorWarning = 47, BattleBaseIndicatorForMiniMap = 48, ConsumableBattleCompact = 49,
     PlayerLoading = 50, TabRating = 51, Scroll = 52, ChatL = 53, BattleChatButtons = 54, Smile = 55, SmileKit = 56,
     OurGames = 57, Rank = 58, BattleCommonIndicatorForMiniMap = 59, TorneioAward = 60, ButtonChat = 61, ButtonRating = 62,
     BattleTaskLine = 63, Link = 64, ClanRatingLine = 65, ClanRatingLeague = 66, ClanMemberRating = 67, Notification = 68,
     ClanMemberExclude = 69, ClanMemberCoffers = 70, ClanItem = 71, TabClans = 72, ItemLevelUpgrade = 73, ItemModule = 74,
     ItemProduction = 75, ItemKit = 76, ItemPlatoonInvite = 77, ItemPlatoonFriend = 78, ItemPlatoonCompanion = 79,
     TabPlatoon = 80, TimeSeparator = 81, LoadoutWeapon = 82, BattleLog = 83, ItemSkill = 84, ItemEntitySlot = 85, Shop = 86,
     ParameterUnit = 87, AmmoSlot = 88, AmmoLine = 89, GameMode = 90, Calendar = 91, ClanItemReplace = 92, ItemRankUpReward = 93,
     ChatR = 94, BattleResultCredits = 95, HangarResultPlayer = 96, ChainDay = 97);

}  // namespace Orv
