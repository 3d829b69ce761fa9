/*
 * Hands the described size and reference point to the level-of-detail group on the same object at
 * the first frame, after the fields have been read; an object without a group is left alone.
 */
#include "game/effects/lod/lod_group_override.h"

#include "engine/assets/fields.h"
#include "engine/render/lod_group.h"
#include "engine/scene/scene_object.h"

namespace Orv {

void LODGroupOverride::Describe(Fields& fields) {
    fields.Optional("lodSize", m_lodSize);
    fields.Optional("localReference", m_localReference);
}

void LODGroupOverride::OnStart() {
    LodGroup* group = Owner().GetComponent<LodGroup>();
    if (!group) return;
    group->SetSize(m_lodSize);
    group->SetLocalReferencePoint(m_localReference);
}

}  // namespace Orv
