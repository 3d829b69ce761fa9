/*
 * Plays an optional effect after a delay when the view opens, and at once, with its own length and
 * direction, when it closes.
 */
#include "game/ui_layer/screens/bk_dissolve_controller.h"

#include "engine/assets/fields.h"
#include "game/ui_layer/widgets/dissolve_effect.h"

namespace Orv {
namespace {

constexpr float kCloseSeconds = 0.3f;

}  // namespace

void BKDissolveController::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("effect", m_effect);
    fields.Optional("effectDelay", m_effectDelay);
}

void BKDissolveController::OnViewOpen() {
    // The wait is one of the base's tweens, so clearing those cancels it.
    if (m_effect) DelayedAction(m_effectDelay, [this] { m_effect->Play(); });
}

void BKDissolveController::OnViewClose() {
    if (!m_effect) return;
    m_effect->duration = kCloseSeconds;
    m_effect->reverse = false;
    m_effect->Play();
}

}  // namespace Orv
