#pragma once

#include <optional>

#include "engine/canvas/affine.h"
#include "engine/canvas/layout/layout_inputs.h"
#include "engine/canvas/layout/layout_pass.h"
#include "engine/scene/component.h"

namespace Engine {

/// Puts the tree below it on the screen, scaled from a reference size. Within another canvas it only lifts its part of the tree
/// out of the clipping and gives it its own `order`. Higher orders are drawn later; within one, sibling order decides.
class Canvas final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsRoot() const;
    int Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }

    Vec2 ReferenceResolution() const { return m_reference; }
    void SetReferenceResolution(Vec2 size) { LayoutInputs::Change(m_reference, size); }
    /// 0 matches the reference width, 1 its height. Until it is set, whichever keeps the whole reference area on screen.
    float MatchWidthOrHeight() const;
    void SetMatchWidthOrHeight(float match) {
        m_match = match;
        LayoutInputs::Touch();
    }

    /// Pixels to a unit.
    float ScaleFactor() const;
    /// The screen in units.
    Rect Area() const;
    Affine ToScreen() const;

    void Layout();

private:
    /// The scale for one screen size, kept because every rectangle at the top of the canvas asks for it.
    struct Scaling {
        Vec2 screen{0};     ///< Pixels.
        Vec2 reference{0};  ///< Units.
        std::optional<float> match;
        float factor = 1;  ///< Pixels to a unit.
    };

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    Vec2 ScreenSize() const;
    const Scaling& ScalingFor(Vec2 screen) const;

    Vec2 m_reference{1920, 1080};
    std::optional<float> m_match;
    int m_order = 0;
    LayoutPass m_layout;
    std::optional<std::uint32_t> m_laidOutVersion;
    /// What the last layout started from; laying out again from the same would move nothing, if that one moved nothing.
    struct LaidOut {
        std::uint32_t structure = 0;
        std::uint64_t inputs = 0;
        Vec2 screen{0};  ///< Pixels.
        bool operator==(const LaidOut&) const = default;
    };
    std::optional<LaidOut> m_laidOut;
    mutable Scaling m_scaling;
};

}  // namespace Engine
