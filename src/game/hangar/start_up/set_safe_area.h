#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/window/window.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Keeps a panel clear of the notch of a screen that is held sideways.
class SetSafeArea final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnFrame() override;

    Handle<RectTransform> m_panel;  ///< Its own, unless another is named.
    const Window* m_window = nullptr;
    ScreenOrientation m_orientation = ScreenOrientation::Unknown;
};

}  // namespace Orv
