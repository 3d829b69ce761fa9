/*
 * Lets code at any depth of a handler end its request with a numbered error. `Require` or a plain
 * throw raises a `Refusal`; `Router::Run` catches it, leaves the transaction uncommitted and turns
 * number and details into the answer. `Refusal` does not derive from `std::exception`, so a
 * handler that catches only those lets it through.
 */
#pragma once

#include "engine/core/json.h"

namespace Backend {

/// Why a request is refused. The numbers are what the client reads as "error".
enum class Error {
    // The router also gives this for a body that is too long, a wrong signature and an unknown
    // path.
    InvalidParameters = 1000,
    InvalidNickname = 1001,
    // `Router::Run` answers so when a handler throws a `std::exception`; its text goes to the log
    // alone.
    ServerError = 1002,
    InvalidChatMessage = 1003,
    InvalidFeedbackMessage = 1004,
    ChatBlacklistIsFull = 1005,
    EmailAlreadyExist = 1006,
    InvalidEmail = 1007,
    InvalidPassword = 1008,
    PlayerNotRegistered = 1009,
    EmailDidNotSend = 1010,
    IsNotMatchedAccounts = 1011,
    FeedbackBan = 1012,
    FeedbackTicketsLimitExceeded = 1013,
    FeedbackMessagesLimitExceeded = 1014,
    Maintenance = 1503,
    NotEnoughMoney = 3000,
    PlayerBanned = 4000,
    PlayerUnknownToken = 4001,
    PlayerNotInClan = 4002,
    PlayerEulaNotAccepted = 4003,
    PlayerBadCnonce = 4004,
    ClanInvalidName = 5000,
    ClanInvalidDescription = 5001,
    ClanLowLevelForCreateClan = 5002,
    ClanLowLevelForJoinClan = 5003,
    ClanIsFull = 5004,
    ClanNameAlreadyExist = 5005,
    ClanCanNotRemoveCommander = 5006,
    ClanMemberAlreadyInClan = 5007,
    ClanMemberIsNotCommander = 5008,
    ClanPlayerIsNotInClan = 5009,
    ClanPlayerAlreadyAddedRequest = 5010,
    ClanCanNotTransferMoney = 5011,
    ClanBanOnEntry = 5012,
    ClanMemberPermissionDenied = 5013,
    ClanNotEnoughMoney = 5014,
    ClanInvalidBuff = 5015,
    ClanInvalidConsumable = 5016,
    ClanImprovementIsMaxedOut = 5017,
    ClanSwitchBuffDenied = 5018,
    BattleNotFound = 6001,
    BattleEnemyNotFound = 6002,
    BattleUnknownQuestType = 6003,
    BattleClosed = 6004,
    BattleUnknownEventType = 6005,
    BattleRoomNotFound = 6006,
    BillingWrongPayment = 7000,
    BillingTransactionAlreadyExists = 7001,
    DailytaskRewardAvailable = 8000,
    AdvertisingAwardReceivedOrInternet = 9000,
    AdvertisingNeedTank = 9001,
    AdvertisingDataDontAccess = 9002,
    AdvertisingMinTimeScan = 9003,
    ProductionAlreadyInstalled = 11000,
    ProductionReceivingNotAllowed = 11001,
    ProductionAwardReceived = 11002,
    ProductionNotFound = 11003,
    ProductionNotPurchased = 11004,
    ProductionAlreadyPurchased = 11005,
    PlayerTankNotFound = 12000,
    ConsumableNotFound = 12001,
    CantInstallConsumable = 12002,
};

/// Thrown by a handler to refuse its request. Whatever the handler had changed is undone.
struct Refusal {
    Error error;
    // Members named "status" or "error" are overwritten when the answer is made.
    Engine::Json details = Engine::Json::Object();  ///< Further members of the answer.
};

// `condition` is worked out before the call, so a check that depends on an earlier one needs a
// `Require` of its own after it.
inline void Require(bool condition, Error otherwise = Error::InvalidParameters) {
    if (!condition) throw Refusal{otherwise};
}

}  // namespace Backend
