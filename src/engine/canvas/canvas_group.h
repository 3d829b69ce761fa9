#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades an object together with everything below it. What is faded out completely takes no pointer either.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    /// When false, the pointer passes through.
    bool TakesPointer() const { return m_takesPointer; }
    void SetTakesPointer(bool takesPointer) { m_takesPointer = takesPointer; }

private:
    float m_alpha = 1;  ///< 0 hides the children, 1 shows them as they are.
    bool m_takesPointer = true;
};

}  // namespace Engine
