/*
 * Turns a press on a weapon into a request to the server and, once the server agrees to a
 * purchase, tells the rest of the game. A purchase is requested at once if the player can afford
 * it; a sale first opens a message box, and m_coUnitForSale carries the weapon from OfferSale to
 * the box's answer. The answer to a purchase comes back to Reaction as a DataResponse and ends in
 * OnBought. A finished sale is not handled here: StorePresets reacts to SellCoUnit and takes the
 * weapon out of the loadouts.
 */
#include "game/economy/stores/store_co_units.h"

#include <algorithm>

#include "game/contracts/economy/buy_consumable_message.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/buy_co_unit_message.h"
#include "game/contracts/messages/entity_bought_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/universal_params.h"
#include "game/contracts/social/analytic_reports.h"
#include "game/contracts/social/appmetrica_event.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

void StoreCoUnits::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::BuyCoUnit) {
        const auto press = Unpack<BuyCoUnitMessage>(parameters);
        ICoUnit* coUnit = m_mainData->GetCoUnitByID(press.coUnitId);
        if (!coUnit) return m_logger->Error("There is no coUnit {}", press.coUnitId);
        press.isBuy ? Buy(*coUnit) : OfferSale(*coUnit);
    } else if (message == Message::MessageBoxResult) {
        const auto answer = Unpack<MessageBoxAnswer>(parameters);
        if (answer.type != MessageBoxType::CoUnitSell) return;
        // The pointer is cleared whatever the player answered, so a later answer cannot sell a
        // weapon whose offer was declined.
        const ICoUnit* coUnit = std::exchange(m_coUnitForSale, nullptr);
        if (coUnit && answer.isAccepted) Trade(DataKey::SellCoUnit, *coUnit);
    } else if (message == Message::DataResponse && IsServerData(parameters, DataKey::BuyCoUnit)) {
        const DataResponse response = DataResponse::FromParameters(parameters);
        if (!response.success) return m_logger->Error("The server refused to sell coUnit {}", Echoed(response, "coUnitId"));
        if (ICoUnit* coUnit = m_mainData->GetCoUnitByID(Echoed(response, "coUnitId"))) OnBought(*coUnit);
    }
}

void StoreCoUnits::Buy(const ICoUnit& coUnit) {
    if (!Afford(coUnit.CurrentPrice())) return;
    // The report goes out with the request, before the server has answered.
    Track(CoUnitTradeReport{.coUnitId = coUnit.ID()});
    Trade(DataKey::BuyCoUnit, coUnit);
}

void StoreCoUnits::OfferSale(ICoUnit& coUnit) {
    Track(CoUnitTradeReport{.kind = AppmetricaEvent::Sell, .coUnitId = coUnit.ID()});
    const auto isOwnedPeer = [&](const ICoUnit* other) {
        return other->CoUnitSlotType() == coUnit.CoUnitSlotType() && other->Status() == Status::Bought;
    };
    // An owned weapon counts itself, so 1 means it is the last one for its slot type: with two
    // owned Melee weapons the box opens, with one the player gets a notice and m_coUnitForSale
    // stays as it was.
    if (std::ranges::count_if(m_mainData->CoUnits(), isOwnedPeer) == 1)
        return Notify("UI_MB_LastCoUnitSell_Title", "UI_MB_LastCoUnitSell_Text");
    // Set before the event, so that an answer given while the event is still being sent finds the
    // weapon.
    m_coUnitForSale = &coUnit;
    m_store->Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::CoUnitSell,
                                                               .title = "UI_CoUnit_Sell_Title",
                                                               .text = "UI_CoUnit_Sell_Message",
                                                               .accept = "UI_MB_Sell",
                                                               .cancel = "UI_MB_Cancel",
                                                               .prices = coUnit.FullSellPrice()}));
}

void StoreCoUnits::Trade(DataKey key, const ICoUnit& coUnit) const {
    Request(key, {.ints = IntFields{{"coUnitId", coUnit.ID()}}, .objects = ValueMap{{"parentUnitId", ""}}});
}

void StoreCoUnits::OnBought(ICoUnit& coUnit) {
    const int id = coUnit.ID();
    m_profile->ChangeBalance();
    m_store->Event(Message::StoreCallBack, Pack(StoreCallBackMessage{.action = StoreActionType::SuccessBuy,
                                                                     .itemType = m_itemType,
                                                                     .unitId = id,
                                                                     .lines = std::vector{UniversalParams{id, 0, 1}}}));
    m_store->Event(Message::EntityBought, Pack(EntityBoughtMessage{.entities = {Share<IUIEntity>(coUnit)}}));

    const bool comesLoaded =
        coUnit.CoUnitSlotType() == CoUnitSlotType::Secondary || coUnit.CoUnitSlotType() == CoUnitSlotType::Melee;
    // The test for empty also guards the begin() below, whose first entry gives both the
    // ammunition and the amount to load.
    if (!comesLoaded || coUnit.MaxConsumablesCapacities().empty()) return;
    const auto [ammunitionId, capacity] = *coUnit.MaxConsumablesCapacities().begin();
    const int slot = m_mainData->GetSlotIDByIndexInGroup(EntityType::Ammunition, 0);
    const BuyConsumableMessage load{
        .unitId = id, .consumableId = ammunitionId, .slotId = slot, .count = capacity, .kind = EntityType::Ammunition};
    // StoreConsumables::OnSlotAction takes this message. A capacity of 30 becomes one line of
    // count 30, which is a purchase of its own with its own request and answer.
    m_store->Reaction(Message::BuyConsumable, load.ToParameters());
}

}  // namespace Orv
