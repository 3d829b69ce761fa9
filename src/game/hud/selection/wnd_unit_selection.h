#pragma once

#include "game/contracts/hud/battle_window_setups.h"
#include "game/hud/selection/loadout_slots.h"
#include "game/hud/teams/clan_card.h"
#include "game/hud/teams/team_tables.h"

namespace Orv {

struct WindowStatics;

class IBattleServer;
class IPlayerListController;
class UnitSelectController;

/// Where the player chooses a soldier to enter the battle or to return to it, against a countdown. It is also the players'
/// table. It is set up with its `WindowShowCause` and the countdown's seconds.
class WndUnitSelection final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// Whether the countdown's title is switched on again with so many seconds left: at 9, to the float's precision.
    static bool BringsTitleBack(float remaining);

private:
    static constexpr float kNoCountdown = -1;  ///< Seconds; no countdown runs.

    void OnAwake() override;
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnFrame() override;
    void UpdateEventHandler(KelUpdateType type) override;
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnButtonClick(int index);
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    bool IsChoosing() const {
        return m_cause == WindowShowCause::UnitSelection || m_cause == WindowShowCause::UnitSelectionFirst;
    }
    void LayOutForCause();
    void ShowTablesOnly();
    void ScaleTeamPanels(float scale) const;
    void ShowTopIndicators() const;
    void EnableQuickAppearMode() const;
    void UpdatePlayers();

    int UnitOfSet(int set) const;
    void CreateSets();
    /// Says so when the set that the player plays by preference has no lives left and another takes its place.
    void TellOfReplacedSet(int chosen);
    void ShowSet(int set);
    void ShowCountdown(int seconds) const;
    void CountDown();
    void UnitSelected();
    void OnUnitSelect();

    Handle<IPlayerListController> m_playerListController;
    Handle<UnitSelectController> m_unitSelectController;
    IBattleServer* m_battleServer = nullptr;

    TeamTables m_tables;
    LoadoutSlots m_slots;
    Handle<ClanCard> m_clanInfo;
    Handle<SceneObject> m_bottomPart;
    Handle<KelController> m_buttonBack;
    Handle<KelController> m_panelUnitSelection;
    Handle<SceneObject> m_setsParent;
    Handle<Text> m_subtitle;
    Handle<Text> m_chooseTitle;
    Handle<SceneObject> m_iconDeadUnit;
    Handle<Image> m_autoSelectionFill;
    int m_soundOfTimeCountdown = kNone;
    int m_soundSelectedVehicle = kNone;

    WindowShowCause m_cause = WindowShowCause::None;
    WindowStatics* m_statics = nullptr;
    float m_remaining = kNoCountdown;  ///< Seconds.
    float m_total = kNoCountdown;      ///< Seconds.
    int m_currentSet = 0;
    bool m_isUnitAlreadySelected = false;
};

}  // namespace Orv
