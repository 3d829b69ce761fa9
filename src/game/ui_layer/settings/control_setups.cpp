#include "game/ui_layer/settings/control_setups.h"

namespace Orv {

KelParams PickerSetup::ToParams() const {
    return KelParams::New(static_cast<int>(labels.size()), selected, labels);
}

PickerSetup PickerSetup::FromParams(const KelParams& params) {
    // The count, which comes first among the ints, is that of the labels.
    return {.selected = params.Get<int>(1), .labels = params.Get<std::vector<std::string>>()};
}

KelParams CycledPickerSetup::ToParams() const {
    return KelParams::New(names, key, current);
}

CycledPickerSetup CycledPickerSetup::FromParams(const KelParams& params) {
    return {.names = params.Get<std::vector<std::string>>(), .key = params.String(), .current = params.Int()};
}

KelParams SliderSetup::ToParams() const {
    return least ? KelParams{fraction, *least} : KelParams{fraction};
}

SliderSetup SliderSetup::FromParams(const KelParams& params) {
    SliderSetup setup{.fraction = params.Float()};
    if (params.Contains<int>()) setup.least = params.Int();
    return setup;
}

}  // namespace Orv
