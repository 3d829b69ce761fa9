#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Draws a skeleton's joints and bones over the scene.
class BoneView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    Handle<SceneObject> m_rootNode;
    bool m_showBone = true;
};

}  // namespace Orv
