#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Gives the level-of-detail group on its object a size and a reference point of the model's own, in place of the group's.
class LODGroupOverride final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnStart();

private:
    void OnFirstFrame() override { OnStart(); }

    float m_lodSize = 1;       ///< Metres in the object's space.
    Vec3 m_localReference{0};  ///< In the object's space.
};

}  // namespace Orv
