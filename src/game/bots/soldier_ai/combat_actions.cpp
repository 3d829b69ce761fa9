#include "engine/core/random.h"
#include "game/bots/soldier_ai/soldier_ai_context.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/bots/soldier_ai/soldier_nodes.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/soldiers/animation/soldier_model_controller.h"

namespace Orv {

/// Looks the way the bot goes.
class AimForward final : public SoldierAction {
    void Act(SoldierAIContext& context) override { context.bot.SetLookTarget(nullptr); }
};

/// Looks the target in the eye.
class AimTargetAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        if (const IUnitBehaviour* target = context.LivingTarget())
            context.bot.SetLookTarget(target->ModelController()->FirstLookRoot());
    }
};

/// Starts a reload, unless one is running.
class ReloadWeaponAction final : public SoldierAction {
    void Act(SoldierAIContext& context) override {
        if (IUnitWeapon* weapon = context.bot.CurrentWeapon()) weapon->Reload(false);
    }
};

/// Takes the main weapon, the secondary one or the knife.
class SwitchWeaponAction final : public SoldierAction {
    void Describe(Fields& fields) override { fields.Optional("coUnitSlot", m_slot); }
    void Act(SoldierAIContext& context) override {
        if (m_slot != CoUnitSlotType::None)
            context.bot.SwitchWeaponTo(static_cast<int>(m_slot) - static_cast<int>(CoUnitSlotType::Main));
    }

    CoUnitSlotType m_slot = CoUnitSlotType::None;
};

/// Notes what the bot is about, for scorers to read.
class SwitchStatusAction final : public SoldierAction {
    void Describe(Fields& fields) override { fields.Optional("status", m_status); }
    void Act(SoldierAIContext& context) override { context.bot.SetStatus(m_status); }

    BotStatus m_status = BotStatus::Hide;
};

/// Uses any consumable of a group that is ready.
class UseConsumableAction final : public SoldierAction {
    void Describe(Fields& fields) override { fields.Optional("consumableGroup", m_group); }
    void Act(SoldierAIContext& context) override {
        if (!m_consumables) m_consumables = context.Consumables();
        const auto available = SoldierAIContext::Available(*m_consumables, m_group);
        if (!available.empty()) context.bot.UseConsumable(*Random::Logic().Pick(available));
    }

    ConsumableGroup m_group = ConsumableGroup::None;
    std::optional<SoldierAIContext::BattleConsumables> m_consumables;  ///< The context's, as at the first execution.
};

/// Holds the sprint button or lets it go, and presses it anew whenever the sprint has stopped.
class SwitchSprintingAction final : public SoldierAction {
    void Describe(Fields& fields) override { fields.Optional("turnOn", m_turnOn); }
    void Act(SoldierAIContext& context) override {
        const bool isHolding = std::exchange(m_isButtonSendStarted, m_turnOn) && context.bot.IsSprinting();
        const ButtonMode mode = !m_turnOn ? ButtonMode::Up : isHolding ? ButtonMode::Press : ButtonMode::Down;
        context.bot.UnitContext()->MessageBroker().Publish(SprintButton{mode});
    }

    bool m_turnOn = false;
    bool m_isButtonSendStarted = false;
};

void RegisterCombatActions(ClassRegistry& classes) {
    classes.Add<AimForward>();
    classes.Add<AimTargetAction>();
    classes.Add<ReloadWeaponAction>();
    classes.Add<SwitchWeaponAction>();
    classes.Add<SwitchStatusAction>();
    classes.Add<UseConsumableAction>();
    classes.Add<SwitchSprintingAction>();
}

}  // namespace Orv
