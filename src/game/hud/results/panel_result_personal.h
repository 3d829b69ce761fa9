#pragma once

#include "game/battle/statistics/statistics_summary.h"
#include "game/contracts/game_data/i_entity.h"
#include "game/hud/results/experience_ladder.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class BKSpriteSheetAnimation;
class ILocalization;
class IScreenTools;
class StatisticsSummary;

/// The result window's first tab: what was earned with and without VIP, and a bar that fills with the experience, level by level.
class PanelResultPersonal final : public BKController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    /// The earnings with or without VIP.
    struct Column {
        void Describe(Fields& fields, const std::string& suffix);
        void Show(const BattleAccount& account, bool applies, const IScreenTools& tools, const ILocalization& texts) const;

        Handle<KelController> checker;
        Handle<Text> title;
        std::vector<Handle<Image>> icons;
        std::vector<Handle<Text>> values;
        Handle<Text> spent;  ///< What the refill of ammunition took, as it comes off the award.
    };

    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;

    void StartBar();
    /// What this battle gave in experience, in the column that applies to the player.
    Decimal BattleExperience() const;
    void BeginStep();
    void FillStep();
    void OnStepFilled();
    void ShowRanks() const;
    void SetBarDelta(float fraction) const;

    Column m_normal;
    Column m_vip;
    Handle<KelController> m_btnAction;
    Handle<KelController> m_bar;
    Handle<BKSpriteSheetAnimation> m_anim;
    int m_soundShort = kNone;
    int m_soundLong = kNone;

    std::shared_ptr<StatisticsSummary> m_stat;
    std::optional<ExperienceLadder> m_ladder;
    int m_previousExp = 0;
    int m_startStep = 0;
    int m_endStep = 0;
    int m_step = 0;  ///< The one that is being filled.
    KeyValueStore* m_store = nullptr;
};

}  // namespace Orv
