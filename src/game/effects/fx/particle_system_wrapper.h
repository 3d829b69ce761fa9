#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The particle systems below it, which it tints together.
class ParticleSystemWrapper final : public Component {
public:
    /// A system and its colour when it woke.
    struct ParticleSystemChild {
        Handle<ParticleSystem> system;
        Color initialColor;
    };

    void OnCreated() override;
    /// Each system keeps its colour at `value` times its first alpha.
    void SetChildrenAlpha(float value);
    void SetChildrenColor(Color color);

private:
    std::vector<ParticleSystemChild> m_children;
};

}  // namespace Orv
