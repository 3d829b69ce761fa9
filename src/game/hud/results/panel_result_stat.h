#pragma once

#include "game/contracts/battle/player_data.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class IStatistics;
class StatisticsSummary;

/// The result window's details: the player's figures, and what the battle earned and cost.
class PanelResultStat final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;

    void AddStatisticLines(const PlayerData& me);
    void AddStatisticLine(const std::string& name, const std::string& value);
    void AddCreditLines();

    IStatistics* m_statistics = nullptr;
    std::vector<StatisticParameter> m_showParameters;
    std::array<std::string, 5> m_linesText;  ///< Labels: award, ammunition, consumables, clan fee, total.
    Handle<KelController> m_btnAction;
    Handle<SceneObject> m_statItemsParent;
    Handle<SceneObject> m_creditsItemsParent;
    Handle<Engine::CanvasGroup> m_titleNormal;
    Handle<Engine::CanvasGroup> m_titleVIP;
    Handle<Text> m_textID;
    std::shared_ptr<StatisticsSummary> m_stat;
};

}  // namespace Orv
