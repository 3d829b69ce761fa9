/*
 * Defines who can answer a request and what it can ask for, and gives the form field that carries
 * a request's subject. A type and a key lead the request and response bags; DataHandler checks the
 * type and picks the route by the key, and subscribers use both to recognise the answers they
 * want. The key numbers are written out and have gaps, so a new key can take a free number without
 * moving the others. The enumerator names matter too, since GetKeyParameter can return them as
 * field names.
 */
#pragma once

#include "engine/core/enum.h"

namespace Orv {

/// Who answers a `DataRequest`: the game server, or the component of the client that owns the data.
ENUM(DataType, Server = 0, UI = 1, Internal = 2);

/// What a `DataRequest` asks for. One name begins with a Cyrillic letter, and is shown so.
// clang-format off
SPELT_ENUM(DataKey, "CurrencyMine = \u0421urrencyMine",
    None = 0,
    ResearchUnit = 1,
    BuyUnit = 2,
    SellUnit = 3,
    SelectUnit = 4,
    BuyConsumable = 5,
    SellConsumable = 6,
    CrewTrain = 7,
    CrewBoost = 8,
    BuyCamouflage = 9,
    BuyDecal = 10,
    InstallCamouflage = 11,
    InstallDecal = 12,
    InstallConsumable = 13,
    UpgradeModule = 14,
    BoostModule = 15,
    SendBattleChatMessage = 16,
    BuyCoUnit = 17,
    InstallCoUnit = 18,
    SellCoUnit = 19,
    UnitsOrder = 20,
    Login = 21,
    SaveToServer = 22,
    UnlockVehicle = 23,
    BuyHangarSlot = 24,
    TaskUpdate = 25,
    ChangeNickName = 26,
    FactionSelected = 27,
    GetScore = 28,
    SkipNickName = 29,
    GetDaily = 30,
    GetChatMessages = 31,
    GetClanChatMessages = 32,
    SetChatMessage = 33,
    SetClanChatMessage = 34,
    BuyVip = 35,
    BuyProductForCashAndroid = 36,
    BuyProductForCashApple = 37,
    BuyProductForCashWinStor = 38,
    GetLevelUpAward = 39,
    Register = 40,
    RecoverPassForEmail = 41,
    BuyProductForCashSteam = 42,
    BuyProductForCashSteamFinalize = 43,
    BuyProductForCashSteamCancel = 44,
    BuyProductForCashGC = 45,
    BuyProductForCashGCFinalize = 46,
    BuyProductForCashGCCancel = 47,
    BuyProductForCashAmazon = 48,
    BuySmileKit = 49,
    BuyProductForCashFacebook = 50,
    BuyProductForCashFake = 51,
    GetClans = 52,
    CheckForNewMessagesChat = 53,
    PresetsGet = 54,
    PresetAdd = 55,
    PresetUpdate = 56,
    PresetRemove = 57,
    PresetSetStatus = 58,
    PresetApply = 59,
    PresetsUpdateMultiple = 60,
    Crew = 100,
    Consumables = 101,
    Consumable = 102,
    UnitConsumables = 103,
    PlayerStat = 104,
    NotificationCallback = 105,
    RateGameConfirm = 106,
    RateGameCancel = 107,
    PhotonSettings = 201,
    BattleEvents = 301,
    AddFriend = 401,
    RemoveFriend = 402,
    AutoRefill = 403,
    GetBankItems = 404,
    GetFriends = 405,
    AddToBlackList = 406,
    ChatBan = 407,
    Eula = 408,
    ClanActionPersonalFee = 501,
    ClanAtionCommonFee = 502,
    ClanActionExclude = 503,
    ClanActionProlongMaintenace = 504,
    ClanActionContribute = 505,
    ClanActionIncrease = 506,
    ClanActionLeave = 507,
    ClanActionDecrease = 508,
    ClanActionTournament = 509,
    ClanActionClanInfoTop = 510,
    ClanActionAcceptMember = 511,
    ClanActionRefuseMember = 512,
    ClanActionBuffLevelUp = 513,
    ClanActionBuffSelect = 514,
    ClanActionConsumableLevelUp = 515,
    ClanActionAddRequest = 516,
    ClanActionSendInvite = 517,
    ClanActionNotification = 518,
    AdsGetReward = 550,
    AdsWatchingStart = 551,
    AdsWatchingEnd = 552,
    BuyingConsumGet = 561,
    BuyingConsumApply = 562,
    BuffGet = 563,
    CurrencyMine = 564,
    BuyingAmmunitionGet = 565,
    BuyingAmmunitionApply = 566,
    RewardChainsGetReward = 568);
// clang-format on

/// The name of the field that carries a request's subject: "camouflageId", "decalId", "consumableId", or else the key's own name.
inline std::string GetKeyParameter(DataKey key) {
    // Buying and installing the same kind of thing share one field name: BuyDecal and InstallDecal
    // both give "decalId". A key belongs in these cases when its field is named after the kind of
    // thing and not after the action.
    switch (key) {
    case DataKey::BuyCamouflage:
    case DataKey::InstallCamouflage: return "camouflageId";
    case DataKey::BuyDecal:
    case DataKey::InstallDecal: return "decalId";
    case DataKey::BuyConsumable:
    case DataKey::InstallConsumable: return "consumableId";
    // Keys outside the three pairs fall back to their own name, so SellUnit gives "SellUnit", and
    // SellConsumable gives "SellConsumable", not "consumableId". Renaming such an enumerator
    // therefore changes the field name that callers get.
    default: return EnumName(key);
    }
}

}  // namespace Orv
