/*
 * Holds what every weapon does on being drawn, put away or given other ammunition. `Initialize`
 * has to come first: it stores the soldier's context, which the broker and `Mount` dereference,
 * and leaves the weapon hidden. `EnableWeapon` then subscribes and shows it, and `DisableWeapon`
 * undoes both.
 */
#include "game/combat/weapons/unit_weapon.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "game/combat/mounts/mount_item.h"
#include "game/combat/weapons/weapon_assembler.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/game_data/weapons/weapon_parameters.h"

namespace Orv {

void UnitWeapon::Describe(Fields& fields) {
    fields.Optional("shotPoint", m_shotPoint);
    fields.Optional("sleeve", m_sleeve);
    fields.Optional("magazine", m_magazine);
    fields.Optional("muzzleEffectId", m_muzzleEffectId);
    fields.Optional("sleeveEffectId", m_sleeveEffectId);
}

float UnitWeapon::ReloadTime() const {
    return Parameters()[Setting::Cooldown].Current();
}

AudioSource* UnitWeapon::AudioSource() const {
    return GetComponent<Engine::AudioSource>();
}

// Throws rather than returning a default, so nothing that reads the numbers, `ReloadTime`
// included, may run before `m_parameters` is set.
WeaponParameters& UnitWeapon::Parameters() const {
    if (!m_parameters) throw std::logic_error("The weapon " + Owner().Name() + " has no parameters yet");
    return *m_parameters;
}

Consumables& UnitWeapon::InstalledConsumables() const {
    if (!m_installedConsumables) throw std::logic_error("The weapon " + Owner().Name() + " has no consumables yet");
    return *m_installedConsumables;
}

void UnitWeapon::Initialize(UnitContext& context) {
    m_unitContext = context;
    m_weaponAssembler = GetComponent<Orv::WeaponAssembler>();
    Assemble();
}

void UnitWeapon::EnableWeapon() {
    // Dropped first, so that enabling twice in a row doesn't leave two handlers for each signal.
    m_subscribes.Clear();
    m_subscribes +=
        MessageBroker().Subscribe<ShootPointChangedSignal>([this](const auto& muzzle) { m_shotPoint = muzzle.ShootPoint; });
    m_subscribes += MessageBroker().Subscribe<LookModeChangedSignal>([this](const auto&) {
        // Both steps are virtual, so a weapon with its own way of mounting is taken down and put
        // up again when the look mode changes.
        Assemble();
        Mount();
    });
    Mount();
}

void UnitWeapon::DisableWeapon() {
    m_subscribes.Clear();
    Assemble();
}

void UnitWeapon::SetCurrentConsumable(std::shared_ptr<IConsumableBattle> consumable, bool instant) {
    // Choosing the same ammunition again must not interrupt a running reload or start a new one.
    if (consumable == m_currentConsumable) return;
    m_currentConsumable = std::move(consumable);
    ResetReload();
    Reload(instant);
}

void UnitWeapon::ResetReload() {
    // Acts only where a subclass overrides `IsReloading`, which is false here.
    if (IsReloading()) m_reloadingProgress = 1;
}

void UnitWeapon::Mount() {
    Owner().SetActive(true);
    Owner().SetParent(&m_unitContext->WeaponRoot());
}

void UnitWeapon::Assemble() {
    Owner().SetActive(false);
}

void UnitWeapon::MountWhole() {
    if (auto* item = GetComponent<MountItem>()) item->TryMount();
}

Broker& UnitWeapon::MessageBroker() const {
    return m_unitContext->MessageBroker();
}

}  // namespace Orv
