/*
 * Switches its object off at creation when the input is not mobile, which needs m_input filled
 * first.
 */
#include "game/hud/touch/touch_only.h"

#include "engine/inject/container.h"
#include "game/contracts/ui_layer/i_input.h"

namespace Orv {

void TouchOnly::Inject(Container& services) {
    services.Fill(m_input);
}

void TouchOnly::OnCreated() {
    if (!m_input->IsMobile()) Owner().SetActive(false);
}

}  // namespace Orv
