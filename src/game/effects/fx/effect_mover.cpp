/*
 * Copies the target's pose to the owner every frame; without a target the owner stays put.
 */
#include "game/effects/fx/effect_mover.h"

#include "engine/assets/fields.h"

namespace Orv {

void EffectMover::Describe(Fields& fields) {
    fields.Optional("target", m_target);
}

void EffectMover::OnFrame() {
    if (m_target) Owner().SetPose(m_target->Position(), m_target->Rotation());
}

}  // namespace Orv
