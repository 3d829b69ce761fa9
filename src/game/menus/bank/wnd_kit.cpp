/*
 * Shows a kit as a window with a row of reward cards, and draws each card. OnSetup turns the kit
 * into an ordered list of reward kinds, and Init walks that list to create the cards. The list
 * holds kinds without values, so AddItemKit finds the matching weapon or amount by counting how
 * many of the same kind came before. For that to work, the list and the lookups must filter the
 * kit's contents in the same way. Each card receives a KitReward packed as parameters and picks
 * its picture from the kind.
 */
#include "game/menus/bank/wnd_kit.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/economy/window_setups.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/menus/bank/price_label.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/dissolve_effect.h"
#include "game/ui_layer/widgets/scroll_to_card.h"

namespace Orv {
namespace {

// Short name for the kind, as it is needed outside the functions that import the KitType names.
constexpr KitType kUnit = KitType::Unit;

// Kinds that KitRewards tries for the middle place, in this order. Silver, camouflage and decals
// are not among them, so they move only when another kind displaces them from the middle.
constexpr KitType kCentre[] = {kUnit, KitType::CoUnit, KitType::Vip, KitType::Gold};
// The distance over which the cards' background pattern shifts from the first card to the last.
constexpr int kPatternSpan = 220;

bool IsWeaponReward(const RewardData& reward) {
    return reward.type == RewardType::CoUnit && reward.coUnit >= 1;
}

/// The k-th amount of a currency in the kit.
std::optional<CurrencyValue> NthCurrency(const PurchasableItem& kit, CurrencyType type, int k) {
    for (const CurrencyValue& value : kit.kitCurrencies) {
        // Skips the amounts that KitRewards skips, so that k counts the same entries. With gold
        // 100, silver 50 and gold 300, k = 1 for gold gives 300.
        if (value.Type() != type || value.Amount() <= 0) continue;
        if (k-- == 0) return value;
    }
    return std::nullopt;
}

std::string DaysText(int vipSeconds) {
    const std::string days = KelTools::GetLocatizedDays(vipSeconds, true);
    // Keeps the part before the first space, so "30 days" gives "30". Without a space, find
    // returns npos and the whole text is kept.
    return days.substr(0, days.find(' '));
}

}  // namespace

std::vector<int> KitWeapons(const PurchasableItem& kit) {
    std::vector<int> weapons;
    // Repeated weapons are kept, and each one becomes a reward of its own.
    for (const RewardData& reward : kit.rewards) {
        if (IsWeaponReward(reward)) weapons.push_back(reward.coUnit);
    }
    return weapons;
}

std::vector<KitType> KitRewards(const PurchasableItem& kit, const std::function<bool(int)>& isKnownWeapon) {
    using enum KitType;
    std::vector<KitType> rewards;
    if (kit.unitID != -1) rewards.push_back(kUnit);
    if (kit.camouflageID != -1) rewards.push_back(Camouflage);
    if (kit.decalID != -1) rewards.push_back(Decal);
    // Each positive amount adds its own entry, so a kit with two gold amounts has Gold twice in
    // the list.
    for (const CurrencyValue& value : kit.kitCurrencies) {
        if (value.Amount() <= 0) continue;
        if (value.Type() == CurrencyType::Gold) rewards.push_back(Gold);
        if (value.Type() == CurrencyType::Silver) rewards.push_back(Silver);
    }
    for (const int weapon : KitWeapons(kit)) {
        if (isKnownWeapon(weapon)) rewards.push_back(CoUnit);
    }
    if (kit.vipSeconds > 0) rewards.push_back(Vip);

    // A row has a single middle card to fill only when there are three; other sizes keep the order
    // built above.
    if (rewards.size() != 3) return rewards;
    for (const KitType type : kCentre) {
        const auto found = std::ranges::find_if(rewards, [&](KitType reward) { return reward == type; });
        if (found == rewards.end()) continue;
        const auto place = found - rewards.begin();
        if (place == 1) {
            const bool isAlsoAside = rewards[0] == type || rewards[2] == type;
            if (!isAlsoAside) continue;
            std::swap(rewards[rewards[0] == type ? 0 : 2], rewards[1]);
            break;
        }
        // Unit, gold, VIP has the unit at place 0, so it trades with the gold and the row becomes
        // gold, unit, VIP. One trade ends the search.
        std::swap(rewards[place], rewards[1]);
        break;
    }
    return rewards;
}

void WndKit::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("top", m_top);
    fields.Required("profit", m_profit);
    fields.Required("timer", m_timer);
    fields.Required("button", m_button);
    fields.Required("itemsParent", m_itemsParent);
    fields.Required("scrollRect", m_scrollRect);
    fields.Optional("effect", m_effect);
    fields.Optional("effectChar", m_effectChar);
}

void WndKit::OnSetup(const KelParams& param) {
    auto kit = std::dynamic_pointer_cast<PurchasableItem>(UnpackEvent<WndKitSetup>(param).kit);
    // A payload of another type leaves the earlier kit and its rewards in place.
    if (!kit) return;
    m_content = std::move(kit);
    SetRewards();
}

void WndKit::SetRewards() {
    m_unit = m_content->unitID != -1 ? m_mainData->GetUnitHangar(m_content->unitID) : nullptr;
    m_rewards = KitRewards(*m_content, [this](int id) { return m_mainData->GetCoUnitByID(id) != nullptr; });
    // A unit that the catalogue lacks has nothing to show.
    if (!m_unit) std::erase(m_rewards, kUnit);
}

void WndKit::Init() {
    if (!m_content) return;
    const PurchasableItem& kit = *m_content;
    EnableUpdate(true);
    m_top->SetWidget("Title", kit.Title());
    SetWidget("Description", kit.Title() + "_description");
    View().SetWidget("Character", kit.Sprite(), true);
    m_profit->View().EnableIf(kit.hasRibbon);
    if (kit.hasRibbon) m_profit->SetWidget("Value", KelTools::CurrencyFormat(kit.ribbonContent.Amount()) + "%");
    // A limit below 1 means that the kit is not limited, and the text is then cleared. With a
    // limit of 5 and 2 bought, the label shows 3 left.
    const bool isLimited = kit.buyOfTimes >= 1;
    m_profit->SetWidget("Limited", isLimited ? m_localization->Localize("UI_Left") + ": " +
                                                   KelTools::CurrencyFormat(kit.buyOfTimes - kit.alreadyBuyOfTimes)
                                             : "");
    ShowTimer();
    m_button->SetWidget("ValueMain", PriceWithCurrency(kit.price, kit.priceString));
    if (!kit.fakeInnap.empty()) {
        m_button->View().ShowWidget("VOld", true);
        m_button->SetWidget("ValueOld", PriceWithCurrency(kit.fakeInnapPrice, kit.fakePriceString));
    }
    // Counts the cards of each kind so far. Gold, unit, gold passes 0, 0 and 1, so the second gold
    // card finds the second amount. Indexing by kind needs the KitType values to run from 0
    // without gaps.
    std::vector<int> counts(EnumValues<KitType>().size());
    for (const KitType type : m_rewards) AddItemKit(type, counts[static_cast<int>(type)]++);
    if (!m_items.empty()) {
        // The new cards need their places in the row before the scroll position can be worked out
        // from the first one.
        Rect().ForceLayout();
        ScrollToCard(*m_scrollRect, m_items.front()->Rect());
    }
}

// Fills a KitReward for one entry of m_rewards and creates its card; ItemKit::OnSetup unpacks it.
// The argument sameBefore is how many entries of this kind came earlier in the row.
void WndKit::AddItemKit(KitType type, int sameBefore) {
    using enum KitType;
    const PurchasableItem& kit = *m_content;
    // The count is the length of the whole list, not of the cards made so far, because each card
    // derives its pattern shift from it.
    KitReward reward{.kit = m_content, .type = type, .count = static_cast<int>(m_rewards.size())};
    switch (type) {
    case kUnit:
        reward.unit = m_unit;
        reward.id = m_unit->ID();
        reward.title = m_unit->Name();
        break;
    case Camouflage:
        reward.id = kit.camouflageID;
        reward.title = "UI_Kit_Camouflage_Title";
        break;
    case Decal:
        reward.id = kit.decalID;
        reward.title = "UI_Kit_Decal_Title";
        break;
    case Vip: reward.title = "VIP"; break;
    case CoUnit: {
        std::vector<int> known = KitWeapons(kit);
        // Drops the same unknown weapons as KitRewards did, so that sameBefore points at the right
        // one.
        std::erase_if(known, [this](int id) { return m_mainData->GetCoUnitByID(id) == nullptr; });
        const int id = sameBefore < std::ssize(known) ? known[sameBefore] : 0;
        const ICoUnit* weapon = m_mainData->GetCoUnitByID(id);
        reward.id = id;
        reward.title = weapon ? weapon->Name() : std::string();
        break;
    }
    case Gold:
    case Silver: {
        const auto value = NthCurrency(kit, type == Gold ? CurrencyType::Gold : CurrencyType::Silver, sameBefore);
        if (!value) return;
        reward.amount = *value;
        reward.title = KelTools::CurrencyFormat(value->Amount());
        break;
    }
    default: return;
    }
    // The index is the number of cards already made, so an entry that returned early leaves no gap
    // in the numbering.
    m_items.emplace_back(AddItem(KelItem::ItemKit, {m_itemsParent}, static_cast<int>(m_items.size()), reward.ToParams()));
}

void WndKit::ShowTimer() {
    // The remaining time is read from the kit on every call, so there is no local counter to keep
    // in step.
    m_timer->SetWidget("Value", KelTools::GetDigitTimeString(m_content->SaleTime(), 4, true, true, true));
}

void WndKit::UpdateEventHandler(KelUpdateType type) {
    if (type == KelUpdateType::Sec1 && m_content) ShowTimer();
}

void WndKit::OnViewOpen() {
    BKController::OnViewOpen();
    if (m_effect) m_effect->Play();
    if (m_effectChar) m_effectChar->Play();
}

void WndKit::OnViewClose() {
    BKController::OnViewClose();
    for (DissolveEffect* effect : {m_effect.Get(), m_effectChar.Get()}) {
        if (!effect) continue;
        // The closing run gets its own length and direction, which must be set before Play starts
        // it.
        effect->duration = 0.3f;
        effect->reverse = false;
        effect->Play();
    }
}

void WndKit::OnViewClick(const KelViewEventArgs& e) {
    BKController::OnViewClick(e);
    // A click on the window's own view closes it, as the close buttons do.
    Hide();
}

void WndKit::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    if (e.Index() == kBuy) {
        // The window is hidden first, then the purchase is requested by the kit's string ID.
        Hide();
        if (m_content) m_pages->Event(KelEvent::BankBuyProductId, {m_content->stringID});
    } else if (e.Index() == kClose || e.Index() == kCloseOther) {
        Hide();
    }
}

void WndKit::Hide() {
    m_pages->Hide({KelWindow::Kit});
}

// One reward.

int ItemKit::PackIndex(std::span<const int> thresholds, std::int64_t amount) {
    // A threshold belongs to its own pack: for gold, 700 gives 1, 701 gives 2, and anything above
    // 200,000 gives 5, the last. The list must not be empty.
    const auto found = std::ranges::find_if(thresholds, [&](int threshold) { return threshold >= amount; });
    return static_cast<int>(found == thresholds.end() ? thresholds.size() - 1 : found - thresholds.begin());
}

void ItemKit::OnSetup(const KelParams& param) {
    using enum KitType;
    const KitReward reward = KitReward::FromParams(param);
    const auto& kit = reward.kit;
    m_type = reward.type;
    const int count = reward.count;
    m_intValue = reward.id.value_or(0);
    SetWidget("Title", reward.title);
    // Spreads the shift evenly over the row: three cards step by -110 and get 0, -110 and -220. A
    // single card has no gaps to divide by, so its step is 0.
    const int step = count > 1 ? -kPatternSpan / (count - 1) : 0;
    if (KelWidget* pattern = GetWidget("Pattern")) pattern->SetPos({static_cast<float>(step * View().index), 0});

    KelWidget* image = GetWidget("Image");
    switch (m_type) {
    case kUnit:
        if (image) image->SetPosY(2);
        LoadEntitySpriteAsync(View(), "Image", EntityType::Unit, m_intValue, "Empty");
        return;
    case Camouflage:
    case Decal:
        SetWidget("Image", m_tools->LoadSprite(fmt::format("{}{}", m_type == Camouflage ? "Arm_cam_" : "Sticker_", m_intValue)));
        if (image) {
            image->SetPosY(70);
            image->SetSize({210, 111});
        }
        return;
    // A reward without its kit is drawn as zero seconds of VIP time.
    case Vip: return DrawVip(kit ? kit->vipSeconds : 0);
    case CoUnit: LoadEntitySpriteAsync(View(), "Image", EntityType::WeaponMain, m_intValue, "Empty"); return;
    case Silver:
    case Gold: {
        m_currency = reward.amount.value_or(CurrencyValue());
        const bool isGold = m_type == Gold;
        // The index chooses the picture, so a larger amount shows a larger pack number; the
        // thresholds differ between gold and silver.
        const int index =
            isGold ? PackIndex(kGoldMax, m_currency.Amount().ToInt64()) : PackIndex(kSilverMax, m_currency.Amount().ToInt64());
        SetWidget("Image", m_tools->LoadResourceSprite(fmt::format("{}_package_{}", isGold ? "gold" : "silver", index)));
        return;
    }
    default: return;
    }
}

void ItemKit::DrawVip(int vipSeconds) {
    const std::string days = DaysText(vipSeconds);
    if (KelWidget* image = GetWidget("Image")) image->SetPos({0, 50});
    SetWidget("Image", m_tools->LoadSprite("VIP"));
    for (const char* name : {"Digit1", "VIPDescription1", "VIPDescription2"}) View().ShowWidget(name, true);
    // Each digit is a sprite of its own. "30" loads prem_3 and prem_0 and places them 25 to either
    // side of the centre, while a single digit such as "7" leaves Digit2 alone.
    if (days.size() >= 2) {
        SetWidget("Digit1", m_tools->LoadSprite(fmt::format("prem_{}", days[0])));
        SetWidget("Digit2", m_tools->LoadSprite(fmt::format("prem_{}", days[1])));
        GetWidget("Digit1")->SetPosX(-25);
        GetWidget("Digit2")->SetPosX(25);
        View().ShowWidget("Digit2", true);
    } else {
        SetWidget("Digit1", m_tools->LoadSprite("prem_" + days));
    }
}

}  // namespace Orv
