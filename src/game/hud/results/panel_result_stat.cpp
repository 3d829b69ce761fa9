/*
 * Builds the details tab from the battle's summary: a list of the player's figures and a list of
 * account lines with and without VIP. OnSetup only keeps the summary; Init does the work once the
 * player's own entry is found in it. The account lines are driven by a table that pairs a label
 * with a field of BattleAccount, and each is sent as a packed setup to an ItemBattleResultCredits
 * row.
 */
#include "game/hud/results/panel_result_stat.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/inject/container.h"
#include "game/battle/statistics/statistics_summary.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/statistic_item.h"
#include "game/contracts/profile/i_profile.h"
#include "game/hud/results/item_battle_result_credits.h"
#include "game/hud/results/wnd_battle_result.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/bkgue_manager.h"

namespace Orv {
namespace {

/// A line of the account: its label's place in the template's list, and its amounts.
struct CreditLine {
    std::size_t label;
    // A pointer to a member, so that one entry reads the same field from both the normal and the
    // premium account.
    BattleAccount::Values BattleAccount::* values;
};

// The order here is the order on screen. The first number indexes m_linesText, which has five
// labels; label 2 has no line, hence the jump from 1 to 3.
constexpr CreditLine kCreditLines[] = {
    {0, &BattleAccount::award}, {1, &BattleAccount::ammo}, {3, &BattleAccount::fee}, {4, &BattleAccount::result}};

}  // namespace

void PanelResultStat::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("showParameters", m_showParameters);
    fields.Required("linesText", m_linesText);
    fields.Required("btnAction", m_btnAction);
    fields.Required("statItemsParent", m_statItemsParent);
    fields.Required("creditsItemsParent", m_creditsItemsParent);
    fields.Required("titleNormal", m_titleNormal);
    fields.Required("titleVIP", m_titleVIP);
    fields.Required("textID", m_textID);
}

void PanelResultStat::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_statistics);
}

void PanelResultStat::OnSetup(const KelParams& param) {
    m_stat = UnpackEvent<BattleResultSetup>(param).summary;
}

void PanelResultStat::Init() {
    if (!m_stat) return;
    const auto me = std::ranges::find_if(m_stat->players, &PlayerData::IsMe);
    // Nothing has been filled yet at this point, so a summary without the player leaves the panel
    // as it was.
    if (me == m_stat->players.end()) return Log::Error("me == NULL");

    m_textID->SetContent(fmt::format("ID {}", (*me)->Details().innerID));
    // Hides the icon of the account that does not apply, while its title below is only dimmed.
    EnableWidget(m_stat->isVip ? "Icon_Normal" : "Icon_VIP", false);
    (m_stat->isVip ? m_titleNormal : m_titleVIP)->SetAlpha(ItemBattleResultCredits::kDimmed);
    AddStatisticLines(**me);
    !m_stat->isVip && m_pages->IsOffered(BKPage::Donation) ? m_btnAction->View().Open() : m_btnAction->View().Kill();
    AddCreditLines();
}

void PanelResultStat::AddStatisticLines(const PlayerData& me) {
    AddStatisticLine("UI_Place", std::to_string(m_stat->Place()));
    for (const StatisticParameter parameter : me.CommonItems().Keys()) {
        // The player's data decides the order of the lines, and m_showParameters only which of
        // them appear. The value comes from m_statistics, not from the player's entry.
        if (std::ranges::count(m_showParameters, parameter) == 0) continue;
        const StatisticItem sum(parameter, m_statistics->GetStatByParameter(parameter));
        AddStatisticLine(fmt::format("UI_Parameter_{}", parameter), sum.ValueStr());
    }
}

void PanelResultStat::AddStatisticLine(const std::string& name, const std::string& value) {
    const KelController& line = AddChild(KelItem::BattleResultStat, m_statItemsParent);
    line.SetWidget("Name", name);
    line.SetWidget("Value", value);
}

void PanelResultStat::AddCreditLines() {
    for (int index = 0; const auto [label, values] : kCreditLines) {
        // Skipped before index++ below, so the rows stay numbered without a gap: without a clan
        // the total takes index 2 instead of 3.
        if (values == &BattleAccount::fee && !m_profile->Clan()) continue;
        BattleAccount::Values amounts = m_stat->normal.*values;
        BattleAccount::Values vipAmounts = m_stat->premium.*values;
        // Both lists are copies, so resizing leaves the summary untouched. It guarantees the two
        // entries read below, taken as silver and then gold; an account with silver only gets a
        // default value for gold.
        amounts.resize(2);
        vipAmounts.resize(2);
        const BattleResultCreditsSetup line{.isVip = m_stat->isVip,
                                            .label = m_linesText[label],
                                            .silver = amounts[0],
                                            .gold = amounts[1],
                                            .vipSilver = vipAmounts[0],
                                            .vipGold = vipAmounts[1]};
        AddItem(KelItem::BattleResultCredits, m_creditsItemsParent, index++, PackEvent(line));
    }
}

}  // namespace Orv
