/*
 * Registers the listed components with the scene's container, so that other code can ask for them
 * by type. Inject keeps the container and its class registry; on the first frame each component
 * goes through ContractsOf, which picks the types it is to be found under, and then to BindPlaced
 * together with the identifier.
 */
#include "game/foundation/components/container_runtime_binding.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"

namespace Orv {

void ContainerRuntimeBinding::Describe(Fields& fields) {
    fields.Optional("components", m_components);
    fields.Optional("identifier", m_identifier);
    fields.Optional("context", m_context);
    fields.Optional("bindKind", m_bindKind);
}

void ContainerRuntimeBinding::Inject(Container& services) {
    m_services = &services;
    m_classes = &services.Get<Resources>().Classes();
}

void ContainerRuntimeBinding::OnFirstFrame() {
    if (m_components.empty()) return Log::Warning("'{}' lists no components to bind", Owner().Name());
    for (const auto& component : m_components) {
        // Also guards ContractsOf: Inject sets m_classes together with m_services. A bad entry is
        // skipped and the rest are still bound.
        if (!component || !m_services) {
            Log::Warning("'{}' cannot bind one of its components", Owner().Name());
            continue;
        }
        auto contracts = ContractsOf(*component);
        if (contracts.empty()) {
            Log::Warning("'{}' cannot bind {}: its class declares no {}", Owner().Name(), component->ClassName(),
                         m_bindKind == BaseClass ? "base class" : "interfaces");
            continue;
        }
        m_services->BindPlaced(*component, std::move(contracts), IsBlank(m_identifier) ? "" : m_identifier);
    }
}

std::vector<std::type_index> ContainerRuntimeBinding::ContractsOf(const Component& component) const {
    // Through a reference, typeid gives the class of the object itself, not Component.
    const std::type_index type = typeid(component);
    switch (m_bindKind) {
    case Class: return {type};
    case Interfaces: return m_classes->InterfacesOf(type);
    // A class with two interfaces yields three contracts; one with none still yields itself.
    case InterfacesAndClass: {
        auto contracts = m_classes->InterfacesOf(type);
        contracts.push_back(type);
        return contracts;
    }
    case BaseClass: {
        const auto base = m_classes->BaseClassOf(type);
        return base ? std::vector{*base} : std::vector<std::type_index>();
    }
    default: throw std::logic_error(fmt::format("'{}' has no bind kind {}", Owner().Name(), m_bindKind));
    }
}

}  // namespace Orv
