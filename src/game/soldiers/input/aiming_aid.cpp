/*
 * Runs the common part of an aiming aid: once a frame it hands the camera's line of sight to the
 * derived aid's Help, provided that the setting is on and the unit holds a weapon. Help can then
 * use Cast to find what lies along a direction and UnitOf to turn that hit into a unit.
 */
#include "game/soldiers/input/aiming_aid.h"

#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/combat/hits/i_colliders_container.h"
#include "game/combat/throwables/smoke_screens.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/contracts/vehicles/i_collider.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/game_data/weapons/weapon_parameters.h"

namespace Orv {

void AimingAid::Inject(Container& services) {
    services.Fill(m_mainCamera, m_battleController, m_collidersContainer, m_physics, m_smokeScreens);
    services.Get<IOptions>().AddSubscriber(*this);
}

void AimingAid::Initialize(IUnitBehaviour& unit) {
    m_unit = unit;
}

void AimingAid::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::SettingsChanged) return;
    const auto announcement = SettingAnnouncement::FromParameters(parameters);
    // Announcements arrive for other settings too, so the value is read as a bool only once the
    // setting matches.
    if (announcement.setting == m_setting) m_isOn = announcement.value.Get<bool>();
}

void AimingAid::OnFrame() {
    // Range and Cast use the unit and its weapon unchecked, so Help must not run without them.
    if (!m_isOn || !m_unit || !m_unit->CurrentWeapon()) return;
    const SceneObject& camera = m_mainCamera->CameraTransform();
    Help({camera.Position(), camera.Forward()});
}

float AimingAid::Range() const {
    return m_unit->CurrentWeapon()->Parameters()[Setting::AttackLength].Current();
}

std::optional<RaycastHit> AimingAid::Cast(const Vec3& direction) const {
    // The ray starts at the soldier's own eyes, so the unit's own layer is taken out of the mask
    // to keep the ray from stopping at its own body.
    const LayerMask layers = m_battleController->HitMask() & ~LayerMask::OfLayer(m_unit->OwnLayer());
    return m_physics->Raycast({m_mainCamera->CameraTransform().Position(), Normalized(direction)}, Range(), layers);
}

IUnitBehaviour* AimingAid::UnitOf(const RaycastHit& hit) const {
    // The aids neither pull nor fire at someone whom smoke hides.
    if (m_smokeScreens->Hides(m_mainCamera->CameraTransform().Position(), hit.point)) return nullptr;
    ICollider* owner = m_collidersContainer->GetCollider(hit.collider);
    return owner ? &owner->Unit() : nullptr;
}

}  // namespace Orv
