/*
 * Sets a unit up from its asset fields, the catalogue's record and the saved status, then keeps it
 * in step with the store, the map and its modules. Inject has to run before Init, because Init
 * uses the services and passes the kept container on to the modules. Messages come in through
 * Reaction, which hands them to the private handlers. Replies leave in two ways: Event reaches the
 * unit's own subscribers, while AnnounceToAll speaks on the world's static container.
 */
#include "game/profile/unit_hangar.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hud/i_battle_ammunition_window.h"
#include "game/contracts/messages/buy_module_message.h"
#include "game/contracts/messages/module_upgraded_message.h"
#include "game/contracts/messages/store_action_message.h"
#include "game/contracts/messages/store_call_back_message.h"
#include "game/contracts/messages/subscriber_destroy_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_notification_dispatcher.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/bus/static_container.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/local_data_answer.h"

namespace Orv {

// Only the id has to be there. The record stays raw Json here: OwnRecord hands it out, and
// SetOwnUnit takes the parsed form back.
void UnitHangar::Describe(Fields& fields) {
    fields.Required("id", m_id);
    fields.Optional("name", m_name);
    fields.Optional("description", m_description);
    fields.Optional("sprite", m_sprite);
    fields.Optional("icon", m_icon);
    fields.Optional("model", m_model);
    fields.Optional("levelRequirement", m_levelRequirement);
    fields.Optional("treePos", m_treePos);
    fields.Optional("vehicleClass", m_vehicleClass);
    fields.Optional("defaultStatus", m_defaultStatus);
    fields.Optional("record", m_ownRecord);
}

// The unit keeps plain pointers and owns none of the services, so they have to outlive it. The
// container itself is kept because Init needs it again for the modules.
void UnitHangar::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_dataContainer, m_dataHandler, m_store, m_profile, m_mainData, m_notificationDispatcher, m_sceneManager);
    m_logger = &services.Get<ILogger>("vehicles");
    m_world = &services.Get<World>();
    m_prefs = &services.Get<KeyValueStore>();
    m_resources = &services.Get<Resources>();
}

// The message carries the unit's id because the channel is shared. A unit that receives it does
// nothing with it, as OnStoreCallBack has no branch for Vehicle items.
void UnitHangar::AnnounceToAll(StoreActionType action) {
    m_world->Get<StaticContainer>().Event(
        Message::StoreCallBack, Pack(StoreCallBackMessage{.action = action, .itemType = StoreItemType::Vehicle, .unitId = m_id}));
}

// The order matters. The modules are set up first because CalculateSettings applies them. The
// record is loaded before Status() is asked, since the key of the saved status contains the
// record's name. Modules and consumables are counted in only for an Examined or Bought unit; with
// another status the settings stay at their base values.
void UnitHangar::Init() {
    m_isDestroyed = false;
    m_modules.Init(*this, *m_services);
    LoadFromServer();
    ApplyBaseSettings();
    if (Status() == Status::Examined || Status() == Status::Bought) CalculateSettings();
    m_sceneManager->AddSubscriber(*this);
}

void UnitHangar::LoadFromServer() {
    m_dataContainer->ApplyUnit(*this);
}

// The record is not copied, so it has to live as long as the unit points to it. With null, Unit()
// falls back to an empty record, the hidden flag comes from that one, and the level requirement
// keeps the value it had.
void UnitHangar::SetUnit(const Orv::Unit* record) {
    m_unit = record;
    m_isUnderdone = Unit().isHidden;
    if (record) m_levelRequirement = record->level;
}

// Callers never have to test for null: without a record they get one default record, shared by all
// such units.
const Unit& UnitHangar::Unit() const {
    static const Orv::Unit kUnknown;
    return m_unit ? *m_unit : kUnknown;
}

// A unit with a model gets a portrait of it, and the icon is not looked at. Otherwise the sprite
// is loaded on the first call and kept in m_sprite; while that is still null, the next call tries
// again.
SharedSprite UnitHangar::Sprite() const {
    if (!m_model.empty()) return ModelSprite(m_model, ModelFraming::Portrait);
    if (!m_sprite) m_sprite = m_resources->TryLoad<Engine::Sprite>("UI/Sprites/Zerez/Q2/" + m_icon);
    return m_sprite;
}

// Capacities set on the unit win over the record's, even when the map that was set is empty. The
// static empty map gives the returned reference something to refer to when neither is there.
const OrderedMap<int, int>& UnitHangar::MaxConsumablesCapacities() const {
    static const OrderedMap<int, int> kNone;
    const auto& capacities = m_capacities ? m_capacities : Unit().maxConsumablesCapacities;
    return capacities ? *capacities : kNone;
}

OrderedMap<StatisticParameter, AwardParameter> UnitHangar::AwardsDictionary() const {
    OrderedMap<StatisticParameter, AwardParameter> awards;
    for (const AwardParameter& award : Unit().awardParameters) awards.Set(award.parameterType, award);
    return awards;
}

const VehicleUpgrades* UnitHangar::Upgrades() const {
    return m_dataContainer->GetModulesByUnitID(m_id);
}

// The product is rounded, not the factor: with a factor of 1.1 and a delta of 3 the unit gains
// 3.3, so 3. A negative delta is scaled in the same way.
void UnitHangar::ChangeExpa(int delta) {
    m_expa += RoundToInt(m_expaFactor * float(delta));
}

// None means "not read yet". The first call reads the stored value, or m_defaultStatus when
// nothing is stored, and later calls return the kept one. A status that was changed before the
// first read therefore hides the stored one.
Status UnitHangar::Status() const {
    if (m_status == Status::None) {
        m_status = static_cast<Orv::Status>(m_prefs->GetInt(Name() + "_Status", static_cast<int>(m_defaultStatus)));
    }
    return m_status;
}

void UnitHangar::Unlock() {
    m_status = Status::Unlocked;
    AnnounceToAll(StoreActionType::SuccessUnlock);
}

// The data handler subscribes only for the length of this request, so that the Event below reaches
// it. AddSubscriber and RemoveSubscriber have to stay around that Event.
void UnitHangar::Research() {
    AddSubscriber(*m_dataHandler);
    m_status = Status::Examined;
    Json lockedIds = Json::Array();
    for (const Orv::Unit* next : UnlockUnits()) {
        const IUnitHangar* unit = m_mainData->GetUnitHangar(next->id);
        // Only units that are still Locked are sent. If the research leads to unit 4, which is
        // Locked, and unit 5, which is Bought, the list is [4]. It may also be empty, and the
        // request is sent all the same.
        if (unit && unit->Status() == Status::Locked) lockedIds.Push(next->id);
    }
    Event(Message::DataRequest,
          Pack(DataRequestMessage{.key = DataKey::UnlockVehicle, .objects = ValueMap{{"unitId", lockedIds}}}));
    AnnounceToAll(StoreActionType::SuccessExamine);
    RemoveSubscriber(*m_dataHandler);
}

void UnitHangar::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    // A loaded map recalculates the settings from their base and then drops the ammunition windows
    // that are still subscribed.
    case Message::LoadMapComplete: RefreshParameters(); return DropBattleWindows();
    case Message::StoreCallBack: return OnStoreCallBack(parameters);
    case Message::DataRequest:
        // Only the UI's request for the unit's consumables is answered here, from local data and
        // without the server. Other requests pass by in silence.
        if (const DataAddress address = DataAddress::FromParameters(parameters);
            address.type != DataType::UI || address.key != DataKey::UnitConsumables)
            return;
        return Event(Message::DataResponse, Pack(LocalDataAnswer{.key = DataKey::UnitConsumables, .entities = Consumables()}));
    case Message::BuyModule: return BuyModule(Unpack<BuyModuleMessage>(parameters).module);
    case Message::SubscriberDestroy:
        // A subscriber that is being destroyed has to leave the list, or later events would still
        // go to it.
        if (ISubscriber* subscriber = Unpack<SubscriberDestroyMessage>(parameters).subscriber) {
            m_logger->Verbose("Got OnDestroy for {}", subscriber->Description());
            RemoveSubscriber(*subscriber);
        }
        return;
    default: return;
    }
}

void UnitHangar::DropBattleWindows() {
    // The loop walks a separate list of weak handles, because RemoveSubscriber changes the list of
    // subscribers underneath. A handle may be null, which is why the log line tests it first.
    for (const Handle<ISubscriber>& subscriber : WeakList(Subscribers())) {
        m_logger->Verbose("Subscriber in loading scene {}", subscriber ? subscriber->ClassName() : "is null");
        if (!subscriber.As<IBattleAmmunitionWindow>()) continue;
        m_logger->Verbose("Remove battle subscriber {}", subscriber->ClassName());
        RemoveSubscriber(*subscriber);
    }
}

// A callback without an action counts as Buy, which starts nothing in the module branches: these
// wait for SuccessBuy and SuccessBoost.
void UnitHangar::OnStoreCallBack(const Parameters& parameters) {
    const auto callBack = Unpack<StoreCallBackMessage>(parameters);
    const StoreActionType action = callBack.action.value_or(StoreActionType::Buy);
    const StoreItemType itemType = callBack.itemType;
    // A module callback that names another unit is not for this one. One that names no unit is
    // accepted, and consumable callbacks are not filtered by unit at all.
    if (itemType == StoreItemType::Module && callBack.unitId && *callBack.unitId != m_id) return;
    if (itemType == StoreItemType::Consumable) {
        if (callBack.lines) ConsumableStoreCallback(action, *callBack.lines);
    } else if (itemType == StoreItemType::Module && action == StoreActionType::SuccessBuy) {
        Event(Message::ModuleBought, parameters);
    } else if (itemType == StoreItemType::Module && action == StoreActionType::SuccessBoost) {
        VehicleModule& module = m_modules[callBack.module.value_or(ModuleType::None)];
        m_logger->Log("SuccessBoost: {}, lvl: {}", module.Type(), module.CurrentLevel().ToString());
        module.Boost();
    }
}

// This only asks for the purchase. A module already in progress is boosted instead of bought, and
// one at its top level ends in an error log with no request sent. The module itself changes later,
// when the outcome reaches OnStoreCallBack.
void UnitHangar::BuyModule(ModuleType type) {
    const VehicleModule& module = m_modules[type];
    if (module.IsMaxUpgrade()) return m_logger->Error("Module status is {}!!!", module.Status());
    const auto action = module.InProgress() ? StoreActionType::Boost : StoreActionType::Buy;
    Event(Message::StoreAction, Pack(StoreActionMessage{.action = action,
                                                        .itemType = StoreItemType::Module,
                                                        .id = m_id,
                                                        .lines = std::vector{ModuleLine{type}.ToParameters()}}));
}

// The settings are recalculated before the event goes out, so that a subscriber who reads them in
// its handler sees the new values. The message holds a bare pointer to the module and does not
// keep it alive.
void UnitHangar::OnModuleUpgrade(VehicleModule& module, bool boosted, bool start) {
    RefreshParameters();
    Event(Message::ModuleUpgraded,
          Pack(ModuleUpgradedMessage{.unitId = m_id, .module = &module, .isBoosted = boosted, .isStarting = start}));
    m_notificationDispatcher->TakeNews({.type = NotificationType::Module,
                                        .state = NotificationState::Warning,
                                        .isBoosted = boosted,
                                        .isStarting = start,
                                        .unitId = m_id});
}

// Gives the first module in progress in list order, or None when no module is being upgraded.
ModuleType UnitHangar::WaitingModuleType() const {
    const auto running = std::ranges::find_if(m_modules.Modules(), &VehicleModule::InProgress);
    return running != m_modules.Modules().end() ? (*running)->Type() : ModuleType::None;
}

// Looks only at the modules that the UI shows. An empty list counts as fully upgraded, as all_of
// is true for an empty range.
bool UnitHangar::FullModulesUpgrade() {
    return std::ranges::all_of(UIModules(), &VehicleModule::IsMaxUpgrade);
}

// Gives 0 for a type that the unit has no module of.
int UnitHangar::GetMaxUpgradeLevel(ModuleType type) const {
    const auto module = std::ranges::find(m_modules.Modules(), type, &VehicleModule::Type);
    return module != m_modules.Modules().end() ? (*module)->LevelsAmount() : 0;
}

}  // namespace Orv
