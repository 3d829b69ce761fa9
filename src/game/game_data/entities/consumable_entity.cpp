/*
 * Reads a catalogue entry's fields, joins them to the server's record and makes the stocks that
 * are used in battle. SetBaseConsumable stores the record and has Refresh rebuild the working
 * parameters from it; each GetWorkConsumable then initialises a UserConsumable from this entry.
 * Many operations that belong to a stock only log an error here and return a fixed value, while
 * AddBuff and GetCopy throw. Inject has to come before Load and GetWorkConsumable, which use the
 * pointers it stores.
 */
#include "game/game_data/entities/consumable_entity.h"

#include "engine/animation/animator_graph.h"
#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/scene/template.h"
#include "game/contracts/game_data/i_data_container.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/weapon_module_settings.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/profile/user_consumable.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {
namespace {

constexpr auto kForEver = "UI_Infinity";
constexpr float kLongestDuration = 86'000'000;  ///< Seconds.

std::string DurationText(int seconds) {
    return KelTools::GetTimeString(seconds, 2, true, true, true, true, false);
}

}  // namespace

void ConsumableEntity::Describe(Fields& fields) {
    fields.Required("id", m_id);
    fields.Optional("name", m_name);
    fields.Optional("icon", m_icon);
    fields.Optional("previews", m_previews);
    fields.Optional("repairCritZones", m_repairCritZones);
    fields.Optional("useSound", m_useSound);
    fields.Optional("endingSound", m_endingSound);
    fields.Optional("model", m_model);
    fields.Optional("amount", m_amount);
    fields.Optional("animationOverrides", m_overrides);
    fields.Optional("hasCastTime", m_hasCastTime);
    fields.Optional("castTime", m_castTime);
}

void ConsumableEntity::Inject(Container& services) {
    services.Fill(m_mainData, m_dataContainer);
    // Only the address is kept, so the container has to outlive the last call that makes a stock.
    m_services = &services;
}

void ConsumableEntity::SetBaseConsumable(Orv::Consumable record) {
    m_record = std::move(record);
    m_hasRecord = true;
    // The record's id replaces the one read from the asset, and the slot of a weapon module is
    // derived from it, so it is set first. The parameter has been moved from by now; read m_record
    // instead.
    m_id = m_record.id;
    if (EntityType() == Orv::EntityType::WeaponModule) m_slotID = ConvertIDToWeaponModuleSlot(m_id);
    // Copies the parameters out of the new record, so it has to follow the assignment. It also
    // discards whatever SetSpecificSettings had put there.
    Refresh();
}

void ConsumableEntity::Load() {
    m_dataContainer->ApplyConsumable(*this);
}

// Equipment and provisions get a fixed key whatever their record says. A consumable is judged by
// its Duration parameter, and the remaining kinds by the record's lifetime, where 0 means without
// end.
std::string ConsumableEntity::Duration() const {
    switch (EntityType()) {
    case Orv::EntityType::Equipment: return kForEver;
    case Orv::EntityType::Provision: return "UI_Duration_Provisions";
    case Orv::EntityType::Consumable: {
        const Clamper* duration = m_parameters.Find(Setting::Duration);
        if (!duration) return {};
        // The limit is checked before the value is turned into an int. At 86,000,000 seconds,
        // about 995 days, the time is still written out; anything longer reads as endless.
        return duration->Max() > kLongestDuration ? kForEver : DurationText(RoundToInt(duration->Max()));
    }
    default: return LifeTime() == 0 ? kForEver : DurationText(LifeTime());
    }
}

SharedSprite ConsumableEntity::Sprite() const {
    return LoadSprite(m_icon);
}

void ConsumableEntity::ChangeStatus(Orv::Status status) {
    Log::Info("ChangeStatus in Entity {}: {} ", m_name, status);
    m_status = status;
}

std::shared_ptr<IConsumableBattle> ConsumableEntity::GetWorkConsumable() {
    const auto stock = m_services->Make<UserConsumable>();
    stock->Init(*this);
    return stock;
}

std::shared_ptr<IConsumableBattle> ConsumableEntity::GetWorkConsumable(int level, bool isPremium) {
    const auto stock = m_services->Make<UserConsumable>();
    stock->Init(*this, level, isPremium);
    return stock;
}

const std::vector<UserBuff>& ConsumableEntity::Buffs() const {
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<UserBuff> kNone;
    return kNone;
}

void ConsumableEntity::ReplaceAmount(SharedClamper amount) {
    Log::Error("Amount set in Entity!!!");
    // The error does not stop the change. The value is copied into this entry, so later changes to
    // the caller's clamper do not reach it; null leaves the amount as it was.
    if (amount) m_amount = *amount;
}

void ConsumableEntity::ChangeAmount(int, bool) {
    Log::Error("ChangeAmount in Entity!! o_O {}", m_name);
}

bool ConsumableEntity::Used() const {
    Log::Error("Try get Used in Entity!! {}", m_name);
    return false;
}

Clamper ConsumableEntity::ActiveTime() const {
    Log::Error("Get ActiveTime from Entity! O_o {}", m_name);
    return {};
}

std::vector<UIParameter> ConsumableEntity::GetAppliedDeltas(IUnitHangar&) const {
    Log::Error("Try GetAppliedDeltas from Entity! {}", m_id);
    return {};
}

bool ConsumableEntity::HasBuff(const BuffData&) const {
    Log::Error("HasBuff on Entity!");
    return false;
}

void ConsumableEntity::SetActive(bool) {
    Log::Error("SetActive in Entity!! {}", m_name);
}

bool ConsumableEntity::TimersUpdate() {
    Log::Error("Entity TimersUpdate: {}", Name());
    return true;
}

bool ConsumableEntity::CanUse() const {
    Log::Error("CanUse on Entity!");
    return false;
}

void ConsumableEntity::Use(IBattleController&, IBuffDispatcher*, int) {
    Log::Error("Use in Entity!! {}", m_name);
}

// Throws where the methods above log, so a caller that may be holding a catalogue entry has to
// expect std::logic_error.
void ConsumableEntity::AddBuff(const UserBuff&) {
    throw std::logic_error("A catalogue entry takes no buffs");
}

std::shared_ptr<IConsumableBattle> ConsumableEntity::GetCopy() const {
    throw std::logic_error("A catalogue entry cannot be copied");
}

}  // namespace Orv
