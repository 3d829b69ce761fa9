/*
 * Shows the battle's earnings in two columns and animates the experience bar from the experience
 * seen before to the current one. OnSetup keeps the summary, and Init fills the columns and starts
 * the bar. The bar then runs as a chain: BeginStep prepares a step, FillStep tweens it, and
 * OnStepFilled either moves to the next step or plays the closing animation. The chain's state is
 * m_step, which climbs from m_startStep to m_endStep, so those and the ladder must be set before
 * the first BeginStep.
 */
#include "game/hud/results/panel_result_personal.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/battle/statistics/statistics_summary.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/hud/results/wnd_battle_result.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/widgets/bk_sprite_sheet_animation.h"

namespace Orv {
namespace {

// The position here is the position in a column's icons and values: the first pair shows silver,
// the second rating.
constexpr CurrencyType kLines[] = {CurrencyType::Silver, CurrencyType::Rating};
constexpr float kDimmed = 0.4f;
// Steps from this one on have no pair of ranks to show. The last that has, 33, uses Chevron_34 and
// Chevron_35.
constexpr int kRankedSteps = 34;
constexpr float kFirstPause = 1;  ///< Seconds.
// The time for a whole bar. A shorter stretch takes its share, so filling from 0.25 to 0.75 lasts
// 1.1 seconds.
constexpr float kSecondsPerBar = 2.2f;

}  // namespace

void PanelResultPersonal::Column::Describe(Fields& fields, const std::string& suffix) {
    fields.Required("checker" + suffix, checker);
    fields.Required("title" + suffix, title);
    fields.Required("icons" + suffix, icons);
    fields.Required("values" + suffix, values);
    // Show uses one index for both lists, so a layout with unequal lists is reported here.
    if (icons.size() != values.size()) fields.Fail("each icon of a column has its value");
    fields.Required("spent" + suffix, spent);
}

void PanelResultPersonal::Column::Show(const BattleAccount& account, bool applies, const IScreenTools& tools,
                                       const ILocalization& texts) const {
    const std::vector<CurrencyValue>& earned = account.earned;
    if (applies) {
        checker->View().Open();
    } else {
        title->SetAlpha(kDimmed);
        for (const auto& icon : icons) icon->SetAlpha(kDimmed);
        for (const auto& value : values) value->SetAlpha(kDimmed);
    }
    for (std::size_t i = 0; i < std::min({earned.size(), icons.size(), std::size(kLines)}); ++i) {
        // Amounts are looked up by currency and not by position, so the order of the earnings does
        // not matter. A currency that was not earned gets its icon with an empty text.
        const auto value = std::ranges::find(earned, kLines[i], &CurrencyValue::Type);
        icons[i]->SetSprite(tools.GetPriceIcon(kLines[i]));
        values[i]->SetContent(value != earned.end() ? tools.CurrencyFormat(value->Amount()) : "");
    }
    const auto ammunition = std::ranges::find(account.ammo, CurrencyType::Silver, &CurrencyValue::Type);
    // The line stays empty both when no silver entry exists and when it is zero. The amount is
    // shown without its sign, since the text itself says that it was spent.
    const bool hasSpent = ammunition != account.ammo.end() && ammunition->Amount() != 0;
    spent->SetContent(hasSpent ? texts.Localize("UI_Result_AmmoSpent", tools.CurrencyFormat(ammunition->Amount().Abs()))
                               : std::string());
    if (!applies) spent->SetAlpha(kDimmed);
}

void PanelResultPersonal::Describe(Fields& fields) {
    BKController::Describe(fields);
    m_normal.Describe(fields, "Normal");
    m_vip.Describe(fields, "VIP");
    fields.Required("btnAction", m_btnAction);
    fields.Required("bar", m_bar);
    fields.Optional("anim", m_anim);
    fields.Optional("soundShort", m_soundShort);
    fields.Optional("soundLong1", m_soundLong);
}

void PanelResultPersonal::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_store);
}

void PanelResultPersonal::OnSetup(const KelParams& param) {
    m_stat = UnpackEvent<BattleResultSetup>(param).summary;
}

void PanelResultPersonal::Init() {
    if (!m_stat) return;
    m_normal.Show(m_stat->normal, !m_stat->isVip, *m_tools, *m_localization);
    m_vip.Show(m_stat->premium, m_stat->isVip, *m_tools, *m_localization);
    if (!m_stat->isVip && m_pages->IsOffered(BKPage::Donation)) m_btnAction->View().Open();
    // The columns need only the accounts, so they are already filled here; without the player in
    // the list just the bar is left out.
    if (std::ranges::none_of(m_stat->players, &PlayerData::IsMe)) return Log::Error("me == NULL");
    StartBar();
}

void PanelResultPersonal::StartBar() {
    const int current = m_stat->CurrentExp();
    // What is stored belongs to the device, and may be another account's.
    m_previousExp = std::min(m_stat->PreviousExp(*m_store), current);
    KelDebug::Log(KelDebug::Source::Temp, "Stat {0} {1}", m_previousExp, current);
    // The ladder must exist before the steps are looked up, and both ends come from the same one
    // so that they can be compared.
    m_ladder.emplace(m_profile->LevelCalculator());
    m_step = m_startStep = m_ladder->StepOf(m_previousExp);
    m_endStep = m_ladder->StepOf(current);
    KelDebug::Log(KelDebug::Source::Temp, "EXP {0}->{1}; {2}->{3} {4}", m_previousExp, current, m_startStep, m_endStep,
                  m_profile->IsMaxLevel());
    if (m_profile->IsMaxLevel() && m_startStep == m_endStep) m_bar->Owner().SetActive(false);
    m_bar->SetWidget("Gain", m_localization->Localize("UI_ExperienceGained", m_tools->CurrencyFormat(BattleExperience())));
    m_bar->EnableWidget("Animated", current != m_previousExp);
    if (m_anim) m_anim->Enable(true);
    BeginStep();
}

Decimal PanelResultPersonal::BattleExperience() const {
    // The bar starts where the last result left it, so it also fills with what came between, such as a task's reward; the
    // figure tells only what this battle gave.
    const std::vector<CurrencyValue>& earned = (m_stat->isVip ? m_stat->premium : m_stat->normal).earned;
    const auto experience = std::ranges::find(earned, CurrencyType::Exp, &CurrencyValue::Type);
    // Without an experience entry in the account, the figure falls back to the distance that the
    // bar covers.
    return experience != earned.end() ? experience->Amount() : Decimal(m_stat->CurrentExp() - m_previousExp);
}

void PanelResultPersonal::BeginStep() {
    ShowRanks();
    if (m_step != m_startStep) m_bar->View().PlayAnimation(KelAnimationEvent::Custom1);
    if (m_startStep + 1 == ExperienceLadder::kSteps) return Log::Info("MAXIMUM LEVEL {}", m_startStep);
    // Only the first step starts part full, at the experience seen before; each later one starts
    // empty. With a step from 100 to 300 and 150 seen before, the bar opens at 0.25.
    const float held = m_step == m_startStep ? m_ladder->Fraction(m_step, m_previousExp) : 0;
    m_bar->SetWidget("Bar", held);
    SetBarDelta(held);
    if (m_step != m_startStep) return FillStep();
    // The pause and the long sound belong to the first step alone; later steps have returned above
    // and fill at once.
    DelayedAction(kFirstPause, [this] {
        m_tools->PlaySound(m_soundLong);
        FillStep();
    });
}

void PanelResultPersonal::FillStep() {
    // The start is read back from the widget that BeginStep has just set through SetBarDelta, so
    // that call has to come first.
    const float from = m_bar->GetWidget("BarDelta")->FillAmount();
    // Fraction is capped at 1, so the steps before the last fill up and the last stops where the
    // experience does. With steps beginning at 0, 100 and 300 and an experience of 150, step 0
    // fills to 1 and step 1 to 0.25.
    const float to = m_ladder->Fraction(m_step, m_stat->CurrentExp());
    ITweenAnimation& tweens = TweenService();
    const int fill = AddTween(tweens.To<float>([from] { return from; }, [this](float fraction) { SetBarDelta(fraction); }, to,
                                               std::max(to - from, 0.0f) * kSecondsPerBar));
    tweens.SetEase(fill, TweenEase::Linear);
    tweens.OnComplete(fill, [this] { OnStepFilled(); });
}

void PanelResultPersonal::OnStepFilled() {
    // This animation's end is what OnViewAnimationCompleted waits for to switch off the moving
    // parts.
    if (m_step >= m_endStep) return m_bar->View().PlayAnimation(KelAnimationEvent::Custom2);
    // The step must rise before BeginStep, which tells the first step from later ones by comparing
    // it with m_startStep.
    ++m_step;
    m_tools->PlaySound(m_soundShort);
    BeginStep();
}

void PanelResultPersonal::ShowRanks() const {
    if (m_step >= kRankedSteps) {
        m_bar->View().PlayAnimation(KelAnimationEvent::Custom3);
        return m_bar->SetWidget("Bar", 0.0f);
    }
    for (const int side : {1, 2}) {
        m_bar->SetWidget(fmt::format("Icon{}", side), LoadSprite(fmt::format("Chevron_{}", m_step + side)));
        // Rank names run one behind the chevrons: step 0 shows Chevron_1 and Chevron_2 with
        // UI_NameRank_0 and UI_NameRank_1.
        m_bar->SetWidget(fmt::format("Rank{}", side), fmt::format("UI_NameRank_{}", m_step + side - 1));
    }
}

void PanelResultPersonal::SetBarDelta(float fraction) const {
    m_bar->SetWidget("BarDelta", fraction);
    // Both anchors get the same x, so the markers stand at the edge of the fill and keep the bar's
    // full height.
    for (const char* marker : {"Animated", "Thumb"}) m_bar->GetWidget(marker)->Rect().SetAnchors({fraction, 0}, {fraction, 1});
}

void PanelResultPersonal::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    // Other controllers and the bar's other animations end here as well; only the bar's closing
    // one counts.
    if (m_bar != &controller || e != KelAnimationEvent::Custom2) return;
    if (m_anim) m_anim->Enable(false);
    m_bar->EnableWidget("Animated", false);
    m_bar->EnableWidget("Gradient", false);
}

}  // namespace Orv
