/*
 * Reads a group's alpha and pointer flag, both optional, from data.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/assets/fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", m_alpha);
    fields.Optional("hit", m_takesPointer);
}

}  // namespace Engine
