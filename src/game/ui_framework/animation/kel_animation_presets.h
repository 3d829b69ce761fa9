#pragma once

#include "engine/canvas/rect_transform.h"
#include "game/ui_framework/animation/kel_animation.h"

namespace Orv {

/// The shared sets that a step of type `Preset` plays. It sits beside the manager.
class KelAnimationPresets final : public Component {
public:
    void Describe(Fields& fields) override { m_sets = KelAnimation::ReadSets(fields, nullptr); }

    const KelAnimation* GetSet(KelAnimationEvent e) const;
    /// Plays the event's set on a rectangle, for as long as the view lives. The view does not wait for it.
    void AssignAnimation(KelAnimationEvent e, RectTransform& rect, KelView& view) const;
    /// Answers the ids of its sequences.
    static std::vector<int> PlaySet(const KelAnimation& set, RectTransform& rect);

private:
    std::vector<KelAnimation> m_sets;
};

}  // namespace Orv
