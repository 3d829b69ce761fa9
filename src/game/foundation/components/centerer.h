#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Renderer;
}

namespace Orv {

/// Moves a group of meshes so that its middle in x and y lies on this object.
class Centerer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The origin when there are no renderers.
    Vec3 CalcCenter() const;
    void AlignObjects() const;

private:
    std::vector<Handle<Renderer>> m_renderers;
};

}  // namespace Orv
