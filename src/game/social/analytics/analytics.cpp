/*
 * Turns messages, events and purchases into reports for the metrics service. Bus messages arrive
 * in Reaction, dispatcher events in the battle and universal handlers, and store purchases through
 * the bank's event; they end in a tutorial step, an event report or a revenue report. Two request
 * events report nothing themselves: they leave a price in boostCurrency or sellVehicleCurrency,
 * which the boost or sale that follows uses up. OnFirstFrame makes the subscriptions, some of them
 * for newbies only.
 */
#include "game/social/analytics/analytics.h"

#include <cstdint>

#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/contracts/economy/i_bank.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/economy/store_action.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/hangar/coach_step.h"
#include "game/contracts/hud/tutorial_task_message.h"
#include "game/contracts/messages/load_map_request_message.h"
#include "game/contracts/messages/pre_loading_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_match_maker.h"
#include "game/contracts/social/analytic_reports.h"
#include "game/contracts/social/tracked_purchases.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/economy/bank/store_product.h"
#include "game/foundation/bus/static_container.h"
#include "game/foundation/events/dispatcher.h"
#include "game/server_link/assets/i_asset_bundles_loader.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_server_list.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_window_events.h"

namespace Orv {
namespace {

using Tutorial = AppmetricaTutorialEvent;

constexpr int kPriority = 3;

// Reaches a run of consecutive events by arithmetic, so the offsets that the callers add must keep
// matching the numbers of the enum.
Tutorial StepNumber(int number) {
    return static_cast<Tutorial>(number);
}

/// The amount of the currency's entry in a full price; zero without one.
Decimal Entry(const Currency& price, CurrencyType type) {
    return price[type].Amount();
}

}  // namespace

// Rounds to one decimal place: 12.34 becomes "12.3", and a whole 500 becomes "500.0".
std::string Analytics::Price(Decimal amount) {
    return fmt::format("{:.1f}", amount.ToDouble());
}

void Analytics::Inject(Container& services) {
    // These services are optional, so each handler tests the pointers that it uses.
    m_appMetrica = services.TryGet<IAppMetrica>();
    m_ui = services.TryGet<IUI>();
    m_profile = services.TryGet<IProfile>();
    m_serverList = services.TryGet<IServerList>();
    m_bundleLoader = services.TryGet<IAssetBundlesLoader>();
    m_sceneManager = services.TryGet<ISceneManager>();
    m_matchMaker = services.TryGet<IMatchMaker>();
    m_bank = services.TryGet<IBank>();
    m_store = services.TryGet<IStore>();
    m_mainData = services.TryGet<IMainData>();
    // The world makes the channel for everybody when it is first asked for, which a container does not.
    m_everybody = &services.Get<World>().Get<StaticContainer>();
}

void Analytics::OnFirstFrame() {
    // Without the metrics service nothing is subscribed. BattleTutorialComplete is called from
    // outside and therefore makes its own test.
    if (!m_appMetrica) return;
    m_appMetrica->Init();
    // Newbies alone are followed through server approval, loading and the start and end of battle.
    // The question is asked once, so a player who stops being a newbie later in the session keeps
    // these subscriptions.
    if (m_profile && m_profile->IsNewbie()) {
        for (ISender* sender : std::initializer_list<ISender*>{m_serverList, m_bundleLoader, m_matchMaker})
            if (sender) sender->AddSubscriber(*this);
        Dispatcher::Subscribe(EventId::BattleEnd, *this, &Analytics::OnBattleEnd, kPriority);
        Dispatcher::Subscribe(EventId::BattleStart, *this, &Analytics::OnBattleStart, kPriority);
    }
    // From here on the subscriptions are for every player, as they also carry purchases, sales and
    // levels.
    Dispatcher::Subscribe(EventId::UniversalAnalyticEvent, *this, &Analytics::OnUniversalEvent, kPriority);
    for (ISender* sender : std::initializer_list<ISender*>{m_ui, m_profile, m_store, m_bank})
        if (sender) sender->AddSubscriber(*this);
    m_everybody->AddSubscriber(*this);
    if (m_bank) m_bank->OnPurchasedEvent.Subscribe(*this, [this](const StorePurchase& purchase) { OnPurchased(purchase); });
}

void Analytics::OnDestroyed() {
    if (m_profile) m_profile->RemoveSubscriber(*this);
}

void Analytics::Reaction(Message message, const Parameters& parameters) {
    if (!m_appMetrica) return;
    switch (message) {
    case Message::ServerApproved: return Step(Tutorial::HelloLoadingBundles);
    case Message::PreLoading:
        // Only the message that marks the end of preloading counts; a missing flag reads as not
        // done.
        if (!Unpack<PreLoadingMessage>(parameters).isDone.value_or(false)) return;
        m_appMetrica->Init();
        return Step(Tutorial::HelloLoadingConfig);
    case Message::LayoutRequest: return OnLayoutRequest(parameters);
    case Message::LoadMapRequest: {
        const MapType type = Unpack<LoadMapRequestMessage>(parameters).type;
        if (type == MapType::Tutorial) return Step(Tutorial::BattleTutorialLoading);
        if (type == MapType::Battle) return Step(Tutorial::FirstBattleLoading);
        return;
    }
    case Message::TutorialTask: {
        const int task = Unpack<TutorialTaskMessage>(parameters).id;
        if (task == 0) return Step(Tutorial::BattleTutorialGreetings);
        // Tasks 1 to 14 become events 35 to 48. Task 0 has an event of its own, and other numbers
        // are ignored.
        if (task >= 1 && task <= 14) return Step(StepNumber(34 + task));
        return;
    }
    case Message::QuitToHangar: return OnQuitToHangar();
    case Message::StoreCallBack: return OnStoreCallBack(parameters);
    case Message::SlotBought: return OnSlotBought();
    case Message::WindowOpened:
        if (Unpack<WindowOpenedEvent>(parameters).window == KelWindow::MatchMaker) OnMatchMakerOpened();
        return;
    case Message::ProfileUpdated:
        // Sent at each profile update, whether or not the level has changed.
        if (m_profile) m_appMetrica->ReportUserProfileLevel(m_profile->LevelCalculator().Level());
        return;
    default: return;
    }
}

void Analytics::BattleTutorialComplete() {
    if (m_appMetrica) Step(Tutorial::BattleTutorialResults);
}

void Analytics::OnLayoutRequest(const Parameters& parameters) {
    // A request that names no window reads as None and reports nothing.
    switch (Unpack<LayoutRequestEvent>(parameters).window.value_or(KelWindow::None)) {
    case KelWindow::License:
        // The metrics service is given the profile's id before this step is reported, so that the
        // two come in that order.
        if (m_profile) m_appMetrica->SetUserProfileID(std::to_string(m_profile->ID()));
        return Step(Tutorial::HelloEULA);
    case KelWindow::Login: return Step(Tutorial::HelloEnterName);
    case KelWindow::UnitSelection: return Step(Tutorial::FirstBattleChooseCar);
    case KelWindow::Tutorial: {
        // The hangar's tutorial counts its steps by the element that each highlights.
        const int step = SetupOf<CoachStep>(parameters).elementId;
        // Steps 0 to 5 become events 15 to 20, and steps 6 to 14 become 26 to 34. Events 21 to 25
        // lie between the two ranges and are not reached from here; the battle tutorial's tasks
        // carry on from 35.
        if (step >= 0 && step <= 5) return Step(StepNumber(15 + step));
        if (step >= 6 && step <= 14) return Step(StepNumber(20 + step));
        return;
    }
    default: return;
    }
}

// False as well without a scene manager or a current map, so the steps that depend on the map are
// then left out.
bool Analytics::IsOnMap(MapType type) const {
    const auto map = m_sceneManager ? m_sceneManager->CurrentMap() : nullptr;
    return map && map->MapType() == type;
}

// The map being left decides the step, so it must still be the current one when the message
// arrives. Leaving any other type of map reports nothing.
void Analytics::OnQuitToHangar() {
    if (IsOnMap(MapType::Tutorial)) return Step(Tutorial::BattleTutorialLoadingHangar);
    if (IsOnMap(MapType::Battle)) return Step(Tutorial::GarageTutorialLoadingHangar);
}

void Analytics::OnBattleStart() {
    // The flag is set only on a battle map, so that the start of a tutorial battle does not use up
    // the single report.
    if (m_isBattleStartHeard || !IsOnMap(MapType::Battle)) return;
    m_isBattleStartHeard = true;
    Step(Tutorial::FirstBattleBattle);
}

void Analytics::OnBattleEnd() {
    // The end has a flag of its own, and again a tutorial battle does not set it.
    if (m_isBattleEndHeard || !IsOnMap(MapType::Battle)) return;
    m_isBattleEndHeard = true;
    Step(Tutorial::FirstBattleBattleResults);
}

std::string Analytics::Level() const {
    return m_profile ? std::to_string(m_profile->LevelCalculator().Level()) : "0";
}

// Joins id and name, as in "7.Name"; a unit that the main data does not know is labelled with its
// bare id.
std::string Analytics::UnitLabel(int unitId) const {
    IUnitHangar* unit = m_mainData ? m_mainData->GetUnitHangar(unitId) : nullptr;
    return unit ? fmt::format("{}.{}", unit->ID(), unit->Name()) : std::to_string(unitId);
}

void Analytics::OnStoreCallBack(const Parameters& parameters) {
    const auto callBack = Unpack<StoreCallBackMessage>(parameters);
    // Only vehicles are reported from here; modules and consumables come in through
    // OnUniversalEvent.
    if (callBack.itemType != StoreItemType::Vehicle || !m_mainData) return;
    IUnitHangar* unit = m_mainData->GetUnitHangar(callBack.unitId.value_or(0));
    if (!unit) return;
    const CurrencyValue& buyPrice = unit->BuyPrice();
    const std::string label = UnitLabel(unit->ID());
    // A premium unit with id 7 that costs gold reads "7.Name.gold.prem". Research reports use the
    // plain label instead.
    const std::string extended = label + (buyPrice.IsGold() ? ".gold" : "") + (unit->IsPremium() ? ".prem" : "");
    // A missing action reads as Buy, which is not one of the successes below and so reports
    // nothing.
    switch (callBack.action.value_or(StoreActionType::Buy)) {
    case StoreActionType::SuccessBuy:
        return m_appMetrica->ReportEvent(AppmetricaEvent::Buy,
                                         EnumName(buyPrice.IsGold() ? AppmetricaBuyType::CarGold : AppmetricaBuyType::CarSilver),
                                         extended, Level(), Price(buyPrice.Amount()));
    case StoreActionType::SuccessSell: {
        // The price noted when the sale was requested goes before the unit's own sell price. It is
        // cleared at once, so that the next sale cannot pick it up, and only its silver part is
        // reported.
        const Currency price = sellVehicleCurrency.value_or(unit->FullSellPrice());
        sellVehicleCurrency.reset();
        return m_appMetrica->ReportEvent(AppmetricaEvent::Sell, EnumName(AppmetricaBuyType::CarSilver), extended, Level(),
                                         Price(Entry(price, CurrencyType::Silver)));
    }
    case StoreActionType::SuccessExamine:
        return m_appMetrica->ReportEvent(AppmetricaEvent::Research, EnumName(AppmetricaBuyType::CarResearch), label, Level(),
                                         Price(unit->ResearchPrice().Amount()));
    default: return;
    }
}

void Analytics::OnSlotBought() {
    if (!m_profile || !m_mainData) return;
    const auto& prices = m_mainData->State().hangarSlotPrices;
    // The count is the server's: it is taken as it comes, however far it lies from the prices.
    const std::int64_t index = std::int64_t{m_profile->HangarSlots()} - m_mainData->State().startHangarSlots - 1;
    // With 4 slots at the start, a count of 5 gives index 0, the first price, so the profile must
    // already include the new slot. A count still at 4 gives -1 and is not reported.
    if (index < 0 || index >= std::ssize(prices)) return;
    const CurrencyValue& price = prices[static_cast<std::size_t>(index)];
    m_appMetrica->ReportEvent(AppmetricaEvent::Buy, EnumName(AppmetricaBuyType::Slot),
                              fmt::format("{} {}", index, EnumName(price.Type())), Level(), Price(price.Amount()));
}

void Analytics::OnMatchMakerOpened() {
    if (!m_ui) return;
    for (IUIUnit* unit : m_ui->OwnedUnits()) {
        // Each opening of the window sends one report for every bought unit, not just for the one
        // chosen for battle.
        if (!unit || unit->Status() != Status::Bought) continue;
        m_appMetrica->ReportEvent(AppmetricaEvent::WinRateForCar, fmt::format("{}. {}", unit->ID(), unit->Name()),
                                  EnumName(WinRateForCarEvents::ToBattleButtonPressed));
    }
}

void Analytics::OnUniversalEvent(const EventInfo_U& info) {
    // The payload is read first for its kind and then again as the report that belongs to that
    // kind. When the second reading yields nothing, the event is dropped.
    const auto kind = ShapedFromPayload<AnalyticKind>(info);
    if (!m_appMetrica || !kind) return;
    const AppmetricaEvent event = kind->kind;
    switch (event) {
    case AppmetricaEvent::Buy:
    case AppmetricaEvent::Boost:
        // Purchases and boosts share the module report, so it is tried first; a trade of
        // consumables counts for Buy only.
        if (const auto module = ShapedFromPayload<ModulePurchaseReport>(info)) return ReportModule(event, module->purchase);
        if (const auto trade = ShapedFromPayload<ConsumablesTradeReport>(info); trade && event == AppmetricaEvent::Buy)
            ReportTrade(trade->trade);
        return;
    case AppmetricaEvent::BoostReq:
        // Only noted here: ReportModule takes this price when the Boost event arrives. A request
        // for another type of item leaves the noted price as it is.
        if (const auto boost = ShapedFromPayload<BoostRequestReport>(info); boost && boost->itemType == StoreItemType::Module)
            boostCurrency = boost->price;
        return;
    case AppmetricaEvent::SellVehReq:
        // Noted for the SuccessSell answer in OnStoreCallBack; a second request before that answer
        // replaces the price.
        if (const auto sale = ShapedFromPayload<SaleRequestReport>(info)) sellVehicleCurrency = sale->price;
        return;
    case AppmetricaEvent::ConsumableAutoBuy:
        // A refill is reported as one purchase with its whole cost, under a fixed name instead of
        // the single items.
        if (const auto refill = ShapedFromPayload<AutoBuyReport>(info))
            m_appMetrica->ReportEvent(AppmetricaEvent::Buy, EnumName(AppmetricaBuyType::Equipment), "AutoBuy", Level(),
                                      Price(refill->cost.Amount()));
        return;
    case AppmetricaEvent::ConsumableUse:
        if (const auto use = ShapedFromPayload<ConsumableUseReport>(info))
            m_appMetrica->ReportEvent(AppmetricaEvent::ConsumableUse, use->unitName,
                                      fmt::format("{} {}", use->consumableId, use->consumableName));
        return;
    default: return;
    }
}

void Analytics::ReportModule(AppmetricaEvent event, const ModulePurchase& purchase) {
    const bool isBoost = event == AppmetricaEvent::Boost;
    CurrencyValue price = purchase.price;
    // Taking the noted price also clears it, so it serves one boost. Without one, the price of the
    // purchase itself stands.
    if (isBoost && boostCurrency) price = *std::exchange(boostCurrency, std::nullopt);
    // The level is shifted by the kind of event and padded to two digits: a purchase with level 3
    // reads "04" for a boost and "05" for a buy.
    m_appMetrica->ReportEvent(event, EnumName(AppmetricaBuyType::Module), std::string(EnumName(purchase.type)),
                              fmt::format("{:02d} {}", purchase.level + (isBoost ? 1 : 2), EnumName(price.Type())),
                              UnitLabel(purchase.unitId), Price(price.Amount()));
}

void Analytics::ReportTrade(const ConsumablesTrade& trade) {
    if (!m_mainData) return;
    for (const int id : trade.bought) {
        // An id of 0 is passed over without a lookup, and an id without an entity is skipped too.
        // An id listed twice is reported twice.
        IConsumableEntity* consumable = id != 0 ? m_mainData->GetConsumableByID(id) : nullptr;
        if (!consumable) continue;
        const CurrencyValue price = consumable->CurrentPrice();
        // Camouflage is reported as paint, split by whether its price is in gold; everything else
        // counts as equipment.
        const AppmetricaBuyType kind = consumable->EntityType() != EntityType::Camouflage ? AppmetricaBuyType::Equipment
                                       : price.IsGold()                                   ? AppmetricaBuyType::PaintGold
                                                                                          : AppmetricaBuyType::PaintSilver;
        m_appMetrica->ReportEvent(AppmetricaEvent::Buy, EnumName(kind), fmt::format("{} {}", id, consumable->Name()), Level(),
                                  Price(price.Amount()));
    }
    // Sales carry the unit's label in the place where purchases carry the player's level, and are
    // reported as equipment whatever the type of the item.
    const std::string owner = UnitLabel(trade.unitId);
    for (const int id : trade.sold) {
        IConsumableEntity* consumable = id != 0 ? m_mainData->GetConsumableByID(id) : nullptr;
        if (!consumable) continue;
        m_appMetrica->ReportEvent(AppmetricaEvent::Sell, EnumName(AppmetricaBuyType::Equipment),
                                  fmt::format("{} {}", id, consumable->Name()), owner, Price(consumable->SellPrice().Amount()));
    }
}

// Called by the bank's purchase event; the whole purchase goes on as revenue, separate from the
// Buy events above.
void Analytics::OnPurchased(const StorePurchase& purchase) {
    if (m_appMetrica) m_appMetrica->ReportRevenue(purchase);
}

}  // namespace Orv
