/*
 * Gives a developer two toggles, one for slow motion and one for hiding the interface, both read
 * from the keyboard in every frame.
 */
#include "game/debug/tools/time_scaler.h"

#include "engine/canvas/canvas_group.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Orv {

void TimeScaler::OnCreated() {
    // Without an object named "UIRoot" the canvas stays empty, and the O key then does nothing.
    if (SceneObject* root = m_world->FindObject("UIRoot")) m_uiCanvas = root->GetOrAddComponent<CanvasGroup>();
}

void TimeScaler::Inject(Container& services) {
    services.Fill(m_input, m_world);
}

void TimeScaler::OnFrame() {
    const Input& input = *m_input;
    if (input.WasPressed(Key::I)) Slomo();
    if (!input.WasPressed(Key::O) || !m_uiCanvas) return;
    m_uiIsActive = !m_uiIsActive;
    // Only the opacity changes, so the interface's objects stay active while hidden.
    m_uiCanvas->SetAlpha(m_uiIsActive ? 1 : 0);
}

void TimeScaler::Slomo() {
    constexpr float kSlowScale = 0.05f;
    m_sloMo = !m_sloMo;
    // At 0.05, one second of game time takes 20 real seconds; the next call returns to normal
    // speed.
    Time::SetScale(m_sloMo ? kSlowScale : 1);
}

}  // namespace Orv
