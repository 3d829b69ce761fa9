/*
 * Carries damage from the hit to the soldier's death. OnUnitGotHit reduces a hit by absorption and
 * the damage processors and sends the result to all; OnUnitTakesDamage applies such a result to
 * the health, and the view's owner announces a kill. Blasts are first recast as shell hits, while
 * buff damage and ChangeHitPoints go through ShellHitDispatcher. Hit positions are local to the
 * soldier until OnUnitGotHit turns them into world space. Death then marks the soldier dead, tells
 * the listeners and destroys the object, in that order.
 */
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/hits/i_damage_processor.h"
#include "game/combat/hits/i_hp_system.h"
#include "game/combat/hits/shell_hit_dispatcher.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/combat/throwables/throwable_hit.h"
#include "game/combat/throwables/throwable_hit_dispatcher.h"
#include "game/combat/zones/i_damage_zone_controller.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/statistic_deeds.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/hp_changed_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/unit_hit_message.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/soldiers/unit/soldier_controller.h"

namespace Orv {
namespace {

constexpr int kNobody = -1;

int PlayerOf(const Handle<IUnitBehaviour>& unit) {
    return unit ? unit->PlayerID() : kNobody;
}

ShellType ShellTypeOfThrowable(ThrowableType type) {
    switch (type) {
    case ThrowableType::Molotov: return ShellType::Molotov;
    case ThrowableType::Sticky: return ShellType::StickyGrenade;
    // Any type not named above counts as a plain grenade.
    default: return ShellType::Grenade;
    }
}

}  // namespace

void SoldierController::OnThrowableHit(const ThrowableHit& blast) {
    if (blast.victimId != PlayerID()) return;
    // The blast's position is in world space, but OnUnitGotHit expects a local one and transforms
    // it back. Left as it is, it would be transformed a second time and land in the wrong place.
    const ShellHitInfo hit{.victimId = blast.victimId,
                           .attackerId = blast.attackerId,
                           .damage = blast.damage,
                           .shellType = ShellTypeOfThrowable(blast.type),
                           .lastHitPosition = Owner().InverseTransformPoint(blast.position)};
    OnUnitGotHit(ToPayload(ShellHitEvent{.hit = hit}));
}

void SoldierController::OnUnitGotHit(const EventInfo& info) {
    const auto hit = ShellHitOf(info);
    if (!hit || hit->victimId != PlayerID() || m_isDead || !IsEnabled()) return;
    // The clients leave a decided battle one after another, so a late kill would reach only some of them.
    if (m_mainData->State().battleEnded) return;
    // With 40 dealt and an absorption of 0.25, 10 is absorbed and 30 goes to the processors; at
    // 1.3 the cap makes it 40 and 0. There is no lower bound, so -0.2 raises the damage to 48.
    const auto dealt = static_cast<float>(hit->damage);
    // Absorptions add up, and past the whole they must not heal.
    const float absorbed = std::min(1.0f, Settings()[Setting::DefaultDamageAbsorption].Current()) * dealt;
    ShellHitInfo taken = *hit;
    taken.damage = ToInt(Processed(dealt - absorbed, &IDamageProcessor::BeforeDamageTaken));
    taken.lastHitPosition = Owner().TransformPoint(hit->lastHitPosition);
    Dispatcher::Send(EventId::UnitTakesDamage,
                     ShellHitEvent{.hit = taken, .soldierFlag = false, .soldierList = std::vector<int>()},
                     EventTargetType::ToAll);
}

void SoldierController::OnDamageEvent(const EventInfo& info) {
    if (const auto hit = ShellHitOf(info)) OnUnitTakesDamage(*hit);
}

void SoldierController::OnUnitTakesDamage(const ShellHitInfo& hit) {
    // A negative attacker means nobody, and such a hit changes no health here.
    if (hit.attackerId < 0 || hit.victimId != PlayerID()) return;
    m_hpSystem->ChangeHealth(hit.damage, hit.attackerId, false);
    // The health changes on copies too, but only the owner announces the kill; otherwise several
    // clients could send it. Less than one point counts as dead, so 0.4 left is a kill, and the
    // dead flag keeps later hits from announcing another.
    if (OwnsView() && !m_isDead && m_hpSystem->HitPoints() < 1) {
        Dispatcher::Send(EventId::UnitKilled, ShellHitEvent{.hit = hit}, EventTargetType::ToAll);
    }
}

void SoldierController::OnHitPointsChanged(const Parameters& parameters) {
    const auto change = Unpack<HPChangedMessage>(parameters);
    // A change that came without a position is reported at the origin.
    const Parameters hit = UnitHitMessage{.unit = this,
                                          .damage = change.delta,
                                          .attackerId = change.attackerId,
                                          .position = change.position.value_or(Vec3{}),
                                          .health = change.health,
                                          .isHit = change.isHit,
                                          .changeTime = change.changeTime}
                               .ToParameters();
    m_ui->Reaction(Message::Hit, hit);
    Event(Message::Hit, hit);
}

void SoldierController::Death(int attackerID) {
    // Death can be asked for twice, for instance by a kill and by the player's leaving, and the
    // second call must not repeat the deed and the signals.
    if (IsDoomed()) return;
    if (m_baseDispatcher) m_baseDispatcher->RemoveCapturer(*this);
    // Set before any signal, so that listeners already see the soldier as dead and not firing.
    SetIsDead(true);
    m_buffController->RemoveAllBuffs();
    if (IsMine()) {
        Event(Message::StatisticUpdate,
              Pack(DeathDeed{.unitId = m_unitData.unitId, .weaponId = m_currentWeapon->Parameters().BaseInfo().ID()}));
        for (const auto& consumable : m_installedBattleConsumables.GetBattleList()) consumable->Reset();
        // Published directly, because SetAiming would do nothing without a weapon that can aim,
        // and would otherwise show the sight again.
        if (m_isAiming) m_messageBroker.Publish(AimingChangedSignal{false});
    }
    m_ui->Reaction(Message::Death, {attackerID});
    m_messageBroker.Publish(UnitDeadSignal{this});
    // The skeleton goes on to another soldier, and must not take any part of this one's weapon along.
    if (m_currentWeapon) m_currentWeapon->DisableWeapon();
    // Listeners get the soldier while its object is still active; the next two lines take it away.
    OnUnitDeath.Emit(*this);
    Owner().SetActive(false);
    Owner().Destroy();
}

void SoldierController::AddDamageProcessor(Handle<IDamageProcessor> processor) {
    // Handles that have become null go first, since the search below reads the order of the
    // processors it visits. A newcomer lands behind its equals: with orders 1, 2, 2 a further 2
    // goes to the end.
    std::erase(m_damageProcessors, nullptr);
    m_damageProcessors.insert(
        std::ranges::upper_bound(m_damageProcessors, processor->Order(), {}, [](const auto& each) { return each->Order(); }),
        processor);
}

float SoldierController::Processed(float damage, DamageHook hook) {
    // Walks a copy, so a hook may add a processor without invalidating the loop. Each hook changes
    // the damage in place, and one that returns true ends the chain with the value reached so far.
    for (const auto& processor : std::vector(m_damageProcessors)) {
        if (processor && std::invoke(hook, *processor, *this, damage)) break;
    }
    return damage;
}

void SoldierController::OnBuffDamage(const BuffDamageSignal& tick) {
    // Buffs tick on copies as well, so without this check a single tick could be counted by
    // several clients.
    if (!OwnsView()) return;
    ShellHitDispatcher::AccumulateDamage(*this, PlayerOf(tick.FromUnit), tick.Damage, Vec3(0), ShellType::Buff, Vec3(0), nullptr,
                                         tick.BuffId, -1);
}

void SoldierController::OnHeal(const HealSignal& tick) {
    // ChangeHealth takes damage as positive, so a heal of 5 is passed as -5. It skips absorption
    // and the processors.
    if (OwnsView()) m_hpSystem->ChangeHealth(-tick.Heal, PlayerOf(tick.FromUnit), false);
}

int SoldierController::CalcDamage(int damage, const Collider* collider, int) {
    // The zone hit scales the damage: a coefficient of 1.5 turns 20 into 30.
    return ToInt(DamageZoneController()->GetCoefficient(collider) * static_cast<float>(damage));
}

void SoldierController::ChangeHitPoints(int attackerID, int delta, const Vec3& hitPoint, ShellType shellType, bool) {
    // The point comes in world space and is handed on in the soldier's own, the form in which
    // OnUnitGotHit reads it.
    ShellHitDispatcher::AccumulateDamage(*this, attackerID, delta, Owner().InverseTransformPoint(hitPoint), shellType, Vec3(0),
                                         nullptr, -1, -1);
}

}  // namespace Orv
