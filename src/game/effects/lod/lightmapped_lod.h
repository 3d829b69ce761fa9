#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Orv {

/// Lets the renderers of a coarser level of detail take the baked light of the finest level's renderers at the same places.
class LightmappedLOD final : public Component {
public:
    void RendererInfoTransfer();

    Handle<MeshRenderer> CurrentRenderer() const { return m_currentRenderer; }

private:
    void OnCreated() override;

    Handle<MeshRenderer> m_currentRenderer;
};

}  // namespace Orv
