#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"

namespace Engine {

/// A tree of named groups whose volumes add up, in decibels.
class AudioMixer final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Sets the volume that the groups with this "parameter" have on top of their authored one.
    void SetParameter(std::string_view name, float decibels);
    float Parameter(std::string_view name) const;

    /// The factor that a group and its ancestors apply. An unknown group counts as the first.
    float Gain(std::string_view group) const;

private:
    /// A named group of sources with its volume and its parent.
    struct Group {
        void Describe(Fields& fields);

        std::string parent;  ///< Stands earlier in the file.
        std::string parameter;
        float decibels = 0;  ///< Volume change in decibels; 0 leaves it.
    };

    OrderedMap<std::string, Group> m_groups;
    OrderedMap<std::string, float> m_parameters;
};

}  // namespace Engine
