#pragma once

#include "engine/canvas/rect_transform.h"
#include "game/ui_framework/animation/kel_animation.h"

namespace Orv {

/// What an animation step acts on: a bare rectangle, or a widget's graphic.
class KelTweenable {
public:
    explicit KelTweenable(RectTransform& rect) : m_rect(rect) {}
    explicit KelTweenable(Graphic& graphic);

    const std::string& Name() const { return m_rect->Owner().Name(); }
    SceneObject& Owner() const { return m_rect->Owner(); }
    /// Only a graphic has a colour and a size to change.
    bool Takes(KelAnimation::Type type) const;
    Vec4 Read(KelAnimation::Type type) const;

    /// Plays one step. A step that needs no time and has nothing to wait for is applied at once; any other is appended to the
    /// sequence that `sequence` gives.
    void Play(const KelAnimation::Item& step, bool mustWait, const std::function<int()>& sequence) const;

private:
    /// The group that carries the alpha; null when that is the graphic's own.
    CanvasGroup* Group() const;
    void Write(KelAnimation::Type type, Vec4 value) const;
    void ApplyAtOnce(const KelAnimation::Item& step, Vec4 value) const;
    int CreateTween(const KelAnimation::Item& step, Vec4 value, bool relative, float duration) const;

    Handle<RectTransform> m_rect;
    Handle<Graphic> m_graphic;
};

}  // namespace Orv
