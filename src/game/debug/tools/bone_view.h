#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class RenderSystem;
}  // namespace Engine

namespace Orv {

/// Draws a skeleton's joints and bones over the scene.
class BoneView final : public Component {
public:
    void Inject(Container& services) override;
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    Handle<SceneObject> m_rootNode;
    bool m_showBone = true;
    RenderSystem* m_renderer = nullptr;
};

}  // namespace Orv
