/*
 * Drives the middle of the battle screen from three sources: events bring health, hits and
 * notices, the late frame polls the sight and the weapon, and a tick each second looks for
 * completed tasks. Health and reload both pass through ShowBar, which also decides whether the bar
 * is seen. Notices end in ShowMessage or ShowBigMessage, which play different animations on the
 * window's own view. The sight is shared state: OnStart takes it from the own unit, and a SetAimer
 * event can replace it at any time.
 */
#include "game/hud/sight/wnd_battle_center.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/combat/aiming/set_aimer_event.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/killstreak.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/economy/i_battle_tasks_manager.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/battle_central_notification_message.h"
#include "game/contracts/messages/death_message.h"
#include "game/contracts/messages/killstreak_done_message.h"
#include "game/contracts/messages/screen_notices.h"
#include "game/contracts/messages/unit_battle_created_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/server_link/http/i_battle_server.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

// The alpha of the SightStatic widget while UnitAimed reports no aim; with an aim it goes to 1.
constexpr float kIdleSightAlpha = 0.4f;
constexpr float kMessageTilt = 5;  ///< Degrees.

}  // namespace

void WndBattleCenter::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("progressBars", m_progressBars);
    fields.Required("sightRectTransform", m_sightElement);
    fields.Required("crosshair", m_crosshair);
    fields.Required("crosshairHit", m_crosshairHit);
    fields.Required("sightStaticElement", m_sightStaticElement);
    fields.Required("panelTasks", m_panelTasks);
    fields.Optional("soundCaptureBase", m_soundCaptureBase);
    fields.Optional("soundCaptureBaseEnemy", m_soundCaptureBaseEnemy);
    fields.Optional("killstreakDoneSound", m_killstreakDoneSound);
}

void WndBattleCenter::Inject(Container& services) {
    HudController::Inject(services);
    services.Fill(m_battleServer);
    // The tasks manager is optional: while the pointer is null, UpdateEventHandler returns at once
    // and no task is announced.
    m_tasksManager = services.TryGet<IBattleTasksManager>();
}

void WndBattleCenter::OnStart() {
    // Without an own unit the sight stays empty, and UpdateCrosshair does nothing until a SetAimer
    // event brings one.
    if (OwnUnit()) m_sight = OwnUnit()->Aimer();
}

void WndBattleCenter::Init() {
    ShowHealthOf(OwnUnit());
    SetWidget("Id", fmt::format("ID {}", m_battleServer->BattleID()));
    if (m_battleController->SpectatorMode()) m_progressBars->Owner().SetActive(false);
    if (m_profile->BattleTutorialCompleted()) EnableUpdate();
}

void WndBattleCenter::OnLateFrame() {
    UpdateCrosshair();
    UpdateReload();
}

void WndBattleCenter::UpdateCrosshair() const {
    // After the end of the battle the crosshair keeps the size and visibility it had last.
    if (!m_sight || m_mainData->State().battleEnded) return;
    m_crosshair->Owner().SetActive(m_sight->IsVisible());
    m_crosshair->SetSizeDelta(Vec2(m_sight->SizeCrosshair()));
}

void WndBattleCenter::UpdateReload() {
    const IUnitWeapon* weapon = OwnWeapon();
    // This runs every late frame, so the bar is touched only when the reading differs. The exact
    // float comparison is enough, because the stored value is a plain copy of the previous
    // reading.
    if (!weapon || weapon->ReloadingProgress() == m_reloadingProgress) return;
    m_reloadingProgress = weapon->ReloadingProgress();
    ShowBar("ProgressReload", m_reloadingProgress);
}

// A share of 0.4 shows the bar, while 0, 1 and the -1 of an idle reload hide it. A unit at full
// health therefore has no health bar on the screen.
void WndBattleCenter::ShowBar(const std::string& widgetName, float share) const {
    m_progressBars->SetWidget(widgetName, share);
    // A full or an empty bar tells nothing that is worth the middle of the screen.
    m_progressBars->EnableWidget(widgetName, share > 0 && share < 1);
}

void WndBattleCenter::ShowHealthOf(IUnitBehaviour* unit) const {
    if (unit) ShowBar("ProgressHP", unit->Settings()[Setting::HP].Percent());
}

void WndBattleCenter::UpdateEventHandler(KelUpdateType type) {
    if (type != KelUpdateType::Sec1 || !m_tasksManager) return;
    const auto& tasks = m_tasksManager->ActiveTasks();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // The status is tested first, so an unfinished task does not enter the set and can still
        // be announced later. A position that is already in the set makes insert report false,
        // which keeps the notice from opening again every second.
        if (tasks[i]->Status() != Status::Completed || !m_announcedTasks.insert(i).second) continue;
        m_panelTasks->SetWidget("Text", tasks[i]->Task().Name());
        m_panelTasks->View().Open();
    }
}

void WndBattleCenter::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // The task notice closes itself as soon as its opening animation ends, so it needs no timer.
    if (e == KelAnimationEvent::Open && m_panelTasks == &controller) controller.View().Close();
    if (e != KelAnimationEvent::Enable || &controller != this || !m_battleController->SpectatorMode()) return;
    HideForSpectator();
    // HideForSpectator leaves the sight element alone, so an OnSpectate event does not switch it
    // off; only the end of this window's own Enable animation does.
    m_sightElement->SetActive(false);
}

void WndBattleCenter::HideForSpectator() const {
    m_progressBars->Owner().SetActive(false);
    m_sightStaticElement->SetActive(false);
}

void WndBattleCenter::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::Hit: return OnHit(UnpackEvent<UnitHitMessage>(param));
    case KelEvent::UnitBattleGot: return ShowHealthOf(OwnUnit());
    // OwnUnitIn gives null for a unit that is not the player's own, and ShowHealthOf ignores null,
    // so the creation of other units leaves the bar as it is.
    case KelEvent::UnitBattleCreated: return ShowHealthOf(OwnUnitIn(UnpackEvent<UnitBattleCreatedMessage>(param).unit));
    case KelEvent::BattleCentralNotification: return ShowNotification(UnpackEvent<BattleCentralNotificationMessage>(param));
    case KelEvent::KillstreakDone: return ShowKillstreak(UnpackEvent<KillstreakDoneMessage>(param).killstreak);
    case KelEvent::UnitAimed:
        return GetWidget("SightStatic")->SetAlpha(UnpackEvent<UnitAimedMessage>(param).isAimed ? 1 : kIdleSightAlpha);
    // The next late frame already takes the crosshair's size and visibility from the new sight.
    case KelEvent::SetAimer: m_sight = UnpackEvent<SetAimerEvent>(param).sight; return;
    case KelEvent::OnSpectate:
        if (m_battleController->SpectatorMode()) HideForSpectator();
        return;
    case KelEvent::Death:
        // A death without an attacker is compared as id 0, so it gives no mark to a player whose
        // id is not 0.
        if (UnpackEvent<DeathMessage>(param).attackerId.value_or(0) == MyPlayerID())
            m_crosshairHit->View().PlayAnimation(KelAnimationEvent::Custom2);
        return;
    default: return;
    }
}

void WndBattleCenter::OnHit(const UnitHitMessage& hit) const {
    // The early return puts the own unit first: a hit that the player deals to himself changes the
    // health bar and plays no hit mark.
    if (OwnUnitIn(hit.Unit())) return ShowBar("ProgressHP", hit.health.Percent());
    if (hit.attackerId == MyPlayerID()) m_crosshairHit->View().PlayAnimation(KelAnimationEvent::Custom1);
}

void WndBattleCenter::ShowNotification(const BattleCentralNotificationMessage& notice) const {
    GetWidget("CentralMessageImage")->SetRot({0, 0, kMessageTilt});
    const auto showAboutPlayer = [&](const char* key) {
        // The player's name follows the translated phrase after a space: the phrase "Destroyed"
        // and the player "Anna" give "Destroyed Anna".
        ShowMessage(m_localization->Localize(key) + ' ' + notice.player, LoadSprite("Skull"));
    };
    using enum TypeEventBattleCentralNotification;
    switch (notice.type) {
    case UnitDestroyed: return showAboutPlayer("UI_Battle_UnitDestroyed");
    case Revenge: return showAboutPlayer("UI_Battle_Revenge");
    case BaseCaptureSuccess: return ShowBigMessage("UI_Battle_BaseCaptureSuccess", m_soundCaptureBase);
    case BaseCaptureFail: return ShowBigMessage("UI_Battle_BaseCaptureFail", m_soundCaptureBaseEnemy);
    case None: return;
    }
}

void WndBattleCenter::ShowKillstreak(const Killstreak& killstreak) const {
    // The words tell the step of the series, and the icon tells which series it is.
    ShowMessage(m_localization->Localize(fmt::format("UI_Killstreak_{0}", killstreak.uiNumber)), killstreak.icon);
    // The shown number counts from 1 and the sounds from 0, so number 3 plays entry 2. Number 0,
    // or a step past the end of the list, shows the message without a sound; so does every step
    // when the optional list is empty.
    const int step = killstreak.uiNumber - 1;
    if (step >= 0 && step < std::ssize(m_killstreakDoneSound)) m_tools->PlaySound(m_killstreakDoneSound[step]);
}

void WndBattleCenter::ShowMessage(const std::string& text, const SharedSprite& icon) const {
    SetWidget("CentralMessageImage", icon);
    // The callers have already localized this text, so it goes in through SetTextFinal, while
    // ShowBigMessage hands its widget the bare key.
    GetWidget("CentralMessageText")->SetTextFinal(text);
    View().PlayAnimation(KelAnimationEvent::Custom1);
}

void WndBattleCenter::ShowBigMessage(const char* key, int soundId) const {
    SetWidget("CentralMessageTextBig", key);
    View().PlayAnimation(KelAnimationEvent::Custom2);
    m_tools->PlaySound(soundId);
}

}  // namespace Orv
