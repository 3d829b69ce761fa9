/*
 * Reads the marker's settings and plays its effect on demand.
 */
#include "game/battle/map/check_point.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/effects/i_effects.h"

namespace Orv {

void CheckPoint::Describe(Fields& fields) {
    fields.Optional("id", m_id);
    fields.Optional("radius", m_radius);
    fields.Optional("effect", m_effect);
    fields.Optional("effectPivot", m_effectPivot);
}

void CheckPoint::Inject(Container& services) {
    services.Fill(m_effects);
}

void CheckPoint::Apply() {
    const SceneObject& pivot = m_effectPivot ? *m_effectPivot : Owner();
    // The effect takes the pose of the pivot, or of the marker itself without one; a negative
    // effect plays nothing.
    if (m_effect >= 0) m_effects->Play(m_effect, pivot.Position(), pivot.Rotation());
}

}  // namespace Orv
