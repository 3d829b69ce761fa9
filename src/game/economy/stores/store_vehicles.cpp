/*
 * Takes a unit through its trades: research, purchase and sale, each checked here, sent to the
 * server and applied to the local profile only when a successful answer comes back. The store's
 * current unit id serves as a busy mark: research, purchase and sale each set it before they go
 * on, IsBusy refuses a second trade while it is set, and OnAnswer clears it. A sale has one more
 * step, since it waits for the player's answer to a box before the request goes out. The order of
 * owned units travels with purchases and sales and is changed locally on success.
 */
#include "game/economy/stores/store_vehicles.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/economy/window_setups.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/buy_unit_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/store_action_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/messages/unit_bought_message.h"
#include "game/contracts/messages/units_order_update_message.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/analytic_reports.h"
#include "game/contracts/social/appmetrica_event.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/page.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/foundation/logging/i_logger.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

RequestFields UnitAndOrder(int unitId, const std::vector<int>& order) {
    return {.ints = IntFields{{"unitId", unitId}}, .objects = ValueMap{{"order", Json::ArrayOf(order)}}};
}

}  // namespace

void StoreVehicles::Inject(Container& services) {
    SubStore::Inject(services);
    services.Fill(m_bank, m_ui);
}

// Inject must have run before this, because the UI and the bank are dereferenced here. The UI
// becomes a listener of this object, while this object listens to the bank, whose messages then
// also arrive in Reaction.
void StoreVehicles::Init(IStore& store) {
    SubStore::Init(store);
    AddSubscriber(*m_ui);
    m_bank->AddSubscriber(*this);
}

void StoreVehicles::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::StoreAction: {
        const auto request = Unpack<StoreActionMessage>(parameters);
        if (request.itemType != StoreItemType::Vehicle) return;
        // A request without an id is looked up as unit 0, and ends in the error log if there is no
        // such unit.
        return OnStoreAction(request.action, request.id.value_or(0));
    }
    case Message::BuyUnit: {
        const auto press = Unpack<BuyUnitMessage>(parameters);
        return TakeNextStep(press.unitId, press.opensPage);
    }
    case Message::UnitHangarSelected:
        // The selected unit joins the listeners of this object, so it also hears the page requests
        // sent by TakeNextStep.
        if (IUnitHangar* unit = m_store->CurrentUnit()) AddSubscriber(*unit);
        return;
    case Message::MessageBoxResult: {
        const auto answer = Unpack<MessageBoxAnswer>(parameters);
        // Answers to boxes of other types are ignored here, including the offer of a hangar slot
        // made in Buy.
        if (answer.type == MessageBoxType::UnitSell) OnSaleAnswered(answer.isAccepted);
        return;
    }
    case Message::UnitsOrderUpdate: return SendOrder(Unpack<UnitsOrderUpdateMessage>(parameters).order);
    case Message::DataResponse: return OnAnswer(DataResponse::FromParameters(parameters));
    default: return;
    }
}

void StoreVehicles::OnStoreAction(StoreActionType action, int unitId) {
    IUnitHangar* unit = m_mainData->GetUnitHangar(unitId);
    if (!unit) return m_logger->Error("({}) There is no unit {}", action, unitId);
    if (action == StoreActionType::Buy) Buy(*unit);
    if (action == StoreActionType::Sell) OfferSale(*unit);
    if (action == StoreActionType::Examine) Research(*unit);
}

// Chooses the step from the unit's status, so the same press researches an unlocked unit, buys an
// examined one and offers a bought one for sale. With opensPage set, the first two open a page
// instead; a locked unit opens the tree either way, and a bought one goes to the sale box either
// way.
void StoreVehicles::TakeNextStep(int unitId, bool opensPage) {
    IUnitHangar* unit = m_mainData->GetUnitHangar(unitId);
    if (!unit) return m_logger->Error("(BuyUnit) Unit == NULL O__o, {}", unitId);
    const auto open = [&](BKPage page) {
        Event(Message::LockUI, {false});
        Event(Message::LayoutRequest,
              LayoutOf(LayoutRequestEvent{.page = page}, UnitPageSetup{.unitId = unitId, .bloc = unit->Bloc()}));
    };
    switch (unit->Status()) {
    case Status::Locked: return open(BKPage::Tree);
    case Status::Unlocked: return opensPage ? open(BKPage::Tree) : Research(*unit);
    case Status::Examined: return opensPage ? open(BKPage::Storage) : Buy(*unit);
    case Status::Bought: return OfferSale(*unit);
    default: return;
    }
}

// A negative current id means that no trade is under way. Otherwise the refusal is logged with the
// id of the unit that holds the mark, not of the one now asked for.
bool StoreVehicles::IsBusy(std::string_view request) const {
    if (m_store->CurrentUnitID() < 0) return false;
    m_logger->Error("DataRequest {} RETURN: {}", request, m_store->CurrentUnitID());
    return true;
}

void StoreVehicles::Research(IUnitHangar& unit) {
    if (IsBusy("ResearchVehicle")) return;
    const bool isOnSale = unit.SalePercentDiscountExp() > 0;
    // A unit on sale without a sale price falls back to its current price. This return comes
    // before the busy mark is set, so a refusal leaves nothing to clear.
    if (!Afford(isOnSale ? unit.SalePrice().value_or(unit.CurrentPrice()) : unit.CurrentPrice())) return;
    m_store->SetCurrentUnitID(unit.ID());
    Request(DataKey::ResearchUnit, {.ints = IntFields{{"unitId", unit.ID()}}});
}

void StoreVehicles::Buy(IUnitHangar& unit) {
    if (IsBusy("BuyVehicle")) return;
    if (!m_profile->HasFreeHangarSlot()) {
        // With the maximum of slots reached there is nothing to offer, so the player is only
        // informed; below it, the box offers another slot at its price.
        if (m_profile->HasMaxSlots()) {
            return KelGUI::Event(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                                                   .title = "UI_MB_Max_Slots_Title",
                                                                                   .text = "UI_MB_Max_Slots_Text",
                                                                                   .accept = "UI_OK"}));
        }
        return m_store->Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::BuySlot,
                                                                          .title = "UI_MB_No_Hangar_Slots_Title",
                                                                          .text = "UI_MB_BuySlot_Message",
                                                                          .accept = "UI_MB_Buy",
                                                                          .cancel = "UI_MB_Cancel",
                                                                          .price = m_profile->HangarSlotPrice()}));
    }
    // Listeners are told which request was refused, so that they can react although nothing was
    // sent to the server.
    if (!Afford(PriceOf(unit)))
        return m_store->Event(Message::StoreCallBack, Pack(StoreCallBackMessage{.itemType = StoreItemType::Vehicle,
                                                                                .refusedSide = DataType::UI,
                                                                                .refusedRequest = DataKey::BuyUnit}));

    // The mark is set only after the last early return, because from here on it is the server's
    // answer that clears it.
    m_store->SetCurrentUnitID(unit.ID());
    // The unit is taken out before it is appended, so it appears once and last: buying 7 with the
    // order 4, 7, 9 sends 4, 9, 7. This is a copy; the profile's order waits for OnBought.
    std::vector<int> order = OrderWithout(unit.ID());
    order.push_back(unit.ID());
    Request(DataKey::BuyUnit, UnitAndOrder(unit.ID(), order));
}

// An active bank offer for this unit takes precedence over the unit's own price, and the first
// match wins. Inactive offers are passed over.
CurrencyValue StoreVehicles::PriceOf(const IUnitHangar& unit) const {
    for (const auto& item : m_bank->Items()) {
        if (item->type == DonationType::Units && item->isActive && item->unitID == unit.ID()) return item->price;
    }
    return unit.CurrentPrice();
}

void StoreVehicles::OfferSale(IUnitHangar& unit) {
    if (IsBusy("SellVehicle")) return;
    // The player must keep at least one unit: with two owned a sale can go ahead and leaves one,
    // with one owned it is refused before the busy mark is set.
    if (m_mainData->OwnedUnits().size() < 2) return Notify("UI_MB_LastUnitSell_Title", "UI_MB_LastUnitSell_Text");
    // The mark is held while the box is open, so no other trade can start until the player
    // declines or the server answers.
    m_store->SetCurrentUnitID(unit.ID());
    m_unitForSale = &unit;
    Track(SaleRequestReport{.price = unit.FullSellPrice()});
    m_store->Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::UnitSell,
                                                               .title = "UI_Unit_Sell_Title",
                                                               .text = "UI_Unit_Sell_Message",
                                                               .accept = "UI_MB_Sell",
                                                               .cancel = "UI_MB_Cancel",
                                                               .prices = unit.FullSellPrice(),
                                                               .unit = &unit}));
}

void StoreVehicles::OnSaleAnswered(bool isAccepted) {
    // The pointer is cleared as it is read, so a second answer, or one that belongs to no sale
    // offered here, finds null and does nothing.
    const IUnitHangar* unit = std::exchange(m_unitForSale, nullptr);
    if (!unit) return;
    // Declining sends no request, so no answer would come to clear the mark; it has to be cleared
    // here. After acceptance it stays set until OnAnswer.
    if (!isAccepted) return m_store->SetCurrentUnitID(IStore::kNone);
    Request(DataKey::SellUnit, UnitAndOrder(unit->ID(), OrderWithout(unit->ID())));
}

void StoreVehicles::SendOrder(const std::vector<int>& order) const {
    // An empty order stands for the one in the profile, which is then sent as it is.
    Request(DataKey::UnitsOrder, {.objects = ValueMap{{"order", Json::ArrayOf(order.empty() ? Order() : order)}}});
}

// Returns a reference into the profile state, so OnBought and OnSold change the stored order
// through it. OrderWithout copies it first and leaves the state alone.
std::vector<int>& StoreVehicles::Order() const {
    return m_mainData->State().installedUnitsOrder;
}

std::vector<int> StoreVehicles::OrderWithout(int unitId) const {
    std::vector<int> order = Order();
    std::erase(order, unitId);
    return order;
}

void StoreVehicles::OnAnswer(const DataResponse& response) {
    const DataKey key = response.key;
    const bool isDone = response.success;
    // Unlocking does not use the busy mark, so this returns without clearing it and leaves a trade
    // under way undisturbed. A failed unlock is dropped by the next check.
    if (key == DataKey::UnlockVehicle && isDone)
        return OnUnlocked(response.fields.objects.value_or(ValueMap{})["unitId"].Get<Json>());
    if (key != DataKey::ResearchUnit && key != DataKey::BuyUnit && key != DataKey::SellUnit) return;

    // A failed answer leaves the unit null, which skips all three handlers but still reaches the
    // line that clears the mark.
    IUnitHangar* unit = isDone ? m_mainData->GetUnitHangar(Echoed(response, "unitId")) : nullptr;
    if (unit && key == DataKey::ResearchUnit) OnResearched(*unit);
    if (unit && key == DataKey::BuyUnit) OnBought(*unit);
    if (unit && key == DataKey::SellUnit) OnSold(*unit);
    // Cleared after the handlers, so a listener that tries to start another trade during their
    // events is turned away by IsBusy.
    m_store->SetCurrentUnitID(IStore::kNone);
}

// UnitBought is sent here too, as it is after an unlock, so hearing it does not by itself mean
// that the unit is owned.
void StoreVehicles::OnResearched(IUnitHangar& unit) {
    unit.Research();
    m_store->Event(Message::UnitBought, {unit});
    m_bank->Reaction(Message::UnitBought, {unit});
}

void StoreVehicles::OnBought(IUnitHangar& unit) {
    // The check keeps the id from being listed twice if the order already holds it.
    if (std::ranges::count(Order(), unit.ID()) == 0) Order().push_back(unit.ID());
    // The status changes before the events go out, so listeners that read the unit find it bought.
    unit.ChangeStatus(Status::Bought);
    m_store->Event(Message::StoreCallBack,
                   Pack(StoreCallBackMessage{
                       .action = StoreActionType::SuccessBuy, .itemType = StoreItemType::Vehicle, .unitId = unit.ID()}));
    m_store->Event(Message::UnitBought, Pack(UnitBoughtMessage{.unit = &unit, .isOwned = true}));
    m_bank->Reaction(Message::UnitBought, {unit});
    unit.Init();
    m_profile->ChangeBalance();
}

void StoreVehicles::OnSold(IUnitHangar& unit) {
    std::erase(Order(), unit.ID());
    // The unit goes back to Examined rather than Unlocked: its research is kept, and the next step
    // for it is to buy it again.
    unit.ChangeStatus(Status::Examined);
    m_profile->ChangeBalance();
    m_store->Event(
        Message::StoreCallBack,
        Pack(StoreCallBackMessage{
            .action = StoreActionType::SuccessSell, .itemType = StoreItemType::Vehicle, .unitId = unit.ID(), .isSold = true}));
    // The consumables go before the parameters are refreshed, so that the new values no longer
    // count them. The last event follows both steps and shows listeners the stripped unit.
    unit.InstalledConsumables().RemoveAll(true);
    unit.RefreshParameters();
    m_store->Event(Message::UnitBought, Pack(UnitBoughtMessage{.unit = &unit, .isOwned = false}));
}

void StoreVehicles::OnUnlocked(const Json& unitIds) {
    if (!unitIds.IsArray()) return m_logger->Error("Unlock response: NULL");
    for (const Json& id : unitIds.Items()) {
        IUnitHangar* unit = m_mainData->GetUnitHangar(id.AsInt());
        // An id without a unit is skipped, and the rest of the list is still unlocked.
        if (!unit) continue;
        unit->Unlock();
        m_store->Event(Message::UnitBought, {*unit});
    }
}

}  // namespace Orv
