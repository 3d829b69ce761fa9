#pragma once

#include "game/hud/teams/item_battle_team.h"
#include "game/hud/teams/wnd_top_indicator.h"

namespace Orv {

class IBattleController;
class IPlayerListController;

/// The battle's clock, between an icon for each player of either side. The living come first.
class WndBattleTeams final : public WndTopIndicator {
public:
    /// "12:34"; a time below zero reads "00:00".
    static std::string CalcTimeRemaining(int seconds);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    /// The table of one team: its panel and its rows.
    struct Side {
        Handle<KelController> panel;
        Handle<SceneObject> itemsParent;
        std::vector<Handle<ItemBattleTeam>> icons;  ///< In the order in which their present units came.
    };

    void Init() override;
    void OnFrame() override;

    void AddRegisteredUnits();
    void AddUnitIndicatorItem(IUnitIndicator& unit);
    void RemoveUnitIndicatorItem(const IUnitIndicator& unit);
    ItemBattleTeam* IconOf(const IUnitIndicator& unit);
    Side& SideOf(const IUnitIndicator& unit) { return unit.IsAlly() ? m_allies : m_enemies; }
    static void SortIndicators(const Side& side);

    Handle<IBattleController> m_battleController;  ///< The window may fade out after its scene has gone.
    Handle<IPlayerListController> m_playerListController;
    Handle<Text> m_timer;
    Side m_allies;
    Side m_enemies;
    OrderedMap<int, Handle<ItemBattleTeam>> m_iconsByPlayer;
    int m_prevTimeRemaining = 0;
};

}  // namespace Orv
