#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/bots/conditions/tactical_expressions.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

struct ServerOptions;

class IBotSettings;

/// One condition of the server's, evaluated for every living bot; it tells "SenderBotConditions" each change of its truth.
class BotsCondition final : public Object {
public:
    BotsCondition(DataExpressions& data, IBattleController* battle, ISender* sender);

    int ID() const { return m_id; }
    const std::string& Name() const { return m_name; }
    ITacticalExpressionByUnit* Expression() const { return m_expression.get(); }
    void SetExpression(std::shared_ptr<ITacticalExpressionByUnit> expression);
    void Check();
    void UpdateStatus(int botId, bool status);

private:
    static inline int s_nextId = 0;

    std::string m_name;
    int m_id;
    std::map<int, bool> m_statuses;  ///< By bot player id, the truth last announced.
    DataExpressions& m_data;
    IBattleController* m_battleController;
    std::shared_ptr<ITacticalExpressionByUnit> m_expression;
    ISender* m_sender;
};

/// All the conditions of one consumable.
class ConsumableConditions {
public:
    ConsumableConditions(int consumableId, std::vector<std::shared_ptr<BotsCondition>> conditions)
        : m_consumableId(consumableId), m_conditions(std::move(conditions)) {}
    int ConsumableID() const { return m_consumableId; }
    const std::vector<std::shared_ptr<BotsCondition>>& Conditions() const { return m_conditions; }
    /// Every condition is known and true; an empty set always allows.
    bool CanUse(const std::map<int, bool>* statuses) const;

private:
    int m_consumableId;
    std::vector<std::shared_ptr<BotsCondition>> m_conditions;
};

using ConsumablesConditions = std::map<int, ConsumableConditions>;

/// Builds the conditions of the server's model at battle start, one object for each distinct condition.
class BotConsumablesConditionsFromModel final : public Object {
public:
    BotConsumablesConditionsFromModel(const std::vector<std::shared_ptr<ITacticalExpressionByUnitFactory>>& factories,
                                      const OrderedMap<int, std::vector<TacticalExpressionModel>>& model, DataExpressions& data,
                                      IBattleController* battle, ISender* sender);

    const std::vector<std::shared_ptr<BotsCondition>>& GetConditions();
    const ConsumablesConditions& GetConsumableConditions() const { return m_consumablesConditions; }

private:
    std::map<std::string, std::shared_ptr<BotsCondition>> m_conditions;
    std::vector<std::shared_ptr<BotsCondition>> m_listConditions;
    ConsumablesConditions m_consumablesConditions;
};

/// The battle's conditions and their data, wired together.
class BotConditions final : public Object {
public:
    void Inject(Container& services) override;

    DataExpressions& Data() { return m_data; }
    ISender& Sender() { return *m_sender; }
    BotConsumablesConditionsFromModel& Model() { return *m_model; }

private:
    DataExpressions m_data;
    std::shared_ptr<SenderBase> m_ownSender;
    ISender* m_sender = nullptr;
    std::optional<BotConsumablesConditionsFromModel> m_model;
    const ServerOptions* m_serverOptions = nullptr;
};

/// On the master, every `intervalUpdateBotConditions` seconds: samples the battle and evaluates every condition.
class BotConditionsUpdater final : public Component {
public:
    void Inject(Container& services) override;
    /// True when the interval was over and the conditions were evaluated.
    bool Step(float deltaTime);

private:
    void OnFrame() override;

    BotConditions* m_conditions = nullptr;
    IBotSettings* m_settings = nullptr;
    float m_deltaFromLastUpdate = 0;  ///< Seconds.
};

/// What a bot's brain holds to hear when one of its consumables may be used.
class IUseConsumableBotEvent : public virtual ISubscriber {
public:
    virtual void ToNotifyWhenToUseConsumables(int botId, const std::vector<int>& consumableIds,
                                              std::function<void(int)> useConsumable) = 0;
    virtual void UnsubscribeAll() = 0;
};

/// Asks a bot to use a consumable as soon as all its conditions hold and it is not cooling down.
class UseConsumableBotEvent final : public SubscriberBase, public IUseConsumableBotEvent {
public:
    void Inject(Container& services) override;
    /// Listens to the conditions' sender and to the consumables' cooldowns.
    void Connect(const ConsumablesConditions& consumables, ISender& conditions, ISender* cooldown);
    ~UseConsumableBotEvent() override;
    std::string Description() const override { return "UseConsumableBotEvent"; }

    void ToNotifyWhenToUseConsumables(int botId, const std::vector<int>& consumableIds,
                                      std::function<void(int)> useConsumable) override;
    void Reaction(Message message, const Parameters& parameters) override;
    void UnsubscribeAll() override;
    bool Status(int conditionId, bool& status) const;
    bool Cooldown(int consumableId, bool& coolingDown) const;

private:
    void TryUse();

    std::map<int, bool> m_conditionsStatuses;
    std::map<int, bool> m_cooldownStatuses;
    const ConsumablesConditions* m_consumables = nullptr;
    int m_botId = 0;
    std::vector<const ConsumableConditions*> m_botConsumables;
    std::function<void(int)> m_useConsumable = [](int) {};
    Handle<ISender> m_senderConditions;
    Handle<ISender> m_senderCooldown;
};

}  // namespace Orv
