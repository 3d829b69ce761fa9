/*
 * Runs a weapon's cycle of shots, reloads and aiming, and announces its steps as signals on the
 * unit's message broker. Parameters must be applied before Initialize, which reads the melee kind
 * from them. Fire and Reload only start things; UpdateTick carries a reload and the aiming
 * progress forward. The magazine is a part of the consumable's stock, not separate from it, and
 * the ammunition arithmetic rests on that. Attachments change the parameters, which are
 * recalculated when one comes or goes.
 */
#include "game/combat/weapons/modular_weapon.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "game/combat/weapons/weapon_assembler.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/game_data/weapons/i_weapon_module.h"
#include "game/game_data/weapons/weapon_parameters.h"

namespace Orv {

namespace {

constexpr float kSecondsInMinute = 60;

/// The share of `duration` that a frame is; all of it when it takes no time.
float ShareOf(float duration, float deltaTime) {
    // A frame of 0.02 seconds is 0.01 of a reload of 2 seconds. The test avoids a division by
    // zero.
    return duration > 0 ? deltaTime / duration : 1;
}

}  // namespace

void ModularWeapon::Describe(Fields& fields) {
    UnitWeapon::Describe(fields);
    fields.Optional("ikLeft", m_ikLeft);
    fields.Optional("ikLeftHint", m_ikLeftHint);
    fields.Optional("ikMagazine", m_ikMagazine);
    fields.Optional("ikShutter", m_ikShutter);
    fields.Optional("aimCameraPoint", m_aimCameraPoint);
    fields.Optional("isAutomatic", m_isAutomatic);
    fields.Optional("ammoCountPerShot", m_ammoCountPerShot);
}

void ModularWeapon::ApplyParameters(ICoUnit& coUnit, std::shared_ptr<EntityConfigBase> weaponConfig) {
    SetInstalledConsumables(coUnit.InstalledConsumables());
    m_parameters = std::make_shared<WeaponParameters>(coUnit, std::move(weaponConfig));
}

bool ModularWeapon::CanFire() const {
    return !IsEmpty() && !IsReloading() && Time::Now() >= m_nextShootAvailableTime;
}

// The stock counts the magazine too, so only a surplus over it can be loaded: with 12 rounds left
// of 30, a stock of 12 gives false and a stock of 40 gives true.
bool ModularWeapon::CanReload() const {
    return !m_isMelee && m_amountLeft < MagazineSize() && Stock() > m_amountLeft;
}

void ModularWeapon::Initialize(UnitContext& context) {
    UnitWeapon::Initialize(context);
    m_isMelee = Parameters().BaseInfo().EntityType() == EntityType::WeaponMelee;
}

void ModularWeapon::EnableWeapon() {
    UnitWeapon::EnableWeapon();
    m_subscribes += MessageBroker().Subscribe<ModuleAimCameraPointChangeSignal>(
        [this](const auto& sight) { m_aimCameraPoint = sight.AimCameraPoint; });
    m_subscribes += MessageBroker().Subscribe<AimingChangedSignal>([this](const auto& aiming) { m_isAiming = aiming.IsAiming; });
    // The list is emptied before the installs, so drawing the weapon again does not install the
    // same modules twice.
    for (const auto& module : std::exchange(m_deferredModules, {})) InstallModule(module.Get());
}

void ModularWeapon::UpdateTick(float deltaTime) {
    if (IsReloading()) Reloading(deltaTime);
    if (!m_isMelee) StepAiming(deltaTime);
}

void ModularWeapon::Fire() {
    if (!CanFire()) return;
    // At 600 rounds a minute the next shot is possible 0.1 seconds later.
    m_nextShootAvailableTime = Time::Now() + kSecondsInMinute / Parameters()[Setting::RPM].Current();
    if (!m_isMelee && m_ammoCountPerShot > 0) {
        // A shot that costs 3 rounds with 2 left takes 2, so the magazine never goes below zero.
        // The same number leaves the magazine and the stock, which keeps the two in step.
        const int rounds = std::min(m_ammoCountPerShot, m_amountLeft);
        m_amountLeft -= rounds;
        if (CurrentConsumable()) CurrentConsumable()->ChangeAmount(-rounds);
    }
    MessageBroker().Publish(WeaponFiredSignal{*this});
    if (IsEmpty()) MessageBroker().Publish(WeaponAmmoEnded{*this});
}

void ModularWeapon::Reload(bool instant) {
    if (m_isMelee) return;
    if (instant) {
        // Full progress means that no reload is running, so the call below goes straight to
        // filling the magazine and sending the signal.
        m_reloadingProgress = 1;
        Reloading(0);
    } else if (!IsReloading() && Stock() != 0) {
        m_reloadingProgress = 0;
        MessageBroker().Publish(WeaponStartReloadSignal{*this});
    }
}

void ModularWeapon::InstallModule(IWeaponModule* module) {
    if (!module) return Log::Error("Trying install null module");
    // Installing needs the unit's context, so a module that comes earlier is kept for
    // EnableWeapon.
    if (!m_unitContext) return m_deferredModules.push_back(module);
    // The earlier module of this type is told before its entry is overwritten, since the map holds
    // one for each type.
    if (const auto earlier = m_weaponModules.ValueOr(module->Type(), nullptr)) earlier->OnModuleRemoved();
    m_weaponModules.Set(module->Type(), module);
    RefreshParameters();
    module->Transform().SetParent(&Owner());
    module->OnModuleInstalled(*m_unitContext);
}

void ModularWeapon::RemoveModule(IWeaponModule* module) {
    if (!module) return Log::Error("Trying remove null module");
    if (!m_weaponModules.Erase(module->Type())) return;
    // Recalculated after the erase, so that the module no longer counts.
    RefreshParameters();
    module->OnModuleRemoved();
}

void ModularWeapon::Mount() {
    UnitWeapon::Mount();
    if (m_unitContext->CurrentLookMode() == ModelLookModeType::ThirdLook) return MountWhole();
    // Only the parts are mounted, but the shots sound from the weapon's own object.
    Owner().SetLocalPosition(Vec3(0));
    if (WeaponAssembler()) WeaponAssembler()->MountAllModulesToTransform(&m_unitContext->WeaponRoot());
}

void ModularWeapon::Assemble() {
    UnitWeapon::Assemble();
    if (WeaponAssembler()) WeaponAssembler()->AssembleWeapon();
}

void ModularWeapon::Reloading(float deltaTime) {
    m_reloadingProgress = Clamp01(m_reloadingProgress + ShareOf(ReloadTime(), deltaTime));
    if (IsReloading()) return;
    // Nothing is taken from the stock, because it already includes these rounds: a stock of 40
    // fills a magazine of 30, and a stock of 12 gives 12.
    m_amountLeft = std::min(Stock(), MagazineSize());
    MessageBroker().Publish(WeaponReloadedSignal{*this});
}

void ModularWeapon::StepAiming(float deltaTime) {
    const float step = ShareOf(Parameters()[Setting::AimCooldown].Current(), deltaTime);
    // Progress climbs while aiming and falls back at the same rate otherwise. With a cooldown of
    // 0.25 seconds, a frame of 0.05 moves it by 0.2. At either end it stays put, and no signal is
    // sent.
    const float before = std::exchange(m_aimingProgress, Clamp01(m_aimingProgress + (m_isAiming ? step : -step)));
    if (!Approximately(before, m_aimingProgress)) MessageBroker().Publish(AimingProgressChangeSignal{m_aimingProgress});
}

void ModularWeapon::RefreshParameters() {
    Parameters().RefreshParameters(WeaponModules());
}

// Without a consumable the stock is 0, so a timed reload does not start.
int ModularWeapon::Stock() const {
    return CurrentConsumable() ? CurrentConsumable()->Amount().Whole() : 0;
}

int ModularWeapon::MagazineSize() const {
    return Parameters()[Setting::Cage].Whole();
}

}  // namespace Orv
