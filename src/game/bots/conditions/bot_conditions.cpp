/*
 * Decides when a bot may use its consumables. The model constructor turns the configured
 * expressions into shared BotsCondition objects, and on the master the updater samples the battle
 * and checks them at intervals. A changed result goes out as BotConditionChanged through the
 * sender held by BotConditions. UseConsumableBotEvent listens there and to the cooldown sender,
 * keeps the latest state for one bot and calls back once a consumable is ready. BotConditions must
 * be injected before its model or sender is used.
 */
#include "game/bots/conditions/bot_conditions.h"

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "game/bots/conditions/bot_condition_message.h"
#include "game/bots/vehicle/bot_settings.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/consumable_cooldown_message.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/profile/user_consumable.h"

namespace Orv {

// Ids come from a counter shared by all conditions and are not reused. The data is held by
// reference and must outlive the condition.
BotsCondition::BotsCondition(DataExpressions& data, IBattleController* battle, ISender* sender)
    : m_id(s_nextId++), m_data(data), m_battleController(battle), m_sender(sender) {}

void BotsCondition::SetExpression(std::shared_ptr<ITacticalExpressionByUnit> expression) {
    if (!expression) return;
    m_expression = std::move(expression);
    m_name = fmt::format("{0}_{1}_{2}", m_expression->Type(), m_expression->Operator(), m_expression->Value());
}

void BotsCondition::Check() {
    if (!m_expression || !m_battleController) return;
    for (const auto& [player, unit] : m_battleController->Units()) {
        // Dead bots and players not yet sampled are skipped, so the last announced status stays as
        // it was. When a bot lives again under the same player id, only a result that differs from
        // it is announced.
        if (!unit || !unit->IsBot() || unit->IsDead() || !m_data.Exists(player)) continue;
        UpdateStatus(player, m_expression->IsTrue(*unit));
    }
}

void BotsCondition::UpdateStatus(int botId, bool status) {
    // A bot's first result is announced even when it is false, since nothing is known yet. The
    // results false, false, true therefore send two messages, for the first and the third.
    const auto known = m_statuses.find(botId);
    if (known != m_statuses.end() && known->second == status) return;
    m_statuses[botId] = status;
    if (m_sender) {
        m_sender->Event(Message::BotConditionChanged,
                        Pack(BotConditionMessage{.conditionId = m_id, .botId = botId, .holds = status}));
    }
}

bool ConsumableConditions::CanUse(const std::map<int, bool>* statuses) const {
    if (!statuses) return false;
    return std::ranges::all_of(m_conditions, [&](const auto& condition) {
        const auto status = statuses->find(condition->ID());
        // A condition whose status was never recorded counts as not met.
        return status != statuses->end() && status->second;
    });
}

BotConsumablesConditionsFromModel::BotConsumablesConditionsFromModel(
    const std::vector<std::shared_ptr<ITacticalExpressionByUnitFactory>>& factories,
    const OrderedMap<int, std::vector<TacticalExpressionModel>>& model, DataExpressions& data, IBattleController* battle,
    ISender* sender) {
    std::map<std::string, ITacticalExpressionByUnitFactory*> byType;
    for (const auto& factory : factories) byType[factory->Type()] = factory.get();
    for (const auto& [consumableId, entries] : model) {
        std::vector<std::shared_ptr<BotsCondition>> conditions;
        for (const TacticalExpressionModel& entry : entries) {
            const std::string key = KeyOf(entry);
            // Entries with the same type, operator and value share one condition. If two
            // consumables both list type A with "<" and 50, both find the key A_<_50, so it is
            // evaluated once and has one id.
            if (const auto known = m_conditions.find(key); known != m_conditions.end()) {
                conditions.push_back(known->second);
                continue;
            }
            const auto factory = byType.find(entry.type);
            // An entry of an unknown type is logged and left out, and the consumable is then ruled
            // by its remaining conditions alone.
            if (factory == byType.end()) {
                Log::Error("Клиент не поддерживает тип условия {}", entry.type);
                continue;
            }
            auto condition = std::make_shared<BotsCondition>(data, battle, sender);
            condition->SetExpression(factory->second->Create({entry.op, entry.value}));
            m_conditions[key] = condition;
            conditions.push_back(std::move(condition));
        }
        m_consumablesConditions.insert_or_assign(consumableId, ConsumableConditions(consumableId, std::move(conditions)));
    }
}

// The list is refilled on each call, in key order, so a reference kept from an earlier call sees
// its contents replaced.
const std::vector<std::shared_ptr<BotsCondition>>& BotConsumablesConditionsFromModel::GetConditions() {
    m_listConditions.clear();
    for (const auto& [key, condition] : m_conditions) m_listConditions.push_back(condition);
    return m_listConditions;
}

void BotConditions::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    m_data.Inject(services);
    m_sender = services.TryGet<ISender>("SenderBotConditions");
    // Without a registered sender an own one is created, and m_ownSender keeps it alive while
    // m_sender points to it.
    if (!m_sender) m_sender = (m_ownSender = std::make_shared<SenderBase>()).get();
    // Built last because each condition takes m_data and m_sender. The conditions refer to m_data
    // inside this object, so it must not be moved afterwards.
    m_model.emplace(MakeExpressionFactories(m_data), m_serverOptions->useConsumablesBotsModel, m_data,
                    services.TryGet<IBattleController>(), m_sender);
}

void BotConditionsUpdater::Inject(Container& services) {
    m_conditions = services.TryGet<BotConditions>();
    m_settings = services.TryGet<IBotSettings>();
}

void BotConditionsUpdater::OnFrame() {
    if (Rooms().IsMaster()) Step(Time::Delta());
}

bool BotConditionsUpdater::Step(float deltaTime) {
    m_deltaFromLastUpdate += deltaTime;
    const float interval =
        m_settings ? m_settings->Tuning().intervalUpdateBotConditions : BotTuning().intervalUpdateBotConditions;
    // The interval must be exceeded, not just reached, and the excess is dropped. With an interval
    // of 0.5 and frames of 0.2 seconds the third frame evaluates at 0.6, and counting restarts
    // from 0 rather than 0.1.
    if (m_deltaFromLastUpdate <= interval) return false;
    m_deltaFromLastUpdate = 0;
    if (!m_conditions) return true;
    // The sample is refreshed before the checks, so that the conditions of one step judge the same
    // data.
    m_conditions->Data().Update();
    for (const auto& condition : m_conditions->Model().GetConditions()) condition->Check();
    return true;
}

void UseConsumableBotEvent::Inject(Container& services) {
    if (auto* conditions = services.TryGet<BotConditions>())
        Connect(conditions->Model().GetConsumableConditions(), conditions->Sender(),
                services.TryGet<ISender>(UserConsumable::kCooldownSender));
}

// The consumables are kept by pointer and must outlive this object. Without a cooldown sender no
// cooldown is ever reported, and the statuses stay at false.
void UseConsumableBotEvent::Connect(const ConsumablesConditions& consumables, ISender& conditions, ISender* cooldown) {
    m_consumables = &consumables;
    m_senderConditions = &conditions;
    conditions.AddSubscriber(*this);
    if (cooldown) {
        m_senderCooldown = cooldown;
        cooldown->AddSubscriber(*this);
    }
}

UseConsumableBotEvent::~UseConsumableBotEvent() {
    // The handles are tested because Connect may not have run, or may have been given no cooldown
    // sender.
    if (m_senderConditions) m_senderConditions->RemoveSubscriber(*this);
    if (m_senderCooldown) m_senderCooldown->RemoveSubscriber(*this);
}

// Replaces any earlier registration. Statuses start as false and earlier announcements are not
// replayed, so register before the bot's conditions are first evaluated.
void UseConsumableBotEvent::ToNotifyWhenToUseConsumables(int botId, const std::vector<int>& consumableIds,
                                                         std::function<void(int)> useConsumable) {
    m_botId = botId;
    m_botConsumables.clear();
    m_conditionsStatuses.clear();
    m_cooldownStatuses.clear();
    if (m_consumables) {
        for (const int id : consumableIds) {
            const auto conditions = m_consumables->find(id);
            // Skips ids the model does not know and repeated ids, so that a consumable is not
            // offered twice in one pass.
            if (conditions == m_consumables->end() || m_cooldownStatuses.contains(id)) continue;
            m_botConsumables.push_back(&conditions->second);
            m_cooldownStatuses[id] = false;
        }
    }
    for (const ConsumableConditions* conditions : m_botConsumables) {
        for (const auto& condition : conditions->Conditions()) m_conditionsStatuses[condition->ID()] = false;
    }
    m_useConsumable = std::move(useConsumable);
}

void UseConsumableBotEvent::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::ConsumableCooldownStatusChanged) {
        const ConsumableCooldownMessage cooldown = ConsumableCooldownMessage::FromParameters(parameters);
        if (cooldown.ownerId != m_botId) return;
        const auto watched = m_cooldownStatuses.find(cooldown.consumableId);
        if (watched == m_cooldownStatuses.end()) return;
        watched->second = cooldown.isCoolingDown;
        // Only the end of a cooldown can make something usable, just as below only a condition
        // turning true can. The opposite changes are merely recorded.
        if (!watched->second) TryUse();
    } else if (message == Message::BotConditionChanged) {
        const auto condition = Unpack<BotConditionMessage>(parameters);
        if (condition.botId != m_botId) return;
        const auto watched = m_conditionsStatuses.find(condition.conditionId);
        if (watched == m_conditionsStatuses.end()) return;
        watched->second = condition.holds;
        if (watched->second) TryUse();
    }
}

// Looks at each watched consumable, not just the one the message was about, so one without
// conditions may be offered when an unrelated condition turns true. Nothing is marked as used
// here: until a cooldown is reported, the next trigger offers it again. The callback must not
// register anew, as that would clear the list being walked.
void UseConsumableBotEvent::TryUse() {
    for (const ConsumableConditions* conditions : m_botConsumables) {
        if (!m_cooldownStatuses[conditions->ConsumableID()] && conditions->CanUse(&m_conditionsStatuses))
            m_useConsumable(conditions->ConsumableID());
    }
}

void UseConsumableBotEvent::UnsubscribeAll() {
    // An empty std::function would throw when called, hence a callback that does nothing. The
    // subscriptions stay until destruction and the statuses are still kept up to date.
    m_useConsumable = [](int) {};
}

// The return value tells whether the condition is watched at all; status is false both for an
// unwatched condition and for one that does not hold.
bool UseConsumableBotEvent::Status(int conditionId, bool& status) const {
    const auto watched = m_conditionsStatuses.find(conditionId);
    status = watched != m_conditionsStatuses.end() && watched->second;
    return watched != m_conditionsStatuses.end();
}

bool UseConsumableBotEvent::Cooldown(int consumableId, bool& coolingDown) const {
    const auto watched = m_cooldownStatuses.find(consumableId);
    coolingDown = watched != m_cooldownStatuses.end() && watched->second;
    return watched != m_cooldownStatuses.end();
}

}  // namespace Orv
