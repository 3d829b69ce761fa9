#pragma once

#include "engine/canvas/rect_transform.h"

namespace Engine {

/// Sizes its object to the content: the layout on it, or else its text or image. The pivot stays where it is.
class ContentFit final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetFits(int axis, bool fits) { LayoutInputs::Change(m_fits[axis], fits); }
    void Apply(int axis);

private:
    std::array<bool, 2> m_fits{};
    Vec2 m_min{0, 0};
    Vec2 m_max{kInfinity, kInfinity};
};

}  // namespace Engine
