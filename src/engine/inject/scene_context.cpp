/*
 * Reads the objects listed under "bind" and offers each of their components to a container,
 * without an identifier, under all its types.
 */
#include "engine/inject/scene_context.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"

namespace Engine {

void SceneContext::Describe(Fields& fields) {
    fields.Required("bind", m_bound);
}

void SceneContext::BindPlacedComponents(Container& services) const {
    for (const auto& object : m_bound) {
        for (const auto& component : object->GetComponents<Component>()) services.BindPlaced(*component);
    }
}

}  // namespace Engine
