/*
 * Binds the soldier's template data to fields, then looks up the parts below its object. The two
 * steps fill separate members, and the getters that return references need both to have run.
 */
#include "game/soldiers/unit/soldier_options.h"

#include "engine/assets/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/combat/zones/i_damage_zone_controller.h"
#include "game/contracts/effects/i_soldier_sound_system.h"

namespace Orv {

void SoldierOptions::Describe(Fields& fields) {
    fields.Required("id", m_id);
    fields.Optional("unitClass", m_unitClass);
    fields.Required("indicatorPoint", m_indicatorPoint);
    fields.Optional("fallingDamageCurve", m_fallingDamageCurve);
    fields.Required("firstLookMesh", m_firstLookMesh);
    fields.Required("thirdLookMesh", m_thirdLookMesh);
    fields.Optional("soldierSounds", m_soldierSounds);
    fields.Optional("runCooldown", m_runCooldown);
    fields.Required("characterController", m_characterController);
}

void SoldierOptions::Initialize() {
    // The searches cover inactive children as well, so a part that is switched off at this moment
    // is still found.
    m_modelController = Owner().GetComponentInChildren<SoldierModelController>(Search::IncludeInactive);
    m_soldierSoundSystem = Owner().GetComponentInChildren<ISoldierSoundSystem>(Search::IncludeInactive);
    m_damageZoneController = Owner().GetComponentInChildren<IDamageZoneController>(Search::IncludeInactive);
}

}  // namespace Orv
