#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Orv {

/// For taking pictures: I switches slow motion, and O hides or shows the screens.
class TimeScaler final : public Component {
public:
    void Slomo();

private:
    void OnCreated() override;
    void OnFrame() override;

    bool m_sloMo = false;
    bool m_uiIsActive = true;
    Handle<CanvasGroup> m_uiCanvas;
};

}  // namespace Orv
