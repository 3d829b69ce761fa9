#pragma once

#include "game/contracts/game_data/clamper.h"
#include "game/effects/sound/engine/sound_controller_base.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class IUnitBehaviour;

/// One loop of an engine, recorded at one engine speed.
struct EngineSoundItem {
    void Describe(Fields& fields);

    const Clamper& RPM() const { return rpm; }
    float Pitch() const { return pitch; }
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }

    /// Fades in from the minimum to `current`, holds to the maximum and fades out above it.
    Clamper rpm{0, 0.1f, 0.2f};
    float pitch = 0.05f;  ///< A factor; how far the pitch swings across the band.
    std::shared_ptr<AudioClip> clip;
};

/// An engine heard as several loops at once, each bent in pitch and mixed in by the engine's speed.
class EngineSound final : public SoundControllerBase, public ISubscriber {
public:
    /// What one loop plays at a speed.
    struct Layer {
        float volume = 0;            ///< 0 to 1.
        std::optional<float> pitch;  ///< Unset: the pitch stays as it was.
    };

    void Describe(Fields& fields) override;
    std::string Description() const override { return "[EngineSound] " + Owner().Name(); }
    void Reaction(Message message, const Parameters& parameters) override;

    /// The speed, from 0 to the top of the last loop's band.
    float RPM() const { return m_rpm; }
    /// Rises at once; falls toward the request smoothly, a share of the way each time.
    void SetRPM(float value);
    float Pitch() const { return m_rpmQ; }
    void SetPitch(float value) { m_rpmQ = value; }

    void Play();
    void Stop();

    /// The volume and pitch of loop `index` at speed `rpm`.
    Layer LayerAt(int index, float rpm) const;
    const std::vector<std::shared_ptr<AudioWrapper>>& AudioSources() const { return m_audioSources; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    IUnitBehaviour* Unit();

    std::vector<EngineSoundItem> m_items;
    float m_rangeDivider = 4;  ///< A factor; parts of the next band's width: the cross-fade spans one of them.
    float m_rpm = 0.5f;        ///< Speed units of the bands.
    std::string m_mixer;
    float m_lerpSpeed = 10;  ///< Share of the way down a second.
    std::vector<std::shared_ptr<AudioWrapper>> m_audioSources;
    float m_rpmQ = 0;    ///< Pitch factor.
    float m_minRPM = 0;  ///< Speed units of the bands.
    float m_maxRPM = 0;  ///< Speed units of the bands.
    IUnitBehaviour* m_unit = nullptr;
    bool m_hasLookedForUnit = false;
};

}  // namespace Orv
