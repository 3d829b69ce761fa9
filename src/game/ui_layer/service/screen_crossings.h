/*
 * Maps messages on the game's bus to events of the UI at compile time, and names the record type
 * that travels with each pair. A row is a `Crossing` type and the table is a `std::tuple` of such
 * rows, so there are no objects to fill and no state to keep: code that needs the table walks the
 * tuple's types and reads their constants. Read from the message, a row gives the event and the
 * record for its values; read from the event, it gives the message to send back. The second
 * reading depends on the order of the rows, so a new row that reuses an event must be placed with
 * care.
 */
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
#include "game/ui_framework/core/kel_event.h"

namespace Orv {

/// What a crossing carries where no record of it is listed: values that the screens read as they come, or none.
struct NoRecord {};

/// A bus message that crosses to the screens (`BKGUEStatic::Reaction`) as a UI event, and the record that it carries there:
/// its values arrive as they were sent, and a screen reads them with `UnpackEvent<Record>`. The UI event goes back to the bus
/// as the message of the first crossing that names it.
template <Message Kind, KelEvent Event, class Record = NoRecord>
struct Crossing {
    // The bus side of the row, a constant of the type, so that a walk over the tuple can compare
    // it without making a `Crossing`. No message heads two rows of `ScreenCrossings`, so a lookup
    // by message has one answer wherever the row stands. `NoRecord` beside a message does not mean
    // that it travels empty: `UnitHangarSelected` lists no record, yet `BKGUEStatic` raises that
    // event with a unit's id in it and unpacks it as `UnitHangarSelectedMessage`. Whoever reads
    // such an event has to know its layout without help from the table.
    static constexpr Message kKind = Kind;
    // The screen side of the row, which unlike the message may repeat. `SettingsChanged` stands in
    // two rows: `Message::UISettingChange` at the top and `Message::SettingsChanged` further down.
    // Both messages reach the screens as the same event, but the event raised by a screen, as
    // `PanelSettings::Raise` does, matches the top row first and goes back as `UISettingChange`.
    // Swapping those two rows would send it back as `Message::SettingsChanged` instead. The other
    // rows name an event of their own, so among them the order changes nothing.
    static constexpr KelEvent kEvent = Event;
    using Carried = Record;
};

/// The crossings between the bus and the screens, which `BKGUEConverter` follows: a message that no row names does not cross,
/// nor does a UI event. The messages that cross under another name come first, so that their events go back as them.
using ScreenCrossings = std::tuple<
    Crossing<Message::UISettingChange, KelEvent::SettingsChanged>,
    Crossing<Message::LoadMapComplete, KelEvent::LevelLoaded, LevelLoadedMessage>,
    Crossing<Message::RemoveIndicator, KelEvent::RemoveUnitIndicator, IndicatorEvent>,
    Crossing<Message::PlayerActionRequest, KelEvent::PlayerRequest>,
    Crossing<Message::ServerPicked, KelEvent::TamricServerPicked>, Crossing<Message::OnBankIAPInitialized, KelEvent::BankInited>,
    Crossing<Message::BattleLayoutInited, KelEvent::BattleUIInited>, Crossing<Message::ProfileUpdated, KelEvent::ProfileInited>,
    Crossing<Message::Button, KelEvent::Button>, Crossing<Message::Hit, KelEvent::Hit, UnitHitMessage>,
    Crossing<Message::UnitBattleGot, KelEvent::UnitBattleGot, UnitTakenMessage>,
    Crossing<Message::DataRequest, KelEvent::DataRequest>, Crossing<Message::DataResponse, KelEvent::DataResponse>,
    Crossing<Message::CrewTrainButton, KelEvent::CrewTrainButton>,
    Crossing<Message::CamouflageSelected, KelEvent::CamouflageSelected>,
    Crossing<Message::DecalSelected, KelEvent::DecalSelected>,
    Crossing<Message::UnitHangarSelected, KelEvent::UnitHangarSelected>,
    Crossing<Message::BuyConsumable, KelEvent::BuyConsumable>, Crossing<Message::Page, KelEvent::Page>,
    Crossing<Message::BalanceChanged, KelEvent::BalanceChanged>, Crossing<Message::EntityBought, KelEvent::EntityBought>,
    Crossing<Message::UnitBattleDestroyed, KelEvent::UnitBattleDestroyed, UnitBattleDestroyedMessage>,
    Crossing<Message::DataInited, KelEvent::DataInited>, Crossing<Message::WindowClosed, KelEvent::WindowClosed>,
    Crossing<Message::Cheat, KelEvent::Cheat>, Crossing<Message::ConsumableUse, KelEvent::ConsumableUse>,
    Crossing<Message::BuyUnit, KelEvent::BuyUnit>, Crossing<Message::UnitBought, KelEvent::UnitBought>,
    Crossing<Message::ToHangar, KelEvent::ToHangar>, Crossing<Message::CrewUpdated, KelEvent::CrewUpdated>,
    Crossing<Message::PlayerTeamChanged, KelEvent::PlayerTeamChanged>,
    Crossing<Message::UnitBattleSelected, KelEvent::UnitBattleSelected, UnitBattleSelectedMessage>,
    Crossing<Message::PlayerConnected, KelEvent::PlayerConnected, PlayerConnectedMessage>,
    Crossing<Message::PlayerDisconnected, KelEvent::PlayerDisconnected, PlayerDisconnectedMessage>,
    Crossing<Message::UnitBattleCreated, KelEvent::UnitBattleCreated, UnitBattleCreatedMessage>,
    Crossing<Message::BuyModule, KelEvent::BuyModule>, Crossing<Message::ModuleTypeSelected, KelEvent::ModuleTypeSelected>,
    Crossing<Message::BuySlot, KelEvent::BuySlot>, Crossing<Message::ModuleUpgraded, KelEvent::ModuleUpgraded>,
    Crossing<Message::SlotBought, KelEvent::SlotBought>, Crossing<Message::MatchMakerUpdate, KelEvent::MatchMakerUpdate>,
    Crossing<Message::TaskUpdate, KelEvent::TaskUpdate>, Crossing<Message::TaskUpdateButton, KelEvent::TaskUpdateButton>,
    Crossing<Message::LoadMapRequest, KelEvent::LoadMapRequest>,
    Crossing<Message::MessageBox, KelEvent::MessageBox, MessageBoxMessage>,
    Crossing<Message::MessageBoxResult, KelEvent::MessageBoxResult>,
    Crossing<Message::CameraStateSwitched, KelEvent::CameraStateSwitched>,
    Crossing<Message::AddIndicator, KelEvent::AddIndicator, IndicatorEvent>,
    Crossing<Message::ScoreUpdate, KelEvent::ScoreUpdate>,
    Crossing<Message::LayoutRequest, KelEvent::LayoutRequest, LayoutRequestEvent>,
    Crossing<Message::QuitToHangar, KelEvent::QuitToHangar>, Crossing<Message::Input, KelEvent::Input>,
    Crossing<Message::CeaseUI, KelEvent::CeaseUI>, Crossing<Message::LockUI, KelEvent::LockUI, LockUIMessage>,
    Crossing<Message::EnableCursor, KelEvent::EnableCursor, EnableCursorMessage>,
    Crossing<Message::SoundRequestUI, KelEvent::SoundRequestUI>, Crossing<Message::TutorialTask, KelEvent::TutorialTask>,
    Crossing<Message::SettingsChanged, KelEvent::SettingsChanged>, Crossing<Message::SettingsUpdate, KelEvent::SettingsUpdate>,
    Crossing<Message::ChatMessage, KelEvent::ChatMessage, BattleChatLine>,
    Crossing<Message::SideSelected, KelEvent::SideSelected>, Crossing<Message::DeBuff, KelEvent::DeBuff>,
    Crossing<Message::ConsumableDeath, KelEvent::ConsumableDeath>,
    Crossing<Message::TutorialComplete, KelEvent::TutorialComplete>,
    Crossing<Message::TutorialStepComplete, KelEvent::TutorialStepComplete>,
    Crossing<Message::PrepareToEndBattle, KelEvent::PrepareToEndBattle>, Crossing<Message::NickChanged, KelEvent::NickChanged>,
    Crossing<Message::CamouflageType, KelEvent::CamouflageType>, Crossing<Message::MiniMapClick, KelEvent::MiniMapClick>,
    Crossing<Message::LayoutComplete, KelEvent::LayoutComplete>, Crossing<Message::AnyKeyPressed, KelEvent::AnyKeyPressed>,
    Crossing<Message::WindowAppeared, KelEvent::WindowAppeared>, Crossing<Message::WindowInited, KelEvent::WindowInited>,
    Crossing<Message::WndActivatedAlpha, KelEvent::WndActivatedAlpha>,
    Crossing<Message::TankTreePreview, KelEvent::TankTreePreview, TankTreePreviewMessage>,
    Crossing<Message::Death, KelEvent::Death, DeathMessage>, Crossing<Message::WindowOpened, KelEvent::WindowOpened>,
    Crossing<Message::NotificationUpdate, KelEvent::NotificationUpdate, NotificationUpdateMessage>,
    Crossing<Message::BattleCentralNotification, KelEvent::BattleCentralNotification, BattleCentralNotificationMessage>,
    Crossing<Message::UnitAimed, KelEvent::UnitAimed, UnitAimedMessage>,
    Crossing<Message::LanguageChanged, KelEvent::LanguageChanged>,
    Crossing<Message::PlatformUserLoginned, KelEvent::PlatformUserLoginned>,
    Crossing<Message::PlatformScreenshotPost, KelEvent::PlatformScreenshotPost>,
    Crossing<Message::PlatformShowMyAchievments, KelEvent::PlatformShowMyAchievments>,
    Crossing<Message::BankBuyProductId, KelEvent::BankBuyProductId>,
    Crossing<Message::PlatformRegister, KelEvent::PlatformRegister>, Crossing<Message::PlatformLogin, KelEvent::PlatformLogin>,
    Crossing<Message::PlatformShowMyLeaderboard, KelEvent::PlatformShowMyLeaderboard>,
    Crossing<Message::IncomingChatMessage, KelEvent::IncomingChatMessage>,
    Crossing<Message::OutgoingChatMessage, KelEvent::OutgoingChatMessage>,
    Crossing<Message::LoadMapResponse, KelEvent::LoadMapResponse>, Crossing<Message::BuyStickerKit, KelEvent::BuyStickerKit>,
    Crossing<Message::NotificationResult, KelEvent::NotificationResult>, Crossing<Message::OnSpectate, KelEvent::OnSpectate>,
    Crossing<Message::SetAimer, KelEvent::SetAimer, SetAimerEvent>,
    Crossing<Message::SentConfirmationRequestByEmail, KelEvent::SentConfirmationRequestByEmail>,
    Crossing<Message::RegistrationByEmailRejected, KelEvent::RegistrationByEmailRejected>,
    Crossing<Message::RequestPassRecoveryFromEmail, KelEvent::RequestPassRecoveryFromEmail>,
    Crossing<Message::PlatformUserLogout, KelEvent::PlatformUserLogout>,
    Crossing<Message::CruiseControleStateChanged, KelEvent::CruiseControleStateChanged, CruiseControlStateMessage>,
    Crossing<Message::PreLoading, KelEvent::PreLoading, PreLoadingMessage>,
    Crossing<Message::VersionMatches, KelEvent::VersionMatches, VersionMatchesMessage>,
    Crossing<Message::FullScreenMode, KelEvent::FullScreenMode>,
    Crossing<Message::FullScreenSale, KelEvent::FullScreenSale, FullScreenSaleMessage>,
    Crossing<Message::CursorEnabled, KelEvent::CursorEnabled>, Crossing<Message::ChestResult, KelEvent::ChestResult>,
    Crossing<Message::VIPStateChanged, KelEvent::VIPStateChanged>,
    Crossing<Message::EastLanguage, KelEvent::EastLanguage, EastLanguageMessage>,
    Crossing<Message::PlayerResponse, KelEvent::PlayerResponse>, Crossing<Message::InputTypeChanged, KelEvent::InputTypeChanged>,
    Crossing<Message::BankItemsChanged, KelEvent::BankItemsChanged>, Crossing<Message::SmileKitBought, KelEvent::SmileKitBought>,
    Crossing<Message::ChangingHangarMap, KelEvent::ChangingHangarMap>,
    Crossing<Message::LicenseAccepted, KelEvent::LicenseAccepted>,
    Crossing<Message::SocialEnableButton, KelEvent::SocialEnableButton>,
    Crossing<Message::SocialDisableBlock, KelEvent::SocialDisableBlock>,
    Crossing<Message::PlatformUserPreLoginned, KelEvent::PlatformUserPreLoginned>,
    Crossing<Message::DailyTasksUpdated, KelEvent::DailyTasksUpdated>,
    Crossing<Message::ClanAction, KelEvent::ClanAction, ClanActionMessage>,
    Crossing<Message::ClanRefresh, KelEvent::ClanRefresh, ClanRefreshMessage>, Crossing<Message::ChatTab, KelEvent::ChatTab>,
    Crossing<Message::ClanMemberOffer, KelEvent::ClanMemberOffer>,
    Crossing<Message::NotificationNewEventInHangar, KelEvent::NotificationNewEventInHangar, NewEventNotice>,
    Crossing<Message::AdvertisingStart, KelEvent::AdvertisingStart>,
    Crossing<Message::AdvertisingSendData, KelEvent::AdvertisingSendData>,
    Crossing<Message::AdvertisingShow, KelEvent::AdvertisingShow>,
    Crossing<Message::AdvertisingShowStat, KelEvent::AdvertisingShowStat, AdvertisingShowStatMessage>,
    Crossing<Message::RefreshAdsWatches, KelEvent::RefreshAdsWatches, RefreshAdsWatchesMessage>,
    Crossing<Message::GlobalMessageBox, KelEvent::GlobalMessageBox>,
    Crossing<Message::GlobalProductionSendData, KelEvent::GlobalProductionSendData>,
    Crossing<Message::ExchangeConsumable, KelEvent::ExchangeConsumable>, Crossing<Message::BuyingBuffs, KelEvent::BuyingBuffs>,
    Crossing<Message::GoldMine, KelEvent::GoldMine>, Crossing<Message::ExchangeAmmunition, KelEvent::ExchangeAmmunition>,
    Crossing<Message::WeaponSwitch, KelEvent::WeaponSwitch>, Crossing<Message::WeaponSwitched, KelEvent::WeaponSwitched>,
    Crossing<Message::EntitySelected, KelEvent::EntitySelected, EntitySelectedMessage>,
    Crossing<Message::BuyCoUnit, KelEvent::BuyCoUnit>, Crossing<Message::ModuleBought, KelEvent::ModuleBought>,
    Crossing<Message::UnitEquipped, KelEvent::UnitEquipped, UnitEquippedMessage>,
    Crossing<Message::CloseCombat, KelEvent::CloseCombat>, Crossing<Message::ToggleAlwaysRun, KelEvent::ToggleAlwaysRun>,
    Crossing<Message::InstallCoUnit, KelEvent::InstallCoUnit>,
    Crossing<Message::EmptyHangarSlotSelected, KelEvent::EmptyHangarSlotSelected>,
    Crossing<Message::KillstreakDone, KelEvent::KillstreakDone, KillstreakDoneMessage>,
    Crossing<Message::UnitsOrderUpdate, KelEvent::UnitsOrderUpdate>,
    Crossing<Message::InstallWeaponModule, KelEvent::InstallWeaponModule>,
    Crossing<Message::PhotonServerPicked, KelEvent::PhotonServerPicked>>;

}  // namespace Orv
