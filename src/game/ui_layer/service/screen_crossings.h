#pragma once

#include <tuple>

#include "game/combat/aiming/set_aimer_event.h"
#include "game/contracts/battle/unit_taken_message.h"
#include "game/contracts/clans/clan_refresh_message.h"
#include "game/contracts/messages/battle_central_notification_message.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/messages/death_message.h"
#include "game/contracts/messages/entity_selected_message.h"
#include "game/contracts/messages/full_screen_sale_message.h"
#include "game/contracts/messages/killstreak_done_message.h"
#include "game/contracts/messages/level_loaded_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/player_disconnected_message.h"
#include "game/contracts/messages/pre_loading_message.h"
#include "game/contracts/messages/screen_notices.h"
#include "game/contracts/messages/tank_tree_preview_message.h"
#include "game/contracts/messages/unit_battle_created_message.h"
#include "game/contracts/messages/unit_battle_destroyed_message.h"
#include "game/contracts/messages/unit_battle_selected_message.h"
#include "game/contracts/social/battle_chat_line.h"
#include "game/contracts/ui_layer/indicator_event.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/foundation/bus/message.h"
#include "game/realtime/players/player_connected_message.h"
#include "game/social/ads/ads_news.h"
#include "game/social/chat/new_event_notice.h"
#include "game/social/markers/notification_update_message.h"

namespace Orv {

/// A bus message that crosses to the screens (`BKGUEStatic::Reaction`) as the UI event that the converter pairs with it, and
/// the record that it carries there: its values arrive as they were sent, and a screen reads them with
/// `UnpackEvent<Record>`.
template <Message Kind, class Record>
struct Crossing {
    static constexpr Message kKind = Kind;
    using Carried = Record;
};

/// Messages whose values the screens read, each with its record. The other messages that have a UI event of their name
/// cross too, unlisted.
using ScreenCrossings = std::tuple<
    Crossing<Message::AdvertisingShowStat, AdvertisingShowStatMessage>,
    Crossing<Message::BattleCentralNotification, BattleCentralNotificationMessage>,
    Crossing<Message::ChatMessage, BattleChatLine>, Crossing<Message::ClanAction, ClanActionMessage>,
    Crossing<Message::ClanRefresh, ClanRefreshMessage>, Crossing<Message::CruiseControleStateChanged, CruiseControlStateMessage>,
    Crossing<Message::Death, DeathMessage>, Crossing<Message::EastLanguage, EastLanguageMessage>,
    Crossing<Message::EntitySelected, EntitySelectedMessage>, Crossing<Message::EnableCursor, EnableCursorMessage>,
    Crossing<Message::FullScreenSale, FullScreenSaleMessage>, Crossing<Message::Hit, UnitHitMessage>,
    Crossing<Message::AddIndicator, IndicatorEvent>, Crossing<Message::KillstreakDone, KillstreakDoneMessage>,
    Crossing<Message::LayoutRequest, LayoutRequestEvent>, Crossing<Message::LoadMapComplete, LevelLoadedMessage>,
    Crossing<Message::LockUI, LockUIMessage>, Crossing<Message::MessageBox, MessageBoxMessage>,
    Crossing<Message::NotificationNewEventInHangar, NewEventNotice>,
    Crossing<Message::NotificationUpdate, NotificationUpdateMessage>, Crossing<Message::PlayerConnected, PlayerConnectedMessage>,
    Crossing<Message::PlayerDisconnected, PlayerDisconnectedMessage>, Crossing<Message::PreLoading, PreLoadingMessage>,
    Crossing<Message::RefreshAdsWatches, RefreshAdsWatchesMessage>, Crossing<Message::RemoveIndicator, IndicatorEvent>,
    Crossing<Message::SetAimer, SetAimerEvent>, Crossing<Message::TankTreePreview, TankTreePreviewMessage>,
    Crossing<Message::UnitAimed, UnitAimedMessage>, Crossing<Message::UnitBattleCreated, UnitBattleCreatedMessage>,
    Crossing<Message::UnitBattleDestroyed, UnitBattleDestroyedMessage>, Crossing<Message::UnitBattleGot, UnitTakenMessage>,
    Crossing<Message::UnitBattleSelected, UnitBattleSelectedMessage>, Crossing<Message::UnitEquipped, UnitEquippedMessage>,
    Crossing<Message::VersionMatches, VersionMatchesMessage>>;

}  // namespace Orv
