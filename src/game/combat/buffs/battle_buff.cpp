/*
 * Applies a buff's settings to a unit or its shells and takes them back. `SetVictim` has to come
 * before `Apply`, which without a unit only logs an error. For each setting `TargetSet` picks the
 * set to work on and `ApplyAttribute` the way to change it; a revoke follows the same path with a
 * flag. `m_addedAmounts` and `m_firstShellValues` carry what a revoke needs from one call to the
 * next. `Begin` and `End` switch the visual effect on and off around this.
 */
#include "game/combat/buffs/battle_buff.h"

#include "engine/inject/container.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/contracts/battle/destroyed_vehicles_info.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

namespace {

/// These are added as they stand, also by a percent buff.
constexpr Setting kProbabilities[] = {Setting::BurnProbability,
                                      Setting::DamageAbsorptionProbability,
                                      Setting::TurretSpeedChangeProbability,
                                      Setting::MoveSpeedChangeProbability,
                                      Setting::RPMChangeProbability,
                                      Setting::TurnSpeedChangeProbability};

bool IsDamage(Setting name) {
    return name == Setting::BurningDamage || name == Setting::DamageMine;
}

}  // namespace

BattleBuff::BattleBuff(const Orv::BuffData& data, int level, bool isPremium)
    : m_data(data), m_level(level), m_isPremium(isPremium), m_settings(data.GetSpecificSettings(level, isPremium)) {}

void BattleBuff::Inject(Container& services) {
    services.Fill(m_battleController, m_buffDispatcher, m_unitClassIndicators, m_destroyedVehiclesInfo);
    m_logger = &services.Get<ILogger>("buffs");
}

IUnitIndicator* BattleBuff::Indicator() const {
    return m_unit ? m_unit->Indicator() : nullptr;
}

IUnitBehaviour* BattleBuff::PerformerUnit() const {
    return m_battleController->GetUnitByPlayerID(m_performer.player);
}

void BattleBuff::SetVictim(IUnitBehaviour& unit) {
    m_unit = unit;
    // The ids are kept beside the handle because `TargetSet` looks vehicles up by player and
    // vehicle, also among the destroyed.
    m_victim = {unit.PlayerID(), unit.Data().unitId};
}

void BattleBuff::Begin(IBuffController* controller, bool fake) {
    m_currentController = controller;
    m_isFake = fake;
    ShowEffect(true);
    m_logger->Log("Begin buff: {}, performer: {}, duration: {}, fake: {}", m_data.name, m_performer.player, Time(), fake);
    m_buffDispatcher->StartBuff(Share(*this));
}

void BattleBuff::End() {
    m_logger->Log("End buff: {}, foShells: {}", m_data.name, m_data.isForShells);
    // Only a timer buff is taken back here; for the other impact types `End` leaves the settings
    // as they are.
    if (m_data.impactType == ImpactType::Timer) Revoke();
    ShowEffect(false);
}

void BattleBuff::Apply(bool revoke) {
    m_logger->Log("Apply buff: {}, foShells: {}, isRevoke: {}", m_data.name, m_data.isForShells, revoke);
    if (!m_unit) return m_logger->Error("Buff {}({}), changingVehicle == null", m_data.name, m_data.id);
    if (m_data.isForShells && !m_isFake) {
        m_logger->Log("Apply to shells: {}, isRevoke: {}", m_data.name, revoke);
        for (const auto& shell : m_unit->InstalledBattleConsumables().GetListBySlotType(EntityType::Ammunition)) {
            ApplyToShell(*shell, revoke);
        }
        return;
    }
    for (const auto& [name, value] : m_settings) {
        // A fake buff gets only its damage settings past this point, and `ChangeHealth` then
        // returns before it touches the hit points.
        if (name == Setting::None || (m_isFake && !IsDamage(name))) continue;
        Orv::Settings ofDestroyed;
        // A null target skips this one setting, and the loop goes on with the next.
        if (auto* target = TargetSet(name, ofDestroyed)) ApplyAttribute(name, *value, *target, revoke);
    }
}

void BattleBuff::Revoke() {
    if (m_unit) Apply(true);
}

void BattleBuff::Refresh(const Orv::Settings& parameters) {
    // Replaces values for later use; amounts already recorded in `m_addedAmounts` stay, so a
    // revoke still takes back what was recorded.
    for (const auto& [name, value] : parameters) m_settings[name] = *value;
}

Settings* BattleBuff::TargetSet(Setting name, Orv::Settings& ofDestroyed) const {
    // Both flags are needed for the performer's values to be the base; otherwise the victim's are
    // used.
    const bool isOfPerformer = m_data.isAppliedByPercents && m_data.isTakePercentFromOwner;
    if (isOfPerformer && m_performer.player == -1) {
        m_logger->Error("Buff {}({}): IsTakePercentFromOwner is true, but performerID == -1", m_data.name, m_data.id);
        return nullptr;
    }
    const auto [player, vehicle] = isOfPerformer ? m_performer : m_victim;
    const bool isHealth = name == Setting::HP || IsDamage(name);
    if (m_destroyedVehiclesInfo->IsDestroyed(player, vehicle)) {
        // Copied into the caller's variable, which must live as long as the returned pointer is
        // used.
        ofDestroyed =
            isHealth ? m_destroyedVehiclesInfo->GetHP(player, vehicle) : m_destroyedVehiclesInfo->GetSettings(player, vehicle);
        return &ofDestroyed;
    }
    if (auto* unit = m_battleController->GetUnitByPlayerID(player))
        return isHealth ? &unit->HPSystem()->Settings() : &unit->Settings();
    m_logger->Error("Buff {}({}), changingVehicle ({}) == null", m_data.name, m_data.id, player);
    return nullptr;
}

void BattleBuff::ApplyAttribute(Setting name, const Clamper& value, Orv::Settings& target, bool revoke) {
    // Gives a setting that the target lacks an entry at zero for the amount to be added to.
    if (m_data.addParameters && !target.Contains(name)) target.Add(name, Clamper::Zero());
    // A maximum of 0 with a current value above it marks a share of full health: 0.25 with a
    // maximum of 400 passes 100 to `Heal`.
    if (name == Setting::HP && value.Max() == 0 && value.Current() > 0) {
        Heal(ToInt(target[Setting::HP].Max() * value.Current()));
    } else if (IsDamage(name)) {
        // A copy, because `Calculate` writes to its target on a revoke, whereas health is meant to
        // change through `ChangeHitPoints`.
        Clamper hitPoints = target[Setting::HP];
        ChangeHealth(Calculate(Setting::HP, hitPoints, value, revoke, true));
    } else if (name == Setting::Detectability) {
        Clamper& detectability = m_unit->Settings()[name];
        // Detectability is replaced, not added to, so a revoke sets 0 and needs no recorded
        // amount.
        detectability.SetCurrent(revoke ? 0 : value.Current());
        m_unitClassIndicators->UnitUndetected(m_unit.Get(), detectability.Whole());
    } else {
        Calculate(name, target[name], value, revoke, false);
    }
}

Clamper BattleBuff::Calculate(Setting name, Clamper& target, Clamper amount, bool revoke, bool getDamageDelta) {
    m_logger->Log("Calculate buff {} param: {}, isRevoke: {}, getDamageDelta: {}", m_data.name, name, revoke, getDamageDelta);
    // Turns a share into an amount: 0.1 of 200 becomes 20. A probability of 0.1 stays 0.1.
    if (m_data.isAppliedByPercents && std::ranges::count(kProbabilities, name) == 0) amount.Multiply(target);
    // Keeps the first amount. After 10 percent has raised 200 to 220, a revoke computes 22 here,
    // but the recorded 20 is what gets subtracted, which leads back to 200. If nothing was
    // recorded, this also gives the revoke an entry to read.
    m_addedAmounts.TryAdd(name, amount);
    if (revoke) {
        target.Subtract(m_addedAmounts.At(name));
        m_addedAmounts.Erase(name);
    } else if (!getDamageDelta) {
        target.Summ(amount);
    } else if (const int hitPoints = m_unit->HPSystem()->HitPoints(); hitPoints < amount.Whole()) {
        // Damage cannot exceed what is left: 50 against 30 hit points becomes 30. The target
        // itself is not changed on this path.
        amount.Set(static_cast<float>(hitPoints), false);
    }
    return amount;
}

void BattleBuff::ChangeHealth(const Clamper& delta) {
    if (m_isFake) return;
    // The sign is dropped, so a delta of -20 also costs 20 hit points.
    const int damage = std::min(ToInt(std::abs(delta.Max())), m_unit->HPSystem()->HitPoints());
    m_unit->ChangeHitPoints(m_performer.player, damage, m_unit->Transform().Position(), ShellType::Buff, false);
}

void BattleBuff::Heal(int amount) const {
    const Clamper& hitPoints = m_unit->Settings()[Setting::HP];
    if (!hitPoints.Peaked()) m_logger->Log("Heal: {}, total: {}", amount, hitPoints.ToString());
}

void BattleBuff::ApplyToShell(IConsumableBattle& shell, bool revoke) {
    Orv::Settings& parameters = shell.Parameters();
    // Kept by shell id across calls, so that a revoke finds the values from before the first
    // change.
    Orv::Settings& firstValues = m_firstShellValues[shell.ID()];
    for (const auto& [name, value] : m_settings) {
        if (m_data.addParameters && !parameters.Contains(name)) parameters.Add(name, Clamper::Zero());
        Clamper* target = parameters.Find(name);
        if (!target) continue;
        m_logger->Log("Apply to shells {}: {}, {} / {}", shell.ID(), name, target->ToString(), value->ToString());
        if (!firstValues.Contains(name)) firstValues.Add(name, *target);
        // The share is taken from the first value, so adding and revoking agree: 0.25 of 40 adds
        // 10, and at 50 it still takes off 10, not 12.5.
        const Clamper amount = m_data.isAppliedByPercents ? firstValues[name] * *value : *value;
        revoke ? target->Subtract(amount) : target->Summ(amount);
        m_logger->Log("Applied value: {}", target->ToString());
    }
}

void BattleBuff::ShowEffect(bool isOn) const {
    if (!m_unit || m_data.visualEffect == VisualVehicleEffectType::None) return;
    m_unit->SendMessageToFX(Message::EffectRequest,
                            EffectRequest{.target = EffectTarget::Burning, .play = isOn, .setsParent = true}.ToParameters());
}

}  // namespace Orv
