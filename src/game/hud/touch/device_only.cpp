/*
 * Switches its object off at creation when the input's mobile state differs from the optional
 * "touch" field, so m_input must be filled before then.
 */
#include "game/hud/touch/device_only.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/contracts/ui_layer/i_input.h"

namespace Orv {

void DeviceOnly::Describe(Fields& fields) {
    fields.Optional("touch", m_isForTouch);
}

void DeviceOnly::Inject(Container& services) {
    services.Fill(m_input);
}

void DeviceOnly::OnCreated() {
    if (m_input->IsMobile() != m_isForTouch) Owner().SetActive(false);
}

}  // namespace Orv
