#pragma once

#include "game/contracts/effects/i_effects.h"
#include "game/contracts/effects/resource_selector.h"

namespace Engine {
class Fields;
}  // namespace Engine

namespace Orv {

/// A field of a component that plays one effect at a list of points: anew each time, or as a held set that is switched.
class EffectPositioner {
public:
    void Describe(Fields& fields);

    /// `play` counts only for a held set.
    void Play(bool setParent, bool play);
    /// Drops the points that are gone; the owner stands in when none is left.
    void CheckPoints(SceneObject& owner);
    /// None before the first play.
    std::optional<EffectTiming> GetMainModule() const;

    std::string name = "Effect 1";
    EffectSelector effect;
    std::vector<Handle<SceneObject>> points;
    bool multiUsable = false;

private:
    /// Shared with the requests that are on their way.
    struct HeldSet {
        std::vector<Handle<PoolableEffect>> instances;
        bool isOn = false;
    };

    void Place(bool setParent, const IEffects::OnPlaced& onPlaced) const;

    std::shared_ptr<HeldSet> m_held;
    IEffects* m_effects = nullptr;
};

}  // namespace Orv
