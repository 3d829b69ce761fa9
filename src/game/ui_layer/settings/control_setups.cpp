/*
 * Converts the setups of the settings controls to event parameters and back, so that the side that
 * sends and the side that reads share one layout.
 */
#include "game/ui_layer/settings/control_setups.h"

#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

KelParams PickerSetup::ToParams() const {
    return PackEvent(PickerBag{.count = static_cast<int>(labels.size()), .selected = selected, .labels = labels});
}

PickerSetup PickerSetup::FromParams(const KelParams& params) {
    const auto bag = UnpackEvent<PickerBag>(params);
    // The bag's count is left out, as the size of the labels already gives it.
    return {.selected = bag.selected, .labels = bag.labels};
}

KelParams CycledPickerSetup::ToParams() const {
    return PackEvent(*this);
}

CycledPickerSetup CycledPickerSetup::FromParams(const KelParams& params) {
    return UnpackEvent<CycledPickerSetup>(params);
}

KelParams SliderSetup::ToParams() const {
    return PackEvent(*this);
}

SliderSetup SliderSetup::FromParams(const KelParams& params) {
    return UnpackEvent<SliderSetup>(params);
}

}  // namespace Orv
