#pragma once

#include "engine/core/enum.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// What a message box is about. `Message::MessageBox` is [type, title, text, accept caption, optional cancel caption, optional
/// `Box(CurrencyValue)` or `Box(Currency)`], and the answer is `Message::MessageBoxResult` [type, accepted].
ENUM(MessageBoxType, None = 0, ModuleBoost, TaskUpdate, Notification, NotEnoughMoney, UnitSell, BuySlot, Quit, UnitMax,
     TankBought, Loyalty, ServerSelect, QuitToHangar, Reconnect, Disconnect, ServerDataError, InternalError, IncorrectVersion,
     NotEnoughMoneyNotification, BankStoreReconnect, ClanLevel, ClanGet, ClansWarning1, ClansWarning2, ClanExitBan, BuyGoldMine,
     LeavePlatoon, NoWeapons, CoUnitSell, LocalStorePurchase);

}  // namespace Orv
