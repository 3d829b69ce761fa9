#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/name_hash.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Engine {

/// The layers, states and transitions of an animator, with every name resolved to an index.
struct StateMachine {
    /// Every kind is kept as a float; a flag or trigger is set while it is not 0.
    struct Parameter {
        NameHash name;
        float initial = 0;  ///< The value before anything sets it.
        bool isTrigger = false;
        bool isCondition = false;  ///< Some transition's condition reads it.
    };

    /// Holds while the parameter is above the threshold, or below it.
    struct Condition {
        size_t parameter = 0;
        float threshold = 0.5f;  ///< In the parameter's own unit.
        bool above = true;
    };

    /// A way into another state.
    struct Transition {
        size_t state = 0;
        std::vector<Condition> conditions;
        float after = 0;  ///< The phase that the state being left must have reached.
        float fade = 0;   ///< Seconds.
        bool isTriggered = false;
    };

    /// A clip and the point of the blend plane at which it plays alone.
    struct Motion {
        size_t clip = 0;
        Vec2 position{0};  ///< In the blend plane's parameter space.
    };

    /// Plays nothing, one clip, or a blend of clips in step with each other.
    struct State {
        std::string name;
        std::vector<Motion> motions;
        std::optional<size_t> blendX;
        std::optional<size_t> blendY;
        float speed = 1;  ///< A factor on the clips' own pace.
        std::optional<size_t> speedParameter;
        Json behaviours;
        std::vector<Transition> transitions;
    };

    /// A machine of its own, whose pose replaces or adds to that of the layers before it.
    struct Layer {
        std::string name;
        bool isAdditive = false;
        float weight = 1;  ///< 0 to 1: how much of the layer's pose shows.
        std::optional<size_t> weightParameter;
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    /// Throws on a name that leads nowhere.
    static StateMachine Parse(const Json& parameters, const Json& layers);

    std::optional<size_t> FindParameter(NameHash name) const;

    std::vector<Parameter> parameters;
    /// The place of each parameter in `parameters` by the value of its name, the first of a name: animators look parameters up
    /// by name every frame.
    std::unordered_map<std::uint64_t, size_t> parameterPlaces;
    std::vector<std::string> clipNames;
    std::vector<Layer> layers;
};

/// The share of each motion at a point of the blend plane. The shares add up to 1, and a motion has it all at its own position.
void BlendShares(std::span<const StateMachine::Motion> motions, Vec2 point, std::vector<float>& shares);

}  // namespace Engine
