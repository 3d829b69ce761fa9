/*
 * Loads named clips and the graph that joins a state machine to them. A ClipSet parses its clips
 * in order, so that one can build on another, and an AnimatorGraph parses its machine and then
 * looks up each clip name that the machine gathered.
 */
#include "engine/animation/animator_graph.h"

#include <ranges>

#include "engine/assets/fields.h"

namespace Engine {

void ClipSet::Describe(Fields& fields) {
    OrderedMap<std::string, Json> sources;
    fields.Required("clips", sources);
    // Find sees only the clips already parsed in this set, which is why a base has to stand before
    // the clips that use it.
    for (const auto& [name, source] : std::as_const(sources)) {
        const AnimationClip* base = Find(source["base"].AsString());
        if (source.Contains("base") && !base) fields.Fail(fmt::format("clip '{}': its base must be an earlier clip", name));
        try {
            m_clips.Set(name, AnimationClip::Parse(source, base));
        } catch (const std::runtime_error& error) {
            // Adds the clip's name, so that the message tells which entry of the set failed.
            fields.Fail(fmt::format("clip '{}': {}", name, error.what()));
        }
    }
}

void AnimatorGraph::Describe(Fields& fields) {
    Json parameters;
    Json layers;
    fields.Required("clips", m_clipSets);
    fields.Optional("parameters", parameters);
    fields.Required("layers", layers);
    try {
        m_machine = StateMachine::Parse(parameters, layers);
    } catch (const std::runtime_error& error) {
        fields.Fail(error.what());
    }
    // Animator::Rewind dereferences what FindClip returns for these names, so a missing clip has
    // to be caught at load.
    for (const std::string& name : m_machine.clipNames) {
        if (!FindClip(name)) fields.Fail(fmt::format("unknown clip '{}'", name));
    }
}

const AnimationClip* AnimatorGraph::FindClip(std::string_view name) const {
    for (const auto& set : m_clipSets | std::views::reverse) {
        if (const AnimationClip* clip = set->Find(name)) return clip;
    }
    return nullptr;
}

std::vector<std::string> ClipSet::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : m_clips) names.push_back(name);
    return names;
}

std::vector<std::string> AnimatorGraph::ClipNames() const {
    std::vector<std::string> names;
    // Names() returns a fresh list, so its strings can be moved without touching the set. Sets
    // with a, b and b, c give a, b, c.
    for (const auto& set : m_clipSets)
        for (std::string& name : set->Names())
            if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    return names;
}

}  // namespace Engine
