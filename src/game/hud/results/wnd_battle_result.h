#pragma once

#include <memory>

#include "game/contracts/hud/battle_window_setups.h"
#include "game/hud/teams/clan_card.h"

namespace Orv {

class ISocialSettings;
class StatisticsSummary;

/// The tabs of the battle result window.
ENUM(ResultTab, Team, Personal, Stat, Tasks, BattlePass);

/// What the last battle brought, shown in the hangar. It is set up with the battle's summary and its id.
class WndBattleResult final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void InitSteam() override { RaiseCloseButton(); }
    void InitNonSteam() override;
    void OnViewClick(const KelViewEventArgs& e) override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void ShowTopStrip(int battleId) const;
    void ChangeTab(int tab);
    void RaiseCloseButton() const;
    KelController& Panel(ResultTab tab) const { return *m_panels.at(static_cast<std::size_t>(tab)); }

    ISocialSettings* m_socialSettings = nullptr;
    std::array<Handle<KelController>, 5> m_panels;  ///< By tab.
    Handle<KelController> m_panelTop;
    Handle<KelController> m_buttonClose;
    Handle<ClanCard> m_clanInfo;
    std::shared_ptr<StatisticsSummary> m_stat;
    ResultTab m_tab = ResultTab::Personal;
};

/// A tab with no behaviour of its own.
class PanelBattlePass final : public BKController {};

}  // namespace Orv
