/*
 * Fills one reward card and turns its two buttons into events. OnSetup stores the reward, lists
 * the units that can use it, paints the state and opens the card; a later press works from the
 * stored m_rData. The press is announced to the ads window first, as an AdsCardPress with the
 * card's index, and then the ad or the reward is asked for in a second event. m_optionUnits runs
 * parallel to the dropdown's options, which is how a chosen line turns back into a unit id.
 */
#include "game/menus/ads/item_module.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/canvas/controls/drop_down.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/advertising_send_data_message.h"
#include "game/contracts/messages/advertising_show_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/menus/ads/ads_card_press.h"
#include "game/profile/vehicle_module.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_format.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr int kVideoButton = 1;
constexpr int kTakeButton = 2;
constexpr int kSecondAmmunitionSlot = 9;

std::string TimeString(int seconds) {
    // ShowReward puts its own space between the time and the words after it, so a trailing one
    // would double the gap.
    std::string text = KelTools::GetTimeString(seconds, 5);
    while (text.ends_with(' ')) text.pop_back();
    return text;
}

/// Whether the soldier may have more of the ammunition in the second slot: the first such item decides, and a soldier that
/// carries none may.
bool WantsAmmunition(IUIUnit& unit) {
    for (IUIEntity* item : unit.Consumables()) {
        if (item->EntityType() != EntityType::Ammunition || item->SlotID() != kSecondAmmunitionSlot) continue;
        const auto* consumable = dynamic_cast<const IConsumable*>(item);
        // With a limit of 100, 99 pieces still give true and 100 give false. An item that isn't an
        // IConsumable has no limit to compare with and gives false.
        return consumable && item->Amount().Whole() < consumable->GetLimit(unit.ID());
    }
    return true;
}

/// How many times the soldier is listed for a timed item of that kind: once for each that it has bought, when any is timed.
int TimedItems(IUIUnit& unit, EntityType type) {
    const auto items = unit.Consumables();
    // The time test covers consumables of every type, while the count takes only bought ones of
    // `type`: one timed item and two bought decals give 2 for Decal.
    const bool hasTimed = std::ranges::any_of(items, [](IUIEntity* item) {
        const auto* purchase = dynamic_cast<const IPurchaseable*>(item);
        return purchase && purchase->DeathTime() > 0;
    });
    if (!hasTimed) return 0;
    return static_cast<int>(std::ranges::count_if(
        items, [&](IUIEntity* item) { return item->EntityType() == type && item->Status() == Status::Bought; }));
}

}  // namespace

void ItemModule::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("dropdown", m_dropdown);
    fields.Required("btnAct", m_btnAct);
    fields.Required("btnVideo", m_btnVideo);
    fields.Required("green", m_green);
    fields.Required("red", m_red);
}

void ItemModule::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_advertisingController, m_ui);
}

void ItemModule::OnSetup(const KelParams& param) {
    auto setup = UnpackEvent<ItemModuleSetup>(param);
    if (!setup.reward) return Log::Error("[ItemModule] Set up without a reward");
    // Must come first, since both calls below read m_rData.
    m_rData = *setup.reward;
    FillingDropdown();
    SetStateItem(setup.state);
    View().Open();
}

// Names and ids are added in pairs, so option n means m_optionUnits[n]. If unit 7 waits for two
// modules and unit 9 for one, the ids are {7, 7, 9}: option 1 is unit 7 and option 2 is unit 9.
void ItemModule::FillingDropdown() {
    m_optionUnits.clear();
    std::vector<std::string> names;
    for (IUIUnit* unit : m_ui->OwnedUnits()) {
        if (unit->Status() != Status::Bought) continue;
        int times = 0;
        switch (m_rData.type) {
        case RewardType::Delivery:
            times = static_cast<int>(std::ranges::count_if(
                unit->UIModules(), [](const auto& module) { return module->Status() == Status::InProgress; }));
            break;
        case RewardType::Ammunition: times = WantsAmmunition(*unit) ? 1 : 0; break;
        case RewardType::Camouflage: times = TimedItems(*unit, EntityType::Camouflage); break;
        case RewardType::Decal: times = TimedItems(*unit, EntityType::Decal); break;
        default:
            // Other rewards aren't tied to a unit, so the list and its caption are hidden and the
            // ids stay empty.
            m_dropdown->Owner().SetActive(false);
            View().HideWidget("text_list");
            return;
        }
        for (int time = 0; time < times; ++time) {
            m_optionUnits.push_back(unit->ID());
            names.push_back(m_localization->Localize(unit->Name()));
        }
    }
    m_dropdown->SetOptions(std::move(names));
}

int ItemModule::CurrenTankInDropdown() const {
    // The range check covers an empty list and a value that points at no option. A reward without
    // a list is sent with unit 0 in this way.
    const int chosen = m_dropdown->Value();
    return chosen >= 0 && chosen < static_cast<int>(m_optionUnits.size()) ? m_optionUnits[static_cast<std::size_t>(chosen)] : 0;
}

void ItemModule::SetStateAroundElemnts(const std::string& state) {
    SetWidget("text_list", m_localization->Localize("UI_Advertising_TextList"));
    m_btnAct->SetWidget("Text", m_localization->Localize("UI_Advertising_TextAct"));
    m_btnVideo->SetWidget("Text", m_localization->Localize("UI_Advertising_TextVideo_1"));
    m_btnVideo->SetWidget("Text2", m_localization->Localize("UI_Advertising_TextVideo_2"));
    ShowState(state);
}

void ItemModule::ShowState(const std::string& state) {
    // Only "red" is compared, so another string gets the green look. The string itself still goes
    // into the sprite's name, as in analizframe_red, and so has to match a frame.
    const bool isRed = state == "red";
    SetWidget("lightTop", isRed ? m_red : m_green);
    SetWidget("lightBot", isRed ? m_red : m_green);
    m_btnVideo->Owner().SetActive(isRed);
    m_btnAct->Owner().SetActive(!isRed);
    SetWidget("frame", LoadSprite("analizframe_" + state));
}

// ShowReward comes last because it overrides the defaults set here: LastBattleExtraValue swaps
// Description for resultBattle, and Money replaces the picture with the one for its currency.
// Resetting both widgets first lets a card be set up again for another reward.
void ItemModule::SetStateItem(const std::string& state) {
    SetStateAroundElemnts(state);
    View().ShowWidget("Description");
    View().HideWidget("resultBattle", true);
    SetWidget("Image", LoadSprite("reward_" + EnumName(m_rData.type)));
    ShowReward(m_rData);
}

void ItemModule::ShowReward(const RewardData& reward) {
    const auto described = [&](const std::string& value, const char* key) {
        SetWidget("Description", fmt::format("{} {}", value, m_localization->Localize(key)));
    };
    switch (reward.type) {
    case RewardType::None: Log::Error("RewardType.None!!!"); return;
    case RewardType::Money:
        if (reward.currency == CurrencyType::None) return Log::Error("CurrencyType.None!!!");
        if (reward.currency != CurrencyType::Gold && reward.currency != CurrencyType::Silver) return;
        described(KelTools::CurrencyFormat(reward.value),
                  reward.currency == CurrencyType::Gold ? "UI_Donation_Gold" : "UI_Donation_Silver");
        SetWidget("Image", LoadSprite("reward_Money_" + EnumName(reward.currency)));
        return;
    case RewardType::LastBattleExtraValue:
        View().HideWidget("Description");
        View().ShowWidget("resultBattle", true);
        SetWidget("textTop", fmt::format("+{}% {}", reward.value, m_localization->Localize("UI_Advertising_Percent")));
        SetWidget("textSilver", fmt::format("+{}", reward.calculatedSilver));
        SetWidget("textExp", fmt::format("+{}", reward.calculatedExp));
        return;
    case RewardType::Delivery: return described(TimeString(reward.value), "UI_Advertising_Delivary");
    case RewardType::Vip: return described(TimeString(reward.value), "UI_Donation_Premium");
    case RewardType::Ammunition:
        SetWidget("Description", fmt::format("+{}% {}", reward.value, m_localization->Localize("UI_Advertising_APCRshells")));
        return;
    case RewardType::Camouflage: return described(TimeString(reward.value), "UI_Advertising_Camouflage");
    case RewardType::Decal: return described(TimeString(reward.value), "UI_Advertising_Decal");
    default: return;
    }
}

void ItemModule::OnChildClick(const KelViewEventArgs& e) {
    BKController::OnChildClick(e);
    if (e.Item() != KelItem::Button) return;
    if (e.Index() == kTakeButton) {
        // The press goes out before the reward request, so the window can record which card is
        // being taken. If the request is refused, GiveBackRefusedCard undoes the two changes
        // below: the disabled view and the button's text.
        m_pages->Event(KelEvent::Button, PackEvent(AdsCardPress{.card = View().index}));
        View().Disable();
        m_btnAct->SetWidget("Text", m_localization->Localize("UI_Advertising_TextAct_Get"));
        m_pages->Event(KelEvent::AdvertisingSendData,
                       PackEvent(AdvertisingSendDataMessage{.reward = m_rData, .unitId = CurrenTankInDropdown()}));
    } else if (e.Index() == kVideoButton) {
        m_pages->Event(KelEvent::Button, PackEvent(AdsCardPress{.card = View().index, .isVideo = true}));
        m_pages->Event(KelEvent::AdvertisingShow,
                       PackEvent(AdvertisingShowMessage{.isVideo = true, .row = View().index, .reward = m_rData}));
        // Holds the interface while the ad is under way; WndAdvertisingModule lifts the lock when
        // a status other than ShowStarting arrives.
        m_advertisingController->Event(Message::LockUI, {true});
    }
}

}  // namespace Orv
