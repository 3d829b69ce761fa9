/*
 * Turns engine callbacks, key presses and KelEvents into page and window changes, and keeps the
 * state that tells the hangar from a battle. KelEventHandler is the main entrance: it passes a map
 * to LevelLoaded, which resets the flags, and a key to OnKey, which reads those flags to choose
 * between battle and hangar behaviour. What cannot be shown at once may wait in m_layoutQueue or
 * m_waitingBoxes. Update serves the waiting boxes and, after a window has closed without an
 * animation, moves the layout queue on.
 */
#include "game/ui_layer/pages/page_manager.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/economy/donation_type.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/tournament_award_setup.h"
#include "game/contracts/messages/level_loaded_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/pre_loading_message.h"
#include "game/contracts/messages/screen_notices.h"
#include "game/contracts/messages/social_button_message.h"
#include "game/contracts/messages/unit_battle_created_message.h"
#include "game/contracts/messages/unit_battle_destroyed_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/social_platform.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/contracts/ui_layer/window_statics.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/foundation/i_development_data.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/events/window_activated_alpha_event.h"
#include "game/ui_layer/screens/bkgue_input.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/windows/loader_3d.h"
#include "game/ui_layer/windows/wnd_message_box.h"

namespace Orv {
namespace {

using Source = KelDebug::Source;

constexpr float kBattleInitDelay = 1;  ///< Seconds.
constexpr float kEastFontScale = 0.9f;

/// The boxes whose senders cannot go on without an answer.
bool MustBeAnswered(MessageBoxType type) {
    using enum MessageBoxType;
    // The store's confirmation too: its purchase waits with the screen locked until it is answered.
    return type == ServerDataError || type == Reconnect || type == IncorrectVersion || type == Disconnect ||
           type == LocalStorePurchase;
}

}  // namespace

bool PageManager::IsGamepad() const {
    return m_input->ControlsType() == ControlsType::Gamepad || m_input->ForceGamepad();
}

bool PageManager::IsTutorial() const {
    return AnyExists({KelWindow::Tutorial, KelWindow::BattleTutorialTask});
}

// The quoted names are the keys under which the data holds these values, so renaming one here cuts
// it off from existing data. The locked windows read here are only a starting state: a Battle map,
// the end of the tutorial and the SkipTutor key each empty the list.
void PageManager::Describe(Fields& fields) {
    KelManager::Describe(fields);
    fields.Optional("dataTemplate", m_dataTemplate);
    fields.Optional("baseFont", m_baseFont);
    fields.Optional("eastFont", m_eastFont);
    fields.Optional("pcResolutionBattleOnly", m_pcResolutionBattleOnly);
    fields.Optional<std::vector<KelWindow>>("lockedWindows", m_lockedWindows);
}

void PageManager::Inject(Container& services) {
    KelManager::Inject(services);
    services.Fill(m_scenes, m_input, m_tools, m_mainData, m_profile, m_developmentData, m_statics, m_keys, m_world);
}

// Publishes this object as the one PageManager handle that System gives out. The false matches the
// initial m_isEastFont, so the first SwitchFont computes its scale from the right starting point.
void PageManager::ManagerAwake() {
    System<Handle<PageManager>>() = this;
    KelGUI::SetCurrentFont(m_baseFont, false);
}

void PageManager::Init() {
    // With the flag off, the PC scale holds from the start. With it on, EnterBattleMap switches
    // the scale on and EnterHangarMap switches it off again; mobile input never gets it here.
    if (!m_pcResolutionBattleOnly && !m_input->IsMobile()) ui->SetPCScale(true);
    // The boxes of the start, before any map, answer the keys too.
    if (!m_inputManager) m_inputManager = Owner().AddComponent<BKGUEInput>();
}

// The vanished flag is cleared before OnRequestedWindowGone runs, so a window that closes during
// the layout this starts can set it again for the next frame.
void PageManager::Update() {
    KelManager::Update();
    // These two wait for a quiet moment: a window mostly closes in the middle of another layout.
    if (std::exchange(m_hasRequestedWindowVanished, false)) OnRequestedWindowGone();
    // At most one waiting box is opened in a frame, and only when none is up, so AskMessageBox
    // takes its opening branch and cannot put the request back in the queue.
    if (!m_waitingBoxes.empty() && !WindowExists(KelWindow::MessageBox)) {
        // Copied, since pop_front destroys the element that front refers to.
        const KelParams request = m_waitingBoxes.front();
        m_waitingBoxes.pop_front();
        AskMessageBox(request);
    }
    if (m_developmentData->DebugOn()) ReadDeveloperKeys();
}

void PageManager::ReadDeveloperKeys() {
    const Input& input = *m_keys;
    // Goes the way of an ordinary request and so may land in the layout queue; the request of the
    // 8 key is marked immediate and skips it.
    if (input.WasPressed(Key::Digit9)) ui->Reaction(Message::LayoutRequest, {KelWindow::ClanAward});
    if (input.WasPressed(Key::Digit8))
        ui->Reaction(Message::LayoutRequest, LayoutOf(LayoutRequestEvent{.window = KelWindow::TorneioAward, .isImmediate = true},
                                                      WndTorneioAwardSetup{.isDemo = true}));
}

// While the player is on a VIP map without VIP, this saves again on each Sec1 tick, until the map
// or the profile changes.
void PageManager::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1) return;
    // The answer tells the scene manager that the player's VIP time has run out.
    if (const auto map = m_scenes->CurrentMap(); map && map->IsVip() && !m_profile->IsVip()) m_profile->SaveToServer();
}

// A click closes the player popup only once it is fully open. While it is still animating it
// stays, so a click during its opening does not take it away again.
void PageManager::OnChildClick(const KelViewEventArgs&) {
    if (!WindowExists(KelWindow::PopupPlayer)) return;
    const KelView& popup = GetWindowController(KelWindow::PopupPlayer)->View();
    if (popup.IsOpened() && !popup.IsAnimating()) Hide(KelWindow::PopupPlayer);
}

// Acts only when the height was clamped. Inactive objects are searched too, and a world without
// the backdrop is a normal case that is merely logged.
void PageManager::OnResolutionChange(const KelResolutionParams& param) {
    if (!param.clampedY) return;
    if (auto* backdrop = m_world->FindComponent<Loader3D>(Search::IncludeInactive)) {
        backdrop->AdjustResolution(param.widthPercent);
    } else {
        Log::Info("There is no start-up backdrop to adjust");
    }
}

// Only ResolutionChanged is passed to the base handler here. Whatever has no case goes to
// OnWindowAsked, which ignores the events it does not know.
void PageManager::KelEventHandler(KelEvent e, const KelParams& param) {
    switch (e) {
    case KelEvent::ResolutionChanged: return KelManager::KelEventHandler(e, param);
    case KelEvent::VersionMatches: m_versionMatches = UnpackEvent<VersionMatchesMessage>(param).matches; return;
    // Once set it stays set: a later message with isDone false or absent does not take it back.
    case KelEvent::PreLoading: m_bundlesLoaded |= UnpackEvent<PreLoadingMessage>(param).isDone.value_or(false); return;
    case KelEvent::LoadMapResponse: return Layout(BKPage::BattleLoader, param);
    // The lock is lifted in LevelLoaded when a hangar map arrives.
    case KelEvent::ChangingHangarMap: m_isHangarMapChanging = true; return Event(KelEvent::LockUI, {true});
    case KelEvent::LevelLoaded:
        if (const auto* map = UnpackEvent<LevelLoadedMessage>(param).map) LevelLoaded(*map);
        return;
    case KelEvent::QuitToHangar:
        m_statics->dragItemOrderMax = m_statics->dragItemOrder;
        m_isSpectator = false;
        return HideAllBut();
    // The hangar window's appearance ends the hangar's layout. The old request is forgotten before
    // the queue moves on, because ProceedLayoutQueue records the next request in the same fields.
    case KelEvent::WindowAppeared:
        if (UnpackEvent<WindowAppearedMessage>(param).window != KelWindow::Hangar) return;
        m_hangarLayoutCompleted = true;
        ForgetRequest();
        return ProceedLayoutQueue();

    case KelEvent::Input:
    case KelEvent::Button: return OnKey(param);
    case KelEvent::MessageBox: return AskMessageBox(param);
    case KelEvent::MessageBoxResult: return OnMessageBoxResult(param);
    case KelEvent::LockUI: return UnpackEvent<LockUIMessage>(param).isLocked ? Open(KelWindow::Locker) : Hide(KelWindow::Locker);
    case KelEvent::LanguageChanged: return LocalizeWindows();
    case KelEvent::EastLanguage: return SwitchFont(UnpackEvent<EastLanguageMessage>(param).isEastern);

    case KelEvent::UnitBattleDestroyed: return OnUnitDestroyed(UnpackEvent<UnitBattleDestroyedMessage>(param).unit);
    case KelEvent::UnitBattleCreated:
        // Only the player's own new unit ends the state that OnUnitDestroyed set.
        if (const auto* unit = UnpackEvent<UnitBattleCreatedMessage>(param).unit; unit && unit->IsMine()) {
            m_dontShowUiAfterUnitSelection = false;
        }
        return;
    case KelEvent::OnSpectate: return Hide(KelWindow::BattleMiniMap);
    case KelEvent::ShowCustomization:
        return param.Bool() ? Open(KelWindow::BattleDrag, KelParams{m_isBattle}) : Hide(KelWindow::BattleDrag);

    case KelEvent::TutorialTask: return Open(KelWindow::BattleTutorialTask, param);
    case KelEvent::TutorialComplete: Hide({KelWindow::Tutorial, KelWindow::TutorialClans}); return m_lockedWindows.clear();
    case KelEvent::WndActivatedAlpha: {
        const auto shown = UnpackEvent<WndActivatedAlphaEvent>(param);
        if (!shown.isActive) return;
        // Unlocked for good, so that later battle layouts no longer leave it out.
        std::erase(m_lockedWindows, shown.window);
        return EnableOrShow(shown.window);
    }
    default: return OnWindowAsked(e, param);
    }
}

void PageManager::OnWindowAsked(KelEvent e, const KelParams& param) {
    switch (e) {
    case KelEvent::VIPStateChanged:
        if (!m_isBattle) NavigateBack();
        return;
    case KelEvent::BankSpecialTransition: return NavigateBack();
    // Closed and opened again, so the shop starts afresh instead of being updated in place.
    case KelEvent::NoMoreBankItems: Hide(KelWindow::Shop); return Open(KelWindow::Shop);
    case KelEvent::PlayerClicked: return Open(KelWindow::PopupPlayer, param);
    case KelEvent::AdvertisingModule: return Open(KelWindow::AdvertisingModule, param);
    case KelEvent::GlobalMessageBox: return Open(KelWindow::GlobalMessageBox, param);
    default: return;
    }
}

// The first steps run for each loaded map, the rest only when the map type changes. Going from one
// map to another of the same type therefore unlocks the UI and drops the current request, but
// keeps the windows and the battle flags. Requests still in m_layoutQueue survive either way.
void PageManager::LevelLoaded(const IMapEntity& map) {
    const MapType type = map.MapType();
    m_isHangarMapChanging = false;
    ForgetRequest();
    if (type == MapType::Battle) m_lockedWindows.clear();
    if (map.IsHangar()) Event(KelEvent::LockUI, {false});

    KelDebug::Log(Source::Temp, "LEVEL LOADED {0} {1}; previous: {2}", map.Name(), type, m_previousMapType);
    // Stores the new type even while comparing it with the old, so the log line above has to come
    // first to show the previous one.
    if (std::exchange(m_previousMapType, type) == type) {
        return KelDebug::Log(Source::Temp, "Ignoring same map type as previous {0}", type);
    }
    // On a hangar map both become false: requests run at once until m_afterHangarLayout is set,
    // then queue until the hangar window appears. On other maps both are true, as there is no
    // hangar layout to wait for.
    m_afterHangarLayout = m_hangarLayoutCompleted = !map.IsHangar();
    if (map.IsHangar()) EnterHangarMap();
    if (map.IsBattle()) EnterBattleMap(type);
}

void PageManager::EnterHangarMap() {
    if (m_pcResolutionBattleOnly && !m_input->IsMobile()) ui->SetPCScale(false);
    m_isBattle = m_isBattleUIInited = m_isEndBattle = false;
    // Normally made in Init already; this covers a handle that is empty by now.
    if (!m_inputManager) m_inputManager = Owner().AddComponent<BKGUEInput>();
    // With the loader up, the windows are left as they are and only the flags and the scale have
    // changed.
    if (WindowExists(KelWindow::Loader)) return;
    HideAllBut();
    HidePersistent();
}

// m_isBattle is set first, because from then on LayoutToQueue lets each request through at once.
// Maps that count as battles but have a type other than Battle get the same treatment without the
// data template, and LevelLoaded leaves their locked windows alone.
void PageManager::EnterBattleMap(MapType type) {
    m_isBattle = true;
    if (type == MapType::Battle && m_dataTemplate) Instantiate(*m_dataTemplate);
    Event(KelEvent::BattleInit, KelParams::Empty(), kBattleInitDelay);
    if (!m_input->IsMobile()) ui->SetPCScale(true);
    Hide(KelWindow::FactionSelection);
}

void PageManager::OnUnitDestroyed(const IUnitBehaviour* unit) {
    const IPlayerListInfo* players = m_mainData->PlayerListInfo();
    // Deaths of other players' units end here, as do those that come before the player list or the
    // player's own entry exists.
    if (!unit || !players || !players->MyPlayer() || players->MyPlayer()->ID() != unit->PlayerID()) return;
    // A spectator sees the players' table too, but without the mark of a dead unit.
    if (!m_isSpectator) m_dontShowUiAfterUnitSelection = true;
    BattleLayout(BattleLayoutMode::PlayersTable);
}

// The battle branch does not return, so Settings, Spectator and the other keys below work both in
// battle and outside it. Esc outside that branch does return. For example, after the end of a
// battle m_isEndBattle is true, and Esc offers to quit the game instead of going back.
void PageManager::OnKey(const KelParams& param) {
    const ButtonKey key = UnpackEvent<ButtonMessage>(param).key;
    // In the tutorial, keys count even before the battle UI is ready.
    if (m_isBattle && !m_isEndBattle && (m_isBattleUIInited || IsTutorial())) {
        BattleInput(key);
    } else if (key == ButtonKey::Esc) {
        // A control of the screen that answers Esc takes it alone, so that one press never also asks to quit.
        if (!BKGUEInput::AnswersEsc()) WndMessageBox::MB_QuitTheGame();
        return;
    }
    if (key == ButtonKey::Settings) Layout(BKPage::Settings);
    if (key == ButtonKey::SkipTutor) m_lockedWindows.clear();
    // The message is read as a social one only after the key has matched, since other keys come
    // with other contents.
    if (key == ButtonKey::SocialLogin && UnpackEvent<SocialButtonMessage>(param).platform == SocialPlatform::Mail)
        Layout(BKPage::Mail);
    if (key == ButtonKey::Spectator) BattleLayout(BattleLayoutMode::Spectator);
}

void PageManager::BattleInput(ButtonKey key) {
    if (key == ButtonKey::Esc) NavigateBackBattle();
    // Tab does nothing while the settings are up, so the unit selection cannot open over them.
    if (key == ButtonKey::Tab && !WindowExists(KelWindow::Settings)) {
        Layout(UnitSelectionByPlayer());
    }
}

// Shows the box if none is up; otherwise keeps the request only if it must be answered, differs in
// type from the shown box and has no waiting request of its type. For example, with Quit on
// screen, a first Disconnect waits, a second is dropped, and so is NotEnoughMoney. Once Quit
// closes, Update opens the Disconnect.
void PageManager::AskMessageBox(const KelParams& request) {
    const auto type = UnpackEvent<MessageBoxMessage>(request).type;
    if (!WindowExists(KelWindow::MessageBox)) {
        m_shownBox = type;
        return Open(KelWindow::MessageBox, request);
    }
    const auto isSameType = [type](const KelParams& waiting) { return UnpackEvent<MessageBoxMessage>(waiting).type == type; };
    if (MustBeAnswered(type) && type != m_shownBox && std::ranges::none_of(m_waitingBoxes, isSameType)) {
        m_waitingBoxes.push_back(request);
    }
}

void PageManager::OnMessageBoxResult(const KelParams& result) {
    // Hidden before the answer is acted on, whatever it was; a refusal does nothing more.
    Hide(KelWindow::MessageBox);
    const auto answer = MessageBoxAnswer::FromParameters(Parameters(result.GetParam()));
    if (!answer.isAccepted) return;
    const MessageBoxType type = answer.type;
    if (type == MessageBoxType::Quit) IGameData::QuitGame();
    if (type == MessageBoxType::QuitToHangar) Hide({KelWindow::Settings, KelWindow::UnitSelection});
    if (type == MessageBoxType::NotEnoughMoney) {
        // An answer that names no donation asks for the bank with a default DonationType.
        m_tools->DataRequest(Pack(BankPageRequest{.donation = answer.donation.value_or(DonationType{})}));
    }
}

// Covers the windows on the stack and their direct children.
void PageManager::LocalizeWindows() {
    for (const auto& [window, controller] : windowStack) {
        controller->View().Localize();
        for (const auto& child : controller->GetChildren()) child->View().Localize();
    }
}

void PageManager::SwitchFont(bool isEast) {
    const std::string& font = isEast ? m_eastFont : m_baseFont;
    // The scale is relative to the present size, so it must be worked out before m_isEastFont
    // changes. Switching to the eastern font multiplies by 0.9 and switching back by 1 / 0.9: size
    // 20 becomes 18, then 20 again. Repeating the same language gives 1, so sizes do not shrink
    // step by step.
    const float scale = isEast == m_isEastFont ? 1 : isEast ? kEastFontScale : 1 / kEastFontScale;
    for (const auto& [window, controller] : windowStack) {
        // The clan window keeps the base font at its own size in either language.
        window == KelWindow::Clans ? controller->View().SetFont(m_baseFont, 1) : controller->View().SetFont(font, scale);
    }
    m_isEastFont = isEast;
    KelGUI::SetCurrentFont(font, isEast);
}

}  // namespace Orv
