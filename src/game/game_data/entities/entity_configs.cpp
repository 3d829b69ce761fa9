/*
 * Reads the asset fields that say how an entity looks and sounds, with a soldier's skeleton and
 * ragdoll added on top.
 */
#include "game/game_data/entities/entity_configs.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/template.h"

namespace Orv {

void EntityConfigBase::Describe(Fields& fields) {
    fields.Optional("battlePrefab", m_battlePrefab);
    fields.Optional("hangarPrefab", m_hangarPrefab);
    fields.Optional("animationOverrides", m_overrides);
    fields.Optional("recoil", m_recoil);
    fields.Optional("sounds", m_sounds);
}

void UnitConfig::Describe(Fields& fields) {
    // Without this call a soldier's prefabs, clips, recoil and sounds would stay unread.
    EntityConfigBase::Describe(fields);
    fields.Optional("skillet", m_skillet);
    fields.Optional("ragdoll", m_ragdoll);
}

}  // namespace Orv
