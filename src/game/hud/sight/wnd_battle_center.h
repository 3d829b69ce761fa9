/*
 * Keeps the views of the battle screen's middle together with the little state that its polling
 * needs: the current sight, the last reload reading and the tasks already announced.
 */
#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/hud/hud_controller.h"

namespace Orv {

class IBattleServer;
class IBattleTasksManager;
class ISight;
struct BattleCentralNotificationMessage;
struct Killstreak;

/// The middle of the battle screen: crosshair, hit mark, reload bar and the notices.
class WndBattleCenter final : public HudController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnStart() override;
    void Init() override;
    void OnLateFrame() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    void UpdateCrosshair() const;
    void UpdateReload();
    void ShowBar(const std::string& widgetName, float share) const;
    // Null is allowed and leaves the bar unchanged.
    void ShowHealthOf(IUnitBehaviour* unit) const;
    void HideForSpectator() const;
    void OnHit(const UnitHitMessage& hit) const;
    void ShowNotification(const BattleCentralNotificationMessage& notice) const;
    // Expects finished text, unlike ShowBigMessage, which takes a localization key.
    void ShowMessage(const std::string& text, const SharedSprite& icon) const;
    void ShowBigMessage(const char* key, int soundId) const;
    void ShowKillstreak(const Killstreak& killstreak) const;

    Handle<KelView> m_progressBars;
    Handle<SceneObject> m_sightElement;
    Handle<RectTransform> m_crosshair;
    // Plays Custom1 for a hit by the player and Custom2 for a kill.
    Handle<BKController> m_crosshairHit;
    Handle<SceneObject> m_sightStaticElement;
    Handle<BKController> m_panelTasks;
    int m_soundCaptureBase = kNone;
    int m_soundCaptureBaseEnemy = kNone;
    std::vector<int> m_killstreakDoneSound;  ///< By the step in the series.

    // Can be empty, so it is tested before each use.
    Handle<ISight> m_sight;
    float m_reloadingProgress = -1;  ///< 0 to 1; -1 while nothing reloads.
    // Positions in the list of active tasks, not task ids. Nothing is removed, so a position is
    // announced at most once in the window's life.
    std::set<std::size_t> m_announcedTasks;
    // Null when the container has no tasks manager.
    IBattleTasksManager* m_tasksManager = nullptr;
    IBattleServer* m_battleServer = nullptr;
};

}  // namespace Orv
