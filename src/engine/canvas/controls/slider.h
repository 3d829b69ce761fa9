#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/core/signal.h"

namespace Engine {

/// A number between two bounds, from left to right. It drives the anchors of `fill` and `handle` within their parents.
class Slider : public Selectable, public IDragHandler {
public:
    /// Also for changes made from code, unless asked not to.
    Signal<float> valueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return m_value; }
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const { return InverseLerp(m_min, m_max, m_value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(m_min, m_max, fraction)); }
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    /// A value that falls outside is moved in, and reported.
    void SetRange(float min, float max, bool notify = true);
    void SetWholeNumbers(bool wholeNumbers);

    void OnPointerDown(const PointerState& event) override { OnDrag(event); }
    void OnDrag(const PointerState& event) override;
    bool OnMove(Vec2 direction) override;

protected:
    void OnCreated() override { ShowValue(); }

private:
    void ShowValue();

    Handle<RectTransform> m_fill;
    Handle<RectTransform> m_handle;
    float m_min = 0;    ///< In the slider's own unit.
    float m_max = 1;    ///< In the slider's own unit.
    float m_value = 0;  ///< Between `m_min` and `m_max`.
    bool m_wholeNumbers = false;
};

}  // namespace Engine
