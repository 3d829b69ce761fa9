/*
 * Shows the days of a reward chain as cards and offers today's reward through up to three buttons.
 * Refresh is the one place that draws the state: it reads the chain, the player's place in it and
 * the VIP flag, and sets the cards, texts and buttons from them. A click only sends a claim with
 * the chosen unit and a mode; nothing on the page changes until RewardResponse or VIPStateChanged
 * brings Refresh round again. The unit list is filled once, in Init.
 */
#include "game/hangar/calendar/panel_reward_chain.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/drop_down.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/chains/chain_reward_claim.h"
#include "game/economy/chains/reward_chains_item.h"
#include "game/economy/chains/reward_chains_manager.h"
#include "game/hangar/calendar/item_chain_day.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {
namespace {

/// A short text of what a reward pays, for a button.
std::string Worth(const ILocalization& texts, const RewardChains::IRewardChainsItem* item) {
    // No reward gives an empty text, so a caller can pass what OfDay found without a check.
    if (!item) return {};
    // Only Gold has its own name here; every other currency type is shown with the silver text.
    if (const auto* money = dynamic_cast<const RewardChains::RewardChainsItemMoney*>(item))
        return fmt::format("{} {}", KelTools::CurrencyFormat(money->value),
                           texts.Localize(money->currencyType == CurrencyType::Gold ? "UI_Donation_Gold" : "UI_Donation_Silver"));
    if (const auto* vip = dynamic_cast<const RewardChains::RewardChainsItemVip*>(item))
        return fmt::format("{} {}", vip->GetTimeString().value_or(""), texts.Localize("UI_Donation_Premium"));
    if (const auto* consumable = dynamic_cast<const RewardChains::RewardChainsItemConsumable*>(item))
        return fmt::format("x{}", consumable->amount);
    // Kinds without a branch above fall back on their own value text, or on an empty one.
    return item->GetValue().value_or("");
}

// The pointer is borrowed from the awards and holds only as long as they do. A day without an
// entry gives null, which Worth turns into an empty text.
const RewardChains::IRewardChainsItem* OfDay(const RewardChainsData::Awards& awards, int day) {
    return awards.Contains(day) ? awards.At(day).get() : nullptr;
}

}  // namespace

void PanelRewardChain::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("days", m_days);
    fields.Required("units", m_units);
    fields.Required("btnTake", m_btnTake);
    fields.Required("btnVideo", m_btnVideo);
    fields.Required("btnVip", m_btnVip);
}

void PanelRewardChain::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_chain, m_ui);
}

void PanelRewardChain::Init() {
    // FillUnits comes before Refresh, so the list already has its options when Refresh decides
    // whether it is seen.
    EnableEvents();
    FillUnits();
    Refresh();
}

void PanelRewardChain::FillUnits() {
    m_unitIds.clear();
    std::vector<std::string> names;
    for (IUIUnit* unit : m_ui->OwnedUnits()) {
        // A unit that is skipped must be missing from both vectors: the position in the list is
        // the only link from a shown name back to its ID.
        if (unit->Status() != Status::Bought) continue;
        m_unitIds.push_back(unit->ID());
        names.push_back(m_localization->Localize(unit->Name()));
    }
    m_units->SetOptions(std::move(names));
}

// Turns the list's position into a unit ID. With m_unitIds {11, 14}, value 1 gives 14, while -1 or
// 2 falls outside and gives 0, as does any value when no unit is bought.
int PanelRewardChain::ChosenUnit() const {
    const int chosen = m_units->Value();
    return chosen >= 0 && chosen < static_cast<int>(m_unitIds.size()) ? m_unitIds[static_cast<std::size_t>(chosen)] : 0;
}

void PanelRewardChain::Refresh() {
    const auto& chains = m_chain->RewardChainsDataDict();
    const auto& place = m_chain->RewardChainDataForPlayer();
    // The order of the tests matters: chains and place are read through only after both are known
    // to be there. A player whose current chain is not among the known ones counts as having none.
    const bool hasChain = m_chain->HasRewardChains() && chains && place && chains->Contains(place->currentChainId);
    EnableWidget("Empty", !hasChain);
    for (const auto& part : {"Title", "DayOf", "Status", "ForUnit"}) EnableWidget(part, hasChain);
    m_units->Owner().SetActive(hasChain);
    if (!hasChain) {
        // The code below this block reads the chain and the place directly, so without a chain the
        // buttons are hidden and the method ends here.
        for (const auto& button : {m_btnTake, m_btnVideo, m_btnVip}) button->Owner().SetActive(false);
        return;
    }

    const RewardChainsData& chain = chains->At(place->currentChainId);
    const RewardChainsData::Awards& awards = *m_chain->GetActualDictOfRewardOrNull();
    const int today = place->currentDay;
    const bool taken = place->isCreditedToday;
    SetWidget("Title", m_localization->Localize(chain.clientNameKey));
    // Days count from zero inside and from one on screen: currentDay 0 in a chain of 7 awards is
    // shown as day 1 of 7.
    SetWidget("DayOf", Format(m_localization->Localize("UI_RewardChain_DayOf"), today + 1, static_cast<int>(awards.size())));
    SetWidget("Status", m_localization->Localize(taken ? "UI_RewardChain_TakenToday" : "UI_RewardChain_Today"));

    // The key is compared with today, while day counts the cards. With today at 2 and the reward
    // taken, keys 0 and 1 are past, 2 is taken and 3 onwards are later; before the claim, 2 would
    // be today's.
    for (int day = 0; const auto& [index, item] : awards) {
        const std::string_view state = index < today    ? ItemChainDay::kPast
                                       : index == today ? (taken ? ItemChainDay::kTaken : ItemChainDay::kToday)
                                                        : ItemChainDay::kLater;
        const KelParams params = PackEvent(ChainDaySetup{.reward = item.get(), .state = std::string(state), .index = index});
        // Cards from an earlier Refresh are set up again in place, and one is added only when the
        // list runs out. Adding them each time would double the row after every claim.
        if (day < static_cast<int>(m_cards.size()) && m_cards[static_cast<std::size_t>(day)])
            m_cards[static_cast<std::size_t>(day)]->Setup(params);
        else
            m_cards.emplace_back(AddItem(KelItem::ChainDay, m_days, index, params));
        ++day;
    }

    const bool isVip = m_profile->IsVip();
    // Once today's reward is credited there is nothing left to claim, so the buttons, the unit
    // list and its caption go together. The VIP button is also hidden from players who are VIP
    // already.
    m_btnTake->Owner().SetActive(!taken);
    m_btnVideo->Owner().SetActive(!taken);
    m_btnVip->Owner().SetActive(!taken && !isVip);
    m_units->Owner().SetActive(!taken);
    EnableWidget("ForUnit", !taken);
    // Each button reads its own table for the same day, so the three can promise different
    // rewards.
    m_btnTake->SetWidget("Value", Worth(*m_localization, OfDay(awards, today)));
    m_btnVideo->SetWidget("Value", Worth(*m_localization, OfDay(chain.adsAwards, today)));
    m_btnVip->SetWidget("Value", Worth(*m_localization, OfDay(chain.vipAwards, today)));
}

void PanelRewardChain::OnChildClick(const KelViewEventArgs& e) {
    BKController::OnChildClick(e);
    if (e.Item() != KelItem::Button) return;
    // Translates the button's view index into the manager's claim mode. Any other index becomes -1
    // and is dropped below, so a new button needs a branch here before it can claim.
    const int mode = e.Index() == kTake    ? RewardChainsManager::kDirect
                     : e.Index() == kVideo ? RewardChainsManager::kAfterVideo
                     : e.Index() == kVip   ? RewardChainsManager::kAsVip
                                           : -1;
    if (mode < 0) return;
    // The unit ID travels as text, and with no unit chosen it is "0".
    m_chain->Reaction(Message::GetChainReward, Pack(ChainRewardClaim{.window = std::string(RewardChainsManager::kCalendar),
                                                                     .vehicleId = std::to_string(ChosenUnit()),
                                                                     .mode = mode}));
}

void PanelRewardChain::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // The claim's answer changes what is taken, and the VIP state decides which buttons show, so
    // both redraw the whole page.
    if (e == KelEvent::RewardResponse || e == KelEvent::VIPStateChanged) Refresh();
}

}  // namespace Orv
