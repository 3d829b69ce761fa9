/*
 * Sets up the player's own item from its entity and answers for its amount, life time, buffs and
 * effect on a unit. Inject has to run before the Init that reads the clan through the profile.
 * Copies made by GetCopy share parameters and buffs but count their own amount.
 */
#include "game/profile/user_consumable.h"

#include "engine/inject/container.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/combat/i_use_consumable.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/entities/consumable_entity.h"

namespace Orv {

void UserConsumable::Inject(Container& services) {
    services.Fill(m_profile, m_effects);
    m_senderCoolDown = &services.Get<ISender>(kCooldownSender);
    m_logger = &services.Get<ILogger>("buffs");
}

void UserConsumable::Init(IConsumableEntity& entity) {
    const auto& clan = m_profile->Clan();
    if (!clan || !clan->IsMaintenanceActive()) return Init(entity, 0, false);
    const auto item = std::ranges::find(clan->Consumables(), entity.ID(), &IUIClanItem::ID);
    // An item that the clan does not list gets level 0 but still takes the clan's premium.
    Init(entity, item != clan->Consumables().end() ? (*item)->Level() : 0, clan->MaintenancePremium());
}

void UserConsumable::Init(IConsumableEntity& entity, int level, bool isPremium) {
    m_status = entity.Status();
    // Set before the lines below, since Consumable() reads through it.
    m_entity = &entity;
    m_isUsed = false;
    m_level = level;
    m_isPremium = isPremium;
    // New objects are made instead of changing the old ones, so copies taken earlier keep what
    // they had.
    m_parameters = std::make_shared<Settings>(Consumable().GetSpecificSettings(level, isPremium));
    m_buffs = std::make_shared<std::vector<UserBuff>>();
    for (const BuffData* buff : Consumable().buffs) {
        AddBuff({buff, level, isPremium});
        if (!buff->isNegative && buff->buffGroup == "TimeHealing") m_group = ConsumableGroup::Healing;
    }
}

// A clan-only item asks the clan for its level at the time of the call and does not use m_level.
// Without a profile, a clan or a grant it adds nothing.
Settings UserConsumable::GetDeltas(IUnitHangar& unit) const {
    if (!Consumable().isClansOnly) return m_entity->GetDeltas(unit);
    const auto& clan = m_profile ? m_profile->Clan() : nullptr;
    const IUIClanItem* item = clan ? clan->GrantedConsumable(ID()) : nullptr;
    if (!item) return {};
    return DeltasOn(Consumable().GetSpecificSettings(item->Level(), clan->MaintenancePremium()), unit);
}

std::shared_ptr<IConsumableBattle> UserConsumable::GetCopy() const {
    auto copy = std::make_shared<UserConsumable>(*this);
    copy->m_amount = std::make_shared<Clamper>(Amount().Current());
    return copy;
}

// Writes the floored amount back first, since a holder of the shared counter reads it without
// going through Amount().
SharedClamper UserConsumable::ShareAmount() {
    *m_amount = Amount();
    return m_amount;
}

Clamper UserConsumable::Amount() const {
    return {m_amount->Min(), std::max(0.0f, m_amount->Current()), m_amount->Max()};
}

// Adds to the floored amount: with a stored value of -2, a delta of 5 gives 5 and not 3.
void UserConsumable::ChangeAmount(int delta, bool replace) {
    m_amount->SetCurrent(float(delta) + (replace ? 0 : Amount().Current()));
}

// With a unit, this is the time left: a death time of 1000 at time 940 gives 60. It can fall below
// zero, and WatchLifeTimes takes anything below 1 as expired.
int UserConsumable::LifeTime() const {
    if (!m_unit) return m_entity->LifeTime();
    const int deathTime = m_unit->ConsumableDeathTime(ID());
    return deathTime < 1 ? 0 : ToInt(deathTime - IGameData::CorrectedCurrentTimeStamp());
}

void UserConsumable::Refresh() {
    m_parameters = std::make_shared<Settings>(m_entity->Parameters());
}

// Buffs are matched by address, so another BuffData with equal contents does not count.
bool UserConsumable::HasBuff(const BuffData& buff) const {
    return std::ranges::count(*m_buffs, &buff, &UserBuff::buffData) > 0;
}

void UserConsumable::RemoveBuff(const BuffData& buff) {
    std::erase_if(*m_buffs, [&](const UserBuff& held) { return held.buffData == &buff; });
}

std::vector<UIParameter> UserConsumable::GetAppliedDeltas(IUnitHangar& unit) const {
    const bool isInstalled = unit.GetConsumableStatus(ID()) == (IsBodyKit(*this) ? Status::Installed : Status::Bought);
    std::vector<UIParameter> rows;
    for (const auto& [name, value] : *m_parameters) {
        if (value->IsZero()) continue;
        if (name == Setting::Damage) std::ranges::copy(m_entity->GetDamage(unit), std::back_inserter(rows));
        // For a fitted item the change is worked back out of the unit's current settings;
        // otherwise it is worked out from the settings without consumables.
        const float delta = isInstalled ? GetUnDelta(name, unit.Settings()[name], false)
                                        : GetDelta(name, unit.UnconsumabledSettings()[name]).Current();
        rows.push_back({.parameterName = name, .deltaValue = delta});
    }
    return rows;
}

}  // namespace Orv
