/*
 * Runs a dissolve by driving one material value from 0 to 1, or backwards, over a set time. The
 * material is made and set to its starting state on creation, and Play restarts the run from
 * there.
 */
#include "game/ui_layer/widgets/dissolve_effect.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/render/material.h"

namespace Orv {

void DissolveEffect::Describe(Fields& fields) {
    fields.Optional("duration", duration);
    fields.Optional("reverse", reverse);
}

void DissolveEffect::OnCreated() {
    m_material = std::make_shared<Material>("Dissolve", RenderState::Flat(BlendMode::Alpha));
    Handle<Graphic>(GetComponent<Graphic>())->SetMaterial(m_material);
    Show(0);
}

void DissolveEffect::Play() {
    // Stopped first, so that two runs never write the same value; on a switched-off object nothing
    // new starts.
    m_run.Stop();
    if (IsSwitchedOn()) m_run = Start(Run());
}

Routine DissolveEffect::Run() {
    // Unscaled time keeps it running at full speed when the game is slowed. A duration of 0 skips
    // the loop, and with it the division, and goes straight to the end.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        Show(elapsed / duration);
        co_await NextFrame();
    }
    Show(1);
}

void DissolveEffect::Show(float progress) {
    m_material->SetFloat("_Gone", reverse ? 1 - progress : progress);
}

}  // namespace Orv
