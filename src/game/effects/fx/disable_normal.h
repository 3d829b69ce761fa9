#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Orv {

/// Turns the normal maps of a soldier's head and body off or on.
class DisableNormal final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    int m_disableNormal = 1;
    std::shared_ptr<Material> m_head, m_body;
};

}  // namespace Orv
