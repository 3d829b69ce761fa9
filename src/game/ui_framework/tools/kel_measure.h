#pragma once

#include "engine/core/signal.h"
#include "game/ui_framework/tools/kel_random.h"

namespace Orv {

/// A value between two bounds.
struct KelMeasure {
    float minimum = 0;  ///< In the value's own unit.
    float maximum = 0;  ///< In the value's own unit.
    float current = 0;  ///< In the value's own unit.
    std::string ID;
    /// The change that an operator asked for, when it changed anything.
    Signal<int> OnChanged;

    KelMeasure& Set(float value) {
        current = Clamp(value, minimum, maximum);
        return *this;
    }
    KelMeasure& Add(float value) { return Set(current + value); }
    KelMeasure& operator+=(int change) {
        const float before = current;
        if (Add(static_cast<float>(change)).current != before) OnChanged.Emit(change);
        return *this;
    }
    KelMeasure& operator-=(int change) { return *this += -change; }

    float Percent() const { return current / maximum; }
    float Percent100() const { return current * 100 / maximum; }
    float Rand() const { return minimum + KelTools::GetRandomF(maximum - minimum); }
};

/// Two whole numbers.
struct VectorI2 {
    int x = 0;
    int y = 0;

    bool operator==(const VectorI2&) const = default;
    std::string ToString() const { return fmt::format("<{} {}>", x, y); }
};

}  // namespace Orv
