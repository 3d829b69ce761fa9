#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui_framework/core/kel_params.h"

namespace Orv {

/// How the settings panels set up a row of options.
struct PickerSetup {
    int selected = 0;                 ///< The place of the selected one among the labels.
    std::vector<std::string> labels;  ///< One an option, laid out from right to left.

    /// The bag [count, selected, labels], a `PickerBag`.
    KelParams ToParams() const;
    static PickerSetup FromParams(const KelParams& params);
};

/// A row of options as its bag carries it: the count, which leads the ints, is that of the labels.
struct PickerBag {
    int count = 0;
    int selected = 0;
    std::vector<std::string> labels;
};

/// How the settings panels set up a picker that steps through a list with two arrows.
struct CycledPickerSetup {
    std::vector<std::string> names;
    std::string key;  ///< The text shown is "<key>_<name>".
    int current = 0;

    /// The bag [names, key, current].
    KelParams ToParams() const;
    static CycledPickerSetup FromParams(const KelParams& params);
};

/// How the settings panels set up a slider.
struct SliderSetup {
    float fraction = 0;        ///< The slider's position, from 0 to 1.
    std::optional<int> least;  ///< The lowest position that it can take, from 0 to 100; none keeps its range.

    /// The bag [fraction, least], without the least when there is none.
    KelParams ToParams() const;
    static SliderSetup FromParams(const KelParams& params);
};

}  // namespace Orv
