#pragma once

#include <deque>

#include "game/contracts/effects/i_sounds.h"
#include "game/effects/sound/service/mixer_setting.h"
#include "game/server_link/assets/resources_container.h"

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

class IOptions;
class IUI;
class SFXEffect;

/// The source that stands for a group of the mixer: the pattern of its pooled sources, and the player of its requests.
struct AudioMixerSource {
    void Describe(Fields& fields);

    SoundMixer mixer = SoundMixer::UI;
    Handle<AudioSource> source;
    std::string mixerGroup;  ///< The group's own name unless another is given.
};

/// Plays sound effects by id, and keeps the mixer at the player's volumes.
class Sounds final : public ResourcesContainer, public ISounds {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void Play(int id, const Parameters& parameters = {}, OnPlaying onPlaying = {}) override;
    void Play(std::shared_ptr<AudioClip> clip, const Parameters& parameters = {}) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    ResourceList GetResources() const override;

    /// Of two with one id or group, the first counts.
    SFXEffect* FindSound(int id) const;
    AudioSource* FindTemplate(SoundMixer mixer) const;

    void ServeRequest(int id, bool stop);
    /// A pooled source that is set up for the group; null without a clip or a template.
    AudioSource* InitSource(const AudioClip* clip, SoundMixer mixer);
    AudioSource& GetSource(const std::string& name);
    void PlayOn(AudioSource* source, std::shared_ptr<AudioClip> clip, const Vec3& position, bool disableSource);
    Routine DisableSource(Handle<AudioSource> source);

    bool m_debug = true;
    std::vector<AudioMixerSource> m_sources;
    std::vector<std::shared_ptr<SFXEffect>> m_sounds;
    std::vector<MixerSetting> m_settings;
    std::deque<Handle<AudioSource>> m_dynamicSources;  ///< Idle, and inactive.
    IOptions* m_options = nullptr;
    IUI* m_ui = nullptr;
    World* m_world = nullptr;
};

}  // namespace Orv
