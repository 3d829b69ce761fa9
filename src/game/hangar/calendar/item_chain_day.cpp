/*
 * Shows one day of a reward chain. The reward is matched by dynamic_cast against the known reward
 * classes, and the match decides the amount, the caption and sometimes the icon. The reward's own
 * value and a general icon are put in place first, so a reward that matches no class still shows
 * something. The state string then switches the two marks.
 */
#include "game/hangar/calendar/item_chain_day.h"

#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/economy/chains/reward_chains_item.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {

using namespace RewardChains;

namespace {

std::string SpriteName(const IRewardChainsItem& item) {
    // Money is recognised by its class, since the sprite's name needs the currency it carries.
    if (const auto* money = dynamic_cast<const RewardChainsItemMoney*>(&item))
        return "reward_Money_" + EnumName(money->currencyType);
    switch (item.Type()) {
    case ItemType::vip: return "reward_Vip";
    case ItemType::ammunition: return "reward_Ammunition";
    default: return "reward_Delivery";
    }
}

}  // namespace

void ItemChainDay::OnSetup(const KelParams& param) {
    const auto setup = UnpackEvent<ChainDaySetup>(param);
    const auto* item = setup.reward;
    if (!item) return Log::Error("[ItemChainDay] Set up without a reward");
    const std::string& state = setup.state;
    // The index counts from 0 and the label from 1, so index 0 reads as day 1.
    SetWidget("Text", fmt::format("{} {}", m_localization->Localize("UI_Day"), setup.index + 1));

    std::string value = item->GetValue().value_or("");
    std::string caption;
    SetWidget("Icon", LoadSprite(SpriteName(*item)));
    if (const auto* money = dynamic_cast<const RewardChainsItemMoney*>(item)) {
        value = KelTools::CurrencyFormat(money->value);
        caption = m_localization->Localize(money->currencyType == CurrencyType::Gold ? "UI_Donation_Gold" : "UI_Donation_Silver");
    } else if (const auto* vip = dynamic_cast<const RewardChainsItemVip*>(item)) {
        value = vip->GetTimeString().value_or("");
        caption = m_localization->Localize("UI_Donation_Premium");
    } else if (const auto* ammo = dynamic_cast<const RewardChainsItemAmmo*>(item)) {
        value = fmt::format("+{}%", ammo->percentage);
        caption = m_localization->Localize("UI_Advertising_APCRshells");
    } else if (const auto* consumable = dynamic_cast<const RewardChainsItemConsumable*>(item)) {
        value = fmt::format("x{}", consumable->amount);
        if (IConsumableEntity* entity = m_mainData->GetConsumableByID(consumable->consumableId)) {
            caption = m_localization->Localize(entity->Name());
            // Replaces the general icon only when the entity has a picture. A consumable the
            // catalogue doesn't know keeps that icon and still shows its amount, but no name.
            if (const auto sprite = entity->Sprite()) SetWidget("Icon", sprite);
        }
        if (const auto time = consumable->GetTimeString()) caption += " " + *time;
    } else if (item->Type() == ItemType::unit) {
        caption = m_localization->Localize("UI_RewardChain_Unit");
    }
    SetWidget("AwardValue", value);
    SetWidget("Description", caption);
    // A taken day lights both marks, and a day still to come lights neither.
    EnableWidget("Past", state == kPast || state == kTaken);
    EnableWidget("Today", state == kToday || state == kTaken);
}

}  // namespace Orv
