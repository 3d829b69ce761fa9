#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/signal.h"

namespace Engine {

/// A handle on a track: 0 is the left or the bottom, 1 the right or the top. It is hidden while its handle would fill it.
class Scrollbar final : public Selectable, public IDragHandler {
public:
    Signal<float> valueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return m_value; }
    void SetValue(float value);
    /// The handle's share of the track.
    float Size() const { return m_size; }
    void SetSize(float size);

    void OnPointerDown(const PointerState& event) override;
    void OnDrag(const PointerState& event) override;

private:
    float Fraction(Vec2 pixels) const;
    float HandleLength() const;
    void PlaceHandle();

    Handle<RectTransform> m_handle;
    int m_axis = kVertical;
    float m_value = 1;  ///< 0 to 1: where the handle stands along the track.
    float m_size = 1;   ///< 0 to 1: the share of the content that shows, which sizes the handle.
    float m_grip = 0;   ///< Where the pointer holds the handle, as a share of the track from the handle's start.
};

}  // namespace Engine
