#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class ClassRegistry;
class SceneContext;
}  // namespace Engine

namespace Orv {

/// From its first frame on, offers components as services of its scene, under their class, their base class or their
/// declared interfaces.
class ContainerRuntimeBinding final : public Component {
public:
    /// Which contracts each component is bound to.
    enum BindKind : int { Class = 0, Interfaces = 1, InterfacesAndClass = 2, BaseClass = 3 };

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    const std::vector<Handle<Component>>& Components() const { return m_components; }
    const std::string& Identifier() const { return m_identifier; }
    const Handle<Engine::SceneContext>& Context() const { return m_context; }
    int GetBindKind() const { return m_bindKind; }

private:
    void OnFirstFrame() override;
    std::vector<std::type_index> ContractsOf(const Component& component) const;

    std::vector<Handle<Component>> m_components;
    std::string m_identifier;                ///< Blank for none.
    Handle<Engine::SceneContext> m_context;  ///< Kept for whoever reads it; the binding goes to the scene's own.
    int m_bindKind = Class;                  ///< A `BindKind`; any other is a fault of the template.
    Container* m_services = nullptr;         ///< The scene's, which it binds into; null where the scene has none.
    const Engine::ClassRegistry* m_classes = nullptr;
};

}  // namespace Orv
