/*
 * Handles the purchase of hangar slots and nicknames, follows the unit selected in the hangar, and
 * passes messages on to the sub-stores. OnCreated collects the sub-stores, and OnFirstFrame
 * connects the channels and then initialises them. From then on Reaction is the way in. A purchase
 * passes Afford before its data request goes out; a shortage opens a message box instead, and the
 * player's answer comes back through Reaction to OnBoxResult.
 */
#include "game/economy/stores/store.h"

#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/store_action_message.h"
#include "game/contracts/messages/unit_hangar_selected_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/universal_params.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/economy/stores/change_nick_message.h"
#include "game/economy/stores/sub_store.h"
#include "game/foundation/bus/static_container.h"
#include "game/foundation/logging/i_logger.h"
#include "game/profile/profile_request.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"

namespace Orv {
namespace {

#ifdef _WIN32
// With false, a shortage never leads to the bank, and its box has a single button.
constexpr bool kCanOfferBank = false;
#else
constexpr bool kCanOfferBank = true;
#endif

}  // namespace

void Store::Inject(Container& services) {
    services.Fill(m_profile, m_dataHandler, m_mainData, m_bank, m_ui);
    m_logger = &services.Get<ILogger>("bank");
    // The world makes the channel for everybody when it is first asked for, which a container does not.
    m_everybody = &services.Get<World>().Get<StaticContainer>();
}

void Store::OnCreated() {
    // The order of this list is the order in which HandOn calls the sub-stores.
    m_subStores = Owner().GetComponents<SubStore>();
}

void Store::OnFirstFrame() {
    // The profile is only listened to, while the three peers below are linked both ways: their
    // messages reach the store, and its events reach them.
    m_profile->AddSubscriber(*this);
    const auto link = [this](auto& peer) {
        peer.AddSubscriber(*this);
        AddSubscriber(peer);
    };
    link(*m_everybody);
    link(*m_ui);
    link(*m_dataHandler);
    // Comes last, so that the store's links are in place when a sub-store gets hold of it.
    for (const auto& subStore : m_subStores) subStore->Init(*this);
}

// A case that breaks lets the message go on to the sub-stores, and one that returns keeps it from
// them.
void Store::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::DataResponse:
        if (IsServerData(parameters, DataKey::BuyHangarSlot) && DataResponse::FromParameters(parameters).success)
            Event(Message::SlotBought);
        break;
    case Message::UnitHangarSelected: {
        const int unitId = Unpack<UnitHangarSelectedMessage>(parameters).unitId;
        // An empty selection keeps the current unit, and the sub-stores do not hear of it.
        if (unitId == kNone) return;
        // Done before the message is handed on, so that CurrentUnit already gives the new unit to
        // the sub-stores.
        Select(unitId);
        break;
    }
    case Message::BuySlot: OfferSlot(); break;
    case Message::ChangeNick: {
        const auto change = Unpack<ChangeNickMessage>(parameters);
        ChangeNick(change.price, change.nick);
        break;
    }
    // OnBoxResult hands on by itself, so breaking here would deliver the answer twice.
    case Message::MessageBoxResult: return OnBoxResult(parameters);
    default: break;
    }
    HandOn(message, parameters);
}

void Store::HandOn(Message message, const Parameters& parameters) {
    for (const auto& subStore : m_subStores) subStore->Reaction(message, parameters);
}

// Moves the two-way subscription from the old unit to the new one. Selecting the same unit again
// returns early. If no unit is found for the id, the old one is still released and the current
// unit becomes null.
void Store::Select(int unitId) {
    IUnitHangar* unit = m_mainData->GetUnitHangar(unitId);
    if (unit == m_currentUnit) return;
    if (m_currentUnit) {
        m_currentUnit->RemoveSubscriber(*this);
        RemoveSubscriber(*m_currentUnit);
    }
    m_currentUnit = unit;
    if (!unit) return;
    unit->AddSubscriber(*this);
    AddSubscriber(*unit);
}

void Store::OfferSlot() {
    const CurrencyValue price = m_profile->HangarSlotPrice();
    // A negative price means no offer, while a price of 0 still opens the box.
    if (price.Amount() < 0) return;
    Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::BuySlot,
                                                      .title = "UI_MB_BuySlot_Title",
                                                      .text = "UI_MB_BuySlot_Message",
                                                      .accept = "UI_MB_Buy",
                                                      .cancel = "UI_MB_Cancel",
                                                      .price = price}));
}

// Checks the price anew, as the balance may have changed while the box was open. The slot counts
// as bought when a successful response arrives in Reaction, which then raises SlotBought.
void Store::BuySlot() {
    if (!Afford(m_profile->HangarSlotPrice())) return m_logger->Warning("Slot buying failed: not enough money!");
    Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::BuyHangarSlot}));
}

void Store::ChangeNick(const CurrencyValue& price, const std::string& nick) {
    // Afford has already told the player by now, so only the log is left to do.
    if (!Afford(price)) return m_logger->Warning("Nickname changing failed: not enough money!");
    Event(Message::DataRequest, Pack(ProfileRequest{.key = DataKey::ChangeNickName, .nick = nick}));
}

void Store::OnBoxResult(const Parameters& result) {
    const auto answer = Unpack<MessageBoxAnswer>(result);
    const bool isAccepted = answer.isAccepted;
    switch (answer.type) {
    case MessageBoxType::ModuleBoost:
        SetCurrentUnitID(kNone);
        if (!isAccepted || !m_currentUnit) break;
        // An accepted boost reaches the sub-stores as a store action in place of the box's answer.
        // When it is declined, or no unit is selected, they get the plain answer.
        return HandOn(
            Message::StoreAction,
            Pack(StoreActionMessage{.action = StoreActionType::Boost,
                                    .itemType = StoreItemType::Module,
                                    .id = m_currentUnit->ID(),
                                    .lines = std::vector{ModuleLine{m_currentUnit->WaitingModuleType()}.ToParameters()}}));
    case MessageBoxType::NotEnoughMoney:
    case MessageBoxType::NotEnoughMoneyNotification: SetCurrentUnitID(kNone); break;
    case MessageBoxType::BuySlot:
        if (isAccepted) BuySlot();
        break;
    default: break;
    }
    HandOn(Message::MessageBoxResult, result);
}

// Not a mere query: when the balance falls short it also opens the box for the missing part.
bool Store::Afford(const CurrencyValue& price) {
    if (m_profile->Balance().HasEnough(price)) return true;
    NotEnoughMoney(m_profile->Balance().Shortfall(price));
    return false;
}

// Picks one of three boxes. A currency the bank has gets a button to the bank and a cancel button.
// One that could be sold but is not available there gets the notification type with a single
// button. Experience, or a platform without the offer, gets the plain type with a single button.
void Store::NotEnoughMoney(const CurrencyValue& missing) {
    const bool isForSale = kCanOfferBank && missing.Type() != CurrencyType::Exp;
    // The bank is not asked at all unless the currency can be offered.
    const bool isInBank = isForSale && m_bank->AvailabilityCheckDonationType(missing.Type());
    const auto type = isForSale && !isInBank ? MessageBoxType::NotEnoughMoneyNotification : MessageBoxType::NotEnoughMoney;
    Event(Message::MessageBox, Pack(MessageBoxMessage{.type = type,
                                                      .title = "UI_MB_No_Money_Title",
                                                      .text = "UI_MB_No_Money_Text",
                                                      .accept = isInBank ? "UI_Go_To_Bank" : "UI_Ok",
                                                      .cancel = isInBank ? std::optional<std::string>("UI_Cancel") : std::nullopt,
                                                      .price = missing}));
}

}  // namespace Orv
