/*
 * Orders module upgrades and boosts from the server and announces the results. Reaction passes the
 * lines of a StoreAction to Order, which sends a request or shows the player a message box, and
 * OnAnswer handles the response. Asking for one module while another is still being upgraded leads
 * to OfferBoost. m_tryingToBoost and m_modulesAllreadyBoosted together catch an upgrade that ends
 * by itself while its boost is on offer.
 */
#include "game/economy/stores/store_modules.h"

#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/module_upgraded_message.h"
#include "game/contracts/messages/store_action_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/universal_params.h"
#include "game/contracts/social/analytic_reports.h"
#include "game/contracts/social/appmetrica_event.h"
#include "game/contracts/social/tracked_purchases.h"
#include "game/foundation/logging/i_logger.h"
#include "game/profile/vehicle_module.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

// Searched in both directions, so no type or name may appear twice. The names do not follow the
// enum: Health travels as Reloader.
constexpr std::pair<ModuleType, std::string_view> kServerNames[] = {{ModuleType::Damage, "Cannon"},
                                                                    {ModuleType::Health, "Reloader"},
                                                                    {ModuleType::Armor, "Armor"},
                                                                    {ModuleType::Endurance, "Tracks"},
                                                                    {ModuleType::Speed, "Engine"}};

std::string ServerName(ModuleType type) {
    for (const auto& [known, name] : kServerNames) {
        if (known == type) return std::string(name);
    }
    return {};
}

// The match is exact. A name outside the table gives None, on which OnAnswer drops the response.
ModuleType TypeOf(std::string_view serverName) {
    for (const auto& [type, name] : kServerNames) {
        if (name == serverName) return type;
    }
    return ModuleType::None;
}

}  // namespace

void StoreModules::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::StoreAction: {
        const auto request = Unpack<StoreActionMessage>(parameters);
        if (request.itemType != StoreItemType::Module) return;
        IUnitHangar* unit = m_mainData->GetUnitHangar(request.id.value_or(0));
        if (!unit) return;
        for (const UniversalParams& line : request.lines.value_or(std::vector<UniversalParams>{})) {
            // The first line that cannot be ordered ends the list, so the player does not get
            // another box for the lines after it.
            if (!Order(request.action, *unit, Unpack<ModuleLine>(line).type)) return;
        }
        return;
    }
    case Message::DataResponse: return OnAnswer(DataResponse::FromParameters(parameters));
    case Message::ModuleUpgraded: {
        const auto upgrade = Unpack<ModuleUpgradedMessage>(parameters);
        // An upgrade that ran its full time sets the flag, a boosted one clears it. Order reads it
        // to recognise a boost that comes too late.
        m_modulesAllreadyBoosted[upgrade.unitId] = !upgrade.isBoosted;
        return;
    }
    case Message::MessageBoxResult:
        // The offer is over whatever the answer was. An order that results from the box has to
        // reach Order before this, since Order needs m_tryingToBoost to notice that the upgrade
        // has already ended.
        if (Unpack<MessageBoxAnswer>(parameters).type == MessageBoxType::ModuleBoost) m_tryingToBoost = IStore::kNone;
        return;
    default: return;
    }
}

// No request is sent until all the checks have passed; a false result also stops the loop in
// Reaction.
bool StoreModules::Order(StoreActionType action, IUnitHangar& unit, ModuleType type) {
    const bool isBoost = action == StoreActionType::Boost;
    if (!isBoost && action != StoreActionType::Buy) return false;
    const ModuleType waiting = unit.WaitingModuleType();
    // The box is about the module being upgraded, not the one asked for: with Speed waiting and
    // Armor ordered, the player is offered a boost of Speed. If the waiting module is the one
    // ordered, the order goes on.
    if (waiting != ModuleType::None && waiting != type) {
        OfferBoost(unit);
        return false;
    }
    // The exchange stands last, so the flag is used up only when no upgrade is waiting and a boost
    // was on offer. The notice is therefore shown once, and the next press is an ordinary order.
    if (waiting == ModuleType::None && m_tryingToBoost != IStore::kNone &&
        std::exchange(m_modulesAllreadyBoosted[unit.ID()], false)) {
        Notify("UI_MB_ModuleAllreadyBoosted_Title", "UI_MB_ModuleAllreadyBoosted_Text");
        return false;
    }
    // Tested after the boxes, so an order that names no module can still bring up the offer or the
    // notice.
    if (type == ModuleType::None) return false;

    const CurrencyValue price = unit.Modules()[type].CurrentPrice();
    if (!Afford(price)) return false;
    // Stays set until OnAnswer puts it back to kNone.
    m_store->SetCurrentUnitID(unit.ID());
    if (isBoost) {
        Track(BoostRequestReport{.itemType = StoreItemType::Module, .price = price});
        m_logger->Log("Sent message to server (BoostModule), veh: {}, module: {}", unit.ID(), type);
    }
    Request(isBoost ? DataKey::BoostModule : DataKey::UpgradeModule,
            {.ints = IntFields{{"unitId", unit.ID()}}, .texts = TextFields{{"module", ServerName(type)}}});
    return true;
}

void StoreModules::OfferBoost(IUnitHangar& unit) {
    // Set before the box is shown, so that an order made from it finds the offer on record.
    m_tryingToBoost = unit.ID();
    m_store->SetCurrentUnitID(unit.ID());
    const ModuleType waiting = unit.WaitingModuleType();
    const std::string text =
        KelGUI::Localize("UI_MB_ModuleBoost_Text") + " \n" + KelGUI::Localize("UI_ModuleName_" + EnumName(waiting));
    m_store->Event(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::ModuleBoost,
                                                               .title = "UI_MB_ModuleBoost_Title",
                                                               .text = text,
                                                               .accept = "UI_MB_ModuleBoost",
                                                               .cancel = "UI_Cancel",
                                                               .price = unit.Modules()[waiting].CurrentPrice()}));
}

void StoreModules::OnAnswer(const DataResponse& response) {
    const DataKey key = response.key;
    const bool isBoost = key == DataKey::BoostModule;
    if (!isBoost && key != DataKey::UpgradeModule) return;
    // Reset before the checks below, so that a refused or unreadable answer clears it too.
    m_store->SetCurrentUnitID(IStore::kNone);
    IUnitHangar* unit = m_mainData->GetUnitHangar(Echoed(response, "unitId"));
    const ModuleType type = TypeOf(response.fields.texts.value_or(TextFields{})["module"]);
    if (!response.success || !unit || type == ModuleType::None) return;

    const VehicleModule& module = unit->Modules()[type];
    m_profile->ChangeBalance();
    // Gathered before the callback goes out, so nothing the unit changes in its own Reaction gets
    // into the report. A boost is reported at BoostPrice, an upgrade at Price.
    const ModulePurchase purchase{.type = type,
                                  .level = static_cast<int>(module.CurrentLevel().Current()),
                                  .price = isBoost ? module.BoostPrice() : module.Price(),
                                  .unitId = unit->ID()};
    Track(ModulePurchaseReport{.kind = isBoost ? AppmetricaEvent::Boost : AppmetricaEvent::Buy, .purchase = purchase});

    const Parameters callBack =
        Pack(StoreCallBackMessage{.action = isBoost ? StoreActionType::SuccessBoost : StoreActionType::SuccessBuy,
                                  .itemType = StoreItemType::Module,
                                  .unitId = unit->ID(),
                                  .module = type});
    m_store->Event(Message::StoreCallBack, callBack);
    // Only the selected unit listens to the store.
    if (unit != m_store->CurrentUnit()) unit->Reaction(Message::StoreCallBack, callBack);
    // A new upgrade has begun, so the mark left by an earlier one must not speak for it. After a
    // boost the flag is left to the ModuleUpgraded message.
    if (!isBoost) m_modulesAllreadyBoosted[unit->ID()] = false;
}

}  // namespace Orv
