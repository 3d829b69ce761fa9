#pragma once

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine.h"
#include "engine/assets/asset.h"

namespace Engine {

/// Clips by name. Laid over an animator, it replaces the clips of the same names.
class ClipSet final : public Asset {
public:
    void Describe(Fields& fields) override;

    const AnimationClip* Find(std::string_view name) const { return m_clips.Find(name); }
    std::vector<std::string> Names() const;

private:
    OrderedMap<std::string, AnimationClip> m_clips;
};

/// A state machine and the clips that it plays unless they are overridden.
class AnimatorGraph final : public Asset {
public:
    void Describe(Fields& fields) override;

    const StateMachine& Machine() const { return m_machine; }
    /// From the last set that has it.
    const AnimationClip* FindClip(std::string_view name) const;
    /// Each name once, in the order of the sets.
    std::vector<std::string> ClipNames() const;

private:
    StateMachine m_machine;
    std::vector<std::shared_ptr<ClipSet>> m_clipSets;
};

}  // namespace Engine
