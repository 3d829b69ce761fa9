#pragma once

#include "engine/canvas/rect_transform.h"
#include "game/foundation/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Orv {

/// A component on a canvas, with short ways to the parts of its object.
class UIComponentBase : public Component {
public:
    /// Added when the object has none.
    Engine::CanvasGroup& CanvasGroup() const;
    RectTransform& Rect() const { return RectTransform::Of(Owner()); }
    RectTransform* RectParent() const { return Rect().ParentRect(); }
};

}  // namespace Orv
