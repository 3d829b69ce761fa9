#include "game/foundation/components/container_runtime_binding.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"

namespace Orv {

void ContainerRuntimeBinding::Describe(Fields& fields) {
    fields.Optional("components", m_components);
    fields.Optional("identifier", m_identifier);
}

void ContainerRuntimeBinding::OnFirstFrame() {
    if (m_components.empty()) return Log::Warning("'{}' lists no components to bind", Owner().Name());
    for (const auto& component : m_components) {
        if (component && m_services) {
            m_services->BindPlaced(*component, IsBlank(m_identifier) ? "" : m_identifier);
        } else {
            Log::Warning("'{}' cannot bind one of its components", Owner().Name());
        }
    }
}

}  // namespace Orv
