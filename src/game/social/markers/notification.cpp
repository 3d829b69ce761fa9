/*
 * Keeps the state of one marker, in two ways. An ordinary marker holds the state it was last
 * given, while the modules' marker derives its state from the selected unit and a set of unit ids
 * with a pending warning. That set is mirrored in the settings store, one key per unit.
 */
#include "game/social/markers/notification.h"

#include "engine/assets/fields.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/i_unit.h"
#include "game/profile/vehicle_module.h"

namespace Orv {
namespace {

std::string WarningKey(const IUnitHangar& unit) {
    return fmt::format("Notification_Module_{}", unit.ID());
}

}  // namespace

void Notification::Describe(Fields& fields) {
    fields.Required("type", m_type);
    fields.Optional("uiWindowsShow", m_uiWindowsShow);
    fields.Optional("uiWindowsHide", m_uiWindowsHide);
    fields.Optional("floatValue", m_floatValue);
    fields.Optional("intValue", m_intValue);
}

void Notification::Load() {
    const KeyValueStore& store = *m_settings;
    if (!IsModule()) return SetState(static_cast<NotificationState>(store.GetInt("Notification_" + EnumName(m_type))));
    for (const IUnitHangar* unit : m_mainData->OwnedUnits()) {
        if (store.GetInt(WarningKey(*unit)) == 1) m_unitsWarning.insert(unit->ID());
    }
}

// The order of the tests is the priority: a pending warning hides a running upgrade, and a running
// upgrade hides the plain state. A fully upgraded unit with neither is `Inactive`.
NotificationState Notification::State() const {
    if (!IsModule()) return m_state;
    IUnitHangar* unit = m_mainData->SelectedHangarUnit();
    if (!unit) return NotificationState::Inactive;
    if (m_unitsWarning.contains(unit->ID())) return NotificationState::Warning;
    if (unit->WaitingModuleType() != ModuleType::None) return NotificationState::InProgress;
    return unit->FullModulesUpgrade() ? NotificationState::Inactive : NotificationState::Default;
}

void Notification::SetWarning(int unitId, bool isOn) {
    // True only if the set really changed, which spares the store needless writes.
    const bool isChange = isOn ? m_unitsWarning.insert(unitId).second : m_unitsWarning.erase(unitId) > 0;
    if (!isChange) return;
    // Rewrites the key of every owned unit: with units 3 and 7 owned and a first warning for 7,
    // unit 3 gets 0 and unit 7 gets 1.
    for (const IUnitHangar* unit : m_mainData->OwnedUnits())
        m_settings->SetInt(WarningKey(*unit), m_unitsWarning.contains(unit->ID()) ? 1 : 0);
}

void Notification::TakeProgressFrom(IUnitHangar* unit) {
    // No unit and no running upgrade both reset the progress to zero, so an old time does not
    // linger.
    const ModuleType waiting = unit ? unit->WaitingModuleType() : ModuleType::None;
    m_clamperValue = waiting == ModuleType::None ? Clamper::Zero() : unit->Modules()[waiting].ProgressTime();
}

}  // namespace Orv
