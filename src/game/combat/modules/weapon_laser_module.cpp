/*
 * Casts a ray from the source on each late frame, stretches a two-point line to what it meets and
 * puts the dot there. Installing lights the beam and picks its length from the look mode, and a
 * subscription keeps that length current. Removal only clears the flag and ends the subscription;
 * the next late frame hides the line and the dot.
 */
#include "game/combat/modules/weapon_laser_module.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/world.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"

namespace Orv {

void WeaponLaserModule::Describe(Fields& fields) {
    WeaponModule::Describe(fields);
    fields.Required("line", m_line);
    fields.Required("dot", m_dot);
    fields.Required("source", m_source);
    fields.Optional("laserColor", m_laserColor);
    fields.Optional("distance", m_distance);
    fields.Optional("otherDistance", m_otherDistance);
}

void WeaponLaserModule::Inject(Container& services) {
    m_physics = &services.Get<Physics>();
}

void WeaponLaserModule::OnCreated() {
    m_length = m_otherDistance;
    m_line->color = {{0, m_laserColor}};
    m_dot->overrides.SetColor("_Color", m_laserColor);
    m_line->SetEnabled(false);
    m_dot->SetEnabled(false);
}

void WeaponLaserModule::OnModuleInstalled(UnitContext& unitContext) {
    WeaponModule::OnModuleInstalled(unitContext);
    m_isLit = true;
    // The signal tells only of later changes, so the mode in force at installation has to be read
    // here.
    ChangeLookDistance(unitContext.CurrentLookMode());
    m_lookMode = unitContext.MessageBroker().Subscribe<LookModeChangedSignal>(
        [this](const auto& change) { ChangeLookDistance(change.LookModeType); });
}

void WeaponLaserModule::OnModuleRemoved() {
    m_isLit = false;
    m_lookMode.End();
}

void WeaponLaserModule::ChangeLookDistance(ModelLookModeType lookMode) {
    m_length = lookMode == ModelLookModeType::FirstLook ? m_distance : m_otherDistance;
}

void WeaponLaserModule::OnLateFrame() {
    m_line->SetEnabled(m_isLit);
    if (!m_isLit) return m_dot->SetEnabled(false);

    const Ray beam{m_source->Position(), m_source->Forward()};
    // Triggers and the "Ignore Raycast" layer are left out, so they neither shorten the beam nor
    // catch the dot.
    const auto hit = m_physics->Raycast(beam, m_length, ~LayerMask::Of({"Ignore Raycast"}), Triggers::Ignore);
    m_line->SetPosition(0, beam.origin);
    // With no hit the beam ends in the air at its full length, 200 metres ahead by default in
    // first person, and the dot stays hidden.
    m_line->SetPosition(1, hit ? hit->point : beam.origin + beam.direction * m_length);
    m_dot->SetEnabled(hit.has_value());
    if (!hit) return;
    m_dot->Owner().SetPosition(hit->point);
    m_dot->Owner().SetRotation(LookRotation(hit->normal));
}

}  // namespace Orv
