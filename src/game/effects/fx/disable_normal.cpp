/*
 * Sets one shader keyword on two materials at the first frame, skipping either if it is missing.
 */
#include "game/effects/fx/disable_normal.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"

namespace Orv {

void DisableNormal::Describe(Fields& fields) {
    fields.Optional("disablenormal", m_disableNormal);
    fields.Optional("head", m_head);
    fields.Optional("body", m_body);
}

void DisableNormal::OnFirstFrame() {
    for (const auto& material : {m_head, m_body}) {
        // The integer acts as a flag: 1 or more sets the keyword, 0 clears it.
        if (material) material->SetKeyword("_DISABLENORMAL", m_disableNormal >= 1);
    }
}

}  // namespace Orv
