/*
 * Keeps what one bot knows of its enemies and answers its questions about sight, distance, running
 * and consumables. Sightings and damage both enter through AddKnownEnemy, while the death of a
 * player takes that unit out of the lists and the target. Enemies are held by handles that can
 * turn empty, so readers test them before use. The controller calls Update after it has handled
 * firing, and OnDeath ends the subscription made in the constructor.
 */
#include "game/bots/soldier_ai/soldier_ai_context.h"

#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/bots/map/influence_points.h"
#include "game/bots/soldier_ai/soldier_bot_controller.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/throwables/smoke_screens.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/soldiers/player_died.h"
#include "game/foundation/events/dispatcher.h"
#include "game/soldiers/animation/soldier_model_controller.h"

namespace Orv {
namespace {

constexpr float kWaitTimeForRunAfterFire = 2;  ///< Seconds.

Vec3 EyeOf(const IUnitBehaviour& unit) {
    return unit.ModelController()->FirstLookRoot().Position();
}

}  // namespace

// Needs a controller whose layer is already set, since the hit mask is worked out once, here. The
// bot's own layer is taken out of it, as sight rays start at the bot's eye and could otherwise
// stop at its own colliders.
SoldierAIContext::SoldierAIContext(Container& services, SoldierBotController& controller)
    : bot(controller),
      battleController(services.Get<IBattleController>()),
      baseDispatcher(services.TryGet<IBaseDispatcher>()),
      influencePointManager(services.TryGet<InfluencePointManager>()),
      m_collidersContainer(services.Get<ICollidersContainer>()),
      m_physics(services.Get<Physics>()),
      m_smokeScreens(services.Get<SmokeScreens>()),
      m_hitLayerMask(battleController.HitMask() & ~LayerMask::OfLayer(bot.OwnLayer())) {
    Dispatcher::Subscribe(EventId::PlayerDied, *this, [this](const PlayerDied& died) { OnUnitDied(died.playerId); });
}

void SoldierAIContext::Update() {
    // Pushed forward at each update while the bot fires, so the wait counts from the last such
    // update: firing last noted at 30.0 allows running from 32.0.
    if (bot.IsFiring()) m_canRunTime = Time::Now() + kWaitTimeForRunAfterFire;
}

void SoldierAIContext::OnTakesDamage(IUnitBehaviour* attacker) {
    if (!attacker || attacker->IsDead() || attacker->Team() == bot.Team()) return;
    // This also sets `seeTime`, so an attacker that the bot never saw is remembered as if just
    // sighted.
    EnemyUnit& enemy = AddKnownEnemy(*attacker);
    enemy.isAttackMe = true;
    enemy.lastTimeAttackMe = Time::Now();
}

void SoldierAIContext::OnDeath() {
    enemyList.clear();
    visibleEnemy.clear();
    knownEnemy.clear();
    Dispatcher::Unsubscribe(EventId::PlayerDied, *this);
}

void SoldierAIContext::OnUnitDied(int playerId) {
    // Empty handles count as gone too, so each death also sweeps out units that no longer exist.
    const auto isGone = [playerId](const Handle<IUnitBehaviour>& unit) { return !unit || unit->PlayerID() == playerId; };
    std::erase_if(enemyList, isGone);
    std::erase_if(visibleEnemy, isGone);
    knownEnemy.Erase(playerId);
    if (isGone(m_currentTarget)) m_currentTarget = nullptr;
}

IUnitBehaviour* SoldierAIContext::CurrentTarget() const {
    return m_currentTarget.Get();
}

IUnitBehaviour* SoldierAIContext::LivingTarget() const {
    return m_currentTarget && !m_currentTarget->IsDead() ? m_currentTarget.Get() : nullptr;
}

void SoldierAIContext::SetCurrentTarget(IUnitBehaviour* target) {
    m_currentTarget = target;
    // Clearing the target leaves the time of the last real selection in place.
    if (target) timeTargetSelected = Time::Now();
}

bool SoldierAIContext::CanRun() const {
    return Time::Now() >= m_canRunTime;
}

SoldierAIContext::EnemyUnit& SoldierAIContext::AddKnownEnemy(IUnitBehaviour& enemy) {
    EnemyUnit& known = knownEnemy[enemy.PlayerID()];
    known.unit = enemy;
    known.seeTime = Time::Now();
    return known;
}

std::vector<IUnitBehaviour*> SoldierAIContext::KnownUnits() const {
    std::vector<IUnitBehaviour*> units;
    for (const auto& [id, known] : knownEnemy) {
        if (known.unit) units.push_back(known.unit.Get());
    }
    return units;
}

bool SoldierAIContext::CanSeeEnemy(const IUnitBehaviour& enemy, float visibleDistance) const {
    if (bot.IsDead() || enemy.IsDead()) return false;
    // A local z of 0 or more is the half-space ahead, up to 90 degrees to either side. This test
    // comes first and spares the ray for enemies behind.
    return bot.Transform().InverseTransformPoint(enemy.Transform().Position()).z >= 0 && IsEnemyOnLine(enemy, visibleDistance);
}

bool SoldierAIContext::IsEnemyOnLine(const IUnitBehaviour& enemy, float visibleDistance) const {
    const Vec3 eye = EyeOf(bot);
    if (m_smokeScreens.Hides(eye, EyeOf(enemy))) return false;
    const auto hit = m_physics.Raycast({eye, Normalized(EyeOf(enemy) - eye)}, visibleDistance, m_hitLayerMask);
    const ICollider* owner = hit ? m_collidersContainer.GetCollider(hit->collider) : nullptr;
    // False when the ray meets nothing within `visibleDistance`, so an enemy at 150 m fails a
    // check made with 100 even on open ground. A hit on anything that is not this player's
    // collider counts as blocked.
    return owner && owner->Data().playerId == enemy.PlayerID();
}

float SoldierAIContext::SqrDistanceTo(const IUnitBehaviour& unit) const {
    return SqrLength(unit.Transform().Position() - bot.Transform().Position());
}

const SoldierAIContext::BattleConsumables& SoldierAIContext::Consumables() {
    if (!m_consumables) m_consumables = GetBattleConsumables(bot);
    return *m_consumables;
}

SoldierAIContext::BattleConsumables SoldierAIContext::GetBattleConsumables(IUnitBehaviour& unit) {
    BattleConsumables consumables;
    for (const auto& item : unit.InstalledBattleConsumables().GetList()) {
        if (auto battle = std::dynamic_pointer_cast<IConsumableBattle>(item)) consumables.push_back(std::move(battle));
    }
    return consumables;
}

std::vector<IConsumableBattle*> SoldierAIContext::Available(const BattleConsumables& consumables, ConsumableGroup group) {
    std::vector<IConsumableBattle*> available;
    for (const auto& item : consumables) {
        // The pointers are borrowed from `consumables` and are good for as long as something still
        // owns the items.
        if (item->Amount().Whole() > 0 && item->ConsumableGroup() == group && item->CanUse()) available.push_back(item.get());
    }
    return available;
}

void SoldierScorer::Describe(Fields& fields) {
    Scorer::Describe(fields);
    // With a score of 5 and `reverse` set, When gives 0 for a true condition and 5 for a false
    // one, and ForOrAgainst gives -5 and 5.
    fields.Optional("reverse", reverse);
}

}  // namespace Orv
