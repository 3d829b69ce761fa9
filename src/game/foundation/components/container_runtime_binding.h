#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// From its first frame on, offers components as services of its scene, under their classes, bases and interfaces.
class ContainerRuntimeBinding final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override { m_services = &services; }

private:
    void OnFirstFrame() override;

    std::vector<Handle<Component>> m_components;
    std::string m_identifier;         ///< Blank for none.
    Container* m_services = nullptr;  ///< The scene's, which it binds into; null where the scene has none.
};

}  // namespace Orv
