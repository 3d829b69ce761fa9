#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

class Json;

/// A function of one number, given by keys. It holds its end values beyond them, and is 0 without any.
class Curve {
public:
    /// A point of the curve. A side without a slope heads straight for the neighbouring key.
    struct Key {
        float time = 0;   ///< In the unit of the curve's input.
        float value = 0;  ///< In the unit of the curve's output.
        std::optional<float> inSlope = std::nullopt;
        std::optional<float> outSlope = std::nullopt;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Reads a number, or a list of keys: [time, value], [time, value, slope] or [time, value, inSlope, outSlope].
    static std::optional<Curve> FromJson(const Json& json);

    void AddKey(Key key);
    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return m_keys; }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> m_keys;
};

/// A colour that blends between keys. It holds its end colours beyond them, and is white without any.
class Gradient {
public:
    /// The colour at one time.
    struct Key {
        float time = 0;  ///< In the unit of the gradient's input.
        Color color;

        bool operator==(const Key&) const = default;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys);

    /// Reads a colour, a list of [time, colour], or a list of colours to spread evenly over 0..1.
    static std::optional<Gradient> FromJson(const Json& json);

    void AddKey(Key key);
    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }
    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> m_keys;
};

}  // namespace Engine
