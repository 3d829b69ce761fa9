#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Physics;
class Audio;
class AudioLowPassFilter;
}  // namespace Engine

namespace Orv {

/// Muffles the sound of its object while ground or a building stands between it and the listener.
class AudioObstacleCutoff final : public Component {
public:
    static constexpr float kInitialFrequency = 21990;     ///< Hertz while nothing is in the way.
    static constexpr float kInstantCutoffClipLength = 4;  ///< Seconds: shorter clips change at once.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void OnCreated() override;
    void OnFrame() override;

    /// Glides or jumps toward the cut-off that what stands in the way calls for.
    void SetCutoff();

    float speed = 1.5f;         ///< Full ranges a second.
    float minFrequency = 4186;  ///< Hertz while something is in the way.

private:
    void FindListener();

    Handle<SceneObject> m_listener;
    Handle<AudioSource> m_source;
    Handle<AudioLowPassFilter> m_filter;
    LayerMask m_layerMask;
    Audio* m_audio = nullptr;
    Physics* m_physics = nullptr;
};

}  // namespace Orv
