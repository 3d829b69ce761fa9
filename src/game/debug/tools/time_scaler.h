#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class World;
class Input;
class CanvasGroup;
}  // namespace Engine

namespace Orv {

/// For taking pictures: I switches slow motion, and O hides or shows the screens.
class TimeScaler final : public Component {
public:
    void Inject(Container& services) override;
    void Slomo();

private:
    void OnCreated() override;
    void OnFrame() override;

    bool m_sloMo = false;
    bool m_uiIsActive = true;
    Handle<CanvasGroup> m_uiCanvas;
    Input* m_input = nullptr;
    World* m_world = nullptr;
};

}  // namespace Orv
