#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Keeps the place and turn of another object.
class EffectMover final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Handle<SceneObject> m_target;
};

}  // namespace Orv
